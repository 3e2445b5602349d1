#pragma once
// The endpoint dialog: the service, or a local endpoint whose address the
// user may edit.

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace uvo::rr {

class FrmDBaseLoc : public QDialog {
    Q_OBJECT
  public:
    FrmDBaseLoc(int dbaseIndex, const QString& endpoint, QWidget* parent = nullptr);
    [[nodiscard]] int dbaseIndex() const;
    [[nodiscard]] QString endpoint() const;

  private:
    void optionChanged();
    QRadioButton* opt_[2]{};
    QLineEdit* LocalTxt = nullptr;
};

} // namespace uvo::rr
