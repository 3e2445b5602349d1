#pragma once
// The line-data codec: scanner document <-> memory image, for the PRO-96 /
// PRO-2096 and (with `ImageModel::Dts96`) the Australian DTS-96. One engine,
// one field-position table with a column per model (image_fields.h).

#include "document/line_data.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace uvo {

class Interaction;
class ScannerDocument;

enum class ImageModel { Pro96, Dts96 };

namespace codec {

// Bytes of the data string and lines that carry it: 32704 / 511 for the
// PRO-96, 32640 / 510 for the DTS-96.
[[nodiscard]] int expectedLength(ImageModel model);
[[nodiscard]] int lineCount(ImageModel model);

// The factory image every encoding starts from, as one data string.
[[nodiscard]] const QByteArray& blankImage(ImageModel model = ImageModel::Pro96);
// Fills the line data with the factory image (a DTS-96 image leaves line 510 empty).
void buildBlankImage(LineData& data, ImageModel model = ImageModel::Pro96);

// "Create Upload Image": document -> data string, starting from the factory image.
[[nodiscard]] QByteArray encodeImage(const ScannerDocument& doc,
                                     ImageModel model = ImageModel::Pro96,
                                     Interaction* ui = nullptr);
// The same, cut into line data; warns "Warning: data_string length problem"
// and the length when the result has not the model's length.
void createUploadImage(const ScannerDocument& doc, LineData& data,
                       ImageModel model = ImageModel::Pro96, Interaction* ui = nullptr);

// Line data -> document. A data string of the wrong length is reported
// ("Warning: pro96 data_string length problem" / "Warning: dts data_string
// length problem" and the length) and decoded all the same (missing bytes read
// as 0). Marks the document modified.
void decodeImage(const LineData& data, ScannerDocument& doc, ImageModel model = ImageModel::Pro96,
                 Interaction* ui = nullptr);
void decodeDataString(const QByteArray& image, ScannerDocument& doc,
                      ImageModel model = ImageModel::Pro96, Interaction* ui = nullptr);

} // namespace codec
} // namespace uvo
