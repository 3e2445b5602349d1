#pragma once
// Folder files: a folder kept as a .bin file, and a whole set (the main
// memory and the eleven V-scanner folders, "main.bin", "V0.bin" … "V10.bin")
// kept in one dated folder by the backup utility. Reading and writing a set
// over the cable run on a Transfer, one step after the other; nothing is
// written to disk unless the whole set arrived.

#include "document/line_data.h"
#include "document/native_files.h"
#include "link/transfer.h"
#include "link/vfolder_frames.h"

#include <QDateTime>
#include <array>
#include <optional>

namespace uvo::link {

// A folder's file must be exactly a binary image file: a longer or shorter
// file, or one without our header, is refused before anything is sent.
FileResult readFolderFile(const QString& path, LineData& lines);
// A chosen name without a dot in its file name gets ".bin".
[[nodiscard]] QString withBinExtension(const QString& path);

struct FolderSet {
    std::optional<LineData> main;
    std::array<std::optional<LineData>, vfolder::FolderCount> folders;
    [[nodiscard]] int count() const;
};

// "<base>/UVO96 Set 2026-12-13 0452"
[[nodiscard]] QString datedSetFolder(const QString& base, const QDateTime& when);
// Reads the files of a set that are present; fails on the first bad one or
// when none is there.
FileResult readFolderSet(const QString& dir, FolderSet& set);
// Writes every member into `dir` (made when missing).
FileResult writeFolderSet(const QString& dir, const FolderSet& set);

// Step `step` of `steps` began: "Main memory" or "V Folder 3".
using SetStep = std::function<void(int step, int steps, const QString& what)>;

// Reads the main memory (the user starts the scanner's send) and then every
// folder. The result's message names the step that failed.
[[nodiscard]] QCoro::Task<TransferResult> readWholeSet(Transfer& transfer, TransferOptions options,
                                                       FolderSet& set, SetStep step = {});
// Writes the folders of `set`, then its main memory, one after the other;
// stops at the first failure.
[[nodiscard]] QCoro::Task<TransferResult> writeWholeSet(Transfer& transfer, TransferOptions options,
                                                        FolderSet set, SetStep step = {});

} // namespace uvo::link
