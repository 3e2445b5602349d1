/*
 * Sets up a copy, move or swap of data between two memory banks and runs it on Apply as one undo
 * step; the dialog stays open for further transfers. transfer() reads the radio buttons, check
 * boxes and bank lists into a BankTransfer, and setTransfer() writes one back. apply hands the
 * transfer to applyBankTransfer inside session_.record. When a settings store is given,
 * loadOptions reads the operation and the three data boxes at construction and the destructor
 * saves them. After each successful transfer, both bank lists are rebuilt from the document so
 * their entries match the banks' new contents.
 */
#include "editing/ui/memory_manager_dialog.h"

#include "document/scanner_document.h"
#include "session/session.h"
#include "settings/settings_store.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace uvo {

MemoryManagerDialog::MemoryManagerDialog(Session& session, int currentBank, SettingsStore* store,
                                         QWidget* parent)
    : QDialog(parent), session_(session), currentBank_(currentBank), store_(store) {
    setObjectName(QStringLiteral("frm_bankedit"));
    setWindowTitle(QStringLiteral("Edit Memory Banks"));
    auto* outer = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* optBox = new QGroupBox(QStringLiteral("Option:"), this);
    auto* optLayout = new QVBoxLayout(optBox);
    opt_copy = new QRadioButton(QStringLiteral("Copy"), optBox);
    opt_move = new QRadioButton(QStringLiteral("Move"), optBox);
    opt_swap = new QRadioButton(QStringLiteral("Swap"), optBox);
    // The three operation buttons share optBox as their parent, so Qt's auto-exclusivity makes
    // them a single choice without a button group.
    for (QRadioButton* b : {opt_copy, opt_move, opt_swap})
        optLayout->addWidget(b);
    top->addWidget(optBox);

    auto* dataBox = new QGroupBox(QStringLiteral("Data:"), this);
    auto* dataLayout = new QVBoxLayout(dataBox);
    chk_freq = new QCheckBox(QStringLiteral("Frequencies"), dataBox);
    chk_talk = new QCheckBox(QStringLiteral("Talkgroups"), dataBox);
    chk_trunk = new QCheckBox(QStringLiteral("Trunk Settings"), dataBox);
    chk_tag = new QCheckBox(QStringLiteral("Include Bank Tag"), dataBox);
    for (QCheckBox* b : {chk_freq, chk_talk, chk_trunk, chk_tag})
        dataLayout->addWidget(b);
    top->addWidget(dataBox);

    auto* scopeBox = new QGroupBox(QStringLiteral("Banks:"), this);
    auto* scopeLayout = new QVBoxLayout(scopeBox);
    opt_current = new QRadioButton(QStringLiteral("Current Bank"), scopeBox);
    opt_all = new QRadioButton(QStringLiteral("All Banks"), scopeBox);
    // An explicit group keeps the two scope buttons exclusive with each other, apart from the
    // operation buttons.
    auto* scopeGroup = new QButtonGroup(scopeBox);
    scopeGroup->addButton(opt_current);
    scopeGroup->addButton(opt_all);
    scopeLayout->addWidget(opt_current);
    scopeLayout->addWidget(opt_all);
    scopeLayout->addStretch();
    top->addWidget(scopeBox);
    outer->addLayout(top);

    auto* form = new QFormLayout;
    cmb_from = new QComboBox(this);
    cmb_to = new QComboBox(this);
    cmb_from->setObjectName(QStringLiteral("cmb_from"));
    cmb_to->setObjectName(QStringLiteral("cmb_to"));
    auto* fromLabel = new QLabel(QStringLiteral("&Load Bank:"), this);
    fromLabel->setBuddy(cmb_from);
    auto* toLabel = new QLabel(QStringLiteral("&Save Bank:"), this);
    toLabel->setBuddy(cmb_to);
    form->addRow(fromLabel, cmb_from);
    form->addRow(toLabel, cmb_to);
    outer->addLayout(form);

    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("lbl_result"));
    outer->addWidget(result_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* applyButton =
        buttons->addButton(QStringLiteral("Apply"), QDialogButtonBox::ApplyRole);
    buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    connect(applyButton, &QPushButton::clicked, this, [this] { apply(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons);

    // The lists are filled first so the indices set below exist; the operation and data boxes are
    // then loaded before the scope is set.
    refreshLists();
    loadOptions();
    opt_current->setChecked(true);
    // Called once by hand because the toggled connection is made only afterwards; this pins the
    // source to the current bank.
    scopeChanged();
    connect(opt_all, &QRadioButton::toggled, this, &MemoryManagerDialog::scopeChanged);
    // The target defaults to the bank after the current one, wrapping round: the last bank's
    // successor is bank 0.
    cmb_to->setCurrentIndex((currentBank_ + 1) % limits::Banks);
}

MemoryManagerDialog::~MemoryManagerDialog() {
    saveOptions();
}

void MemoryManagerDialog::refreshLists() {
    // clear() resets the indices, so the chosen banks are saved first and put back; -1, the value
    // before the first fill, is not restored.
    const int from = cmb_from->currentIndex(), to = cmb_to->currentIndex();
    cmb_from->clear();
    cmb_to->clear();
    for (int b = 0; b < limits::Banks; ++b) {
        const QString entry = bankListEntry(session_.document(), b);
        cmb_from->addItem(entry);
        cmb_to->addItem(entry);
    }
    if (from >= 0) cmb_from->setCurrentIndex(from);
    if (to >= 0) cmb_to->setCurrentIndex(to);
}

// "Current Bank" takes the bank on screen as the source; "All Banks" lets
// any bank be the source.
void MemoryManagerDialog::scopeChanged() {
    const bool all = opt_all->isChecked();
    if (!all) cmb_from->setCurrentIndex(currentBank_);
    cmb_from->setEnabled(all);
}

BankTransfer MemoryManagerDialog::transfer() const {
    BankTransfer t;
    t.operation = opt_move->isChecked()   ? BankOperation::Move
                  : opt_swap->isChecked() ? BankOperation::Swap
                                          : BankOperation::Copy;
    // Each ticked data box adds its flag to the bit mask; with none ticked the mask is 0.
    t.data = (chk_freq->isChecked() ? BankFrequencies : 0u) |
             (chk_talk->isChecked() ? BankTalkgroups : 0u) |
             (chk_trunk->isChecked() ? BankTrunkSettings : 0u);
    t.includeBankTag = chk_tag->isChecked();
    t.from = cmb_from->currentIndex();
    t.to = cmb_to->currentIndex();
    return t;
}

void MemoryManagerDialog::setTransfer(const BankTransfer& t) {
    (t.operation == BankOperation::Move   ? opt_move
     : t.operation == BankOperation::Swap ? opt_swap
                                          : opt_copy)
        ->setChecked(true);
    chk_freq->setChecked(t.data & BankFrequencies);
    chk_talk->setChecked(t.data & BankTalkgroups);
    chk_trunk->setChecked(t.data & BankTrunkSettings);
    chk_tag->setChecked(t.includeBankTag);
    // "All Banks" is chosen so the source combo is enabled and t.from is not replaced by the
    // current bank.
    opt_all->setChecked(true);
    cmb_from->setCurrentIndex(t.from);
    cmb_to->setCurrentIndex(t.to);
}

bool MemoryManagerDialog::apply() {
    const BankTransfer t = transfer();
    // Indexed by int(t.operation): Copy is 0, Move 1 and Swap 2, the same numbers that saveOptions
    // stores.
    static const QString names[] = {QStringLiteral("Copy Banks"), QStringLiteral("Move Banks"),
                                    QStringLiteral("Swap Banks")};
    const QString name = names[int(t.operation)];
    // Starts as BadBank, so only a transfer that reports Done counts as success.
    BankTransferResult result = BankTransferResult::BadBank;
    session_.record(name,
                    [&] { result = applyBankTransfer(session_.document(), t, &session_.ui()); });
    // On any other result, the lists and the result label stay as they were.
    if (result != BankTransferResult::Done) return false;
    refreshLists();
    result_->setText(name +
                     QStringLiteral(": bank %1 to bank %2 done.").arg(t.from + 1).arg(t.to + 1));
    return true;
}

// opt1: the operation (0 copy, 1 move, 2 swap); opt2 to opt4: "Frequencies",
// "Talkgroups" and "Trunk Settings" ticked ("1") or not.
void MemoryManagerDialog::loadOptions() {
    // Without a store, Copy is chosen and the data boxes stay unticked.
    if (!store_) {
        opt_copy->setChecked(true);
        return;
    }
    // Any value other than 1 or 2, including an empty one, selects Copy.
    const int op = store_->get(setting::bankeditOpt1).toInt();
    (op == 1 ? opt_move : op == 2 ? opt_swap : opt_copy)->setChecked(true);
    chk_freq->setChecked(store_->get(setting::bankeditOpt2) == QLatin1String("1"));
    chk_talk->setChecked(store_->get(setting::bankeditOpt3) == QLatin1String("1"));
    chk_trunk->setChecked(store_->get(setting::bankeditOpt4) == QLatin1String("1"));
}

void MemoryManagerDialog::saveOptions() {
    // Only the operation and the three data boxes are stored; "Include Bank Tag" and the bank
    // choices are not.
    if (!store_) return;
    const BankTransfer t = transfer();
    store_->save(setting::bankeditOpt1, QString::number(int(t.operation)));
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    store_->save(setting::bankeditOpt2, flag(chk_freq->isChecked()));
    store_->save(setting::bankeditOpt3, flag(chk_talk->isChecked()));
    store_->save(setting::bankeditOpt4, flag(chk_trunk->isChecked()));
}

} // namespace uvo
