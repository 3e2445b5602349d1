/*
 * Two line edits convert a number between decimal and hexadecimal as the user types, each edit
 * rewriting the other.
 */
#include "shell/dec_hex_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace uvo {

DecHexDialog::DecHexDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_dechex"));
    setWindowTitle(QStringLiteral("DEC HEX Converter"));
    auto* form = new QFormLayout(this);
    auto* dec = new QLineEdit(this);
    dec->setObjectName(QStringLiteral("txt_dec"));
    dec->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), dec));
    auto* hex = new QLineEdit(this);
    hex->setObjectName(QStringLiteral("txt_hex"));
    hex->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,8}")), hex));
    form->addRow(QStringLiteral("&Decimal:"), dec);
    form->addRow(QStringLiteral("&Hexadecimal:"), hex);
    // textEdited fires only on user edits, not on setText, so the two handlers do not trigger each
    // other.
    connect(dec, &QLineEdit::textEdited, hex, [hex](const QString& t) {
        bool ok = false;
        const qulonglong v = t.toULongLong(&ok);
        // "255" gives "FF"; "4294967296" and an empty field give an empty hex field.
        hex->setText(ok && v <= 0xFFFFFFFFull ? QString::number(v, 16).toUpper() : QString());
    });
    connect(hex, &QLineEdit::textEdited, dec, [dec](const QString& t) {
        bool ok = false;
        const qulonglong v = t.toULongLong(&ok, 16);
        // "ff" gives "255"; an empty field gives an empty decimal field.
        dec->setText(ok ? QString::number(v) : QString());
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button emits rejected, which closes the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

} // namespace uvo
