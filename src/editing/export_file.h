#pragma once
// Writing an export file (CSV, HTML) in one go: the bytes go to a temporary
// file that replaces the target only when everything was written, so a
// failure never leaves half a file or destroys the one that was there.

#include <QByteArray>
#include <QString>

namespace uvo {

class Interaction;

enum class ExportWrite {
    Replace, // create or overwrite
    Append,  // add to the end of an existing file (created when missing)
};

struct ExportFileResult {
    bool ok = false;
    bool accessDenied = false; // the file (or its folder) may not be written
    QString error;             // what went wrong, for messages
    int code = 0;              // the QFileDevice error number
};

[[nodiscard]] ExportFileResult writeExportFile(const QString& path, const QByteArray& bytes,
                                               ExportWrite mode = ExportWrite::Replace);

} // namespace uvo
