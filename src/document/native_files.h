#pragma once
// The native files: the binary image (.bin, 40-byte header + 511 lines), the
// tagged text file (.rsf) and the foreign .p96 import, plus the New / Open /
// Save / Save As commands with their questions.

#include "document/image_codec.h"

#include <QString>

namespace uvo {

class Interaction;
class ScannerDocument;

struct FileResult {
    bool ok = false;
    QString error; // one line for the user / the command line
};

namespace files {

constexpr int BinHeaderLength = 40;
constexpr int BinFileLength = 32744;
constexpr int P96FileLength = 34754;

// Read / write a binary image file (line data only; the caller decodes/encodes).
FileResult readBin(const QString& path, LineData& data, Interaction* ui = nullptr);
FileResult writeBin(const QString& path, const LineData& data);
// Read / write the native text file.
FileResult readRsf(const QString& path, ScannerDocument& doc, Interaction* ui = nullptr);
FileResult writeRsf(const QString& path, const ScannerDocument& doc);
// Import a .p96 file into line data (the caller decodes).
FileResult readP96(const QString& path, LineData& data, const codec::LinkTable& key,
                   Interaction* ui = nullptr);

} // namespace files
} // namespace uvo
