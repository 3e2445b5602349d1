/*
 * Runs the V-scanner folder editor. It reads a folder into a .bin file, sends a .bin file to a
 * folder or erases a folder, each through a Transfer on a port and clock from WindowLink. Every
 * command goes through readyFor, which needs an idle link, a chosen folder and a port. The per-row
 * keys only select their folder and run the same commands. Completion lambdas call closing()
 * first, which re-enables the controls and finishes a close that was put off while a transfer ran.
 */
#include "link/ui/vscanner_window.h"

#include "document/interaction.h"
#include "document/native_files.h"
#include "link/folder_set.h"
#include "link/link_settings.h"
#include "link/qt_serial_port.h"
#include "link/tracing_port.h"
#include "link/ui/port_chooser.h"
#include "link/ui/window_link.h"
#include "link/vfolder_frames.h"
#include "settings/settings_store.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoroTask>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace uvo::link {

namespace {
const QString BinFilter = QStringLiteral("UVO96 Binary Files|*.bin|All Files|*.*");

// Folder 10 gets an extra mark: 10 gives "V Folder 10(.):" and 3 gives "V Folder 3:".
QString rowCaption(int folder) {
    return folder == 10 ? QStringLiteral("V Folder 10(.):")
                        : QStringLiteral("V Folder %1:").arg(folder);
}
} // namespace

VScannerWindow::VScannerWindow(Interaction& ui, const SettingsStore& store, QWidget* parent,
                               VScannerParts parts)
    : QDialog(parent), ui_(ui) {
    setObjectName(QStringLiteral("frm_vscanner"));
    setWindowTitle(QStringLiteral("V-Scanner Editor"));
    link_ = std::make_unique<WindowLink>(parts.port, parts.clock, store);
    port_ = link_->port();
    clock_ = link_->clock();
    transfer_ = new Transfer(*port_, *clock_, this);
    connect(transfer_, &Transfer::progress, this, &VScannerWindow::showProgress);
    connect(transfer_, &Transfer::status, this,
            [this](const QString& s) { lbl_status_->setText(s); });
    build();
    // Tests may hand in their own port list instead of the ports present.
    fillPortList(cmb_port_, parts.ports ? *parts.ports : listPorts());
    // The editor reads the port settings but leaves them as they were.
    selectStoredPort(cmb_port_, txt_device_, store);
    txt_device_->setVisible(notListedChosen(cmb_port_));
}

VScannerWindow::~VScannerWindow() = default;

