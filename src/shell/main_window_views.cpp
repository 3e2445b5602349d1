// Views: the browser tree, bank and view selection, column sets, widths and
// the browser pane; which grid is current.
#include "shell/main_window.h"

#include "document/interaction.h"
#include "document/value_lists.h"
#include "editing/grid_ops.h"
#include "widgets/grid_view.h"
#include "shell/settings_panel.h"
#include "shell/settings_panel_limits.h"
#include "shell/settings_panel_search.h"
#include "shell/trunk_panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace uvo {

namespace {
// Role under which each browser node keeps its key string.
constexpr int KeyRole = Qt::UserRole;

// Parallel to viewKeys: index v is View(v) and the page index of views_, so both lists must keep
// the order of the View values.
const QStringList& viewNames() {
    static const QStringList names{"Frequencies", "TalkGroups", "Settings", "Configuration",
                                   "Search Limits"};
    return names;
}
const QStringList& viewKeys() {
    // Top-level keys are matched whole in browserActivated. Child keys such as "BANK-3" do not
    // match and are split at the dash instead.
    static const QStringList keys{"CNVG-", "TRG-", "SET-", "CFG-00", "LIM-"};
    return keys;
}

// Columns the "Standard" set leaves out.
const QStringList& standardHidden() {
    // Compared with grid headers case-insensitively in applyColumnSet.
    static const QStringList hidden{"Attenuator", "Delay", "Comments"};
    return hidden;
}

int measureText(const QString& text) {
    // Text measure handed to g_autofit by autoResizeColumns.
    return QFontMetrics(QApplication::font()).horizontalAdvance(text);
}
} // namespace

QWidget* MainWindow::makeGridView(Grid* grid, const QString& name) {
    // Each view shares the window's editing state and history. Activation makes its grid current,
    // and a command request also makes its grid current first, so runGridCommand acts on the grid
    // that asked.
    auto* view = new GridView(this);
    view->setObjectName(name);
    view->setGrid(grid);
    view->setEditingState(&editing_);
    view->setHistory(history_);
    connect(view, &GridView::activated, this, &MainWindow::setCurrentGrid);
    connect(view, &GridView::commandRequested, this, [this, view](const QString& caption) {
        setCurrentGrid(view->grid());
        runGridCommand(caption);
    });
    connect(view, &GridView::editStatus, this, [this](const QString& text) {
        if (text.isEmpty())
            statusBar()->clearMessage();
        else
            statusBar()->showMessage(text);
    });
    // The banks share their column widths: a column dragged in one bank is
    // as wide in the others.
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this, grid](int section, int, int size) {
                // sharingWidths_ stops recursion, because setting widths on the other grids makes
                // their views report resizes back here. Sizes of 0 or less are not spread to the
                // other banks.
                if (sharingWidths_ || size <= 0) return;
                sharingWidths_ = true;
                bool channel = false;
                // A grid found among the channel grids is treated as a channel grid; any other
                // grid is handled as a talkgroup grid.
                for (int b = 0; b < limits::Banks; ++b)
                    if (doc_.convgrid(b) == grid) channel = true;
                for (int b = 0; b < limits::Banks; ++b) {
                    Grid* other = channel ? doc_.convgrid(b) : doc_.trunkgrid(b);
                    // Header section s is written as grid column s + 1: dragging section 2 sets
                    // column 3 in every other bank of the same kind.
                    if (other != grid) other->setColWidth(section + 1, size);
                }
                // Pushes the new grid widths into the layout of every view.
                syncViews();
                sharingWidths_ = false;
            });
    return view;
}

GridView* MainWindow::viewOf(Grid* grid) const {
    // Returns nullptr for a grid that belongs to no bank, or when the stored widget is not a
    // GridView.
    for (int b = 0; b < limits::Banks; ++b) {
        if (doc_.convgrid(b) == grid) return qobject_cast<GridView*>(channelViews_[b]);
        if (doc_.trunkgrid(b) == grid) return qobject_cast<GridView*>(talkgroupViews_[b]);
    }
    return nullptr;
}

