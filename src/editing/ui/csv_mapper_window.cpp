/*
 * Hosts the CSV mapper: a main window with Rules and Filter Options tabs, a clipboard tools row,
 * the meaning strip, and a grid view over mapper_'s grid. Every menu item, button and popup entry
 * funnels into runCommand by its caption. runCommand calls mapper_ or the grid_ops functions, then
 * refresh() to resync the meaning strip, the single-column list and the status bar. Grid signals
 * drive the same refreshes, and Auto Select re-selects the filter scope whenever the cursor or a
 * scope option changes. Window placement is read from the settings file in twips at construction
 * and written back on close.
 */
#include "editing/ui/csv_mapper_window.h"

#include "document/interaction.h"
#include "editing/grid_ops.h"
#include "editing/ui/csv_mapper_header.h"
#include "settings/settings_store.h"
#include "widgets/grid_view.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace uvo {

namespace {
// Placement is stored in twips at a fixed 15 per pixel. For example, a stored 11640 gives 776
// pixels.
constexpr int TwipsPerPixel = 15;

// A blank or non-numeric setting keeps the fallback. Integer division truncates, so "100" gives 6
// pixels.
int pixels(const QString& twips, int fallback) {
    bool ok = false;
    const int t = twips.trimmed().toInt(&ok);
    return ok ? t / TwipsPerPixel : fallback;
}

using Action = csv::FilterOptions::Action;
} // namespace

