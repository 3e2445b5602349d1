#pragma once
// The port diagnostics window: every serial device with its driver, USB ids
// and permissions; whether this user may open it; whether ModemManager or
// brltty is running. Where the transfer window's texts send the user to look
// at the ports, this is the window they open.

#include <QDialog>

class QPlainTextEdit;

namespace uvo::link {

class PortDiagnosticsWindow : public QDialog {
    Q_OBJECT
  public:
    explicit PortDiagnosticsWindow(QWidget* parent = nullptr);
    void refresh();
    [[nodiscard]] QString text() const;

  private:
    QPlainTextEdit* report_ = nullptr;
};

} // namespace uvo::link
