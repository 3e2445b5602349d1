/*
 * Builds the print options window and turns its radio buttons and check boxes into a PrintChoice,
 * which printLayout combines with the document and the context into a PrintLayout. Preview and
 * Print both rebuild that layout from the widgets when clicked, refuse an empty one with a
 * message, and hand it to paintLayout. One QPrinter lives as long as the dialog and is shared by
 * page set-up, preview and print, so settings made in one carry over to the others.
 */
#include "editing/ui/print_dialog.h"

#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/ui/print_painter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace uvo {

namespace {
// Creates a button of the given type with a caption and an object name, so each widget can be
// found by name; both strings are read as Latin-1.
template <typename Button> Button* named(const char* name, const char* caption, QWidget* parent) {
    auto* b = new Button(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
} // namespace

PrintDialog::PrintDialog(const ScannerDocument& doc, PrintContext context, int currentBank,
                         Interaction& ui, QWidget* parent)
    : QDialog(parent), doc_(doc), context_(std::move(context)), ui_(ui),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(QStringLiteral("frm_print"));
    setWindowTitle(QStringLiteral("Let's Print..."));
    printer_->setDocName(QStringLiteral("UVO96"));

    auto* items = new QGroupBox(QStringLiteral("Select an item to print:"), this);
    opt_allbanks = named<QRadioButton>("opt_allbanks", "All Memory Banks", items);
    opt_bank = named<QRadioButton>("opt_bank", "Bank:", items);
    opt_sticker = named<QRadioButton>("opt_sticker", "Banknames sticker", items);
    opt_searchedge = named<QRadioButton>("opt_searchedge", "Search / Edge Data", items);
    opt_searchranges = named<QRadioButton>("opt_searchranges", "Search Ranges", items);
    cmb_bank = new QComboBox(items);
    cmb_bank->setObjectName(QStringLiteral("cmb_bank"));
    // Entries are numbered from 1 for display while the combo index stays zero-based, so the
    // current index is the bank number that choice() reports.
    for (int b = 0; b < limits::Banks; ++b)
        cmb_bank->addItem(QStringLiteral("Bank %1: %2").arg(b + 1).arg(doc.banks().name[b]));
    // A current bank outside 0..Banks-1, such as -1, selects the first bank instead.
    cmb_bank->setCurrentIndex(currentBank >= 0 && currentBank < limits::Banks ? currentBank : 0);
    auto* itemLayout = new QGridLayout(items);
    itemLayout->addWidget(opt_allbanks, 0, 0, 1, 2);
    itemLayout->addWidget(opt_bank, 1, 0);
    itemLayout->addWidget(cmb_bank, 1, 1);
    itemLayout->addWidget(opt_sticker, 2, 0, 1, 2);
    itemLayout->addWidget(opt_searchedge, 3, 0, 1, 2);
    itemLayout->addWidget(opt_searchranges, 4, 0, 1, 2);
    itemLayout->setColumnStretch(1, 1);

    auto* lists = new QGroupBox(this);
    chk_frequencies = named<QCheckBox>("chk_frequencies", "Frequencies", lists);
    chk_talkgroups = named<QCheckBox>("chk_talkgroups", "Talkgroups", lists);
    chk_banksettings = named<QCheckBox>("chk_banksettings", "Bank Settings", lists);
    auto* listLayout = new QHBoxLayout(lists);
    for (QCheckBox* c : {chk_frequencies, chk_talkgroups, chk_banksettings})
        listLayout->addWidget(c);

    auto* selectAll = named<QPushButton>("cmd_selectall", "Select All", this);
    auto* unselectAll = named<QPushButton>("cmd_unselectall", "UnSelect All", this);
    auto* table = named<QPushButton>("cmd_printtable", "Setup Print Table", this);
    auto* setup = named<QPushButton>("cmd_setup", "Setup Printer", this);
    auto* previewButton = named<QPushButton>("cmd_preview", "Preview", this);
    auto* printButton = named<QPushButton>("cmd_print", "Print", this);
    auto* cancel = named<QPushButton>("cmd_cancel", "Cancel", this);
    printButton->setDefault(true);
    auto* tools = new QHBoxLayout;
    for (QPushButton* b : {selectAll, unselectAll, table})
        tools->addWidget(b);
    tools->addStretch();
    auto* actions = new QHBoxLayout;
    actions->addWidget(setup);
    actions->addStretch();
    for (QPushButton* b : {previewButton, printButton, cancel})
        actions->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(items);
    layout->addWidget(lists);
    layout->addLayout(tools);
    layout->addLayout(actions);

    // Defaults: all banks, with frequencies and talkgroups ticked and bank settings left off.
    opt_allbanks->setChecked(true);
    chk_frequencies->setChecked(true);
    chk_talkgroups->setChecked(true);

    connect(selectAll, &QPushButton::clicked, this, [this] { tickLists(true); });
    connect(unselectAll, &QPushButton::clicked, this, [this] { tickLists(false); });
    connect(table, &QPushButton::clicked, this,
            [this] { ui_.message(QStringLiteral("This option is not yet supported in UVO96")); });
    connect(setup, &QPushButton::clicked, this, &PrintDialog::setupPrinter);
    connect(previewButton, &QPushButton::clicked, this, &PrintDialog::preview);
    connect(printButton, &QPushButton::clicked, this, &PrintDialog::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enables the list check boxes only while a bank item is picked, and the bank combo only for
    // the single bank item; the other items ignore those widgets.
    const auto banksChosen = [this] {
        const bool banks = opt_allbanks->isChecked() || opt_bank->isChecked();
        for (QCheckBox* c : {chk_frequencies, chk_talkgroups, chk_banksettings})
            c->setEnabled(banks);
        cmb_bank->setEnabled(opt_bank->isChecked());
    };
    // A toggle fires for both the button being unchecked and the one being checked, so the lambda
    // may run twice per click; it only reads current states, so the second run changes nothing.
    for (QRadioButton* r : {opt_allbanks, opt_bank, opt_sticker, opt_searchedge, opt_searchranges})
        connect(r, &QRadioButton::toggled, this, banksChosen);
    // Run once now so the enabled states match the default selection before any toggle.
    banksChosen();
}

PrintDialog::~PrintDialog() = default;

// The bank index and list ticks are read even when no bank item is picked; the item radios share
// one parent and exclude each other, so only one of banks, sticker, searchEdge and searchRanges is
// set.
PrintChoice PrintDialog::choice() const {
    PrintChoice c;
    c.banks = opt_allbanks->isChecked() ? PrintBanks::All
              : opt_bank->isChecked()   ? PrintBanks::One
                                        : PrintBanks::None;
    c.bank = cmb_bank->currentIndex();
    c.frequencies = chk_frequencies->isChecked();
    c.talkgroups = chk_talkgroups->isChecked();
    c.bankSettings = chk_banksettings->isChecked();
    c.sticker = opt_sticker->isChecked();
    c.searchEdge = opt_searchedge->isChecked();
    c.searchRanges = opt_searchranges->isChecked();
    return c;
}

void PrintDialog::setChoice(const PrintChoice& c) {
    // Picks the radio in priority order: a bank choice first, then sticker, then search/edge; a
    // choice with none of these set falls through to search ranges. Checking it fires toggled,
    // which updates the enabled states.
    QRadioButton* item = c.banks == PrintBanks::All   ? opt_allbanks
                         : c.banks == PrintBanks::One ? opt_bank
                         : c.sticker                  ? opt_sticker
                         : c.searchEdge               ? opt_searchedge
                                                      : opt_searchranges;
    item->setChecked(true);
    cmb_bank->setCurrentIndex(c.bank);
    chk_frequencies->setChecked(c.frequencies);
    chk_talkgroups->setChecked(c.talkgroups);
    chk_banksettings->setChecked(c.bankSettings);
}

PrintLayout PrintDialog::layout() const {
    return printLayout(doc_, choice(), context_);
}

void PrintDialog::tickLists(bool on) {
    for (QCheckBox* c : {chk_frequencies, chk_talkgroups, chk_banksettings})
        c->setChecked(on);
}

// Returns false after telling the user when the layout is empty, so callers stop before opening
// any printer dialog.
bool PrintDialog::haveSomething(const PrintLayout& layout) {
    if (!layout.empty()) return true;
    ui_.message(print::NothingToPrint);
    return false;
}

QPrintPreviewDialog* PrintDialog::makePreview() {
    auto* dialog = new QPrintPreviewDialog(printer_.get(), this);
    dialog->setWindowTitle(QStringLiteral("Print Preview"));
    // The layout is computed once here and captured by value, so repaints of this preview keep
    // showing the choice made before it opened.
    connect(dialog, &QPrintPreviewDialog::paintRequested, this,
            [layout = layout()](QPrinter* p) { paintLayout(*p, layout); });
    return dialog;
}

void PrintDialog::preview() {
    if (!haveSomething(layout())) return;
    // The unique_ptr deletes the preview when exec returns, since makePreview leaves ownership
    // with the caller.
    std::unique_ptr<QPrintPreviewDialog> dialog(makePreview());
    dialog->exec();
}

void PrintDialog::print() {
    const PrintLayout what = layout();
    if (!haveSomething(what)) return;
    QPrintDialog dialog(printer_.get(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    // A zero page count means painting could not start on the device; the dialog then stays open.
    if (paintLayout(*printer_, what) == 0) {
        ui_.message(QStringLiteral("The printer could not be started."));
        return;
    }
    // Accepts only after the pages were painted; cancelling Qt's print dialog leaves this one
    // open.
    accept();
}

void PrintDialog::setupPrinter() {
    QPageSetupDialog dialog(printer_.get(), this);
    dialog.exec();
}

} // namespace uvo
