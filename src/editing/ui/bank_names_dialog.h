#pragma once
// "Setup Banks:": every bank name in one dialog (Setup "Bank Names" and the
// bank tabs' "Edit Banknames").

#include <QDialog>
#include <QList>

class QLineEdit;

namespace uvo {

class Session;

class BankNamesDialog : public QDialog {
    Q_OBJECT
  public:
    explicit BankNamesDialog(Session& session, QWidget* parent = nullptr);

    // The default button: "Bank: 0" … as the names of every box.
    void fillDefaults();
    // OK: the names, each cut to the tag width and trimmed, as one undo step
    // "Bank Names".
    void accept() override;

    QList<QLineEdit*> txt_bname;

  private:
    Session& session_;
};

} // namespace uvo
