/*
 * Builds a modal dialog that shows seven software option slots of the session as checkboxes, path
 * boxes with browse buttons and an editable service-type combo, and writes them back only when OK
 * is pressed. The constructor lays out every widget first and only then fills them from the
 * session. accept() reads each widget, turns checkbox states into option strings and trims the
 * text fields before storing them, then closes the dialog. Cancel closes it without touching the
 * session.
 */
#include "shell/software_options_dialog.h"

#include "document/value_lists.h"
#include "session/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace uvo {

namespace {
// A path box with its "..." button; `folder` picks a folder, else a file.
QLineEdit* pathRow(QGridLayout* grid, int row, QWidget* lead, bool folder, QWidget* parent) {
    // The box is at least 48 'x' widths wide, so a typical path shows without scrolling.
    auto* box = new QLineEdit(parent);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
    auto* browse = new QPushButton(QStringLiteral("..."), parent);
    // The button is as wide as four dots plus 16 pixels, just enough for its "..." label.
    browse->setFixedWidth(browse->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    // The connection's context is parent, so the lambda is dropped when the dialog goes away; box
    // and browse are children of the same parent.
    QObject::connect(browse, &QPushButton::clicked, parent, [box, folder, parent] {
        // Either picker opens at the box's current text, so browsing starts from the path already
        // typed.
        const QString chosen =
            folder ? QFileDialog::getExistingDirectory(parent, QStringLiteral("Choose a folder:"),
                                                       box->text())
                   : QFileDialog::getOpenFileName(parent, QStringLiteral("Autoload this file:"),
                                                  box->text());
        // A cancelled picker returns an empty string; this check keeps the typed path in that case
        // instead of clearing it.
        if (!chosen.isEmpty()) box->setText(chosen);
    });
    grid->addWidget(lead, row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(browse, row, 2);
    return box;
}

// Turns a checkbox state into the stored option text: checked gives "1", unchecked gives `off`.
// For example, on(false, "0") gives "0", while on(false, "") gives an empty string.
QString on(bool set, const char* off) {
    return set ? QStringLiteral("1") : QString::fromLatin1(off);
}
} // namespace

SoftwareOptionsDialog::SoftwareOptionsDialog(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("frm_software"));
    setWindowTitle(QStringLiteral("Software Setup"));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;

    chk_datafolder = new QCheckBox(QStringLiteral("Use this folder for data files:"), this);
    txt_datafolder = pathRow(grid, 0, chk_datafolder, true, this);
    txt_backupfolder =
        pathRow(grid, 1, new QLabel(QStringLiteral("Backup folder:"), this), true, this);
    chk_autoload = new QCheckBox(QStringLiteral("Autoload this file:"), this);
    txt_autoload = pathRow(grid, 2, chk_autoload, false, this);
    chk_virtual = new QCheckBox(QStringLiteral("On startup open Virtual control"), this);
    grid->addWidget(chk_virtual, 3, 0, 1, 3);
    cmb_service = new QComboBox(this);
    cmb_service->setEditable(true);
    // The empty first item lets the user choose no default service type.
    cmb_service->addItem(QString());
    cmb_service->addItems(lists::values(lists::ListKind::ServiceGroups));
    grid->addWidget(new QLabel(QStringLiteral("Default service type:"), this), 4, 0);
    grid->addWidget(cmb_service, 4, 1);
    outer->addLayout(grid);

    chk_datafolder->setChecked(session_.optionOn(OptionSlot::UseDataFolder));
    txt_datafolder->setText(session_.option(OptionSlot::DataFolder));
    txt_backupfolder->setText(session_.option(OptionSlot::BackupFolder));
    chk_autoload->setChecked(session_.optionOn(OptionSlot::AutoLoad));
    txt_autoload->setText(session_.option(OptionSlot::AutoLoadFile));
    chk_virtual->setChecked(session_.optionOn(OptionSlot::OpenVirtualControl));
    // On an editable combo this shows the stored text even when it is not one of the listed
    // service groups.
    cmb_service->setCurrentText(session_.option(OptionSlot::DefaultServiceType));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes to this class's accept override so the values are saved; Cancel goes straight to
    // QDialog::reject and saves nothing.
    connect(buttons, &QDialogButtonBox::accepted, this, &SoftwareOptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons);
}

void SoftwareOptionsDialog::accept() {
    // An unchecked UseDataFolder is stored as "0", while an unchecked AutoLoad or
    // OpenVirtualControl is stored as an empty string.
    session_.setOption(OptionSlot::UseDataFolder, on(chk_datafolder->isChecked(), "0"));
    session_.setOption(OptionSlot::DataFolder, txt_datafolder->text().trimmed());
    session_.setOption(OptionSlot::BackupFolder, txt_backupfolder->text().trimmed());
    session_.setOption(OptionSlot::AutoLoad, on(chk_autoload->isChecked(), ""));
    session_.setOption(OptionSlot::AutoLoadFile, txt_autoload->text().trimmed());
    session_.setOption(OptionSlot::OpenVirtualControl, on(chk_virtual->isChecked(), ""));
    session_.setOption(OptionSlot::DefaultServiceType, cmb_service->currentText().trimmed());
    // The dialog closes with Accepted only after all seven slots are written.
    QDialog::accept();
}

} // namespace uvo
