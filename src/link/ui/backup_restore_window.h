#pragma once
// The Backup/Restore Utility: the scanner's main memory and its eleven
// V-scanner folders read into one dated folder of .bin files in one run, and
// such a set written back folder by folder after a warning.

#include "link/ui/vscanner_window.h"

namespace uvo::link {

class WindowLink;

class BackupRestoreWindow : public QDialog {
    Q_OBJECT
  public:
    // Sets are made in `setsFolder` (empty: beside the backups folder).
    BackupRestoreWindow(Interaction& ui, const SettingsStore& store, QWidget* parent = nullptr,
                        VScannerParts parts = {}, QString setsFolder = {});
    ~BackupRestoreWindow() override;

    void backUp();
    void restore();
    void stop();
    [[nodiscard]] bool running() const { return running_; }
    QComboBox* portList() const { return cmb_port_; }
    QLineEdit* devicePath() const { return txt_device_; }
    QLabel* statusText() const { return lbl_status_; }
    // The set the last backup made.
    [[nodiscard]] QString lastSet() const { return lastSet_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    [[nodiscard]] QString chosenDevice();
    void setBusy(bool busy);
    void step(int n, int steps, const QString& what);

    Interaction& ui_;
    std::unique_ptr<WindowLink> link_;
    SerialPort* port_ = nullptr;
    LinkClock* clock_ = nullptr;
    Transfer* transfer_ = nullptr;
    QString setsFolder_;
    QString backupFolder_;
    QString lastSet_;
    records::LinkTable key_;
    bool running_ = false;
    bool closeWhenDone_ = false;

    QComboBox* cmb_port_ = nullptr;
    QLineEdit* txt_device_ = nullptr;
    QPushButton* cmd_backup_ = nullptr;
    QPushButton* cmd_restore_ = nullptr;
    QPushButton* cmd_stop_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* lbl_step_ = nullptr;
    QLabel* lbl_status_ = nullptr;
};

} // namespace uvo::link
