/*
 * Writes an export either by appending or by replacing the target. Append opens the file and adds
 * the bytes. Replace writes them to a hidden temporary file in the target's folder, gives it the
 * target's permissions or a default set, and renames it over the target with std::filesystem.
 * Failures come back as an ExportFileResult with a code, a message and whether access was denied.
 */
#include "editing/export_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace uvo {

namespace {
// New files get owner read-write and read for group and others.
constexpr QFileDevice::Permissions NewFilePermissions =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

ExportFileResult success() {
    ExportFileResult r;
    r.ok = true;
    return r;
}

ExportFileResult failure(const QFileDevice& f) {
    ExportFileResult r;
    r.code = int(f.error());
    // Both a permissions error and a failed open set accessDenied.
    r.accessDenied =
        f.error() == QFileDevice::PermissionsError || f.error() == QFileDevice::OpenError;
    r.error = f.errorString();
    return r;
}
} // namespace

ExportFileResult writeExportFile(const QString& path, const QByteArray& bytes, ExportWrite mode) {
    if (mode == ExportWrite::Append) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return failure(f);
        // A short write or a failed flush counts as failure.
        if (f.write(bytes) != bytes.size() || !f.flush()) return failure(f);
        return success();
    }
    // A temporary file beside the target, renamed over it once complete.
    // Unlike QSaveFile this does not wait for the disk (fsync): an export
    // can be made again, and the wait alone took longer than the export.
    const QFileInfo target(path);
    if (target.isDir()) {
        ExportFileResult r;
        r.code = int(QFileDevice::OpenError);
        r.error = QStringLiteral("Filename refers to a directory");
        return r;
    }
    // For /out/list.csv the template is /out/.list.csv.XXXXXX; keeping it in the same folder keeps
    // the rename on one file system.
    QTemporaryFile f(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                     QStringLiteral(".XXXXXX"));
    if (!f.open()) return failure(f);
    if (f.write(bytes) != bytes.size() || !f.flush()) return failure(f);
    // Set before the rename, so an overwritten file keeps its mode.
    f.setPermissions(target.exists() ? QFile::permissions(path) : NewFilePermissions);
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(f.fileName()).toStdString(),
                            QFile::encodeName(path).toStdString(), ec);
    if (ec) {
        ExportFileResult r;
        r.code = ec.value();
        r.accessDenied = ec == std::errc::permission_denied;
        r.error = QString::fromStdString(ec.message());
        return r;
    }
    // The temporary name no longer exists after the rename; turning auto-remove off keeps the
    // destructor from acting on it, while on the error paths above it still deletes the temporary.
    f.setAutoRemove(false);
    return success();
}

} // namespace uvo
