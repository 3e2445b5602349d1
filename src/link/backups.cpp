#include "link/backups.h"

#include "document/edition.h"
#include "document/native_files.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace uvo::link {

namespace {

QString stamp() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz"));
}

void prune(const QString& folder) {
    QDir dir(folder);
    // Names start with the time stamp, so the name order is the age order.
    const QStringList names =
        dir.entryList({QStringLiteral("*.bin"), QStringLiteral("*.p96")}, QDir::Files, QDir::Name);
    for (qsizetype i = 0; i + BackupsKept < names.size(); ++i)
        dir.remove(names[i]);
}

QString save(const QString& folder, const QString& name, const QByteArray& bytes) {
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    const QString path = QDir(folder).filePath(name);
    if (!files::saveWhole(path, bytes).ok) return {};
    prune(folder);
    return path;
}

} // namespace

QString defaultBackupFolder() {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) return {};
    return QDir(docs).filePath(QStringLiteral("My Scanner Data Files/") +
                               edition::current().programName + QStringLiteral(" Backups"));
}

QString saveImageBackup(const QString& folder, BackupKind kind, const LineData& lines,
                        ImageModel model) {
    const QString what =
        kind == BackupKind::Uploading ? QStringLiteral("upload") : QStringLiteral("download");
    // A DTS-96 image keeps its own layout; the name says so, since a .bin
    // is read back as a PRO-96 image.
    const QString dts = model == ImageModel::Dts96 ? QStringLiteral("-dts96") : QString();
    return save(folder, stamp() + QLatin1Char('-') + what + dts + QStringLiteral(".bin"),
                files::binBytes(lines));
}

QString saveRawBackup(const QString& folder, const QByteArray& stream) {
    return save(folder, stamp() + QStringLiteral("-refused.p96"), stream);
}

} // namespace uvo::link