void VScannerWindow::build() {
    cmb_port_ = new QComboBox(this);
    cmb_port_->setObjectName(QStringLiteral("cmb_port"));
    cmb_port_->setMinimumWidth(300);
    txt_device_ = new QLineEdit(this);
    txt_device_->setObjectName(QStringLiteral("txt_device"));
    txt_device_->setPlaceholderText(QStringLiteral("device path, e.g. /dev/pts/3"));
    connect(cmb_port_, &QComboBox::currentIndexChanged, this,
            [this] { txt_device_->setVisible(notListedChosen(cmb_port_)); });
    cmb_vfolder_ = new QComboBox(this);
    cmb_vfolder_->setObjectName(QStringLiteral("cmb_vfolder"));
    fillFolderList(cmb_vfolder_);

    auto* rows = new QGroupBox(QStringLiteral("V-Scanner Folders (PRO96/2096)"), this);
    auto* grid = new QGridLayout(rows);
    // One row per folder, from 0 up to vfolder::FolderCount - 1, each with Read, Erase and Send
    // keys.
    for (int n = 0; n < vfolder::FolderCount; ++n) {
        grid->addWidget(new QLabel(rowCaption(n), rows), n, 0);
        auto add = [&](const QString& caption, int column, void (VScannerWindow::*op)(int)) {
            auto* key = new QPushButton(caption, rows);
            // Names follow "cmd_<caption>_<folder>" in lower case with any trailing colon dropped:
            // "Send:" in row 3 gives "cmd_send_3", and "Read" gives "cmd_read_3".
            key->setObjectName(QStringLiteral("cmd_%1_%2")
                                   .arg(caption.chopped(caption.endsWith(':') ? 1 : 0).toLower())
                                   .arg(n));
            // The row number is captured by value, so each key calls its member function with its
            // own folder.
            connect(key, &QPushButton::clicked, this, [this, op, n] { (this->*op)(n); });
            grid->addWidget(key, n, column);
            // Every command key is kept in commands_ so setBusy can disable them all together.
            commands_ << key;
        };
        add(QStringLiteral("Read"), 1, &VScannerWindow::readFolder);
        add(QStringLiteral("Erase"), 2, &VScannerWindow::eraseFolder);
        add(QStringLiteral("Send:"), 3, &VScannerWindow::sendFolder);
    }

    auto* readKey = new QPushButton(QStringLiteral("Read from V Folder and Save"), this);
    auto* sendKey = new QPushButton(QStringLiteral("Load and Send to V Folder"), this);
    auto* eraseKey = new QPushButton(QStringLiteral("Erase"), this);
    connect(readKey, &QPushButton::clicked, this, &VScannerWindow::readAndSave);
    connect(sendKey, &QPushButton::clicked, this, &VScannerWindow::loadAndSend);
    connect(eraseKey, &QPushButton::clicked, this, &VScannerWindow::erase);
    commands_ << readKey << sendKey << eraseKey;

    txt_file_ = new QLineEdit(this);
    txt_file_->setObjectName(QStringLiteral("txt_file"));
    txt_file_->setReadOnly(true);
    progress_ = new QProgressBar(this);
    progress_->setValue(0);
    lbl_reply_ = new QLabel(this);
    lbl_reply_->setObjectName(QStringLiteral("lbl_reply"));
    lbl_status_ = new QLabel(this);
    lbl_status_->setObjectName(QStringLiteral("lbl_status"));
    lbl_status_->setWordWrap(true);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Port:"), this), 0, 0);
    top->addWidget(cmb_port_, 0, 1, 1, 3);
    top->addWidget(txt_device_, 1, 1, 1, 3);
    top->addWidget(new QLabel(QStringLiteral("Folder:"), this), 2, 0);
    top->addWidget(cmb_vfolder_, 2, 1);
    auto* keys = new QHBoxLayout;
    keys->addWidget(readKey);
    keys->addWidget(sendKey);
    keys->addWidget(eraseKey);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("File:"), this));
    fileRow->addWidget(txt_file_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(keys);
    layout->addWidget(rows);
    layout->addLayout(fileRow);
    layout->addWidget(progress_);
    layout->addWidget(lbl_reply_);
    layout->addWidget(lbl_status_);
}

// Combo position 0 is "None" and prompts the user; position n gives folder n - 1.
int VScannerWindow::chosenFolder() {
    const int position = cmb_vfolder_->currentIndex();
    if (position <= 0) {
        ui_.message(QStringLiteral("Please select a V-scanner folder."));
        return -1;
    }
    return position - 1;
}

QString VScannerWindow::chosenDevice() {
    if (cmb_port_->currentIndex() <= 0) {
        ui_.message(QStringLiteral("Please select USB port."));
        return {};
    }
    const QString device = chosenPortDevice(cmb_port_, txt_device_);
    // Always uses the upload wording of notListedMessage.
    if (device.isEmpty()) ui_.message(notListedMessage(false));
    return device;
}

// Both combo boxes are locked while busy. Starting clears the progress and the last reply.
void VScannerWindow::setBusy(bool busy) {
    for (QPushButton* key : commands_)
        key->setEnabled(!busy);
    cmb_port_->setEnabled(!busy);
    cmb_vfolder_->setEnabled(!busy);
    if (busy) {
        progress_->setValue(0);
        lbl_reply_->clear();
    }
}

// Shows the raw byte count, such as "512 / 4096"; the bar value is clamped to the maximum.
void VScannerWindow::showProgress(const TransferProgress& p) {
    progress_->setMaximum(int(p.totalBytes));
    progress_->setValue(int(qMin(p.bytes, p.totalBytes)));
    lbl_reply_->setText(QStringLiteral("%1 / %2").arg(p.bytes).arg(p.totalBytes));
}

// Selecting folder + 1 in the combo lets the top-row command, with all its checks, see the same
// folder.
void VScannerWindow::readFolder(int folder) {
    cmb_vfolder_->setCurrentIndex(folder + 1);
    readAndSave();
}

void VScannerWindow::sendFolder(int folder) {
    cmb_vfolder_->setCurrentIndex(folder + 1);
    loadAndSend();
}

void VScannerWindow::eraseFolder(int folder) {
    cmb_vfolder_->setCurrentIndex(folder + 1);
    erase();
}

// Every folder command first needs an idle link, a folder and a port; the
// folder is checked before anything goes to the scanner.
bool VScannerWindow::readyFor(int& folder, TransferOptions& o) {
    if (transfer_->running()) return false;
    folder = chosenFolder();
    if (folder < 0) return false;
    o.device = chosenDevice();
    return !o.device.isEmpty();
}

