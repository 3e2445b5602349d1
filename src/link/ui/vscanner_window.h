#pragma once
// The V-Scanner Editor (frm_vscanner): the eleven V-scanner folders of a
// PRO-96 / PRO-2096 against files, without touching the open document. A
// folder is read and saved as a .bin, a .bin is loaded and sent to a folder,
// a folder is erased. Each row "V Folder n:" has its "Read", "Erase" and
// "Send:" keys; they choose the folder in the folder list and run the
// operation, as the three keys under the list do.

#include "link/link_clock.h"
#include "link/port_list.h"
#include "link/serial_port.h"
#include "link/transfer.h"

#include <QDialog>
#include <QList>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace uvo {
class Interaction;
class SettingsStore;
} // namespace uvo

namespace uvo::link {

class WindowLink;

struct VScannerParts {
    SerialPort* port = nullptr;
    LinkClock* clock = nullptr;
    std::optional<QList<PortInfo>> ports;
};

class VScannerWindow : public QDialog {
    Q_OBJECT
  public:
    VScannerWindow(Interaction& ui, const SettingsStore& store, QWidget* parent = nullptr,
                   VScannerParts parts = {});
    ~VScannerWindow() override;

    // The operations on the folder chosen in the folder list.
    void readAndSave();
    void loadAndSend();
    void erase();
    // A row's key: choose folder `folder` and run the operation.
    void readFolder(int folder);
    void sendFolder(int folder);
    void eraseFolder(int folder);
    [[nodiscard]] bool running() const { return transfer_->running(); }

    QComboBox* portList() const { return cmb_port_; }
    QLineEdit* devicePath() const { return txt_device_; }
    QComboBox* folderList() const { return cmb_vfolder_; }
    QLabel* statusText() const { return lbl_status_; }
    QLineEdit* fileName() const { return txt_file_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void build();
    [[nodiscard]] bool readyFor(int& folder, TransferOptions& o);
    [[nodiscard]] int chosenFolder();
    [[nodiscard]] QString chosenDevice();
    void setBusy(bool busy); // dis / ena
    void showProgress(const TransferProgress& p);
    // A transfer ended: true when the window was closed meanwhile (and now is).
    bool closing();

    Interaction& ui_;
    std::unique_ptr<WindowLink> link_;
    SerialPort* port_ = nullptr;
    LinkClock* clock_ = nullptr;
    Transfer* transfer_ = nullptr;
    bool closeWhenDone_ = false;

    QComboBox* cmb_port_ = nullptr;
    QLineEdit* txt_device_ = nullptr;
    QComboBox* cmb_vfolder_ = nullptr;
    QLineEdit* txt_file_ = nullptr;
    QLabel* lbl_status_ = nullptr;
    QLabel* lbl_reply_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QList<QPushButton*> commands_;
};

} // namespace uvo::link