void MainWindow::syncViews() {
    for (int b = 0; b < limits::Banks; ++b) {
        if (auto* v = qobject_cast<GridView*>(channelViews_[b])) v->syncLayout();
        if (auto* v = qobject_cast<GridView*>(talkgroupViews_[b])) v->syncLayout();
    }
}

void MainWindow::editCell() {
    // Editing needs a grid made current by a click or by focus; otherwise the user only gets a
    // message.
    if (!editing_.currentGrid) {
        ui_->message(QStringLiteral("Please click on a grid first."));
        return;
    }
    if (GridView* v = viewOf(editing_.currentGrid)) {
        v->setFocus();
        v->startEdit();
    }
}

QWidget* MainWindow::channelView(int bank) const {
    // Out-of-range indexes give nullptr instead of reading past the array.
    return bank >= 0 && bank < limits::Banks ? channelViews_[bank] : nullptr;
}

QWidget* MainWindow::talkgroupView(int system) const {
    return system >= 0 && system < limits::Systems ? talkgroupViews_[system] : nullptr;
}

Grid* MainWindow::gridOfWidget(QWidget* w) const {
    // Walks up from the focused widget and stops before the main window, so focus inside an editor
    // that a grid view owns still finds that grid.
    for (; w && w != this; w = w->parentWidget())
        if (auto* v = qobject_cast<GridView*>(w)) return v->grid();
    return nullptr;
}

void MainWindow::focusChanged(QWidget*, QWidget* now) {
    // Focus moving to a widget outside any grid leaves the current grid as it was.
    if (Grid* g = gridOfWidget(now)) setCurrentGrid(g);
}

void MainWindow::setCurrentGrid(Grid* grid) {
    // Making a grid current also switches to its bank; a grid that belongs to no bank, nullptr
    // included, leaves the bank unchanged.
    editing_.currentGrid = grid;
    for (int b = 0; b < limits::Banks; ++b)
        if (doc_.convgrid(b) == grid || doc_.trunkgrid(b) == grid) {
            if (b != currentBank_) selectBank(b);
            break;
        }
}

// --- browser tree ---

void MainWindow::fillBrowser() {
    // Rebuilds the tree in viewNames order, each node carrying its key. The first node gets one
    // "BANK-n" child per bank and the second one "TRG-n" child per system, numbered from 1;
    // updateBrowserNames gives the children their text.
    browser_->clear();
    for (int v = 0; v < viewNames().size(); ++v) {
        auto* node = new QTreeWidgetItem(browser_, {viewNames()[v]});
        node->setData(0, KeyRole, viewKeys()[v]);
        if (v == 0)
            for (int b = 0; b < limits::Banks; ++b) {
                auto* child = new QTreeWidgetItem(node);
                child->setData(0, KeyRole, QStringLiteral("BANK-%1").arg(b + 1));
            }
        if (v == 1)
            for (int s = 0; s < limits::Systems; ++s) {
                auto* child = new QTreeWidgetItem(node);
                child->setData(0, KeyRole, QStringLiteral("TRG-%1").arg(s + 1));
            }
    }
    browser_->topLevelItem(0)->setExpanded(true);
    browser_->topLevelItem(1)->setExpanded(true);
    updateBrowserNames();
}

void MainWindow::updateBrowserNames() {
    QTreeWidgetItem* banks = browser_->topLevelItem(0);
    QTreeWidgetItem* systems = browser_->topLevelItem(1);
    for (int b = 0; b < limits::Banks; ++b) {
        // Labels read, for example, "Bank 2: Police", with the talkgroup nodes showing the bank's
        // system type.
        banks->child(b)->setText(
            0, QStringLiteral("Bank %1: %2").arg(b + 1).arg(doc_.banks().name[b]));
        const int type = doc_.system(b).cmb_type;
        systems->child(b)->setText(
            0, QStringLiteral("Bank %1: %2").arg(b + 1).arg(lists::systemTypes().value(type)));
    }
    // The node of what is on screen is the current one.
    const int v = views_ ? views_->currentIndex() : 0;
    QTreeWidgetItem* current = browser_->topLevelItem(v);
    if (v == 0) current = banks->child(currentBank_);
    if (v == 1) current = systems->child(currentBank_);
    // The blocker keeps the tree from emitting signals while the node is selected from code.
    const QSignalBlocker block(browser_);
    browser_->setCurrentItem(current);
}

