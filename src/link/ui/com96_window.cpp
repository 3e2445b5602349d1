#include "link/ui/com96_window.h"

#include "document/interaction.h"
#include "document/scanner_document.h"
#include "link/backups.h"
#include "link/link_settings.h"
#include "link/qt_serial_port.h"
#include "link/tracing_port.h"
#include "link/ui/port_diagnostics_window.h"
#include "session/session.h"
#include "settings/settings_store.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QCoroTask>

namespace uvo::link {

namespace {

QString notListedText(TransferPurpose purpose) {
    const QString first = purpose == TransferPurpose::Download
                              ? QStringLiteral("UVO96 only supports ports 1-16.")
                              : QStringLiteral("UVO96 only supports ports 1-99");
    return first + QStringLiteral("\rOpen the Port Diagnostics window to assign a port number in "
                                  "1-16 range.\r\rSee UVO96 user manual for more details.");
}

QString seconds(qint64 ms) {
    return QStringLiteral("%1 s").arg((ms + 500) / 1000);
}

constexpr int NotListed = -1; // item data of "Not Listed"

} // namespace

Com96Window::Com96Window(Session& session, Interaction& ui, SettingsStore& store,
                         TransferPurpose purpose, QWidget* parent, Com96Parts parts)
    : QDialog(parent), session_(session), ui_(ui), store_(store), purpose_(purpose) {
    setObjectName(QStringLiteral("frm_com96"));
    if (parts.port) {
        port_ = parts.port;
    } else {
        ownPort_ = std::make_unique<QtSerialPort>();
        port_ = ownPort_.get();
        const QString trace = store_.get(setting::serialtrace);
        if (!trace.isEmpty()) {
            auto traced = std::make_unique<TracingPort>(*ownPort_, trace);
            port_ = traced.get();
            traced->setParent(ownPort_.get()); // goes with the port
            traced.release();
        }
    }
    if (parts.clock) {
        clock_ = parts.clock;
    } else {
        ownClock_ = std::make_unique<SystemClock>();
        clock_ = ownClock_.get();
    }
    backupFolder_ = parts.backupFolder.isEmpty() ? defaultBackupFolder() : parts.backupFolder;
    transfer_ = new Transfer(*port_, *clock_, this);
    connect(transfer_, &Transfer::progress, this, &Com96Window::showProgress);
    connect(transfer_, &Transfer::status, this,
            [this](const QString& s) { lbl_status_->setText(s); });
    build(purpose);
    fillPorts(parts.ports ? *parts.ports : listPorts());
    loadSettings();
}

Com96Window::~Com96Window() = default;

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
    cmb_vfolder_->addItems({QStringLiteral("None"), QStringLiteral("0"), QStringLiteral("1"),
                            QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                            QStringLiteral("8"), QStringLiteral("9"), QStringLiteral(". (10)")});
    lbl_pro96_ = new QLabel(QStringLiteral("(PRO96/2096)"), frm_target_);
    opt_main_->setChecked(true);
    // The folder transfers are not in this window yet.
    opt_vfolder_->setEnabled(false);
    cmb_vfolder_->setEnabled(false);
    auto* target = new QGridLayout(frm_target_);
    target->addWidget(opt_main_, 0, 0, 1, 2);
    target->addWidget(opt_vfolder_, 1, 0);
    target->addWidget(cmb_vfolder_, 1, 1);
    target->addWidget(lbl_pro96_, 1, 2);

    chk_turbo_ = new QCheckBox(QStringLiteral("Turboload"), this);
    chk_turbo_->setObjectName(QStringLiteral("chk_turbo"));
    chk_turbo_->setChecked(true);
    chk_turbo_->setVisible(!download);
    // Line control of a DTS-96 download; not shown to the user.
    chk_dtr_ = new QCheckBox(QStringLiteral("DTR"), this);
    chk_rts_ = new QCheckBox(QStringLiteral("RTS"), this);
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

