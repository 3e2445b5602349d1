#include "document/native_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace uvo::files {

FileResult readWhole(const QString& path, QByteArray& out, qint64 limit) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return FileResult::failure(
            QStringLiteral("Cannot open %1: %2").arg(QFileInfo(path).fileName(), f.errorString()));
    if (f.size() > limit)
        return FileResult::failure(QStringLiteral("%1 is too large (%2 bytes) for this file type.")
                                       .arg(QFileInfo(path).fileName(), QString::number(f.size())));
    // read(limit + 1) also notices files that grow or report no size (pipes).
    QByteArray bytes = f.read(limit + 1);
    if (f.error() != QFileDevice::NoError)
        return FileResult::failure(
            QStringLiteral("Cannot read %1: %2").arg(QFileInfo(path).fileName(), f.errorString()));
    if (bytes.size() > limit)
        return FileResult::failure(
            QStringLiteral("%1 is too large for this file type.").arg(QFileInfo(path).fileName()));
    out = std::move(bytes);
    return FileResult::success();
}

FileResult saveWhole(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes a temporary file and renames it over the old one on
    // commit(), so a failed or interrupted save leaves the old file intact and
    // a shorter new file never keeps the tail of a longer old one.
    QSaveFile f(path);
    const QString name = QFileInfo(path).fileName();
    if (!f.open(QIODevice::WriteOnly))
        return FileResult::failure(QStringLiteral("Cannot save %1: %2").arg(name, f.errorString()));
    if (f.write(bytes) != bytes.size()) {
        const QString why = f.errorString();
        f.cancelWriting();
        return FileResult::failure(QStringLiteral("Cannot save %1: %2").arg(name, why));
    }
    if (!f.commit())
        return FileResult::failure(QStringLiteral("Cannot save %1: %2").arg(name, f.errorString()));
    return FileResult::success();
}

} // namespace uvo::files