void MainWindow::browserActivated(QTreeWidgetItem* item) {
    if (!item) return;
    const QString key = item->data(0, KeyRole).toString();
    // "BANK-3" gives dash 4, kind "BANK-" and number 3, which opens Frequencies on bank index 2. A
    // key without a dash gives an empty kind and matches neither branch.
    const int dash = key.indexOf(QLatin1Char('-'));
    const QString kind = key.left(dash + 1);
    const int number = key.mid(dash + 1).toInt();
    const int v = viewKeys().indexOf(key);
    // Exact top-level keys such as "TRG-" or "CFG-00" are handled here, before the split key is
    // tested.
    if (v >= 0) return selectView(View(v));
    if (kind == QLatin1String("BANK-")) {
        selectView(View::Frequencies);
        selectBank(number - 1);
    } else if (kind == QLatin1String("TRG-")) {
        selectView(View::TalkGroups);
        selectBank(number - 1);
    }
}

void MainWindow::browserListMenu(const QPoint& pos) {
    QMenu menu(this);
    for (const char* caption : {"Select All", "Copy Selected To Clipboard", "Delete Selected"})
        menu.addAction(QString::fromLatin1(caption));
    // The menu opens at the click point in the diagnostics list, and its captions match the
    // message-list pop-up rows in menu_layout.cpp.
    QAction* chosen = menu.exec(diagnostics_->viewport()->mapToGlobal(pos));
    if (!chosen) return;
    const QString caption = chosen->text();
    if (caption == QLatin1String("Select All")) {
        diagnostics_->selectAll();
    } else if (caption == QLatin1String("Copy Selected To Clipboard")) {
        QStringList lines;
        for (int i = 0; i < diagnostics_->count(); ++i)
            if (diagnostics_->item(i)->isSelected()) lines << diagnostics_->item(i)->text();
        // The selected lines are joined with CRLF.
        ui_->setClipboardText(lines.join(QStringLiteral("\r\n")));
    } else if (caption == QLatin1String("Delete Selected")) {
        // Deleting the items removes them from the list.
        qDeleteAll(diagnostics_->selectedItems());
    }
}

// --- views and banks ---

View MainWindow::currentView() const {
    return View(views_->currentIndex());
}

void MainWindow::selectView(View view) {
    Grid* before = editing_.currentGrid;
    views_->setCurrentIndex(int(view));
    // The current grid follows what is on screen; a hidden grid is not a
    // sensible target for a keyboard command.
    if (before) {
        // Views other than Frequencies and TalkGroups leave no current grid; when no grid was
        // current, none is set.
        Grid* now = nullptr;
        if (view == View::Frequencies) now = doc_.convgrid(currentBank_);
        if (view == View::TalkGroups) now = doc_.trunkgrid(currentBank_);
        editing_.currentGrid = now;
    }
    updateBrowserNames();
}

