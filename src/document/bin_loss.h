#pragma once
// What a binary image would lose of a document: comments, bank names and
// whatever else the memory image has no room for. Found generically: the
// document is encoded, decoded into a scratch document and compared.

#include <QStringList>

namespace uvo {

class ScannerDocument;

// Short items such as "comments in 3 channels" or "2 bank names"; empty
// when the image keeps everything the document holds.
[[nodiscard]] QStringList binImageLoss(const ScannerDocument& doc);

} // namespace uvo
