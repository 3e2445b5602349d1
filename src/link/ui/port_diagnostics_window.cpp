/*
 * Shows the port diagnostics report as read-only, fixed-width text in a dialog with Refresh and
 * Close buttons. diagnosePorts and diagnosticsText build the report, once at construction and
 * again on each Refresh.
 */
#include "link/ui/port_diagnostics_window.h"

#include "link/port_list.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace uvo::link {

PortDiagnosticsWindow::PortDiagnosticsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_portdiag"));
    setWindowTitle(QStringLiteral("Port Diagnostics"));
    report_ = new QPlainTextEdit(this);
    report_->setReadOnly(true);
    report_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* refreshButton =
        buttons->addButton(QStringLiteral("Refresh"), QDialogButtonBox::ActionRole);
    connect(refreshButton, &QPushButton::clicked, this, &PortDiagnosticsWindow::refresh);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(report_);
    layout->addWidget(buttons);
    resize(640, 320);
    // Filled at once, so the window never opens empty.
    refresh();
}

void PortDiagnosticsWindow::refresh() {
    // Each string from diagnosticsText becomes one line of the report.
    report_->setPlainText(diagnosticsText(diagnosePorts()).join(QLatin1Char('\n')));
}

QString PortDiagnosticsWindow::text() const {
    return report_->toPlainText();
}

} // namespace uvo::link
