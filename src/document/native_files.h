#pragma once
// The native files: the binary image (.bin, 40-byte header + 511 lines), the
// tagged text file (.rsf) and the foreign .p96 import. The window's commands
// around them (New / Open / Save …) are DocumentFiles in file_commands.h.
//
// Every reader has a byte-array form (used by the fuzzers and the command
// line) and a path form. Every writer saves through a temporary file that
// replaces the old one only when it was written completely, so a failed save
// never destroys the previous file.

#include "document/image_codec.h"
#include "document/line_records.h"

#include <QByteArray>
#include <QString>

namespace uvo {

class Interaction;
class ScannerDocument;

struct FileResult {
    bool ok = false;
    QString error;        // one line for the user / the command line
    bool partial = false; // a text file stopped at a bad record after reading others

    static FileResult success() { return {true, {}}; }
    static FileResult failure(const QString& why) { return {false, why}; }
};

namespace files {

constexpr int BinHeaderLength = 40;
constexpr int BinFileLength = 32744;
constexpr int P96FileLength = 34754;
// No native file comes near this; a bigger one is refused before reading.
constexpr qint64 MaxRsfFileLength = 32 * 1024 * 1024;

// The text of the refused-header message.
inline const QString FormatError = QStringLiteral("File format error");

// --- whole-file helpers ---
// Reads at most `limit` bytes; a longer file is refused.
FileResult readWhole(const QString& path, QByteArray& out, qint64 limit);
// Writes `bytes` to a temporary file beside `path` and renames it over `path`.
FileResult saveWhole(const QString& path, const QByteArray& bytes);

// --- binary image (.bin) ---
// The 40-byte header this program writes: "UVO96 " and the version, padded.
[[nodiscard]] QByteArray binHeader();
// Header check and the 511 lines. A header without "UVO96" gives exactly
// "File format error"; a file shorter than 32744 bytes is refused. `data` is
// only changed on success. Bytes beyond 32744 (left by old programs that
// overwrote a longer file in place) are ignored.
FileResult parseBin(const QByteArray& bytes, LineData& data);
FileResult readBin(const QString& path, LineData& data);
// Header + each line padded with blanks / cut to 64 bytes: exactly 32744 bytes.
[[nodiscard]] QByteArray binBytes(const LineData& data);
FileResult writeBin(const QString& path, const LineData& data);

// --- native text file (.rsf); layout in rsf_records.h ---
[[nodiscard]] QByteArray rsfText(const ScannerDocument& doc);
FileResult writeRsf(const QString& path, const ScannerDocument& doc);
// Fills `doc` record by record (the caller empties it first). On a bad record
// the load stops, keeping what was read, and the error is the
// "File format error. Are you using the latest version? …" text. Status texts
// ("Open bank: N", "Open T bank: N", "Load Ok.") go to `ui`. The modified flag
// is cleared at the end of a complete read.
FileResult parseRsf(const QByteArray& text, ScannerDocument& doc, Interaction* ui = nullptr);
FileResult readRsf(const QString& path, ScannerDocument& doc, Interaction* ui = nullptr);

// --- .p96 import; layout in p96_file.cpp ---
// `data` is only changed on success.
FileResult parseP96(const QByteArray& bytes, LineData& data, const records::LinkTable& key);
FileResult readP96(const QString& path, LineData& data, const records::LinkTable& key);

} // namespace files
} // namespace uvo
