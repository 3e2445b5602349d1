#include "link/backups.h"

#include "document/edition.h"
#include "document/native_files.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace uvo::link {

namespace {

// Time stamps strictly increase within a run, so that name order stays age
// order even for backups made within one millisecond.
QString stamp() {
    static QDateTime last;
    QDateTime now = QDateTime::currentDateTime();
    if (last.isValid() && now <= last) now = last.addMSecs(1);
    last = now;
    return now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz"));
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
    // Two backups within one millisecond must not overwrite each other.
    QString path = QDir(folder).filePath(name);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(name.left(dot) + QStringLiteral("-%1").arg(n) + name.mid(dot));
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

QStringList imageBackups(const QString& folder) {
    // Time-stamped names sort by time.
    return QDir(folder).entryList({QStringLiteral("*.bin")}, QDir::Files,
                                  QDir::Name | QDir::Reversed);
}

ImageModel backupModel(const QString& name) {
    return name.contains(QStringLiteral("-dts96")) ? ImageModel::Dts96 : ImageModel::Pro96;
}

} // namespace uvo::link
