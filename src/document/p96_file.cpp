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
// K is the link table. The walk is the download's (line_records.h): from
// byte 4 look for the marker (other bytes are skipped one at a time),
// unscramble the record with its own A and X and step on to the byte after
// it. Unlike a live download, a file is all or nothing: a record whose check
// bytes do not match its unscrambled bytes refuses the whole file, so a
// damaged file or a link table that does not fit is not decoded into garbage.
#include "document/line_records.h"
#include "document/native_files.h"

namespace uvo::files {

namespace {
constexpr int Lead = 3; // bytes before the first record that are never read
} // namespace

FileResult parseP96(const QByteArray& bytes, LineData& data, const records::LinkTable& key) {
    if (bytes.size() != P96FileLength)
        return FileResult::failure(
            QStringLiteral("Not a PRO-96 download file: it holds %1 bytes, a .p96 file has %2.")
                .arg(bytes.size())
                .arg(P96FileLength));
    const records::Walk w =
        records::walkRecords(QByteArrayView(bytes).sliced(Lead), key, LineData::Lines);
    if (w.refused > 0)
        return FileResult::failure(
            QStringLiteral("The .p96 file is damaged or does not fit the link table: "
                           "line %1 does not match its check bytes.")
                .arg(w.refusedAfter));
    if (w.lines.size() < LineData::Lines)
        return FileResult::failure(
            QStringLiteral("The .p96 file is damaged: only %1 of %2 lines were found.")
                .arg(w.lines.size())
                .arg(LineData::Lines));
    for (int i = 0; i < LineData::Lines; ++i)
        data.line[i] = w.lines[i];
    return FileResult::success();
}

FileResult readP96(const QString& path, LineData& data, const records::LinkTable& key) {
    QByteArray bytes;
    if (FileResult r = readWhole(path, bytes, P96FileLength * 2LL); !r.ok) return r;
    return parseP96(bytes, data, key);
}

} // namespace uvo::files
