// Binary image reader: header check, length check, then the decoder on
// whatever lines came out of it (as opening a .bin does).
#include "document/image_codec.h"
#include "document/native_files.h"
#include "document/scanner_document.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static uvo::ScannerDocument doc;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    uvo::LineData lines;
    if (!uvo::files::parseBin(bytes, lines).ok) return 0;
    doc.clear();
    // The last byte picks the model, so both decoders see every image.
    const auto model = size % 2 ? uvo::ImageModel::Dts96 : uvo::ImageModel::Pro96;
    uvo::codec::decodeImage(lines, doc, model);
    return 0;
}
