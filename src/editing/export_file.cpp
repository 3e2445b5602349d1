#include "editing/export_file.h"

#include <QFile>
#include <QSaveFile>

namespace uvo {

namespace {
ExportFileResult success() {
    ExportFileResult r;
    r.ok = true;
    return r;
}

ExportFileResult failure(const QFileDevice& f) {
    ExportFileResult r;
    r.code = int(f.error());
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
        if (f.write(bytes) != bytes.size() || !f.flush()) return failure(f);
        return success();
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return failure(f);
    if (f.write(bytes) != bytes.size() || !f.commit()) return failure(f);
    return success();
}

} // namespace uvo
