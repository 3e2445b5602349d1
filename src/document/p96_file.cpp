// The .p96 file: a PRO-96 main-memory download saved exactly as it came off
// the serial line, 34754 bytes:
//
//   bytes 1 – 3        whatever preceded the first record (not read)
//   bytes 4 – 34751    511 records of 68 bytes, one per line 0 … 510:
//                        1       0x55, the record marker
//                        2 – 65  the 64 line bytes, scrambled: P(j) ^ K(j) ^ A ^ X
//                        66      A = sum of the 64 plain bytes mod 256
//                        67      B = that sum div 256
//                        68      X = XOR of the 64 plain bytes
//   bytes 34752 – 34754  trailing bytes (not read)
//
// K is the link table. The walk is the download's: from position 4 look for
// the marker (other bytes are skipped one at a time), read the record's
// check bytes at marker + 65 … + 67 first (A and X are needed to unscramble),
// then the 64 bytes, and step 67 bytes on to the byte after the record; stop
// when the position reaches 34720. Unlike a live download, a file is checked:
// every record must carry check bytes that match its unscrambled bytes, so a
// damaged file or a link table that does not fit is refused instead of being
// decoded into garbage.
#include "document/native_files.h"

namespace uvo::files {

namespace {
constexpr quint8 Marker = 0x55;
constexpr int RecordBody = 67; // line bytes + A, B, X after the marker
constexpr int StopPosition = 34720;
} // namespace

FileResult parseP96(const QByteArray& bytes, LineData& data, const codec::LinkTable& key) {
    if (bytes.size() != P96FileLength)
        return FileResult::failure(
            QStringLiteral("Not a PRO-96 download file: it holds %1 bytes, a .p96 file has %2.")
                .arg(bytes.size())
                .arg(P96FileLength));
    const auto at = [&](int pos1) { return quint8(bytes[pos1 - 1]); }; // 1-based
    LineData out;
    int line = -1;
    int pos = 3;
    do {
        ++pos;
        if (at(pos) != Marker) continue;
        if (pos + RecordBody > bytes.size()) break; // a record cut off by the end
        ++line;
        const quint8 a = at(pos + 65);
        const quint8 b = at(pos + 66);
        const quint8 x = at(pos + 67);
        QByteArray plain(LineData::LineLength, '\0');
        int sum = 0;
        quint8 xr = 0;
        for (int j = 1; j <= LineData::LineLength; ++j) {
            const quint8 p = at(pos + j) ^ key[j - 1] ^ a ^ x;
            plain[j - 1] = char(p);
            sum += p;
            xr ^= p;
        }
        if (line < LineData::Lines) {
            if (sum % 256 != a || sum / 256 != b || xr != x)
                return FileResult::failure(
                    QStringLiteral("The .p96 file is damaged or does not fit the link table: "
                                   "line %1 does not match its check bytes.")
                        .arg(line));
            out.line[line] = plain;
        }
        pos += RecordBody;
    } while (pos < StopPosition);
    if (line + 1 < LineData::Lines)
        return FileResult::failure(
            QStringLiteral("The .p96 file is damaged: only %1 of %2 lines were found.")
                .arg(line + 1)
                .arg(LineData::Lines));
    data = out;
    return FileResult::success();
}

FileResult readP96(const QString& path, LineData& data, const codec::LinkTable& key) {
    QByteArray bytes;
    if (FileResult r = readWhole(path, bytes, P96FileLength * 2LL); !r.ok) return r;
    return parseP96(bytes, data, key);
}

} // namespace uvo::files
