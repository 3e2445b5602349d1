#pragma once
// The quick path of the reply reader: the service's replies are plain UTF-8
// XML (no DOCTYPE, CDATA or comments), which this reads about four times
// faster than QXmlStreamReader. Anything else, well-formed or not, makes it
// give up (nullopt) and the general reader takes the input, so errors keep
// its wording and nothing unusual is accepted here.

#include "import/soap_node.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

namespace uvo::rr {

// Element and type names repeat for every item of an array: each distinct
// name is allocated once and then shared.
class NameTable {
  public:
    QString operator()(QStringView name);

  private:
    static constexpr size_t Slots = 256;
    std::array<QString, Slots> slots_;
};

// The document element of `data`, or nullopt when the quick path does not
// take the input. Elements nested deeper than `maxDepth` are not taken.
[[nodiscard]] std::optional<SoapNode> readPlainXml(QByteArrayView data, NameTable& names,
                                                   int maxDepth);

} // namespace uvo::rr
