/*
 * Runs the transfer dialog that moves a scanner image between the session and the scanner, either
 * to or from main memory or, for PRO-96 only, one V-scanner folder. The constructor takes a port
 * and clock from a WindowLink, builds a Transfer on them, lays out the controls, fills the port
 * list and restores the stored choices. Each start method checks that no transfer runs, resolves
 * the folder and device, disables the controls and hands the coroutine's result to finished or
 * folderFinished. Those decode a download into the session's document or report an upload. Closing
 * during a transfer sets closeWhenDone_ and stops it, and the completion handler then rejects the
 * dialog.
 */
#include "link/ui/com96_window.h"

#include "document/interaction.h"
#include "document/scanner_document.h"
#include "link/backups.h"
#include "link/link_settings.h"
#include "link/qt_serial_port.h"
#include "link/tracing_port.h"
#include "link/ui/port_chooser.h"
#include "link/ui/port_diagnostics_window.h"
#include "link/ui/window_link.h"
#include "link/vfolder_frames.h"
#include "session/session.h"
#include "settings/settings_store.h"

#include <QCheckBox>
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
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace uvo::link {

namespace {

// Rounds milliseconds to the nearest whole second for the progress line: 1499 gives "1 s" and 1500
// gives "2 s".
QString seconds(qint64 ms) {
    return QStringLiteral("%1 s").arg((ms + 500) / 1000);
}

} // namespace

Com96Window::Com96Window(Session& session, Interaction& ui, SettingsStore& store,
                         TransferPurpose purpose, QWidget* parent, Com96Parts parts)
    : QDialog(parent), session_(session), ui_(ui), store_(store), purpose_(purpose) {
    setObjectName(QStringLiteral("frm_com96"));
    // port_ and clock_ are the ones link_ hands back, and the Transfer below is built on them;
    // tests pass their own through parts.
    link_ = std::make_unique<WindowLink>(parts.port, parts.clock, store_);
    port_ = link_->port();
    clock_ = link_->clock();
    // An empty parts.backupFolder falls back to defaultBackupFolder(), and the result is copied
    // into every TransferOptions by options().
    backupFolder_ = parts.backupFolder.isEmpty() ? defaultBackupFolder() : parts.backupFolder;
    // The Transfer is a child of this dialog; its progress, status and prompt signals feed the
    // progress bar, the status label and a message box.
    transfer_ = new Transfer(*port_, *clock_, this);
    connect(transfer_, &Transfer::progress, this, &Com96Window::showProgress);
    connect(transfer_, &Transfer::status, this,
            [this](const QString& s) { lbl_status_->setText(s); });
    connect(transfer_, &Transfer::prompt, this, [this](const QString& s) { ui_.message(s); });
    // build must come first, because fillPorts and loadSettings work on the combo boxes it
    // creates. loadSettings needs the ports already listed so it can find the stored device.
    build(purpose);
    fillPorts(parts.ports ? *parts.ports : listPorts());
    loadSettings();
    // This runs after loadSettings, so the kept image's model overrides the stored DTS-96 choice.
    // setBusy keeps the box disabled afterwards because uploadImage_ is set.
    if (parts.uploadImage) {
        // A kept image goes back as it is, to the main memory of its model.
        uploadImage_ = parts.uploadImage;
        setWindowTitle(QStringLiteral("Upload Backup"));
        // If this changes the check state, toggled is emitted, dts96Toggled runs again and the
        // target goes back to main memory.
        chk_dts96_->setChecked(parts.uploadModel == ImageModel::Dts96);
        chk_dts96_->setEnabled(false);
        opt_vfolder_->setVisible(false);
        cmb_vfolder_->setVisible(false);
        lbl_pro96_->setVisible(false);
    }
}

Com96Window::~Com96Window() = default;

// Creates every control with the object name that tests look it up by, and lays them out. The
// purpose only changes the captions and which start button and the Turboload box are visible.
void Com96Window::build(TransferPurpose purpose) {
    const bool download = purpose == TransferPurpose::Download;
    setWindowTitle(download ? QStringLiteral("Download from Scanner")
                            : QStringLiteral("Upload to Scanner"));

    cmb_port_ = new QComboBox(this);
    cmb_port_->setObjectName(QStringLiteral("cmb_port"));
    cmb_port_->setMinimumWidth(320);
    txt_device_ = new QLineEdit(this);
    txt_device_->setObjectName(QStringLiteral("txt_device"));
    txt_device_->setPlaceholderText(QStringLiteral("device path, e.g. /dev/pts/3"));
    // This is connected before fillPorts fills the list, so each index change shows the device
    // path field only while "Not Listed" is chosen.
    connect(cmb_port_, &QComboBox::currentIndexChanged, this, &Com96Window::portChanged);

    cmd_download_ = new QPushButton(QStringLiteral("Start Download"), this);
    cmd_upload_ = new QPushButton(QStringLiteral("Start Upload"), this);
    cmd_stop_ = new QPushButton(QStringLiteral("Stop"), this);
    cmd_devmgr_ = new QPushButton(QStringLiteral("Open Port Diagnostics"), this);
    cmd_download_->setObjectName(QStringLiteral("cmd_download"));
    cmd_upload_->setObjectName(QStringLiteral("cmd_upload"));
    cmd_stop_->setObjectName(QStringLiteral("cmd_stop"));
    cmd_devmgr_->setObjectName(QStringLiteral("cmd_devmgr"));
    // Only the button of the window's purpose is in view.
    cmd_download_->setVisible(download);
    cmd_upload_->setVisible(!download);
    connect(cmd_download_, &QPushButton::clicked, this, &Com96Window::startDownload);
    connect(cmd_upload_, &QPushButton::clicked, this, &Com96Window::startUpload);
    connect(cmd_stop_, &QPushButton::clicked, this, &Com96Window::stop);
    connect(cmd_devmgr_, &QPushButton::clicked, this, &Com96Window::openDiagnostics);

    chk_dts96_ = new QCheckBox(QStringLiteral("Australian DTS96 model"), this);
    chk_dts96_->setObjectName(QStringLiteral("chk_dts96"));
    connect(chk_dts96_, &QCheckBox::toggled, this, &Com96Window::dts96Toggled);

    frm_target_ = new QGroupBox(
        download ? QStringLiteral("Download from:") : QStringLiteral("Upload To:"), this);
    frm_target_->setObjectName(QStringLiteral("frm_target"));
    opt_main_ = new QRadioButton(QStringLiteral("Main Memory"), frm_target_);
    opt_vfolder_ = new QRadioButton(QStringLiteral("V-Scanner Folder:"), frm_target_);
    cmb_vfolder_ = new QComboBox(frm_target_);
    // Index 0 of the folder list is "None", so folder n sits at index n + 1; chosenFolder undoes
    // that offset.
    fillFolderList(cmb_vfolder_);
    lbl_pro96_ = new QLabel(QStringLiteral("(PRO96/2096)"), frm_target_);
    opt_main_->setChecked(true);
    opt_vfolder_->setObjectName(QStringLiteral("opt_vfolder"));
    cmb_vfolder_->setObjectName(QStringLiteral("cmb_vfolder"));
    auto* target = new QGridLayout(frm_target_);
    target->addWidget(opt_main_, 0, 0, 1, 2);
    target->addWidget(opt_vfolder_, 1, 0);
    target->addWidget(cmb_vfolder_, 1, 1);
    target->addWidget(lbl_pro96_, 1, 2);

    chk_turbo_ = new QCheckBox(QStringLiteral("Turboload"), this);
    chk_turbo_->setObjectName(QStringLiteral("chk_turbo"));
    chk_turbo_->setChecked(true);
    // Turboload is shown only for uploads; options() still reads its state, which stays checked in
    // a download window.
    chk_turbo_->setVisible(!download);
    // Line control of a DTS-96 download; not shown to the user.
    chk_dtr_ = new QCheckBox(QStringLiteral("DTR"), this);
    chk_rts_ = new QCheckBox(QStringLiteral("RTS"), this);
    // DTR starts checked and RTS unchecked; options() copies both into every transfer.
    chk_dtr_->setChecked(true);
    chk_dtr_->setVisible(false);
    chk_rts_->setVisible(false);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setValue(0);
    lbl_progress_ = new QLabel(this);
    lbl_progress_->setObjectName(QStringLiteral("lbl_progress"));
    lbl_status_ = new QLabel(this);
    lbl_status_->setObjectName(QStringLiteral("lbl_status"));

    // The two arrow marks: a double-click opens the port diagnostics.
    lbl_arrow_port_ = new QLabel(QStringLiteral("\u25C4"), this);
    lbl_arrow_dts_ = new QLabel(QStringLiteral("\u25C4"), this);
    lbl_arrow_port_->setObjectName(QStringLiteral("lbl_arrow_port"));
    lbl_arrow_dts_->setObjectName(QStringLiteral("lbl_arrow_dts"));
    for (QLabel* arrow : {lbl_arrow_port_, lbl_arrow_dts_}) {
        arrow->setToolTip(QStringLiteral("Double-click: port diagnostics"));
        // The dialog filters the arrows' events itself; a double-click is handled in eventFilter.
        arrow->installEventFilter(this);
    }
    // The hidden product-identification probe.
    auto* probe = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+I")), this);
    probe->setObjectName(QStringLiteral("read product ID"));
    connect(probe, &QShortcut::activated, this, &Com96Window::readProductId);

    auto* portRow = new QHBoxLayout;
    portRow->addWidget(new QLabel(QStringLiteral("Port:"), this));
    portRow->addWidget(cmb_port_, 1);
    portRow->addWidget(lbl_arrow_port_);
    auto* dtsRow = new QHBoxLayout;
    dtsRow->addWidget(chk_dts96_);
    dtsRow->addWidget(lbl_arrow_dts_);
    dtsRow->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmd_download_);
    buttons->addWidget(cmd_upload_);
    buttons->addWidget(cmd_stop_);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(portRow);
    left->addWidget(txt_device_);
    left->addLayout(dtsRow);
    left->addWidget(frm_target_);
    left->addWidget(chk_turbo_);
    left->addWidget(cmd_devmgr_, 0, Qt::AlignLeft);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(progress_);
    layout->addWidget(lbl_progress_);
    layout->addWidget(lbl_status_);
}

