#pragma once
// The transfer window (frm_com96): port choice, the main-memory download and
// upload with their progress, Stop, the DTS-96 switch and the shortcut to the
// port diagnostics. The transfers themselves are link::Transfer; this window
// picks the port, starts them, shows their progress and hands a downloaded
// image to the session.

#include "link/link_clock.h"
#include "link/port_list.h"
#include "link/serial_port.h"
#include "link/transfer.h"

#include <QDialog>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace uvo {
class Interaction;
class Session;
class SettingsStore;
} // namespace uvo

namespace uvo::link {

class WindowLink;

enum class TransferPurpose { Download, Upload };

// Tests hand in their own port, clock and port list; the program leaves them
// out and gets the serial port, the steady clock and the ports present.
struct Com96Parts {
    SerialPort* port = nullptr;
    LinkClock* clock = nullptr;
    std::optional<QList<PortInfo>> ports;
    QString backupFolder; // empty: the user's backups folder
    // An image to upload instead of the document (a kept backup), for its model.
    std::optional<LineData> uploadImage;
    ImageModel uploadModel = ImageModel::Pro96;
};

class Com96Window : public QDialog {
    Q_OBJECT
  public:
    Com96Window(Session& session, Interaction& ui, SettingsStore& store, TransferPurpose purpose,
                QWidget* parent = nullptr, Com96Parts parts = {});
    ~Com96Window() override;

    // The buttons' work, also for tests.
    void startDownload();
    void startUpload();
    void stop();
    // Opens the port diagnostics beside this window (not modal).
    void openDiagnostics();
    // The hidden "read product ID" command (Ctrl+Shift+I).
    void readProductId();
    [[nodiscard]] bool running() const { return transfer_->running(); }

    // Controls by name, for tests and screenshots.
    QComboBox* portList() const { return cmb_port_; }
    QLineEdit* devicePath() const { return txt_device_; }
    QCheckBox* dts96Box() const { return chk_dts96_; }
    QCheckBox* turboloadBox() const { return chk_turbo_; }
    QLabel* progressText() const { return lbl_progress_; }
    QLabel* statusText() const { return lbl_status_; }
    QRadioButton* folderOption() const { return opt_vfolder_; }
    QComboBox* folderList() const { return cmb_vfolder_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void build(TransferPurpose purpose);
    void fillPorts(const QList<PortInfo>& ports);
    void loadSettings();
    void saveSettings();
    void dts96Toggled(bool on);
    void portChanged();
    // The device of the chosen item; empty after telling the user why not.
    QString chosenDevice(TransferPurpose purpose, bool vmode = false);
    // The chosen folder 0 … 10; -1 after telling the user to choose one.
    int chosenFolder();
    void startFolderRead();
    void startFolderWrite();
    void folderFinished(TransferPurpose purpose, const TransferResult& r);
    void showProgress(const TransferProgress& p);
    void setBusy(bool busy);
    void finished(TransferPurpose purpose, const TransferResult& r);
    TransferOptions options() const;

    Session& session_;
    Interaction& ui_;
    SettingsStore& store_;
    TransferPurpose purpose_;
    std::unique_ptr<WindowLink> link_;
    SerialPort* port_ = nullptr;
    LinkClock* clock_ = nullptr;
    Transfer* transfer_ = nullptr;
    QString backupFolder_;
    bool closeWhenDone_ = false;
    std::optional<LineData> uploadImage_;

    QComboBox* cmb_port_ = nullptr;
    QLineEdit* txt_device_ = nullptr;
    QPushButton* cmd_download_ = nullptr;
    QPushButton* cmd_upload_ = nullptr;
    QPushButton* cmd_stop_ = nullptr;
    QPushButton* cmd_devmgr_ = nullptr;
    QCheckBox* chk_dts96_ = nullptr;
    QGroupBox* frm_target_ = nullptr;
    QRadioButton* opt_main_ = nullptr;
    QRadioButton* opt_vfolder_ = nullptr;
    QComboBox* cmb_vfolder_ = nullptr;
    QLabel* lbl_pro96_ = nullptr;
    QCheckBox* chk_turbo_ = nullptr;
    QCheckBox* chk_dtr_ = nullptr;
    QCheckBox* chk_rts_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* lbl_progress_ = nullptr;
    QLabel* lbl_status_ = nullptr;
    QLabel* lbl_arrow_port_ = nullptr;
    QLabel* lbl_arrow_dts_ = nullptr;
};

} // namespace uvo::link
