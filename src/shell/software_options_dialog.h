#pragma once
// Setup "Software Options" ("Software Setup"): the software option slots 1
// to 7 (data folder, backup folder, autoload file, virtual control at start,
// default service type). OK writes them to the session; the session keeps
// them in the settings store on exit.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace uvo {

class Session;

class SoftwareOptionsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit SoftwareOptionsDialog(Session& session, QWidget* parent = nullptr);
    void accept() override;

    QCheckBox* chk_datafolder = nullptr;
    QLineEdit* txt_datafolder = nullptr;
    QLineEdit* txt_backupfolder = nullptr;
    QCheckBox* chk_autoload = nullptr;
    QLineEdit* txt_autoload = nullptr;
    QCheckBox* chk_virtual = nullptr;
    QComboBox* cmb_service = nullptr;

  private:
    Session& session_;
};

} // namespace uvo
