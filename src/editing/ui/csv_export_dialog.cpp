/*
 * Collects the choices for a CSV export: which data (the frequencies of one bank or of all banks,
 * talkgroups, or all data) and, for talkgroups, which trunk systems. choice() reads the radio
 * buttons and combo boxes into a CsvChoice, and setChoice() puts a stored choice back on them.
 * updateEnabled() runs on every radio toggle, so only the controls that matter for the checked
 * options stay enabled. No file is written here.
 */
#include "editing/ui/csv_export_dialog.h"

#include "document/scanner_document.h"
#include "document/value_lists.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace uvo {

namespace {
// Radio buttons that share a parent are auto-exclusive in Qt. Giving the data options and the
// export options different group boxes as parents therefore makes two independent sets.
QRadioButton* option(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QRadioButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
} // namespace

CsvExportDialog::CsvExportDialog(const ScannerDocument& doc, int currentBank, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frm_exportcsv"));
    setWindowTitle(QStringLiteral("Export To Csv:"));

    auto* data = new QGroupBox(QStringLiteral("Data:"), this);
    data->setObjectName(QStringLiteral("frm_data"));
    opt_frequencies = option("opt_frequencies", "Frequencies", data);
    opt_talkgroups = option("opt_talkgroups", "Talkgroups", data);
    opt_alldata = option("opt_alldata", "All Data", data);
    cmb_bank = new QComboBox(data);
    cmb_bank->setObjectName(QStringLiteral("cmb_bank"));
    for (int b = 0; b < limits::Banks; ++b)
        cmb_bank->addItem(QStringLiteral("Bank %1: %2").arg(b + 1).arg(doc.banks().name[b]));
    // This extra last entry sits at index limits::Banks and stands for every bank. choice() turns
    // that index into -1.
    cmb_bank->addItem(QStringLiteral("All Banks"));
    // A current bank outside 0..Banks-1 falls back to the first entry.
    cmb_bank->setCurrentIndex(currentBank >= 0 && currentBank < limits::Banks ? currentBank : 0);
    auto* dataLayout = new QGridLayout(data);
    dataLayout->addWidget(opt_frequencies, 0, 0);
    dataLayout->addWidget(new QLabel(QStringLiteral("Bank:"), data), 0, 1);
    dataLayout->addWidget(cmb_bank, 0, 2);
    dataLayout->addWidget(opt_talkgroups, 1, 0);
    dataLayout->addWidget(opt_alldata, 2, 0);
    dataLayout->setColumnStretch(2, 1);

    frm_export = new QGroupBox(QStringLiteral("Export:"), this);
    frm_export->setObjectName(QStringLiteral("frm_export"));
    opt_allsystems = option("opt_allsystems", "All Systems", frm_export);
    opt_system = option("opt_system", "System:", frm_export);
    opt_activesystem = option("opt_activesystem", "Active System", frm_export);
    cmb_system = new QComboBox(frm_export);
    cmb_system->setObjectName(QStringLiteral("cmb_system"));
    // One trunk system per bank, listed as the browser lists them.
    for (int s = 0; s < limits::Systems; ++s)
        cmb_system->addItem(
            QStringLiteral("Bank %1: %2 (%3)")
                .arg(s + 1)
                .arg(doc.banks().name[s], lists::systemTypes().value(doc.system(s).cmb_type)));
    // Same fallback as the bank list, but bounded by limits::Systems. For example, currentBank 5
    // with fewer than six systems selects system 0.
    cmb_system->setCurrentIndex(currentBank >= 0 && currentBank < limits::Systems ? currentBank
                                                                                  : 0);
    auto* exportLayout = new QGridLayout(frm_export);
    exportLayout->addWidget(opt_allsystems, 0, 0);
    exportLayout->addWidget(opt_system, 1, 0);
    exportLayout->addWidget(cmb_system, 1, 1);
    exportLayout->addWidget(opt_activesystem, 2, 0);
    exportLayout->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmd_ok"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cmd_cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(data);
    layout->addWidget(frm_export);
    layout->addWidget(buttons);

    // The defaults are checked before the toggled connections exist, so they do not fire
    // updateEnabled. It is called once by hand at the end instead.
    opt_frequencies->setChecked(true);
    opt_activesystem->setChecked(true);
    for (QRadioButton* b : {opt_frequencies, opt_talkgroups, opt_alldata, opt_allsystems,
                            opt_system, opt_activesystem})
        connect(b, &QRadioButton::toggled, this, &CsvExportDialog::updateEnabled);
    updateEnabled();
}

void CsvExportDialog::updateEnabled() {
    // The bank list matters only for frequencies. The whole export group matters only for
    // talkgroups, and disabling the group also disables its children. The system list matters only
    // when "System:" is picked.
    cmb_bank->setEnabled(opt_frequencies->isChecked());
    frm_export->setEnabled(opt_talkgroups->isChecked());
    cmb_system->setEnabled(opt_system->isChecked());
}

CsvChoice CsvExportDialog::choice() const {
    CsvChoice c;
    c.data = opt_talkgroups->isChecked() ? CsvData::Talkgroups
             : opt_alldata->isChecked()  ? CsvData::AllData
                                         : CsvData::Frequencies;
    // The "All Banks" entry becomes -1, and any other index is the bank itself. For example, with
    // N banks, index N gives -1 and index 3 gives bank 3.
    c.bank = cmb_bank->currentIndex() >= limits::Banks ? -1 : cmb_bank->currentIndex();
    c.systems = opt_allsystems->isChecked() ? CsvSystems::All
                : opt_system->isChecked()   ? CsvSystems::One
                                            : CsvSystems::Active;
    // The system index is read even when "System:" is not the checked option.
    c.system = cmb_system->currentIndex();
    return c;
}

void CsvExportDialog::setChoice(const CsvChoice& c) {
    (c.data == CsvData::Talkgroups ? opt_talkgroups
     : c.data == CsvData::AllData  ? opt_alldata
                                   : opt_frequencies)
        ->setChecked(true);
    // Reverses choice(): a negative bank selects the "All Banks" entry at index limits::Banks. The
    // setChecked calls fire toggled, so the enabled states follow the restored options.
    cmb_bank->setCurrentIndex(c.bank < 0 ? limits::Banks : c.bank);
    (c.systems == CsvSystems::All   ? opt_allsystems
     : c.systems == CsvSystems::One ? opt_system
                                    : opt_activesystem)
        ->setChecked(true);
    // The system index is set as given, with no range check of its own.
    cmb_system->setCurrentIndex(c.system);
}

} // namespace uvo
