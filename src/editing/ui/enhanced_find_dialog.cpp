/*
 * Shows the rows found by a duplicate or lock-out search as a list with check boxes, and turns the
 * user's ticks into delete or unlock requests. The dialog holds no document logic. search,
 * deleteRows, unlockRows and goTo are callbacks set by the owner, and each is skipped when it is
 * empty. rows_ is the model, and the tree shows it row for row in the same order, so list index i
 * is rows_[i]. readTicks copies the check marks back into rows_ before anything reads them. After
 * a delete or unlock, refresh runs the search again and rebuilds the list.
 */
#include "editing/ui/enhanced_find_dialog.h"

#include "document/interaction.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace uvo {

EnhancedFindDialog::EnhancedFindDialog(SearchKind kind, Interaction& ui, QWidget* parent)
    : QDialog(parent), kind_(kind), ui_(ui) {
    setWindowTitle(kind == SearchKind::LockedOut ? QStringLiteral("Review LockOut Data:")
                                                 : QStringLiteral("Enhanced Find:"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("Search Results:")));
    list_ = new QTreeWidget;
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({QStringLiteral("#"), QStringLiteral("Data:"),
                            QStringLiteral("Subtone:"), QStringLiteral("Alpha Tag:"),
                            QStringLiteral("Bank# / Bankname:"), QStringLiteral("Key:")});
    // Talkgroup searches have no subtone, so column 2 is hidden for them.
    if (isTalkgroupSearch(kind)) list_->setColumnHidden(2, true);
    list_->setColumnHidden(5, true); // the hidden key
    top->addWidget(list_);
    // The item's position is its index in rows_; the bounds check covers a list and rows_ of
    // different lengths.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const int i = list_->indexOfTopLevelItem(item);
        if (goTo && i >= 0 && i < int(rows_.size())) goTo(rows_[size_t(i)]);
    });

    auto* scope = new QHBoxLayout;
    active_ = new QRadioButton(isTalkgroupSearch(kind) ? QStringLiteral("Active System")
                                                       : QStringLiteral("Active Bank"));
    all_ = new QRadioButton(isTalkgroupSearch(kind) ? QStringLiteral("All Systems")
                                                    : QStringLiteral("All Banks"));
    active_->setChecked(true);
    scope->addWidget(active_);
    scope->addWidget(all_);
    scope->addStretch();
    top->addLayout(scope);
    // Only all_ is connected, because toggled fires both when it is checked and when it is
    // unchecked, which covers both scope changes. The constructor runs no search; the list stays
    // empty until refresh or setAllBanks is called.
    connect(all_, &QRadioButton::toggled, this, [this] { refresh(); });

    auto* buttons = new QHBoxLayout;
    // Adds a captioned push button to the row and connects its click to the given slot.
    const auto button = [&](const char* caption, auto slot) {
        auto* b = new QPushButton(QString::fromLatin1(caption));
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    button("Select All", [this] { setTicks(true); });
    button("UnSelect All", [this] { setTicks(false); });
    QPushButton* dups = button("Select Dups", [this] { selectDups(); });
    QPushButton* del = button("Delete Selected Channels", [this] { deleteSelected(); });
    QPushButton* unlock = button("Unlock Selected Channels", [this] { unlockSelected(); });
    button("Done", [this] { accept(); });
    // "Select Dups" appears only for duplicate searches and "Unlock" only for the lock-out review;
    // delete is always offered.
    dups->setVisible(isDuplicateSearch(kind));
    del->setVisible(true);
    unlock->setVisible(kind == SearchKind::LockedOut);
    top->addLayout(buttons);
    resize(720, 420);
}

void EnhancedFindDialog::setAllBanks(bool on) {
    (on ? all_ : active_)->setChecked(true);
    refresh();
}

void EnhancedFindDialog::refresh() {
    // With no search callback the list is emptied.
    rows_ = search ? search(all_->isChecked()) : std::vector<FoundRow>{};
    list_->clear();
    int n = 1;
    for (const FoundRow& f : rows_) {
        // Row numbers start at 1; the key goes into the hidden column 5.
        auto* item = new QTreeWidgetItem(
            {QString::number(n++), f.data, f.subtone, f.alphaTag, f.location, f.key()});
        // The later occurrences carry "DUP" where the user sees it.
        if (f.duplicate) item->setText(0, item->text(0) + QStringLiteral(" DUP"));
        item->setCheckState(0, f.ticked ? Qt::Checked : Qt::Unchecked);
        list_->addTopLevelItem(item);
    }
    // Column 5, the hidden key, is left unsized.
    for (int c = 0; c < 5; ++c)
        list_->resizeColumnToContents(c);
}

void EnhancedFindDialog::readTicks() {
    // Stops at the shorter of the list and rows_, so one cannot index past the other.
    for (int i = 0; i < list_->topLevelItemCount() && i < int(rows_.size()); ++i)
        rows_[size_t(i)].ticked = list_->topLevelItem(i)->checkState(0) == Qt::Checked;
}

void EnhancedFindDialog::setTicks(bool on) {
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        list_->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    readTicks();
}

void EnhancedFindDialog::selectDups() {
    // Ticks exactly the rows whose number cell carries the "DUP" added by refresh, and clears all
    // others.
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        item->setCheckState(0, item->text(0).contains(QLatin1String("DUP")) ? Qt::Checked
                                                                            : Qt::Unchecked);
    }
    readTicks();
}

bool EnhancedFindDialog::deleteSelected() {
    readTicks();
    // When nothing is ticked, the user is told and no question is asked.
    if (tickedCount(rows_) == 0) {
        ui_.message(QStringLiteral("Please select at least one duplicate."));
        return false;
    }
    if (ui_.question(QStringLiteral(
                         "Warning: data will be lost!\nAre you sure you want to delete this data?"),
                     QStringLiteral("Warning"), Buttons::YesNo, Icon::Critical) != Answer::Yes)
        return false;
    // The list is searched again whether or not a deleteRows callback is set.
    if (deleteRows) deleteRows(rows_);
    refresh();
    return true;
}

bool EnhancedFindDialog::unlockSelected() {
    readTicks();
    if (tickedCount(rows_) == 0) {
        ui_.message(QStringLiteral("Please select at least one duplicate."));
        return false;
    }
    // Unlocking asks for no confirmation, unlike delete.
    if (unlockRows) unlockRows(rows_);
    refresh();
    return true;
}

} // namespace uvo
