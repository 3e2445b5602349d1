/*
 * Backs up a whole scanner set (main memory and V-folders) into a dated folder on disk, and writes
 * a saved set back to the scanner. The constructor takes the port and clock from a WindowLink and
 * runs one Transfer on them. Each button starts readWholeSet or writeWholeSet as a coroutine whose
 * completion handler resets the window and reports, while step() drives the progress bar. running_
 * keeps a second job from starting. Closing the window during a job only stops it and sets
 * closeWhenDone_, so the completion handler then closes the dialog instead of reporting.
 */
#include "link/ui/backup_restore_window.h"

#include "document/interaction.h"
#include "link/backups.h"
#include "link/folder_set.h"
#include "link/link_settings.h"
#include "link/qt_serial_port.h"
#include "link/tracing_port.h"
#include "link/ui/port_chooser.h"
#include "link/ui/window_link.h"
#include "session/user_settings.h"
#include "settings/settings_store.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoroTask>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace uvo::link {

// If no sets folder is given, it sits beside the backup folder. For a backup folder
// "/home/u/UVO/Backups", the sets folder is "/home/u/UVO/UVO96 Sets".
BackupRestoreWindow::BackupRestoreWindow(Interaction& ui, const SettingsStore& store,
                                         QWidget* parent, VScannerParts parts, QString setsFolder)
    : QDialog(parent), ui_(ui), setsFolder_(std::move(setsFolder)) {
    setObjectName(QStringLiteral("frm_backup"));
    setWindowTitle(QStringLiteral("Backup/Restore Utility"));
    link_ = std::make_unique<WindowLink>(parts.port, parts.clock, store);
    port_ = link_->port();
    clock_ = link_->clock();
    backupFolder_ = defaultBackupFolder();
    key_ = linkTableSetting(store);
    if (setsFolder_.isEmpty())
        setsFolder_ = QFileInfo(backupFolder_).dir().filePath(QStringLiteral("UVO96 Sets"));
    // The Transfer is a child of the dialog, so it lives as long as the dialog does. Only its
    // status text is shown directly in the window.
    transfer_ = new Transfer(*port_, *clock_, this);
    connect(transfer_, &Transfer::status, this,
            [this](const QString& s) { lbl_status_->setText(s); });

    cmb_port_ = new QComboBox(this);
    cmb_port_->setObjectName(QStringLiteral("cmb_port"));
    cmb_port_->setMinimumWidth(300);
    txt_device_ = new QLineEdit(this);
    txt_device_->setPlaceholderText(QStringLiteral("device path, e.g. /dev/pts/3"));
    cmd_backup_ = new QPushButton(QStringLiteral("Back Up Scanner"), this);
    cmd_restore_ = new QPushButton(QStringLiteral("Restore a Set..."), this);
    cmd_stop_ = new QPushButton(QStringLiteral("Stop"), this);
    cmd_backup_->setObjectName(QStringLiteral("cmd_backup"));
    cmd_restore_->setObjectName(QStringLiteral("cmd_restore"));
    connect(cmd_backup_, &QPushButton::clicked, this, &BackupRestoreWindow::backUp);
    connect(cmd_restore_, &QPushButton::clicked, this, &BackupRestoreWindow::restore);
    connect(cmd_stop_, &QPushButton::clicked, this, &BackupRestoreWindow::stop);
    progress_ = new QProgressBar(this);
    progress_->setValue(0);
    lbl_step_ = new QLabel(this);
    lbl_status_ = new QLabel(this);
    lbl_status_->setObjectName(QStringLiteral("lbl_status"));
    lbl_status_->setWordWrap(true);
    auto* note = new QLabel(
        QStringLiteral("A backup reads the main memory (start the scanner's send when asked) and "
                       "then the 11 V-scanner folders (PRO96/2096) into one dated folder:\n%1")
            .arg(QDir::toNativeSeparators(setsFolder_)),
        this);
    note->setWordWrap(true);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Port:"), this), 0, 0);
    grid->addWidget(cmb_port_, 0, 1);
    grid->addWidget(txt_device_, 1, 1);
    auto* keys = new QHBoxLayout;
    keys->addWidget(cmd_backup_);
    keys->addWidget(cmd_restore_);
    keys->addWidget(cmd_stop_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addLayout(keys);
    layout->addWidget(progress_);
    layout->addWidget(lbl_step_);
    layout->addWidget(lbl_status_);

    // This is connected before the list is filled, so the selections made while filling also show
    // or hide the device field. The explicit call below covers the case where the index never
    // changed.
    connect(cmb_port_, &QComboBox::currentIndexChanged, this,
            [this] { txt_device_->setVisible(notListedChosen(cmb_port_)); });
    // A port list passed in through `parts` takes the place of the system's list.
    fillPortList(cmb_port_, parts.ports ? *parts.ports : listPorts());
    selectStoredPort(cmb_port_, txt_device_, store);
    txt_device_->setVisible(notListedChosen(cmb_port_));
}

BackupRestoreWindow::~BackupRestoreWindow() = default;

// An index of 0 or below counts as no choice. An empty result means the message has already been
// shown and the caller must give up.
QString BackupRestoreWindow::chosenDevice() {
    if (cmb_port_->currentIndex() <= 0) {
        ui_.message(QStringLiteral("Please select USB port"));
        return {};
    }
    const QString device = chosenPortDevice(cmb_port_, txt_device_);
    if (device.isEmpty()) ui_.message(notListedMessage(false));
    return device;
}

// The Stop button is never disabled, so a running job can always be stopped.
void BackupRestoreWindow::setBusy(bool busy) {
    running_ = busy;
    cmd_backup_->setEnabled(!busy);
    cmd_restore_->setEnabled(!busy);
    cmb_port_->setEnabled(!busy);
}

// The bar shows finished steps, so step 3 of 12 sets it to 2 of 12. It reaches its maximum only
// when a job succeeds.
void BackupRestoreWindow::step(int n, int steps, const QString& what) {
    progress_->setMaximum(steps);
    progress_->setValue(n - 1);
    lbl_step_->setText(QStringLiteral("Step %1 of %2: %3").arg(n).arg(steps).arg(what));
}

void BackupRestoreWindow::backUp() {
    if (running_) return;
    TransferOptions o;
    o.device = chosenDevice();
    if (o.device.isEmpty()) return;
    o.backupFolder = backupFolder_;
    o.key = key_;
    setBusy(true);
    // The set is shared so that it outlives this function. readWholeSet fills it while running,
    // and the handler, which holds a copy of the pointer, writes it out afterwards.
    auto set = std::make_shared<FolderSet>();
    auto onStep = [this](int n, int steps, const QString& what) { step(n, steps, what); };
    QCoro::connect(
        readWholeSet(*transfer_, o, *set, onStep), this, [this, set](const TransferResult& r) {
            setBusy(false);
            // When the window was closed during the job, the result is dropped, nothing is saved
            // and the dialog is dismissed.
            if (closeWhenDone_) {
                QDialog::reject();
                return;
            }
            if (!r.ok()) {
                ui_.message(r.message + QStringLiteral("\nNo set was written."));
                return;
            }
            // The folder is named by the time the read finished, and a set is written only when
            // every read succeeded.
            const QString dir = datedSetFolder(setsFolder_, QDateTime::currentDateTime());
            const FileResult saved = writeFolderSet(dir, *set);
            if (!saved.ok) {
                ui_.message(saved.error);
                return;
            }
            lastSet_ = dir;
            progress_->setValue(progress_->maximum());
            lbl_status_->setText(QStringLiteral("Ready, the set was saved in: ") + dir);
            ui_.message(r.message + QStringLiteral("\nThe set was saved in: ") + dir);
        });
}

void BackupRestoreWindow::restore() {
    if (running_) return;
    TransferOptions o;
    o.device = chosenDevice();
    if (o.device.isEmpty()) return;
    o.backupFolder = backupFolder_;
    o.key = key_;
    const QString chosen = ui_.chooseOpenFile(QStringLiteral("Open a file of the set"),
                                              QStringLiteral("UVO96 Binary Files|*.bin"));
    if (chosen.isEmpty()) return;
    // Any file picked stands for its whole folder, which readFolderSet reads as a set.
    const QString dir = QFileInfo(chosen).absolutePath();
    FolderSet set;
    if (const FileResult r = readFolderSet(dir, set); !r.ok) {
        ui_.message(r.error);
        return;
    }
    QStringList members;
    // The warning names only the parts present in the chosen set.
    if (set.main) members << QStringLiteral("the main memory");
    for (int n = 0; n < vfolder::FolderCount; ++n)
        if (set.folders[n]) members << QStringLiteral("V folder %1").arg(vfolder::folderText(n));
    const Answer a = ui_.question(QStringLiteral("Warning: All data in %1 will be lost!\rContinue?")
                                      .arg(members.join(QStringLiteral(", "))),
                                  QStringLiteral("Warning"), Buttons::YesNo, Icon::Critical);
    if (a != Answer::Yes) return;
    setBusy(true);
    auto onStep = [this](int n, int steps, const QString& what) { step(n, steps, what); };
    QCoro::connect(writeWholeSet(*transfer_, o, set, onStep), this,
                   [this](const TransferResult& r) {
                       setBusy(false);
                       if (closeWhenDone_) {
                           QDialog::reject();
                           return;
                       }
                       if (r.ok()) progress_->setValue(progress_->maximum());
                       lbl_status_->setText(r.ok() ? QStringLiteral("Done") : QString());
                       ui_.message(r.message);
                   });
}

// Stop only asks the transfer to end; the completion handler then resets the window.
void BackupRestoreWindow::stop() {
    transfer_->stop();
}

// During a job the close is refused and put off: the job is stopped, and its completion handler
// dismisses the dialog. Otherwise the port is closed before the dialog closes.
void BackupRestoreWindow::closeEvent(QCloseEvent* event) {
    if (running_) {
        closeWhenDone_ = true;
        transfer_->stop();
        event->ignore();
        return;
    }
    port_->close();
    QDialog::closeEvent(event);
}

} // namespace uvo::link
