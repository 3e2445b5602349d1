/*
 * Moves PRO-96 images between .bin files and the scanner: one folder per file, a set as main.bin
 * plus one file per folder, and whole sets over a Transfer. Readers fill a local copy and hand it
 * to the caller only after every check passed, so a failure leaves the output untouched. The cable
 * routines await one transfer after another, report each start to the optional callback and prefix
 * a failure's message with that step's name.
 */
#include "link/folder_set.h"

#include <QDir>
#include <QFileInfo>

namespace uvo::link {

namespace {
// A negative number stands for the main memory; step labels and failure prefixes both come from
// here.
QString stepName(int folder) {
    return folder < 0 ? QStringLiteral("Main memory") : QStringLiteral("V Folder %1").arg(folder);
}
} // namespace

FileResult readFolderFile(const QString& path, LineData& lines) {
    QByteArray bytes;
    if (FileResult r = files::readWhole(path, bytes, 16 * files::BinFileLength); !r.ok) return r;
    // Any size but BinFileLength is refused before parsing, and the message names the file and its
    // actual byte count.
    if (bytes.size() != files::BinFileLength)
        return FileResult::failure(
            QStringLiteral("%1 is not a binary image file: it holds %2 bytes, not %3. Nothing "
                           "was sent.")
                .arg(QFileInfo(path).fileName())
                .arg(bytes.size())
                .arg(files::BinFileLength));
    LineData read;
    if (FileResult r = files::parseBin(bytes, read); !r.ok)
        return FileResult::failure(
            QStringLiteral("%1: %2. Nothing was sent.").arg(QFileInfo(path).fileName(), r.error));
    lines = read;
    return FileResult::success();
}

QString withBinExtension(const QString& path) {
    // Only the file name is checked, so "dir.v2/set" becomes "dir.v2/set.bin" while "set.old" is
    // kept; an empty path stays empty.
    if (path.isEmpty() || QFileInfo(path).fileName().contains(QLatin1Char('.'))) return path;
    return path + QStringLiteral(".bin");
}

int FolderSet::count() const {
    int n = main ? 1 : 0;
    for (const auto& f : folders)
        n += f ? 1 : 0;
    return n;
}

QString datedSetFolder(const QString& base, const QDateTime& when) {
    return QDir(base).filePath(
        QStringLiteral("UVO96 Set %1").arg(when.toString(QStringLiteral("yyyy-MM-dd HHmmss"))));
}

FileResult readFolderSet(const QString& dir, FolderSet& set) {
    FolderSet read;
    auto take = [&](const QString& name, std::optional<LineData>& slot) {
        const QString path = QDir(dir).filePath(name);
        // A missing file is no error: its slot stays empty.
        if (!QFileInfo::exists(path)) return FileResult::success();
        LineData lines;
        FileResult r = readFolderFile(path, lines);
        if (r.ok) slot = lines;
        return r;
    };
    if (FileResult r = take(vfolder::MainFileName, read.main); !r.ok) return r;
    for (int n = 0; n < vfolder::FolderCount; ++n)
        if (FileResult r = take(vfolder::folderFileName(n), read.folders[n]); !r.ok) return r;
    // Since absent files are skipped, a folder with none of them would otherwise read as an empty
    // success.
    if (read.count() == 0)
        return FileResult::failure(
            QStringLiteral("%1 holds no main.bin and no V0.bin … V10.bin.").arg(dir));
    set = read;
    return FileResult::success();
}

FileResult writeFolderSet(const QString& dir, const FolderSet& set) {
    if (!QDir().mkpath(dir))
        return FileResult::failure(QStringLiteral("The folder %1 could not be made.").arg(dir));
    // The first failed write ends the run; files written before it stay in the folder.
    if (set.main)
        if (FileResult r = files::writeBin(QDir(dir).filePath(vfolder::MainFileName), *set.main);
            !r.ok)
            return r;
    for (int n = 0; n < vfolder::FolderCount; ++n)
        if (set.folders[n])
            if (FileResult r = files::writeBin(QDir(dir).filePath(vfolder::folderFileName(n)),
                                               *set.folders[n]);
                !r.ok)
                return r;
    return FileResult::success();
}

QCoro::Task<TransferResult> readWholeSet(Transfer& transfer, TransferOptions o, FolderSet& set,
                                         SetStep step) {
    // o is a copy, so forcing the model changes only what these transfers get.
    o.model = ImageModel::Pro96; // folders are the PRO-96's
    const int steps = 1 + vfolder::FolderCount;
    FolderSet got;
    if (step) step(1, steps, stepName(-1));
    TransferResult r = co_await transfer.download(o);
    if (!r.ok()) {
        r.message = QStringLiteral("%1: %2").arg(stepName(-1), r.message);
        co_return r;
    }
    got.main = r.lines;
    for (int n = 0; n < vfolder::FolderCount; ++n) {
        if (step) step(2 + n, steps, stepName(n));
        r = co_await transfer.readFolder(n, o);
        if (!r.ok()) {
            r.message = QStringLiteral("%1: %2").arg(stepName(n), r.message);
            co_return r;
        }
        got.folders[n] = r.lines;
    }
    set = got;
    // The caller's set changes only after every step succeeded; the result drops the last folder's
    // lines, which now live in the set.
    r.lines = {};
    r.message = QStringLiteral("The main memory and the 11 V-scanner folders were read. Switch "
                               "scanner power off/on to exit V-folder mode.");
    co_return r;
}

QCoro::Task<TransferResult> writeWholeSet(Transfer& transfer, TransferOptions o, FolderSet set,
                                          SetStep step) {
    o.model = ImageModel::Pro96;
    const int steps = set.count();
    int done = 0;
    TransferResult r;
    // Set beforehand: for an empty set no transfer runs and this success is returned as it stands.
    r.outcome = TransferOutcome::Done;
    // Folders go first and the main memory last; empty slots take no step, so step numbers count
    // only the members present.
    for (int n = 0; n < vfolder::FolderCount; ++n) {
        if (!set.folders[n]) continue;
        if (step) step(++done, steps, stepName(n));
        r = co_await transfer.writeFolder(n, *set.folders[n], o);
        if (!r.ok()) {
            r.message = QStringLiteral("%1: %2").arg(stepName(n), r.message);
            co_return r;
        }
    }
    if (set.main) {
        if (step) step(++done, steps, stepName(-1));
        r = co_await transfer.upload(*set.main, o);
        if (!r.ok()) {
            r.message = QStringLiteral("%1: %2").arg(stepName(-1), r.message);
            co_return r;
        }
    }
    r.message =
        QStringLiteral("%1 of the set written. Switch scanner power off/on to reboot.")
            .arg(steps == 1 ? QStringLiteral("1 image") : QStringLiteral("%1 images").arg(steps));
    co_return r;
}

} // namespace uvo::link