CsvMapperWindow::CsvMapperWindow(Interaction& ui, QString settingsFile, QWidget* parent)
    : QMainWindow(parent), ui_(ui), settingsFile_(std::move(settingsFile)), mapper_(ui) {
    setWindowTitle(Title);
    setObjectName(QStringLiteral("frm_csv"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->setSpacing(4);

    auto* tabs = new QTabWidget(central);
    tabs->addTab(buildRulesTab(), QStringLiteral("Rules"));
    tabs->addTab(buildFilterTab(), QStringLiteral("Filter Options"));
    // The Maximum vertical policy holds the tabs at their hint height, so the view, added with
    // stretch 1, takes the extra height.
    tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(tabs);
    layout->addWidget(buildToolsPanel());

    view_ = new GridView(central);
    view_->setObjectName(QStringLiteral("trunkgrid"));
    // The view only shows and selects; the window's commands do the editing
    // (cells here are not the scanner's, so its click toggles and value
    // lists must not apply to them).
    view_->setGrid(&mapper_.grid());
    // Each popup caption must be one that runCommand handles. An unknown caption makes runCommand
    // return false and do nothing.
    view_->setPopupFiller([](QMenu* menu) {
        for (const char* caption : {"Cut", "Copy", "Paste", "Delete", "Fill Down"})
            menu->addAction(QString::fromLatin1(caption));
    });
    connect(view_, &GridView::commandRequested, this, [this](const QString& c) { runCommand(c); });
    // The strip is built after setGrid so that its connections and place() work on the view's live
    // headers. It is laid out directly above the view.
    header_ = new CsvMapperHeader(*view_, central);
    connect(header_, &CsvMapperHeader::meaningChosen, this,
            [this](int col, int code) { mapper_.setMeaning(col, csv::Meaning(code)); });
    layout->addWidget(header_);
    layout->addWidget(view_, 1);
    setCentralWidget(central);

    selectionLabel_ = new QLabel(this);
    statusBar()->addWidget(selectionLabel_, 2);
    // refreshStatus fills the first four cursor labels from cursorTexts().
    for (QLabel*& label : cursorLabels_) {
        label = new QLabel(this);
        statusBar()->addWidget(label, 1);
    }

    buildMenus();

    Grid& grid = mapper_.grid();
    // Each cursor move updates the status bar. When Auto Select is ticked, it also reshapes the
    // selection to the filter scope.
    connect(&grid, &Grid::cursorMoved, this, [this] {
        refreshStatus();
        autoSelect();
    });
    // Only horizontal header changes, meaning the column meanings, need the strip and the column
    // list redone.
    connect(&grid, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o) {
        if (o != Qt::Horizontal) return;
        header_->sync();
        refreshColumnChoice();
    });
    // Inserting or removing columns changes the number of boxes and list entries, so a full
    // refresh follows.
    for (auto signal : {&QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        connect(&grid, signal, this, [this] { refresh(); });

    // Placement is applied before the first refresh. The window is only moved and resized here,
    // not shown.
    loadPlacement();
    refresh();
}

// closeEvent sets placementSaved_, so a window closed normally is not saved a second time here.
CsvMapperWindow::~CsvMapperWindow() {
    // Closing with the main window still keeps the placement.
    if (!placementSaved_ && isVisible()) savePlacement();
}

// --- building ---

QWidget* CsvMapperWindow::buildRulesTab() {
    // The page is created without a parent; addTab reparents it to the tab widget.
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const auto box = [page](const char* name, const char* caption) {
        auto* b = new QCheckBox(QString::fromLatin1(caption), page);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    // The rule boxes start unticked and are read only when Open runs.
    chk_comma = box("chk_comma", "Line must have at least one comma");
    chk_frequency = box("chk_frequency", "Line must include a frequency");
    chk_digits = box("chk_digits", "Line must include a number of at least");
    cmb_digits = new QComboBox(page);
    cmb_digits->setObjectName(QStringLiteral("cmb_digits"));
    // These item texts are parsed with toInt in rulesFromBoxes, so they must stay plain numbers.
    cmb_digits->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    chk_dash = box("chk_dash", "Line must include a dash");
    chk_string = box("chk_string", "Line must include following string:");
    txt_string = new QLineEdit(page);
    txt_string->setObjectName(QStringLiteral("txt_string"));
    chk_sixteen = box("chk_sixteen", "Line must include a number dividable by 16");

    auto* digits = new QHBoxLayout;
    digits->addWidget(chk_digits);
    digits->addWidget(cmb_digits);
    digits->addWidget(new QLabel(QStringLiteral("digits."), page));
    digits->addStretch();
    auto* string = new QHBoxLayout;
    string->addWidget(chk_string);
    string->addWidget(txt_string, 1);

    grid->addWidget(chk_comma, 0, 0);
    grid->addWidget(chk_frequency, 1, 0);
    grid->addLayout(digits, 2, 0);
    grid->addWidget(chk_dash, 0, 1);
    grid->addLayout(string, 1, 1);
    grid->addWidget(chk_sixteen, 2, 1);
    // The hint is shown disabled so it reads as greyed help text.
    auto* hint = new QLabel(QStringLiteral("The ticked rules apply when a file is opened."), page);
    hint->setEnabled(false);
    grid->addWidget(hint, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* CsvMapperWindow::buildFilterTab() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* frame = new QGroupBox(QStringLiteral("Filter Options (selected cells):"), page);
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    const auto option = [frame](const char* name, const char* caption) {
        auto* b = new QRadioButton(QString::fromLatin1(caption), frame);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    // Rows and columns of the scope, each a group of its own.
    auto* rows = new QButtonGroup(frame);
    // option() adds no group. Adding the buttons to their own QButtonGroups below keeps the rows
    // pair and the columns pair exclusive apart from each other, although all share the frame.
    opt_selected_rows = option("opt_selected_rows", "Selected Rows");
    opt_entire_row = option("opt_entire_row", "Entire Row");
    rows->addButton(opt_selected_rows);
    rows->addButton(opt_entire_row);
    opt_selected_rows->setChecked(true);
    auto* cols = new QButtonGroup(frame);
    opt_all_columns = option("opt_all_columns", "All Columns");
    opt_single_column = option("opt_single_column", "Single Column:");
    cols->addButton(opt_all_columns);
    cols->addButton(opt_single_column);
    opt_all_columns->setChecked(true);
    cmb_column = new QComboBox(frame);
    cmb_column->setObjectName(QStringLiteral("cmb_column"));
    chk_autoselect = new QCheckBox(QStringLiteral("Auto Select"), frame);
    chk_autoselect->setObjectName(QStringLiteral("chk_autoselect"));

    // Button ids are the Action values, so filterFromBoxes turns checkedId() straight back into an
    // Action.
    actions_ = new QButtonGroup(frame);
    const std::pair<const char*, Action> acts[] = {
        {"Convert Selection To Upper Case", Action::Upper},
        {"Convert Selection To Lower Case", Action::Lower},
        {"Replace String:", Action::Replace},
        {"Remove String:", Action::Remove}};
    for (const auto& [caption, action] : acts) {
        auto* b = new QRadioButton(QString::fromLatin1(caption), frame);
        actions_->addButton(b, int(action));
    }
    // One action is checked from the start. filterFromBoxes still raises a -1 id to 0.
    actions_->button(int(Action::Upper))->setChecked(true);
    txt_replace = new QLineEdit(frame);
    txt_by = new QLineEdit(frame);
    txt_remove = new QLineEdit(frame);
    auto* apply = new QPushButton(QStringLiteral("Apply"), frame);
    // Apply goes through runCommand like the menu entries, so it also ends in a refresh.
    connect(apply, &QPushButton::clicked, this, [this] { runCommand(QStringLiteral("Apply")); });

    grid->addWidget(opt_selected_rows, 0, 0);
    grid->addWidget(opt_entire_row, 1, 0);
    grid->addWidget(chk_autoselect, 2, 0);
    grid->addWidget(opt_all_columns, 0, 1);
    auto* single = new QHBoxLayout;
    single->addWidget(opt_single_column);
    single->addWidget(cmb_column, 1);
    grid->addLayout(single, 1, 1);
    grid->addWidget(actions_->button(int(Action::Upper)), 0, 2);
    grid->addWidget(actions_->button(int(Action::Lower)), 1, 2);
    auto* replace = new QHBoxLayout;
    replace->addWidget(actions_->button(int(Action::Replace)));
    replace->addWidget(txt_replace, 1);
    replace->addWidget(new QLabel(QStringLiteral("by:"), frame));
    replace->addWidget(txt_by, 1);
    grid->addLayout(replace, 2, 1, 1, 2);
    auto* remove = new QHBoxLayout;
    remove->addWidget(actions_->button(int(Action::Remove)));
    remove->addWidget(txt_remove, 1);
    remove->addStretch(1);
    remove->addWidget(apply);
    grid->addLayout(remove, 3, 1, 1, 2);
    grid->setColumnStretch(2, 1);

    QAbstractButton* const scopeButtons[] = {opt_selected_rows, opt_entire_row, opt_all_columns,
                                             opt_single_column, chk_autoselect};
    // Any scope change reruns Auto Select. In an exclusive pair, toggled fires for both buttons,
    // so autoSelect may run twice; it returns early once the selection fits.
    for (QAbstractButton* b : scopeButtons)
        connect(b, &QAbstractButton::toggled, this, [this] { autoSelect(); });
    // Picking a column implies the Single Column scope. activated fires only on user picks, so
    // refreshColumnChoice refilling the list does not trigger this.
    connect(cmb_column, &QComboBox::activated, this, [this] {
        opt_single_column->setChecked(true);
        autoSelect();
    });
    return page;
}

QWidget* CsvMapperWindow::buildToolsPanel() {
    auto* panel = new QWidget;
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Clipboard import:"), panel));
    cmb_separator = new QComboBox(panel);
    cmb_separator->setObjectName(QStringLiteral("cmb_separator"));
    // runCommand casts the separator index to csv::Separator, so the item order follows
    // separatorTexts().
    cmb_separator->addItems(csv::separatorTexts());
    cmb_separator->setToolTip(QStringLiteral("What separates the fields of a line"));
    auto* fromClip = new QPushButton(QStringLiteral("New From Clipboard"), panel);
    connect(fromClip, &QPushButton::clicked, this,
            [this] { runCommand(QStringLiteral("New From Clipboard")); });
    layout->addWidget(cmb_separator);
    layout->addWidget(fromClip);
    layout->addStretch(1);
    // These captions go to runCommand as they are. "remove empty lines" is matched there without
    // regard to case, so it shares the Edit menu's handler.
    for (const char* caption : {"remove empty lines", "remove without numbers", "Add Column"}) {
        auto* b = new QPushButton(QString::fromLatin1(caption), panel);
        connect(b, &QPushButton::clicked, this,
                [this, c = QString::fromLatin1(caption)] { runCommand(c); });
        layout->addWidget(b);
    }
    return panel;
}

void CsvMapperWindow::buildMenus() {
    // Each action runs the command named by its own text at trigger time.
    const auto add = [this](QMenu* menu, const char* caption, QKeySequence key = {}) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        if (!key.isEmpty()) a->setShortcut(key);
        connect(a, &QAction::triggered, this, [this, a] { runCommand(a->text()); });
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, "New From Clipboard");
    add(file, "Open", QKeySequence::Open);
    add(file, "Save &As CSV");
    file->addSeparator();
    add(file, "Exit");
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // The grid takes the clipboard keys itself and asks for these commands.
    for (const char* caption : {"Cut", "Copy", "Paste", "Select All"})
        add(edit, caption);
    add(edit, "Delete", QKeySequence(Qt::Key_Delete));
    edit->addSeparator();
    add(edit, "Remove Selected Line(s)");
    add(edit, "Fill Down");
    add(edit, "Remove Empty Lines");
}

// --- commands ---

bool CsvMapperWindow::runCommand(const QString& caption) {
    Grid& g = mapper_.grid();
    EditingState& st = mapper_.editing();
    // Mnemonic ampersands are stripped, so "Save &As CSV" matches "Save As CSV".
    const QString c = QString(caption).remove(QLatin1Char('&'));
    if (c == QLatin1String("Open")) {
        mapper_.rules = rulesFromBoxes();
        // The wait cursor covers the load. The result of open() is dropped, and the refresh below
        // runs either way.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        (void)mapper_.open();
        QApplication::restoreOverrideCursor();
    } else if (c == QLatin1String("New From Clipboard")) {
        // With no separator chosen (index -1), the first separator is used.
        mapper_.loadClipboard(csv::Separator(std::max(cmb_separator->currentIndex(), 0)));
    } else if (c == QLatin1String("Save As CSV")) {
        (void)mapper_.saveAs();
    } else if (c == QLatin1String("Exit")) {
        close();
    } else if (c == QLatin1String("Cut")) {
        g_cut(st, &g);
    } else if (c == QLatin1String("Copy")) {
        g_copy(st, &g);
    } else if (c == QLatin1String("Paste")) {
        mapper_.paste();
    } else if (c == QLatin1String("Select All")) {
        g_select_all(&g);
    } else if (c == QLatin1String("Delete")) {
        g_delete_cells(st, &g);
    } else if (c == QLatin1String("Fill Down")) {
        g_fill_down(st, &g);
    } else if (c == QLatin1String("Remove Selected Line(s)")) {
        mapper_.removeSelectedLines();
    } else if (c.compare(QLatin1String("Remove Empty Lines"), Qt::CaseInsensitive) == 0) {
        mapper_.removeEmptyLines();
    } else if (c == QLatin1String("remove without numbers")) {
        mapper_.removeLinesWithoutNumbers();
    } else if (c == QLatin1String("Add Column")) {
        mapper_.addColumn();
    } else if (c == QLatin1String("Apply")) {
        const csv::FilterOptions o = filterFromBoxes();
        // With Auto Select on, the scope is selected first, so the filter works on the whole scope
        // even if the selection has been changed by hand.
        if (chk_autoselect->isChecked()) mapper_.selectScope(o);
        mapper_.applyFilter(o);
    } else {
        // An unknown caption changes nothing and skips the refresh.
        return false;
    }
    // Every handled command ends in a full refresh, whether or not it changed columns, headers or
    // the selection.
    refresh();
    return true;
}

csv::AcceptanceRules CsvMapperWindow::rulesFromBoxes() const {
    csv::AcceptanceRules r;
    r.comma = chk_comma->isChecked();
    r.frequency = chk_frequency->isChecked();
    r.digits = chk_digits->isChecked();
    r.dash = chk_dash->isChecked();
    r.string = chk_string->isChecked();
    r.sixteen = chk_sixteen->isChecked();
    // The combo text "2", "3" or "4" becomes the minimum digit count.
    r.digitCount = cmb_digits->currentText().toInt();
    r.text = txt_string->text();
    return r;
}

csv::FilterOptions CsvMapperWindow::filterFromBoxes() const {
    csv::FilterOptions o;
    o.rows = opt_entire_row->isChecked() ? csv::FilterOptions::Rows::All
                                         : csv::FilterOptions::Rows::Selected;
    o.columns = opt_single_column->isChecked() ? csv::FilterOptions::Columns::Single
                                               : csv::FilterOptions::Columns::All;
    // Combo index 0 is grid column 1. With an empty list, currentIndex is -1, which gives column
    // 0.
    o.column = cmb_column->currentIndex() + 1;
    o.action = Action(std::max(actions_->checkedId(), 0));
    // Remove takes its text from the remove box. Every other action, the case changes included,
    // reads the replace box.
    o.find = o.action == Action::Remove ? txt_remove->text() : txt_replace->text();
    o.by = txt_by->text();
    return o;
}

// --- refreshing ---

void CsvMapperWindow::refresh() {
    header_->sync();
    refreshColumnChoice();
    refreshStatus();
}

void CsvMapperWindow::refreshStatus() {
    selectionLabel_->setText(mapper_.selectionText());
    const QStringList texts = mapper_.cursorTexts();
    // value(i) yields an empty string past the list's end, which clears that label.
    for (int i = 0; i < 4; ++i)
        cursorLabels_[i]->setText(texts.value(i));
}

void CsvMapperWindow::refreshColumnChoice() {
    const Grid& g = mapper_.grid();
    const int current = cmb_column->currentIndex();
    QStringList items;
    // Lists grid columns 1 to cols()-1. For example, column 2 with header H shows as "2: H".
    for (int c = 1; c < g.cols(); ++c)
        items << QStringLiteral("%1: %2").arg(c).arg(g.header(c));
    QStringList old;
    for (int i = 0; i < cmb_column->count(); ++i)
        old << cmb_column->itemText(i);
    // An unchanged list is left alone, which keeps the user's pick and avoids clearing the box on
    // every header refresh.
    if (old == items) return;
    cmb_column->clear();
    cmb_column->addItems(items);
    // Keeps the previous pick, clamped into the new range. For example, index 5 with three items
    // becomes 2.
    cmb_column->setCurrentIndex(std::clamp(current, 0, int(items.size()) - 1));
}

void CsvMapperWindow::autoSelect() {
    if (!chk_autoselect || !chk_autoselect->isChecked()) return;
    const csv::FilterOptions o = filterFromBoxes();
    const Grid& g = mapper_.grid();
    // Selecting emits a cursor move, which comes back here: stop once it fits.
    const int top = o.rows == csv::FilterOptions::Rows::All ? 1 : g.selTop();
    const int bottom = o.rows == csv::FilterOptions::Rows::All ? g.rows() - 1 : g.selBottom();
    const int left = o.columns == csv::FilterOptions::Columns::Single ? o.column : 1;
    const int right = o.columns == csv::FilterOptions::Columns::Single ? o.column : g.cols() - 1;
    // For example, Entire Row with Single Column 3 on a 50-row grid wants rows 1..49 and columns
    // 3..3. Any other selection is replaced by selectScope.
    if (g.selTop() == top && g.selBottom() == bottom && g.selLeft() == left &&
        g.selRight() == right)
        return;
    mapper_.selectScope(o);
}

// --- placement ---

void CsvMapperWindow::loadPlacement() {
    // The defaults are in twips like the stored values: 100 becomes 6 px, and 11640 × 8100 becomes
    // 776 × 540 px.
    int left = 100 / TwipsPerPixel, topPx = 100 / TwipsPerPixel;
    int width = 11640 / TwipsPerPixel, height = 8100 / TwipsPerPixel;
    if (!settingsFile_.isEmpty()) {
        const SettingsStore store(settingsFile_);
        left = pixels(store.get(setting::csvleft), left);
        topPx = pixels(store.get(setting::csvtop), topPx);
        width = pixels(store.get(setting::csvwidth), width);
        height = pixels(store.get(setting::csvheight), height);
    }
    // Sizes below 320 × 240 are raised to that minimum.
    QRect r(left, topPx, std::max(width, 320), std::max(height, 240));
    // A placement from another screen layout comes back on screen.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // Only a rectangle that lies wholly outside the primary screen's available area is moved,
        // to that area's top-left corner. A partly visible rectangle stays where it is.
        if (!avail.intersects(r)) r.moveTopLeft(avail.topLeft());
    }
    resize(r.size());
    move(r.topLeft());
}

void CsvMapperWindow::savePlacement() {
    // The window is marked saved first, even with no settings file, so the destructor does not try
    // again.
    placementSaved_ = true;
    if (settingsFile_.isEmpty()) return;
    SettingsStore store(settingsFile_);
    // normalGeometry keeps the unmaximised rectangle of a maximised window. geometry() is used
    // when normalGeometry is invalid.
    const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    // Pixels go back to twips. For example, x = 6 px is stored as 90, which loads again as 6.
    store.save(setting::csvleft, QString::number(r.x() * TwipsPerPixel));
    store.save(setting::csvtop, QString::number(r.y() * TwipsPerPixel));
    store.save(setting::csvwidth, QString::number(r.width() * TwipsPerPixel));
    store.save(setting::csvheight, QString::number(r.height() * TwipsPerPixel));
    store.sync();
}

void CsvMapperWindow::closeEvent(QCloseEvent* event) {
    // Saving here sets placementSaved_, so the destructor's fallback save is skipped.
    savePlacement();
    event->accept();
}

} // namespace uvo
