/*
 * Builds one line edit per bank, each prefilled with the document's bank name. Typing and pasting
 * into each box pass through the grids' text key filter. The Default button overwrites every box
 * with defaultBankNames() and does not touch the document. OK hands all names to setBankNames
 * through session_.record under the label "Bank Names", and Cancel leaves the document as it was.
 */
#include "editing/ui/bank_names_dialog.h"

#include "document/scanner_document.h"
#include "editing/bank_tools.h"
#include "editing/cell_edit.h"
#include "session/session.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace uvo {

namespace {
// The text key filter of the grids: characters it swallows are dropped as
// they are typed or pasted.
void filterBox(QLineEdit* box) {
    // Hooked to textEdited, which Qt emits only for user edits, so the setText below does not call
    // this handler again.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        QString kept;
        for (const QChar c : text)
            if (textKeyFilter(c.unicode()) != 0) kept += c;
        if (kept != text) {
            // The cursor moves back by the number of dropped characters, then is clamped at 0. For
            // example, cursor 5 after one of five typed characters is dropped gives 5 - (5 - 4) =
            // 4.
            const int pos = box->cursorPosition() - int(text.size() - kept.size());
            box->setText(kept);
            box->setCursorPosition(std::max(0, pos));
        }
    });
}
} // namespace

BankNamesDialog::BankNamesDialog(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("frm_banknames"));
    setWindowTitle(QStringLiteral("Setup Banks:"));
    auto* outer = new QVBoxLayout(this);
    auto* hint =
        new QLabel(QStringLiteral("Maximum %1 characters.").arg(limits::AlphaTagLength), this);
    outer->addWidget(hint);
    auto* form = new QFormLayout;
    const auto& names = session_.document().banks().name;
    for (int b = 0; b < limits::Banks; ++b) {
        auto* box = new QLineEdit(names[b], this);
        box->setObjectName(QStringLiteral("txt_bname%1").arg(b));
        // The width fits AlphaTagLength wide characters plus two of slack, measured with 'W'.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('W')) *
                             (limits::AlphaTagLength + 2));
        filterBox(box);
        // Boxes are kept in bank order, because fillDefaults and accept treat box b as bank b.
        txt_bname << box;
        form->addRow(QStringLiteral("Bank %1 :").arg(b + 1), box);
    }
    outer->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* defaults =
        buttons->addButton(QStringLiteral("Default"), QDialogButtonBox::ResetRole);
    connect(defaults, &QPushButton::clicked, this, &BankNamesDialog::fillDefaults);
    // This connects to the override, so OK stores the names before the dialog closes. Cancel goes
    // straight to QDialog::reject and records nothing.
    connect(buttons, &QDialogButtonBox::accepted, this, &BankNamesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons);
}

void BankNamesDialog::fillDefaults() {
    const QStringList defaults = defaultBankNames();
    // Indexes the defaults by box count, so defaultBankNames() must hold at least limits::Banks
    // entries.
    for (int b = 0; b < txt_bname.size(); ++b)
        txt_bname[b]->setText(defaults[b]);
}

void BankNamesDialog::accept() {
    QStringList names;
    for (QLineEdit* box : txt_bname)
        names << box->text();
    // The names go in as typed, and setBankNames gets the tag length to apply. QDialog::accept
    // follows, so the dialog reports Accepted only after the step is recorded.
    session_.record(QStringLiteral("Bank Names"),
                    [&] { setBankNames(session_.document(), names, limits::AlphaTagLength); });
    QDialog::accept();
}

} // namespace uvo