void MainWindow::selectBank(int bank) {
    if (bank < 0 || bank >= limits::Banks) return;
    // Records which of the old bank's grids was current, so the matching grid of the new bank can
    // take its place.
    const bool wasChannel =
        editing_.currentGrid && editing_.currentGrid == doc_.convgrid(currentBank_);
    const bool wasTalkgroup =
        editing_.currentGrid && editing_.currentGrid == doc_.trunkgrid(currentBank_);
    currentBank_ = bank;
    {
        // Blocked so the bank selectors' change signals do not fire while they are set from here.
        const QSignalBlocker a(freqBanks_), b(trunkBanks_);
        freqBanks_->setCurrentIndex(bank);
        trunkBanks_->setCurrentIndex(bank);
    }
    channelStack_->setCurrentIndex(bank);
    talkgroupStack_->setCurrentIndex(bank);
    trunkPanel_->setSystem(bank);
    // The document counts banks from 1.
    doc_.setCurrentBank(bank + 1);
    if (wasChannel) editing_.currentGrid = doc_.convgrid(bank);
    if (wasTalkgroup) editing_.currentGrid = doc_.trunkgrid(bank);
    refreshBankHeader();
    updateBrowserNames();
}

void MainWindow::refreshBankHeader() {
    const int b = currentBank_;
    {
        // Blocked so filling the header controls emits no change signals.
        const QSignalBlocker a(txt_bname), c(chk_enabled), d(chk_closed);
        txt_bname->setText(doc_.banks().name[b]);
        chk_enabled->setChecked(doc_.banks().enabled[b] != 0);
        // Banks beyond ClosedFlagSlots have no closed flag and show unchecked.
        chk_closed->setChecked(b < limits::ClosedFlagSlots && doc_.banks().closed[b] != 0);
    }
    // Reads, for example, "Bank 3 - name (type)".
    trunkTitle_->setText(
        QStringLiteral("Bank %1 - %2 (%3)")
            .arg(b + 1)
            .arg(doc_.banks().name[b], lists::systemTypes().value(doc_.system(b).cmb_type)));
}

void MainWindow::refreshViews() {
    refreshBankHeader();
    trunkPanel_->refresh();
    settingsPanel_->refresh();
    searchPanel_->refresh();
    limitPanel_->refresh();
    updateBrowserNames();
}

void MainWindow::showTrunkSettings() {
    selectView(View::TalkGroups);
    trunkPanel_->cmb_type->setFocus();
}

bool MainWindow::viewCommand(const QString& caption) {
    // Returns true when the caption was handled here and false otherwise. "Bank 7" gives index 6,
    // while "Bank x" or an out-of-range number gives false.
    const int v = viewNames().indexOf(caption);
    if (v >= 0) {
        selectView(View(v));
        return true;
    }
    if (caption.startsWith(QLatin1String("Bank "))) {
        bool ok = false;
        const int bank = caption.mid(5).toInt(&ok);
        if (!ok || bank < 1 || bank > limits::Banks) return false;
        selectView(View::Frequencies);
        selectBank(bank - 1);
        return true;
    }
    if (caption == QLatin1String("Expert") || caption == QLatin1String("Standard") ||
        caption == QLatin1String("Custom")) {
        setColumnSet(caption);
        return true;
    }
    if (caption == QLatin1String("Customize View")) {
        customizeView();
        return true;
    }
    if (caption == QLatin1String("Reset BrowserPane")) {
        resetBrowserPane();
        return true;
    }
    if (caption == QLatin1String("AutoResize Colwidths")) {
        autoResizeColumns();
        return true;
    }
    return false;
}

// --- column sets ---

void MainWindow::setColumnSet(const QString& set) {
    columnSet_ = set;
    // Only the action whose text equals the set name stays checked.
    for (QAction* a : columnSetActions_)
        a->setChecked(a->text() == set);
    applyColumnSet();
}

void MainWindow::applyColumnSet() {
    // Standard hides a fixed list, Custom hides the user's list, and every other set hides
    // nothing.
    const QStringList hidden = columnSet_ == QLatin1String("Standard") ? standardHidden()
                               : columnSet_ == QLatin1String("Custom") ? customHidden_
                                                                       : QStringList();
    // A hidden column remembers its width for when it shows again.
    const auto apply = [&](Grid* g, QChar kind, int defaultWidth) {
        for (int c = 1; c < g->cols(); ++c) {
            const QString key = kind + QString::number(c);
            const bool hide = hidden.contains(g->header(c), Qt::CaseInsensitive);
            if (hide && g->colWidth(c) > 0) {
                hiddenWidths_[key] = g->colWidth(c);
                g->setColWidth(c, 0);
            }
            if (!hide && g->colWidth(c) == 0)
                g->setColWidth(c, hiddenWidths_.value(key, defaultWidth));
        }
    };
    for (int b = 0; b < limits::Banks; ++b) {
        apply(doc_.convgrid(b), u'c', channelColWidth_);
        apply(doc_.trunkgrid(b), u't', talkgroupColWidth_);
    }
    syncViews();
}

