// Help and Tools commands: manual, shortcuts, about, update setting and the
// decimal/hexadecimal converter.
#include "shell/main_window.h"

#include "document/edition.h"
#include "document/interaction.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QUrl>

namespace uvo {

// Builds three lines from the current edition: the program name, "Version " followed by the
// version, and then the model text.
QString MainWindow::aboutText() const {
    const EditionIdentity& id = edition::current();
    return QStringLiteral("%1\nVersion %2\n%3").arg(id.programName, id.version, id.modelText);
}

void MainWindow::mnu_help_click(QAction* item) {
    const QString caption = item->text();
    if (caption == QLatin1String("Open Software Manual")) {
        // The manual is looked for beside the executable, named after the program in lower case
        // with a .pdf ending. If that file is absent, the message appears and nothing is opened.
        const QString manual = QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                               edition::current().programName.toLower() + QStringLiteral(".pdf");
        if (!QFileInfo::exists(manual)) {
            ui_->message(QStringLiteral("Sorry this manual is not available yet."));
            return;
        }
        QDesktopServices::openUrl(QUrl::fromLocalFile(manual));
        return;
    }
    if (caption == QLatin1String("AutoCheck for Updates")) {
        // The item is checkable; the setting is written on exit.
        return;
    }
    if (caption == QLatin1String("Shortcuts Overview")) {
        ui_->message(shortcutsText(), QStringLiteral("Shortcuts Overview"));
        return;
    }
    if (caption == QLatin1String("About")) {
        ui_->message(aboutText(), QStringLiteral("About ") + edition::current().programName,
                     Icon::Information);
        return;
    }
    if (caption == QLatin1String("Check for Updates")) return notSupported();
    fallback(QStringLiteral("Menu item not defined"));
}

void MainWindow::decHexConverter() {
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("frm_dechex"));
    dialog.setWindowTitle(QStringLiteral("DEC HEX Converter"));
    auto* form = new QFormLayout(&dialog);
    auto* dec = new QLineEdit(&dialog);
    dec->setObjectName(QStringLiteral("txt_dec"));
    dec->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), dec));
    auto* hex = new QLineEdit(&dialog);
    hex->setObjectName(QStringLiteral("txt_hex"));
    hex->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,8}")), hex));
    form->addRow(QStringLiteral("Decimal:"), dec);
    form->addRow(QStringLiteral("Hexadecimal:"), hex);
    connect(dec, &QLineEdit::textEdited, hex, [hex](const QString& t) {
        bool ok = false;
        const qulonglong v = t.toULongLong(&ok);
        // A value above 0xFFFFFFFF empties the hex box: 4294967296 gives an empty box, while 255
        // gives "FF". textEdited fires only on typing, not on setText, so the two handlers never
        // trigger each other.
        hex->setText(ok && v <= 0xFFFFFFFFull ? QString::number(v, 16).toUpper() : QString());
    });
    connect(hex, &QLineEdit::textEdited, dec, [dec](const QString& t) {
        bool ok = false;
        const qulonglong v = t.toULongLong(&ok, 16);
        // Empty text fails toULongLong, so clearing one box also clears the other.
        dec->setText(ok ? QString::number(v) : QString());
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // Runs modally. The layout, both boxes, the validators and the buttons all hang off the
    // stack-allocated dialog, so they go away with it.
    dialog.exec();
}

} // namespace uvo