// portChanged is called once more, so the device field matches the final item whether or not
// refilling emitted an index change.
void Com96Window::fillPorts(const QList<PortInfo>& ports) {
    fillPortList(cmb_port_, ports);
    portChanged();
}

// Restores the stored port or typed device, then the session's DTS-96 flag. dts96Toggled is called
// directly because setChecked emits toggled only when the state changes.
void Com96Window::loadSettings() {
    selectStoredPort(cmb_port_, txt_device_, store_);
    chk_dts96_->setChecked(session_.dts96Model());
    dts96Toggled(chk_dts96_->isChecked());
}

// Stores the port's list position under usbport and its item data under usbport2 (0 for "select",
// -1 for "Not Listed", otherwise the port number). It also stores the device path and the model as
// "1" or "0", and passes the DTS-96 flag to the session. closeEvent calls this on every close
// attempt.
void Com96Window::saveSettings() {
    store_.save(::uvo::setting::usbport, QString::number(cmb_port_->currentIndex()));
    store_.save(::uvo::setting::usbport2, QString::number(cmb_port_->currentData().toInt()));
    store_.save(setting::usbdevice, chosenPortDevice(cmb_port_, txt_device_));
    store_.save(::uvo::setting::model,
                chk_dts96_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    session_.setDts96Model(chk_dts96_->isChecked());
}

// The folder controls are hidden while DTS-96 is on. Every toggle falls back to main memory, so a
// hidden folder option cannot stay selected.
void Com96Window::dts96Toggled(bool on) {
    opt_vfolder_->setVisible(!on);
    cmb_vfolder_->setVisible(!on);
    lbl_pro96_->setVisible(!on);
    opt_main_->setChecked(true);
}

void Com96Window::portChanged() {
    txt_device_->setVisible(notListedChosen(cmb_port_));
}

// Index 0 is "select": the user is prompted and the result is empty. "Not Listed" with no typed
// path also gives an empty result, after notListedMessage, whose wording follows the purpose.
// Every caller stops on an empty result.
QString Com96Window::chosenDevice(TransferPurpose purpose, bool vmode) {
    if (cmb_port_->currentIndex() <= 0) {
        ui_.message(vmode ? QStringLiteral("Please select USB port.")
                          : QStringLiteral("Please select USB port"));
        return {};
    }
    const QString device = chosenPortDevice(cmb_port_, txt_device_);
    if (device.isEmpty()) ui_.message(notListedMessage(purpose == TransferPurpose::Download));
    return device;
}

// Collects the choices shared by every transfer; device is left empty for the caller to fill from
// chosenDevice.
TransferOptions Com96Window::options() const {
    TransferOptions o;
    o.model = chk_dts96_->isChecked() ? ImageModel::Dts96 : ImageModel::Pro96;
    o.key = session_.linkTable();
    o.turboload = chk_turbo_->isChecked();
    o.dtr = chk_dtr_->isChecked();
    o.rts = chk_rts_->isChecked();
    o.backupFolder = backupFolder_;
    return o;
}

// Stop stays enabled throughout, and the DTS-96 box stays disabled for a kept image even when
// idle. Starting a transfer clears the previous progress.
void Com96Window::setBusy(bool busy) {
    cmd_download_->setEnabled(!busy);
    cmd_upload_->setEnabled(!busy);
    cmb_port_->setEnabled(!busy);
    txt_device_->setEnabled(!busy);
    chk_dts96_->setEnabled(!busy && !uploadImage_);
    if (busy) {
        progress_->setValue(0);
        lbl_progress_->clear();
    }
}

// Converts the combo position to a folder number: position 1 is folder 0 and position 11 is folder
// 10. Position 0 ("None") prompts the user and gives -1.
int Com96Window::chosenFolder() {
    const int position = cmb_vfolder_->currentIndex();
    if (position <= 0) {
        ui_.message(QStringLiteral("Please select a V-scanner folder."));
        return -1;
    }
    return position - 1;
}

// A click while a transfer runs is ignored. The folder path is taken only when the folder option
// is chosen and DTS-96 is off; otherwise main memory is downloaded and the result goes to
// finished.
void Com96Window::startDownload() {
    if (transfer_->running()) return;
    if (opt_vfolder_->isChecked() && !chk_dts96_->isChecked()) {
        startFolderRead();
        return;
    }
    TransferOptions o = options();
    o.device = chosenDevice(TransferPurpose::Download);
    if (o.device.isEmpty()) return;
    setBusy(true);
    lbl_status_->setText(QStringLiteral("Opening %1").arg(o.device));
    // The lambda runs when the download coroutine completes, with this dialog as its context
    // object.
    QCoro::connect(transfer_->download(o), this,
                   [this](const TransferResult& r) { finished(TransferPurpose::Download, r); });
}

void Com96Window::startUpload() {
    if (transfer_->running()) return;
    if (opt_vfolder_->isChecked() && !chk_dts96_->isChecked()) {
        startFolderWrite();
        return;
    }
    TransferOptions o = options();
    o.device = chosenDevice(TransferPurpose::Upload);
    if (o.device.isEmpty()) return;
    // The image follows the box as it is now.
    LineData lines;
    // A kept image is copied and the session's line data are left as they were. Otherwise the
    // document is encoded into the session's line data for the chosen model, and that result is
    // copied for the upload.
    if (uploadImage_) {
        lines = *uploadImage_; // the session's line data stay the document's
    } else {
        LineData& built = session_.lineData(o.model);
        codec::createUploadImage(session_.document(), built, o.model, &ui_);
        lines = built;
    }
    setBusy(true);
    lbl_status_->setText(QStringLiteral("Opening %1").arg(o.device));
    QCoro::connect(transfer_->upload(lines, o), this,
                   [this](const TransferResult& r) { finished(TransferPurpose::Upload, r); });
}

// The status reads "Done" only on success. During a put-off close, failures other than NotOpened
// are still reported before the dialog is rejected. Otherwise a failure leaves the window open for
// another try. Success either replaces the document with the decoded download or shows the
// upload's message, then accepts.
void Com96Window::finished(TransferPurpose purpose, const TransferResult& r) {
    setBusy(false);
    lbl_status_->setText(r.ok() ? QStringLiteral("Done") : QString());
    if (closeWhenDone_) {
        if (!r.ok() && r.outcome != TransferOutcome::NotOpened) ui_.message(r.message);
        QDialog::reject();
        return;
    }
    if (!r.ok()) {
        ui_.message(r.message);
        return;
    }
    if (purpose == TransferPurpose::Download) {
        // The model is read from the box again on completion. The box is disabled while busy, so
        // it still matches the model the download used.
        const ImageModel model = chk_dts96_->isChecked() ? ImageModel::Dts96 : ImageModel::Pro96;
        // The raw lines are kept in the session's line data for that model, and replaceDocument
        // wraps the decode with the Downloaded reason.
        session_.lineData(model) = r.lines;
        session_.replaceDocument(ReplaceReason::Downloaded, [&] {
            codec::decodeImage(r.lines, session_.document(), model, &ui_);
        });
    } else {
        ui_.message(r.message);
    }
    accept();
}

// The folder is resolved before the port, so a missing folder is reported first. The bar's maximum
// starts at the folder reply length until a progress signal sets it.
void Com96Window::startFolderRead() {
    const int folder = chosenFolder();
    if (folder < 0) return;
    TransferOptions o = options();
    o.device = chosenDevice(TransferPurpose::Download, true);
    if (o.device.isEmpty()) return;
    setBusy(true);
    progress_->setMaximum(vfolder::ReadReplyLength);
    QCoro::connect(transfer_->readFolder(folder, o), this, [this](const TransferResult& r) {
        folderFinished(TransferPurpose::Download, r);
    });
}

// Always encodes a PRO-96 image into the session's PRO-96 line data and sends those. startUpload
// only comes here while the DTS-96 box is off.
void Com96Window::startFolderWrite() {
    const int folder = chosenFolder();
    if (folder < 0) return;
    TransferOptions o = options();
    o.device = chosenDevice(TransferPurpose::Upload, true);
    if (o.device.isEmpty()) return;
    // Folders are PRO-96 images: built from the document as it is now.
    LineData& lines = session_.lineData(ImageModel::Pro96);
    codec::createUploadImage(session_.document(), lines, ImageModel::Pro96, &ui_);
    setBusy(true);
    QCoro::connect(transfer_->writeFolder(folder, lines, o), this,
                   [this](const TransferResult& r) { folderFinished(TransferPurpose::Upload, r); });
}

// Unlike finished, a put-off close rejects without any message. A successful read replaces the
// document with the decoded PRO-96 image, and both directions then show the transfer's message and
// accept.
void Com96Window::folderFinished(TransferPurpose purpose, const TransferResult& r) {
    setBusy(false);
    if (closeWhenDone_) {
        QDialog::reject();
        return;
    }
    if (!r.ok()) {
        // The window and the port stay for another try; the document is
        // untouched.
        ui_.message(r.message);
        return;
    }
    if (purpose == TransferPurpose::Download) {
        session_.lineData(ImageModel::Pro96) = r.lines;
        session_.replaceDocument(ReplaceReason::FolderRead, [&] {
            codec::decodeImage(r.lines, session_.document(), ImageModel::Pro96, &ui_);
        });
    }
    ui_.message(r.message);
    accept();
}

// Uses the same running guard and port checks as a download.
void Com96Window::readProductId() {
    if (transfer_->running()) return;
    TransferOptions o = options();
    o.device = chosenDevice(TransferPurpose::Download);
    if (o.device.isEmpty()) return;
    setBusy(true);
    // A stop caused by closing just rejects. Otherwise the result is shown, and the dialog closes
    // unless the port could not be opened, which leaves a chance to pick another port.
    QCoro::connect(transfer_->readProductId(o), this, [this](const TransferResult& r) {
        setBusy(false);
        if (r.outcome == TransferOutcome::Stopped && closeWhenDone_) {
            QDialog::reject();
            return;
        }
        ui_.message(r.message);
        if (r.outcome != TransferOutcome::NotOpened) QDialog::reject();
    });
}

// Asks the transfer to stop and re-enables the start buttons at once; the other controls come back
// when the completion handler calls setBusy(false).
void Com96Window::stop() {
    transfer_->stop();
    cmd_download_->setEnabled(true);
    cmd_upload_->setEnabled(true);
}

void Com96Window::openDiagnostics() {
    auto* w = new PortDiagnosticsWindow(this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

// Returning true consumes a double-click on either arrow label; every other event goes on to
// QDialog.
bool Com96Window::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == lbl_arrow_port_ || watched == lbl_arrow_dts_)) {
        openDiagnostics();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// For 1200 of 4000 bytes, totalLines 0, 2600 ms elapsed and remainingMs -1, the text is "1200 of
// 4000 bytes, 3 s elapsed". The lines part appears only when totalLines is positive, and the
// remaining part only when remainingMs is not negative. The bar value is clamped to the total.
void Com96Window::showProgress(const TransferProgress& p) {
    progress_->setMaximum(int(p.totalBytes));
    progress_->setValue(int(qMin(p.bytes, p.totalBytes)));
    QString text = QStringLiteral("%1 of %2 bytes").arg(p.bytes).arg(p.totalBytes);
    if (p.totalLines > 0) text += QStringLiteral(", %1 of %2 lines").arg(p.lines).arg(p.totalLines);
    text += QStringLiteral(", %1 elapsed").arg(seconds(p.elapsedMs));
    if (p.remainingMs >= 0) text += QStringLiteral(", %1 left").arg(seconds(p.remainingMs));
    lbl_progress_->setText(text);
}

// Settings are saved first, so they are kept even when the close is put off. A running transfer is
// stopped and the close ignored; the completion handler then sees closeWhenDone_ and rejects the
// dialog.
void Com96Window::closeEvent(QCloseEvent* event) {
    saveSettings();
    if (transfer_->running()) {
        // The transfer ends at its next step and closes the window then.
        closeWhenDone_ = true;
        transfer_->stop();
        event->ignore();
        return;
    }
    port_->close(); // a timed-out folder read leaves it open for another try
    QDialog::closeEvent(event);
}

// A double-click on the dialog itself makes the DTS-96 box visible and opens the port diagnostics,
// then passes the event on.
void Com96Window::mouseDoubleClickEvent(QMouseEvent* event) {
    chk_dts96_->setVisible(true);
    openDiagnostics();
    QDialog::mouseDoubleClickEvent(event);
}

} // namespace uvo::link
