#pragma once
// Line records: how one 64-byte line of the memory image travels on the
// serial link and sits in a saved download (.p96). One record is 68 bytes:
//
//   1       0x55, the record marker
//   2 – 65  the 64 line bytes, scrambled: P(j) ^ K(j) ^ A ^ X
//   66      A = sum of the 64 plain bytes mod 256
//   67      B = that sum div 256
//   68      X = XOR of the 64 plain bytes
//
// K is the link table, a fixed 64-byte key. A and X travel in the clear, so a
// receiver recovers P(j) = byte(j) ^ K(j) ^ A ^ X and then checks A, B and X
// against what it recovered. Everything here is a pure function, shared by
// the .p96 reader, the serial transfers and the scanner simulator.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>
#include <limits>

namespace uvo::records {

// The 64-byte key combined with every line byte.
using LinkTable = std::array<quint8, 64>;
// Our own fixed table (see line_records.cpp); the setting "linktable" may
// replace it with the scanner's.
[[nodiscard]] const LinkTable& defaultLinkTable();
// Parses 128 hex digits (blanks around them allowed); returns false (and
// leaves `out`) on a malformed text.
[[nodiscard]] bool parseLinkTable(const QString& hex, LinkTable& out);
// The table as 128 upper-case hex digits (the form the setting stores).
[[nodiscard]] QString linkTableText(const LinkTable& table);

constexpr quint8 Marker = 0x55;
constexpr int LineLength = 64;
constexpr int RecordLength = 1 + LineLength + 3;

struct CheckBytes {
    quint8 a = 0; // sum mod 256
    quint8 b = 0; // sum div 256
    quint8 x = 0; // XOR
    bool operator==(const CheckBytes&) const = default;
};
// The check bytes of a plain line (its first 64 bytes).
[[nodiscard]] CheckBytes checkBytes(QByteArrayView line);

// One 68-byte record for `line`. The image always has 64-byte lines; a
// shorter one is padded with blanks and a longer one cut, as the .bin
// writer does, so the record always has its full length.
[[nodiscard]] QByteArray buildRecord(QByteArrayView line, const LinkTable& key);

enum class RecordError {
    None,
    Short,    // fewer than 68 bytes
    NoMarker, // the first byte is not 0x55
    BadCheck, // A, B or X do not match the unscrambled bytes
};
[[nodiscard]] QString errorText(RecordError error);

struct ParsedRecord {
    RecordError error = RecordError::None;
    QByteArray line; // the 64 plain bytes; empty unless ok()
    [[nodiscard]] bool ok() const { return error == RecordError::None; }
};
// Parses the record at the start of `bytes` (bytes after the 68th are ignored).
[[nodiscard]] ParsedRecord parseRecord(QByteArrayView bytes, const LinkTable& key);

struct Walk {
    QList<QByteArray> lines; // the good lines, in stream order
    // Bytes the caller may drop: everything before an incomplete record at
    // the end (or all of the buffer when there is none).
    qsizetype consumed = 0;
    // Markers whose record failed its check (damage, or a 0x55 in junk).
    int refused = 0;
    // The number of good lines found before the first refused record; -1
    // when none was refused.
    int refusedAfter = -1;
};
// Finds the records in `bytes`. Bytes other than the marker are skipped one
// at a time; a marker whose record fails its check is skipped by one byte so
// the walk picks up again at the next good record. The walk stops at a record
// that has not fully arrived, or after `maxLines` good lines. For a growing
// buffer: walk, keep the lines, drop `consumed` bytes, append, walk again.
[[nodiscard]] Walk walkRecords(QByteArrayView bytes, const LinkTable& key,
                               int maxLines = std::numeric_limits<int>::max());

} // namespace uvo::records
