#pragma once
// The backups folder: every downloaded image and every image about to be
// uploaded is kept there as a time-stamped .bin (a refused download as its raw
// .p96 stream), so nothing that went over the cable is ever lost. The newest
// 50 files are kept.

#include "document/image_codec.h"
#include "document/line_data.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace uvo::link {

constexpr int BackupsKept = 50;

// "<Documents>/My Scanner Data Files/UVO96 Backups", beside the data folder.
[[nodiscard]] QString defaultBackupFolder();

enum class BackupKind { Downloaded, Uploading, Refused };

// Writes the backup and drops the oldest beyond BackupsKept; returns the
// file's path, or an empty string when it could not be written.
QString saveImageBackup(const QString& folder, BackupKind kind, const LineData& lines,
                        ImageModel model);
QString saveRawBackup(const QString& folder, const QByteArray& stream);

// The image backups (.bin) in `folder`, newest first, as file names.
[[nodiscard]] QStringList imageBackups(const QString& folder);
// The model a backup was made for, from its name.
[[nodiscard]] ImageModel backupModel(const QString& name);

} // namespace uvo::link