    auto* portRow = new QHBoxLayout;
    portRow->addWidget(new QLabel(QStringLiteral("Port:"), this));
    portRow->addWidget(cmb_port_, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmd_download_);
    buttons->addWidget(cmd_upload_);
    buttons->addWidget(cmd_stop_);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(portRow);
    left->addWidget(txt_device_);
    left->addWidget(chk_dts96_);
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

void Com96Window::fillPorts(const QList<PortInfo>& ports) {
    cmb_port_->clear();
    cmb_port_->addItem(QStringLiteral("select"), 0);
    for (const PortInfo& p : ports)
        cmb_port_->addItem(portItemText(p), p.number);
    for (int i = 0; i < ports.size(); ++i)
        cmb_port_->setItemData(i + 1, ports[i].device, Qt::UserRole + 1);
    cmb_port_->addItem(QStringLiteral("Not Listed"), NotListed);
    cmb_port_->setCurrentIndex(0);
    portChanged();
}

void Com96Window::loadSettings() {
    const QString device = store_.get(setting::usbdevice);
    bool found = false;
    if (!device.isEmpty()) {
        for (int i = 1; i + 1 < cmb_port_->count() && !found; ++i)
            if (cmb_port_->itemData(i, Qt::UserRole + 1).toString() == device) {
                cmb_port_->setCurrentIndex(i);
                found = true;
            }
        if (!found) {
            // A device not listed (a pseudo-terminal): keep it typed in.
            cmb_port_->setCurrentIndex(cmb_port_->count() - 1);
            txt_device_->setText(device);
            found = true;
        }
    }
    if (!found) {
        const int pos = qBound(1, store_.get(::uvo::setting::usbport).toInt(), 99);
        // An impossible position ("Not Listed" or beyond) leaves "select".
        if (pos < cmb_port_->count() - 1) cmb_port_->setCurrentIndex(pos);
    }
    chk_dts96_->setChecked(session_.dts96Model());
    dts96Toggled(chk_dts96_->isChecked());
}

void Com96Window::saveSettings() {
    store_.save(::uvo::setting::usbport, QString::number(cmb_port_->currentIndex()));
    const int n = cmb_port_->currentData().toInt();
    store_.save(::uvo::setting::usbport2, QString::number(n));
    QString device = cmb_port_->currentData(Qt::UserRole + 1).toString();
    if (n == NotListed) device = txt_device_->text().trimmed();
    store_.save(setting::usbdevice, device);
    store_.save(::uvo::setting::model,
                chk_dts96_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    session_.setDts96Model(chk_dts96_->isChecked());
}

void Com96Window::dts96Toggled(bool on) {
    opt_vfolder_->setVisible(!on);
    cmb_vfolder_->setVisible(!on);
    lbl_pro96_->setVisible(!on);
    opt_main_->setChecked(true);
}

void Com96Window::portChanged() {
    txt_device_->setVisible(cmb_port_->currentData().toInt() == NotListed);
}

QString Com96Window::chosenDevice(TransferPurpose purpose) {
    const int n = cmb_port_->currentData().toInt();
    if (cmb_port_->currentIndex() <= 0) {
        ui_.message(QStringLiteral("Please select USB port"));
        return {};
    }
    if (n == NotListed) {
        const QString typed = txt_device_->text().trimmed();
        if (typed.isEmpty()) ui_.message(notListedText(purpose));
        return typed;
    }
    return cmb_port_->currentData(Qt::UserRole + 1).toString();
}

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

void Com96Window::setBusy(bool busy) {
    cmd_download_->setEnabled(!busy);
    cmd_upload_->setEnabled(!busy);
    cmb_port_->setEnabled(!busy);
    txt_device_->setEnabled(!busy);
    chk_dts96_->setEnabled(!busy);
    if (busy) {
        progress_->setValue(0);
        lbl_progress_->clear();
    }
}

void Com96Window::startDownload() {
    if (transfer_->running()) return;
    TransferOptions o = options();
    o.device = chosenDevice(TransferPurpose::Download);
    if (o.device.isEmpty()) return;
    setBusy(true);
    lbl_status_->setText(QStringLiteral("Opening %1").arg(o.device));
    QCoro::connect(transfer_->download(o), this,
                   [this](const TransferResult& r) { finished(TransferPurpose::Download, r); });
}

void Com96Window::startUpload() {
    if (transfer_->running()) return;
    TransferOptions o = options();
    o.device = chosenDevice(TransferPurpose::Upload);
    if (o.device.isEmpty()) return;
    // The image follows the box as it is now.
    LineData& lines = session_.lineData(o.model);
    codec::createUploadImage(session_.document(), lines, o.model, &ui_);
    setBusy(true);
    lbl_status_->setText(QStringLiteral("Opening %1").arg(o.device));
    QCoro::connect(transfer_->upload(lines, o), this,
                   [this](const TransferResult& r) { finished(TransferPurpose::Upload, r); });
}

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
        const ImageModel model = chk_dts96_->isChecked() ? ImageModel::Dts96 : ImageModel::Pro96;
        session_.lineData(model) = r.lines;
        session_.replaceDocument(ReplaceReason::Downloaded, [&] {
            codec::decodeImage(r.lines, session_.document(), model, &ui_);
        });
    } else {
        ui_.message(r.message);
    }
    accept();
}

void Com96Window::stop() {
    transfer_->stop();
    cmd_download_->setEnabled(true);
    cmd_upload_->setEnabled(true);
}

void Com96Window::openDiagnostics() {
    PortDiagnosticsWindow w(this);
    w.exec();
}

void Com96Window::showProgress(const TransferProgress& p) {
    progress_->setMaximum(int(p.totalBytes));
    progress_->setValue(int(qMin(p.bytes, p.totalBytes)));
    QString text = QStringLiteral("%1 of %2 bytes, %3 of %4 lines, %5 elapsed")
                       .arg(p.bytes)
                       .arg(p.totalBytes)
                       .arg(p.lines)
                       .arg(p.totalLines)
                       .arg(seconds(p.elapsedMs));
    if (p.remainingMs >= 0) text += QStringLiteral(", %1 left").arg(seconds(p.remainingMs));
    lbl_progress_->setText(text);
}

void Com96Window::closeEvent(QCloseEvent* event) {
    saveSettings();
    if (transfer_->running()) {
        // The transfer ends at its next step and closes the window then.
        closeWhenDone_ = true;
        transfer_->stop();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Com96Window::mouseDoubleClickEvent(QMouseEvent* event) {
    chk_dts96_->setVisible(true);
    openDiagnostics();
    QDialog::mouseDoubleClickEvent(event);
}

} // namespace uvo::link
