// The binary image file: a 40-byte header that must contain "UVO96", then the
// 511 lines of 64 bytes, 32744 bytes in all. No checksum of its own; the
// image's settings checksum lives inside line 197.
#include "document/edition.h"
#include "document/native_files.h"

namespace uvo::files {

namespace {
constexpr char kMark[] = "UVO96";
}

QByteArray binHeader() {
    QByteArray h = QByteArray(kMark) + ' ' + edition::current().version.toLatin1();
    h = h.left(BinHeaderLength);
    h.append(QByteArray(BinHeaderLength - h.size(), ' '));
    return h;
}

FileResult parseBin(const QByteArray& bytes, LineData& data) {
    // The header is looked at first: a file of another edition is refused with
    // the plain "File format error" whatever its length.
    if (!bytes.left(BinHeaderLength).contains(kMark)) return FileResult::failure(FormatError);
    if (bytes.size() < BinFileLength)
        return FileResult::failure(
            QStringLiteral("%1: the file holds %2 bytes, a binary image file has %3.")
                .arg(FormatError)
                .arg(bytes.size())
                .arg(BinFileLength));
    for (int i = 0; i < LineData::Lines; ++i)
        data.line[i] = bytes.mid(BinHeaderLength + LineData::LineLength * i, LineData::LineLength);
    return FileResult::success();
}

FileResult readBin(const QString& path, LineData& data) {
    QByteArray bytes;
    // Old programs overwrote longer files in place and left a tail; allow
    // some of it but do not pull arbitrary large files into memory.
    if (FileResult r = readWhole(path, bytes, 16 * BinFileLength); !r.ok) return r;
    return parseBin(bytes, data);
}

QByteArray binBytes(const LineData& data) {
    QByteArray out = binHeader();
    out.reserve(BinFileLength);
    for (const QByteArray& l : data.line) {
        QByteArray field = l.left(LineData::LineLength);
        field.append(QByteArray(LineData::LineLength - field.size(), ' '));
        out += field;
    }
    return out;
}

FileResult writeBin(const QString& path, const LineData& data) {
    return saveWhole(path, binBytes(data));
}

} // namespace uvo::files
