// Native text file reader. Besides not crashing, whatever it accepts must
// write out and read back to the same text: the reader only lets values into
// the document that the writer can carry.
#include "document/native_files.h"
#include "document/scanner_document.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static uvo::ScannerDocument doc;
    static uvo::ScannerDocument again;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    doc.clear();
    const uvo::FileResult r = uvo::files::parseRsf(bytes, doc);
    if (!r.ok && !r.partial) return 0;
    const QByteArray first = uvo::files::rsfText(doc);
    again.clear();
    if (!uvo::files::parseRsf(first, again).ok) std::abort();
    if (uvo::files::rsfText(again) != first) std::abort();
    return 0;
}
