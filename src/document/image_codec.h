#pragma once
// The line-data codec: scanner document <-> memory image, for the PRO-96 /
// PRO-2096 and (with `Model::Dts96`) the Australian DTS-96. One engine, one
// field-position table with a column per model.

#include "document/line_data.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace uvo {

class Interaction;
class ScannerDocument;

enum class ImageModel { Pro96, Dts96 };

namespace codec {

// The factory image every encoding starts from.
void buildBlankImage(LineData& data);
// "Create Upload Image": document -> line data (starts from the blank image).
void createUploadImage(const ScannerDocument& doc, LineData& data, ImageModel model = ImageModel::Pro96,
                       Interaction* ui = nullptr);
// Line data -> document; marks the document modified.
void decodeImage(const LineData& data, ScannerDocument& doc, ImageModel model = ImageModel::Pro96,
                 Interaction* ui = nullptr);

// The 64-byte key the serial link and the .p96 import combine with data bytes.
using LinkTable = std::array<quint8, 64>;
const LinkTable& defaultLinkTable();
// Parses 128 hex digits; returns false (and leaves `out`) on a malformed text.
bool parseLinkTable(const QString& hex, LinkTable& out);

} // namespace codec
} // namespace uvo