void MainWindow::customizeView() {
    // A box is checked for each column not in the custom hidden list. The boxes are laid out two
    // to a row, and OK rebuilds the list from the unchecked boxes.
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Customize View"));
    dialog.setObjectName(QStringLiteral("frm_customize"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Columns shown in the grids:"), &dialog));
    QList<QCheckBox*> boxes;
    const auto group = [&](const QString& title, const QStringList& headers) {
        auto* box = new QGroupBox(title, &dialog);
        auto* grid = new QGridLayout(box);
        for (int i = 0; i < headers.size(); ++i) {
            auto* c = new QCheckBox(headers[i], box);
            c->setChecked(!customHidden_.contains(headers[i], Qt::CaseInsensitive));
            // The first column says whether a line is empty; it always shows.
            if (i == 0) c->setEnabled(false);
            grid->addWidget(c, i / 2, i % 2);
            boxes << c;
        }
        layout->addWidget(box);
    };
    group(QStringLiteral("Frequencies"), lists::channelColumns());
    group(QStringLiteral("TalkGroups"), lists::talkgroupColumns());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return;
    // Reached only on OK; Cancel leaves the list and the column set untouched. A header that
    // appears in both groups is stored once.
    customHidden_.clear();
    for (QCheckBox* c : boxes)
        if (!c->isChecked() && !customHidden_.contains(c->text())) customHidden_ << c->text();
    setColumnSet(QStringLiteral("Custom"));
}

void MainWindow::autoResizeColumns() {
    for (Grid* g : doc_.grids())
        g_autofit(editing_, g, -1, -1, &measureText);
    applyColumnSet();
}

// --- browser pane ---

void MainWindow::setBrowserShown(bool on) {
    // The browser pane is the splitter's first widget.
    splitter_->widget(0)->setVisible(on);
    browserAction_->setChecked(on);
}

void MainWindow::resetBrowserPane() {
    setBrowserShown(true);
    const int total = splitter_->width();
    // 213 px is the same as the default of 3200 twips; the grid area keeps at least 200 px.
    browserWidth_ = 213;
    splitter_->setSizes({browserWidth_, std::max(total - browserWidth_, 200)});
}

void MainWindow::resizeGridWidth() {
    // Falls back to the current bank's channel grid when no grid is current.
    Grid* g = editing_.currentGrid ? editing_.currentGrid : doc_.convgrid(currentBank_);
    QWidget* w = nullptr;
    for (int b = 0; b < limits::Banks; ++b) {
        if (doc_.convgrid(b) == g) w = channelViews_[b];
        if (doc_.trunkgrid(b) == g) w = talkgroupViews_[b];
    }
    auto* view = qobject_cast<QTableView*>(w);
    if (!view) return;
    // Width needed is the row header, the scrollbar, 8 px of margin and every visible column. Then
    // the browser gets the rest, but at least 120 px: with a total of 1120, needing 900 gives the
    // browser 220, while needing 1100 still leaves it 120.
    int need = view->verticalHeader()->width() + view->verticalScrollBar()->sizeHint().width() + 8;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        if (!view->isColumnHidden(c)) need += view->columnWidth(c);
    // The grid area also holds the trunk panel on the talkgroup view.
    need += views_->width() - w->width();
    const int total = splitter_->width();
    const int browser = std::max(total - need, 120);
    setBrowserShown(true);
    splitter_->setSizes({browser, total - browser});
}

} // namespace uvo
