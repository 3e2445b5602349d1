/*
 * Registers the Scanner menu's V-Scanner Editor, Backup/Restore Utility and Upload Backup commands
 * on the command table. Each command opens a modal dialog with the window's interaction and a
 * settings store. withStore supplies the window's own store or, if it has none, a store opened on
 * the user settings file that lasts only for the dialog's run. Upload Backup first lets the user
 * pick a kept image, then reads it and hands it to the transfer dialog as an upload.
 */
#include "shell/vfolder_commands.h"

#include "document/interaction.h"
#include "document/native_files.h"
#include "link/backups.h"
#include "link/ui/backup_restore_window.h"
#include "link/ui/com96_window.h"
#include "link/ui/vscanner_window.h"
#include "session/session.h"
#include "session/user_settings.h"
#include "settings/settings_store.h"
#include "shell/command_table.h"
#include "shell/main_window.h"

#include <QDir>
#include <QInputDialog>
#include <optional>

namespace uvo {

namespace {

// The window's own store when it keeps one, else the user's.
template <typename Fn> void withStore(MainWindow& window, Fn fn) {
    SettingsStore* kept = window.settingsStore();
    std::optional<SettingsStore> user;
    // The optional keeps the user store alive until fn returns, so a dialog never holds a store
    // that has already been destroyed.
    if (!kept) kept = &user.emplace(userSettingsFile());
    fn(*kept);
}

void uploadBackup(MainWindow& window) {
    const QString folder = link::defaultBackupFolder();
    const QStringList kept = link::imageBackups(folder);
    // With no kept images, a message names the backup folder, and no dialog opens.
    if (kept.isEmpty()) {
        window.interaction().message(
            QStringLiteral("There is no backup yet in %1.").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    bool ok = false;
    // Non-editable list with the first entry preselected. Cancelling, or an empty name, ends the
    // command.
    const QString name = QInputDialog::getItem(
        &window, QStringLiteral("Upload Backup"),
        QStringLiteral("Backup to upload to the scanner's main memory (newest first):"), kept, 0,
        false, &ok);
    if (!ok || name.isEmpty()) return;
    link::Com96Parts parts;
    LineData image;
    if (const FileResult r = files::readBin(QDir(folder).filePath(name), image); !r.ok) {
        window.interaction().message(r.error);
        return;
    }
    parts.uploadImage = image;
    // The model is worked out from the chosen backup's file name.
    parts.uploadModel = link::backupModel(name);
    withStore(window, [&](SettingsStore& store) {
        link::Com96Window dialog(window.session(), window.interaction(), store,
                                 link::TransferPurpose::Upload, &window, parts);
        dialog.exec();
    });
}

} // namespace

void registerVfolderCommands(CommandTable& t, MainWindow& window) {
    const QString scanner = QStringLiteral("Scanner");
    t.handle(scanner, QStringLiteral("V-Scanner Editor"), [&window] {
        withStore(window, [&](SettingsStore& store) {
            link::VScannerWindow dialog(window.interaction(), store, &window);
            dialog.exec();
        });
    });
    t.handle(scanner, QStringLiteral("Backup/Restore Utility"), [&window] {
        withStore(window, [&](SettingsStore& store) {
            link::BackupRestoreWindow dialog(window.interaction(), store, &window);
            dialog.exec();
        });
    });
    t.handle(scanner, QStringLiteral("Upload Backup"), [&window] { uploadBackup(window); });
}

} // namespace uvo