void VScannerWindow::readAndSave() {
    int folder = -1;
    TransferOptions o;
    if (!readyFor(folder, o)) return;
    // The file is chosen before the scanner goes into V-mode, so that no
    // command waits on the dialog.
    const QString path = withBinExtension(ui_.chooseSaveFile(QStringLiteral("Save"), BinFilter));
    // A cancelled dialog gives an empty path, and nothing is sent.
    if (path.isEmpty()) return;
    txt_file_->setText(path);
    setBusy(true);
    QCoro::connect(transfer_->readFolder(folder, o), this, [this, path](const TransferResult& r) {
        // If the window is closing, the result is dropped.
        if (closing()) return;
        if (!r.ok()) {
            // No file is written for a read that failed.
            if (r.outcome != TransferOutcome::Stopped) ui_.message(r.message);
            return;
        }
        // The file is written only after a successful read.
        const FileResult saved = files::writeBin(path, r.lines);
        if (!saved.ok) {
            ui_.message(saved.error);
            lbl_status_->setText(saved.error);
            return;
        }
        lbl_status_->setText(QStringLiteral("Ready, data was saved in: ") + path);
    });
}

void VScannerWindow::loadAndSend() {
    int folder = -1;
    TransferOptions o;
    if (!readyFor(folder, o)) return;
    const QString path = withBinExtension(ui_.chooseOpenFile(QStringLiteral("Open"), BinFilter));
    if (path.isEmpty()) return;
    txt_file_->setText(path);
    // Only a whole binary image file goes to the scanner.
    LineData lines;
    // The file is read and checked before any command is sent. A failure is shown both as a
    // message and in the status line.
    const FileResult read = readFolderFile(path, lines);
    if (!read.ok) {
        ui_.message(read.error);
        lbl_status_->setText(read.error);
        return;
    }
    setBusy(true);
    QCoro::connect(transfer_->writeFolder(folder, lines, o), this, [this](const TransferResult& r) {
        if (closing()) return;
        // The scanner's replies are shown whatever the outcome.
        lbl_reply_->setText(vfolder::replyText(r.reply));
        const vfolder::Reply last = vfolder::lastReply(r.reply);
        if (r.ok()) {
            ui_.message(QStringLiteral("Upload OK, Checksum OK."));
            lbl_status_->setText(QStringLiteral("Upload done, checksum ok."));
        } else if (r.recordsSent == LineData::Lines && last == vfolder::Reply::ImageChecksumWrong) {
            ui_.message(QStringLiteral("Upload OK, Checksum NOT OK."));
            lbl_status_->setText(QStringLiteral("Upload done, checksum NOT ok."));
        } else if (r.outcome != TransferOutcome::Stopped || !r.message.isEmpty()) {
            ui_.message(r.message);
        }
    });
}

void VScannerWindow::erase() {
    int folder = -1;
    TransferOptions o;
    if (!readyFor(folder, o)) return;
    // The warning names the folder by its combo text, and only Yes goes on to erase.
    const Answer a =
        ui_.question(QStringLiteral("Warning: All data in selected V scanner folder: ") +
                         cmb_vfolder_->currentText() + QStringLiteral(" will be lost!\rContinue?"),
                     QStringLiteral("Warning"), Buttons::YesNo, Icon::Critical);
    if (a != Answer::Yes) return;
    setBusy(true);
    QCoro::connect(transfer_->eraseFolder(folder, o), this, [this](const TransferResult& r) {
        if (closing()) return;
        lbl_reply_->setText(vfolder::replyText(r.reply));
        lbl_status_->setText(r.message);
        ui_.message(r.message);
    });
}

// Unlike the transfer window, this saves no settings on close. With no transfer running, the port
// is closed before the dialog closes.
void VScannerWindow::closeEvent(QCloseEvent* event) {
    if (transfer_->running()) {
        // The transfer ends at its next step and closes the window then.
        closeWhenDone_ = true;
        transfer_->stop();
        event->ignore();
        return;
    }
    port_->close();
    QDialog::closeEvent(event);
}

// Called at the start of each completion lambda. It always ends the busy state. When a close was
// put off, it closes the port, rejects the dialog and returns true, telling the caller to drop the
// result.
bool VScannerWindow::closing() {
    setBusy(false);
    if (!closeWhenDone_) return false;
    port_->close();
    QDialog::reject();
    return true;
}

} // namespace uvo::link
