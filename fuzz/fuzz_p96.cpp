// .p96 import. Inputs are brought to the file's fixed length (padded with
// zeros or cut) so the record walk runs on every input; the unchanged input
// also goes through the length check. Accepted images are decoded.
#include "document/image_codec.h"
#include "document/native_files.h"
#include "document/scanner_document.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static uvo::ScannerDocument doc;
    const QByteArray raw(reinterpret_cast<const char*>(data), qsizetype(size));
    const uvo::records::LinkTable& key = uvo::records::defaultLinkTable();
    uvo::LineData lines;
    (void)uvo::files::parseP96(raw, lines, key);
    QByteArray fixed = raw.left(uvo::files::P96FileLength);
    fixed.append(QByteArray(uvo::files::P96FileLength - fixed.size(), '\0'));
    if (!uvo::files::parseP96(fixed, lines, key).ok) return 0;
    doc.clear();
    uvo::codec::decodeImage(lines, doc);
    return 0;
}
