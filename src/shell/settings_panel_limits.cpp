/*
 * Builds the Search Limits view: three line edits, each bound by field() to one string of the
 * document's settings and committing through edit_ under the undo name "Limit Search". refresh()
 * copies the settings back with edit_.refreshing set.
 */
#include "shell/settings_panel_limits.h"

#include "shell/settings_panel.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace uvo {

LimitSearchPanel::LimitSearchPanel(ScannerDocument& doc, QWidget* parent)
    : QWidget(parent), doc_(doc), edit_(doc) {
    setObjectName(QStringLiteral("limit_search_panel"));
    auto* outer = new QVBoxLayout(this);
    auto* box = new QGroupBox(QStringLiteral("Limit Search"), this);
    auto* form = new QFormLayout(box);
    txt_limitname = field(QStringLiteral("txt_limitname"), &ScannerSettings::limitName, false);
    txt_limitlow = field(QStringLiteral("txt_limitlow"), &ScannerSettings::limitLow, true);
    txt_limithigh = field(QStringLiteral("txt_limithigh"), &ScannerSettings::limitHigh, true);
    form->addRow(QStringLiteral("Search &name:"), txt_limitname);
    form->addRow(QStringLiteral("&Lower limit (MHz):"), txt_limitlow);
    form->addRow(QStringLiteral("&Upper limit (MHz):"), txt_limithigh);
    box->setMaximumWidth(420);
    outer->addWidget(box);
    outer->addStretch();
    refresh();
}

// Frequency boxes get a digits-and-point validator and are normalized by committedFrequency when
// committed. The name box is limited to alpha-tag text.
QLineEdit* LimitSearchPanel::field(const QString& name, QString ScannerSettings::*member,
                                   bool frequency) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    if (frequency)
        e->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{0,4}(\\.\\d{0,5})?")), e));
    else
        restrictToTagText(e);
    connect(e, &QLineEdit::editingFinished, this, [this, e, member, frequency] {
        QString v = e->text();
        if (frequency) {
            // A rejected frequency has already beeped and had the stored value put back into the
            // box, so there is nothing to record.
            const auto f = committedFrequency(e, doc_.settings().*member);
            if (!f) return;
            v = *f;
        }
        // Skips unchanged values, because editingFinished also fires when focus merely leaves the
        // box.
        if (doc_.settings().*member == v) return;
        edit_(QStringLiteral("Limit Search"), [this, member, v] { doc_.settings().*member = v; });
    });
    return e;
}

void LimitSearchPanel::refresh() {
    edit_.refreshing = true;
    const ScannerSettings& s = doc_.settings();
    txt_limitname->setText(s.limitName);
    txt_limitlow->setText(s.limitLow);
    txt_limithigh->setText(s.limitHigh);
    edit_.refreshing = false;
}

} // namespace uvo
