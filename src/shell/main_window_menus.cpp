// Menu bar, toolbar and keyboard shortcuts, and the per-menu handlers that
// dispatch on the clicked item's caption.
#include "shell/main_window.h"

#include "document/edition.h"
#include "document/interaction.h"
#include "editing/document_history.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

namespace uvo {

namespace {
// Separator marker shared by every layout below and matched exactly by addMenu.
const QString Sep = QStringLiteral("-");

// Menu layouts: "-" is a separator, ">Title" opens a sub-menu, "<" closes it.
QStringList fileItems() {
    // List order is menu order. "Save As " keeps its trailing blank, and fileCommand compares
    // against that exact text.
    return {"New",
            "Open",
            "Save",
            "Save As ",
            Sep,
            "Open Bin File",
            "Save Bin File",
            Sep,
            "Import CSV",
            "Export CSV",
            "Create HTML",
            "Import ICF",
            Sep,
            "AutoLoad Last File",
            Sep,
            "Print",
            Sep,
            "Exit"};
}

QStringList editItems() {
    // The Shift captions carry their key hints after three spaces. stepName strips the hint, and
    // buildShortcuts repeats these captions exactly.
    return {"Undo",
            "Redo",
            Sep,
            "Cut",
            "Copy",
            "Paste",
            "Delete",
            Sep,
            "Cut Line",
            "Copy Line",
            "Paste Line",
            Sep,
            "Select All",
            "Paste Frequencies",
            Sep,
            "Copy/Move/Swap Banks",
            "Copy/Move/Swap Channels",
            Sep,
            "Find",
            "Replace",
            Sep,
            "Shift Up   CTRL-U",
            "Shift Down   CTRL-D",
            Sep,
            "Copy ID/Freq to Alpha Tag",
            "Custom Fleetmap",
            "Reset Grid",
            Sep,
            "Clear Current Grid"};
}

QStringList viewItems() {
    QStringList items{"Expert",
                      "Standard",
                      "Custom",
                      "Customize View",
                      Sep,
                      "Reset BrowserPane",
                      "AutoResize Colwidths",
                      "Lock Special",
                      Sep,
                      "Frequencies",
                      "TalkGroups",
                      "Settings",
                      "Configuration",
                      "Search Limits",
                      Sep,
                      ">Banks"};
    // Adds one item per bank, numbered from 1 ("Bank 1", "Bank 2", …), inside the >Banks sub-menu.
    // The "<" appended after the loop closes that sub-menu.
    for (int b = 1; b <= limits::Banks; ++b)
        items << QStringLiteral("Bank %1").arg(b);
    items << "<";
    return items;
}

QStringList optionsItems() {
    const QStringList where{"In Current Bank", "In All Banks", "In Current Bank With Subtone",
                            "In All Banks With Subtone"};
    // The same four "where" captions fill both the Find Duplicates and Remove Duplicates
    // sub-menus. Under Justify Alpha Tags, Current Grid and All Grids are nested sub-menus.
    // "Advanced >" is a plain item because it does not start with '>', and the "<" after it closes
    // Justify Alpha Tags. The same pattern holds for Alpha Tags.
    return QStringList{"Rebanding Calculator",
                       Sep,
                       "Clear Selected Line(s)",
                       "Remove Line",
                       "Insert Empty Line",
                       "Remove Empty Line(s)",
                       Sep,
                       ">Find Duplicates"} +
           where + QStringList{"<", ">Remove Duplicates"} + where +
           QStringList{"<",
                       Sep,
                       "Review LockOut Channels",
                       "Unlock All Channels",
                       Sep,
                       "Easy Fill Channels",
                       "Easy Fill Trunk",
                       "Fill Down",
                       "Fill Series",
                       Sep,
                       ">Justify Alpha Tags",
                       ">Current Grid",
                       "Center",
                       "Left",
                       "<",
                       ">All Grids",
                       "Center",
                       "Left",
                       "<",
                       "Advanced >",
                       "<",
                       ">Alpha Tags",
                       "All Lower Case",
                       "All Upper Case",
                       "Advanced >",
                       "<",
                       Sep,
                       "Cleanup Grid",
                       "Check Bank/Channels"};
}

// Items that later versions of this edition serve; they answer with the
// not-supported text for now.
bool isPlanned(const QString& caption) {
    // A function-local static built once. Only the caption is compared, so shared captions such as
    // Center, Left and "Advanced >" count as planned in every sub-menu that holds them.
    static const QStringList planned{"Import CSV",
                                     "Export CSV",
                                     "Create HTML",
                                     "Import ICF",
                                     "Print",
                                     "Copy/Move/Swap Banks",
                                     "Find",
                                     "Replace",
                                     "Lock Special",
                                     "Rebanding Calculator",
                                     "In Current Bank",
                                     "In All Banks",
                                     "In Current Bank With Subtone",
                                     "In All Banks With Subtone",
                                     "Review LockOut Channels",
                                     "Unlock All Channels",
                                     "Easy Fill Channels",
                                     "Easy Fill Trunk",
                                     "Center",
                                     "Left",
                                     "Advanced >",
                                     "All Lower Case",
                                     "All Upper Case",
                                     "Cleanup Grid",
                                     "Check Bank/Channels",
                                     "Bank Names",
                                     "WX / FIPS",
                                     "Default Data",
                                     "Priority",
                                     "Software Options",
                                     "ScanLists",
                                     "RadioReference Import",
                                     "Download from Scanner",
                                     "Upload to Scanner",
                                     "Upload Backup",
                                     "Backup/Restore Utility",
                                     "V-Scanner Editor",
                                     "Open Calculator",
                                     "Open NotePad",
                                     "Check for Updates"};
    return planned.contains(caption);
}
} // namespace

QString MainWindow::notSupportedText() {
    return QStringLiteral("This option is not yet supported in ") + edition::current().programName;
}

void MainWindow::notSupported() {
    ui_->message(notSupportedText());
}

// Shows the given text as is; each menu handler passes its own wording.
void MainWindow::fallback(const QString& text) {
    ui_->message(text);
}

QMenu* MainWindow::addMenu(const QString& title, const QStringList& items,
                           void (MainWindow::*handler)(QAction*)) {
    // The '&' mnemonic marker is removed for the stored title and for object names. For example,
    // "&File" is stored as "File" and named "mnu_file", and "S&canner" becomes "Scanner".
    QMenu* top = menuBar()->addMenu(title);
    QString plain = title;
    plain.remove(QLatin1Char('&'));
    top->setObjectName(QStringLiteral("mnu_") + plain.toLower());
    menus_.append({plain, top});
    // The stack holds the chain of open menus. '>' pushes a new sub-menu, '<' pops back to its
    // parent, and every other item goes into the menu on top.
    QList<QMenu*> stack{top};
    for (const QString& item : items) {
        QMenu* menu = stack.back();
        if (item == Sep) {
            menu->addSeparator();
        } else if (item.startsWith(QLatin1Char('>'))) {
            QMenu* sub = menu->addMenu(item.mid(1));
            stack.append(sub);
        } else if (item == QLatin1String("<")) {
            stack.removeLast();
        } else {
            QAction* a = menu->addAction(item);
            // Spaces are removed for the object name, so "Save As " in File becomes
            // "mnu_file_SaveAs".
            a->setObjectName(QStringLiteral("mnu_") + plain.toLower() + QLatin1Char('_') +
                             QString(item).remove(QLatin1Char(' ')));
            // The action itself is captured, so the handler sees the clicked item with its current
            // text and check state.
            connect(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(a); });
        }
    }
    return top;
}

void MainWindow::buildMenus() {
    addMenu(QStringLiteral("&File"), fileItems(), &MainWindow::mnu_file_click);
    addMenu(QStringLiteral("&Edit"), editItems(), &MainWindow::mnu_edit_click);
    addMenu(QStringLiteral("&View"), viewItems(), &MainWindow::mnu_view_click);
    addMenu(QStringLiteral("&Browser"), {"Browser", "Resize GridWidth"},
            &MainWindow::mnu_browser_click);
    addMenu(QStringLiteral("&Options"), optionsItems(), &MainWindow::mnu_options_click);
    addMenu(QStringLiteral("&Trunk"), {"Setup TalkGroups", "Setup Trunk Settings"},
            &MainWindow::mnu_trunk_click);
    addMenu(QStringLiteral("&Setup"),
            {"Frequencies", "TalkGroups", "Settings", "Configuration", Sep, "Bank Names",
             "Search Range(s)", "WX / FIPS", "Default Data", "Priority", "Software Options",
             "ScanLists"},
            &MainWindow::mnu_setup_click);
    addMenu(QStringLiteral("&Internet"), {"RadioReference Import"},
            &MainWindow::mnu_internet_click);
    addMenu(QStringLiteral("S&canner"),
            {"Download from Scanner", "Upload to Scanner", Sep, "Upload Backup",
             "Backup/Restore Utility", "V-Scanner Editor"},
            &MainWindow::mnu_scanner_click);
    addMenu(QStringLiteral("T&ools"), {"Open Calculator", "Open NotePad", "DEC HEX Converter"},
            &MainWindow::mnu_tools_click);
    addMenu(QStringLiteral("&Help"),
            {"Open Software Manual", Sep, "Check for Updates", "AutoCheck for Updates", Sep,
             "Shortcuts Overview", "About"},
            &MainWindow::mnu_help_click);

    // Sets a shortcut only when findAction finds the item; a null result is skipped.
    const auto key = [this](const QString& menu, const QString& caption, QKeySequence seq) {
        if (QAction* a = findAction(menu, caption)) a->setShortcut(seq);
    };
    key(QStringLiteral("File"), QStringLiteral("New"), QKeySequence::New);
    key(QStringLiteral("File"), QStringLiteral("Open"), QKeySequence::Open);
    key(QStringLiteral("File"), QStringLiteral("Save"), QKeySequence::Save);
    key(QStringLiteral("File"), QStringLiteral("Exit"), QKeySequence::Quit);
    // The grid views take these keys themselves while they have the focus;
    // on the menu they are shown only, so that a Delete pressed in a text box
    // or list never empties grid cells.
    for (const auto& [caption, seq] :
         {std::pair{"Cut", QKeySequence::Cut}, std::pair{"Copy", QKeySequence::Copy},
          std::pair{"Paste", QKeySequence::Paste}, std::pair{"Delete", QKeySequence::Delete},
          std::pair{"Select All", QKeySequence::SelectAll}}) {
        QAction* a = findAction(QStringLiteral("Edit"), QString::fromLatin1(caption));
        a->setShortcut(seq);
        a->setShortcutContext(Qt::WidgetShortcut);
    }
    key(QStringLiteral("View"), QStringLiteral("Frequencies"), QKeySequence(Qt::CTRL | Qt::Key_1));
    key(QStringLiteral("View"), QStringLiteral("TalkGroups"), QKeySequence(Qt::CTRL | Qt::Key_2));
    key(QStringLiteral("View"), QStringLiteral("Settings"), QKeySequence(Qt::CTRL | Qt::Key_3));
    key(QStringLiteral("View"), QStringLiteral("Configuration"),
        QKeySequence(Qt::CTRL | Qt::Key_4));
    key(QStringLiteral("View"), QStringLiteral("Search Limits"),
        QKeySequence(Qt::CTRL | Qt::Key_5));
    key(QStringLiteral("Help"), QStringLiteral("Shortcuts Overview"), QKeySequence::HelpContents);
    key(QStringLiteral("Browser"), QStringLiteral("Browser"), QKeySequence(Qt::CTRL | Qt::Key_B));

    // These pointers also gate updateUndoActions, which does nothing while undoAction_ is still
    // null.
    undoAction_ = findAction(QStringLiteral("Edit"), QStringLiteral("Undo"));
    redoAction_ = findAction(QStringLiteral("Edit"), QStringLiteral("Redo"));
    undoAction_->setShortcut(QKeySequence::Undo);
    // Redo answers to both Ctrl+Y and Ctrl+Shift+Z.
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    // Made checkable here, so a click flips the item before its handler runs; fileCommand and
    // mnu_browser_click read the new state.
    autoloadAction_ = findAction(QStringLiteral("File"), QStringLiteral("AutoLoad Last File"));
    autoloadAction_->setCheckable(true);
    browserAction_ = findAction(QStringLiteral("Browser"), QStringLiteral("Browser"));
    browserAction_->setCheckable(true);
    // The browser pane starts out shown, which matches this checked state.
    browserAction_->setChecked(true);
    autoCheckAction_ = findAction(QStringLiteral("Help"), QStringLiteral("AutoCheck for Updates"));
    autoCheckAction_->setCheckable(true);
    for (const char* set : {"Expert", "Standard", "Custom"}) {
        QAction* a = findAction(QStringLiteral("View"), QString::fromLatin1(set));
        a->setCheckable(true);
        columnSetActions_ << a;
    }
    // Expert is first in the loop above, so it is the column set that starts checked.
    columnSetActions_.first()->setChecked(true);
}

void MainWindow::buildShortcuts() {
    // The shift captions already name their keys, so the keys live on hidden
    // actions rather than being shown twice in the menu.
    const auto hidden = [this](QKeySequence seq, const QString& menu, const QString& caption) {
        auto* a = new QAction(this);
        a->setShortcut(seq);
        // The key runs the command through runCommand, exactly as if the Edit menu item with this
        // caption had been clicked.
        connect(a, &QAction::triggered, this, [this, menu, caption] { runCommand(menu, caption); });
        // Added to the window itself, so the key works anywhere in it without showing in any menu.
        addAction(a);
    };
    hidden(QKeySequence(Qt::CTRL | Qt::Key_U), QStringLiteral("Edit"),
           QStringLiteral("Shift Up   CTRL-U"));
    hidden(QKeySequence(Qt::CTRL | Qt::Key_D), QStringLiteral("Edit"),
           QStringLiteral("Shift Down   CTRL-D"));
    // Banks from the keyboard, wherever the focus is.
    const auto bankKey = [this](QKeySequence seq, int step) {
        auto* a = new QAction(this);
        a->setShortcut(seq);
        connect(a, &QAction::triggered, this, [this, step] {
            // Adding Banks keeps the sum non-negative before the %. From bank 0, a step of -1
            // gives Banks - 1; from Banks - 1, a step of +1 wraps to 0.
            selectBank((currentBank_ + step + limits::Banks) % limits::Banks);
        });
        addAction(a);
    };
    bankKey(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    bankKey(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
}

void MainWindow::buildToolbar() {
    QToolBar* bar = addToolBar(QStringLiteral("Toolbar"));
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // key is the button text and object-name suffix, menu and caption name the command runCommand
    // dispatches, and tip is the tooltip.
    struct Key {
        const char* key;
        const char* menu;
        const char* caption;
        const char* tip;
    };
    // The Up and Down buttons send the bare "Shift Up" and "Shift Down", which no menu item
    // carries. runCommand therefore dispatches its probe action, and editCommand accepts the bare
    // form.
    static const Key keys[] = {
        {"Trunk", "Trunk", "Setup Trunk Settings", "Trunk settings of the current bank"},
        {"Up", "Edit", "Shift Up", "Move the line up (Ctrl+U)"},
        {"Down", "Edit", "Shift Down", "Move the line down (Ctrl+D)"},
        {"Open", "File", "Open", "Open a file (Ctrl+O)"},
        {"Save", "File", "Save", "Save the file (Ctrl+S)"},
        {"Cut", "Edit", "Cut", "Cut (Ctrl+X)"},
        {"Copy", "Edit", "Copy", "Copy (Ctrl+C)"},
        {"Paste", "Edit", "Paste", "Paste (Ctrl+V)"},
        {"Cut Line", "Edit", "Cut Line", "Cut whole lines"},
        {"CopyLine", "Edit", "Copy Line", "Copy whole lines"},
        {"PasteLine", "Edit", "Paste Line", "Paste whole lines"},
        {"Delete", "Edit", "Delete", "Empty the selected cells (Del)"},
        {"Fill", "Options", "Fill Down", "Fill the selection down"},
        {"Read", "Scanner", "Download from Scanner", "Download from the scanner"},
        {"Send", "Scanner", "Upload to Scanner", "Upload to the scanner"},
        {"Check", "Options", "Check Bank/Channels", "Check banks and channels"},
        {"Conv.", "Tools", "DEC HEX Converter", "Decimal / hexadecimal converter"},
        {"RR", "Internet", "RadioReference Import", "RadioReference import"},
    };
    for (const Key& k : keys) {
        QAction* a = bar->addAction(QString::fromLatin1(k.key));
        a->setObjectName(QStringLiteral("tb_") + QString::fromLatin1(k.key));
        a->setToolTip(QString::fromLatin1(k.tip));
        const QString menu = QString::fromLatin1(k.menu);
        const QString caption = QString::fromLatin1(k.caption);
        // Each button copies its menu and caption into QStrings captured by its own lambda, so the
        // table is read only while the buttons are built.
        connect(a, &QAction::triggered, this, [this, menu, caption] { runCommand(menu, caption); });
    }
}

QList<QPair<QString, QAction*>> MainWindow::menuItems() const {
    QList<QPair<QString, QAction*>> out;
    // Walks menus recursively, skipping separators. Actions inside sub-menus are reported under
    // the top-level title, so a nested item such as "Bank 2" counts as a View item.
    std::function<void(const QString&, QMenu*)> walk = [&](const QString& title, QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->isSeparator()) continue;
            if (a->menu())
                walk(title, a->menu());
            else
                out.append({title, a});
        }
    };
    for (const auto& [title, menu] : menus_)
        walk(title, menu);
    return out;
}

QAction* MainWindow::findAction(const QString& menu, const QString& caption) const {
    // A linear scan over the plain titles where the first match wins. For a caption that appears
    // twice under one title, such as Center in Options, this returns the Current Grid entry.
    for (const auto& [title, action] : menuItems())
        if (title == menu && action->text() == caption) return action;
    return nullptr;
}

bool MainWindow::runCommand(const QString& menu, const QString& caption) {
    // A caption that is not (or no longer) on the menu still goes through the
    // menu's handler, which answers it or shows the menu's fallback text.
    QAction probe(caption);
    QAction* item = findAction(menu, caption);
    if (!item) item = &probe;
    // A click on a checkable item flips it before its handler runs.
    if (item->isCheckable()) item->toggle();
    // Returns false only for an unknown menu title. A known title returns true whether or not its
    // handler did anything.
    if (menu == QLatin1String("File"))
        mnu_file_click(item);
    else if (menu == QLatin1String("Edit"))
        mnu_edit_click(item);
    else if (menu == QLatin1String("View"))
        mnu_view_click(item);
    else if (menu == QLatin1String("Browser"))
        mnu_browser_click(item);
    else if (menu == QLatin1String("Options"))
        mnu_options_click(item);
    else if (menu == QLatin1String("Trunk"))
        mnu_trunk_click(item);
    else if (menu == QLatin1String("Setup"))
        mnu_setup_click(item);
    else if (menu == QLatin1String("Internet"))
        mnu_internet_click(item);
    else if (menu == QLatin1String("Scanner"))
        mnu_scanner_click(item);
    else if (menu == QLatin1String("Tools"))
        mnu_tools_click(item);
    else if (menu == QLatin1String("Help"))
        mnu_help_click(item);
    else
        return false;
    return true;
}

// --- one handler per menu ---

void MainWindow::mnu_file_click(QAction* item) {
    const QString caption = item->text();
    // fileCommand is tried first, then the planned list, and only then the fixed fallback text.
    if (fileCommand(caption)) return;
    if (isPlanned(caption)) return notSupported();
    fallback(QStringLiteral("menu item not linked "));
}

void MainWindow::mnu_edit_click(QAction* item) {
    const QString caption = item->text();
    if (editCommand(caption)) return;
    if (isPlanned(caption)) return notSupported();
    // No handler: the item's place in its menu, then "not defined".
    int index = -1;
    // For a menu action, the parent is its QMenu, so index is the item's position there with
    // separators counted. For example, Copy/Move/Swap Channels sits at 16 and gives "16 not
    // defined". The parentless probe yields -1 and the plain "not defined".
    if (auto* menu = qobject_cast<QMenu*>(item->parent())) index = menu->actions().indexOf(item);
    fallback(index < 0 ? QStringLiteral("not defined")
                       : QStringLiteral("%1 not defined").arg(index));
}

void MainWindow::mnu_view_click(QAction* item) {
    const QString caption = item->text();
    if (viewCommand(caption)) return;
    if (isPlanned(caption)) return notSupported();
    fallback(QStringLiteral("no item assigned"));
}

void MainWindow::mnu_browser_click(QAction* item) {
    const QString caption = item->text();
    if (caption == QLatin1String("Browser")) {
        // A checkable item has already been flipped, by Qt or by runCommand, so its check state is
        // the wanted state. Otherwise the pane is shown when hidden and hidden when shown.
        setBrowserShown(item->isCheckable() ? item->isChecked() : splitter_->widget(0)->isHidden());
        return;
    }
    if (caption == QLatin1String("Resize GridWidth")) return resizeGridWidth();
    fallback(QStringLiteral("Menu item not defined"));
}

void MainWindow::mnu_options_click(QAction* item) {
    const QString caption = item->text();
    if (optionsCommand(caption)) return;
    if (isPlanned(caption)) return notSupported();
    fallback(QStringLiteral("Menu item not defined"));
}

void MainWindow::mnu_trunk_click(QAction* item) {
    const QString caption = item->text();
    if (caption == QLatin1String("Setup TalkGroups")) {
        selectView(View::TalkGroups);
        // Focus moves only if a talkgroup view exists for the current bank.
        if (QWidget* v = talkgroupViews_[currentBank_]) v->setFocus();
        return;
    }
    if (caption == QLatin1String("Setup Trunk Settings")) return showTrunkSettings();
    fallback(QStringLiteral("Menu item not defined"));
}

void MainWindow::mnu_setup_click(QAction* item) {
    const QString caption = item->text();
    // Search Range(s) maps straight to the search limits view; every other Setup caption goes
    // through viewCommand, as the View menu's items do.
    if (caption == QLatin1String("Search Range(s)")) return selectView(View::SearchLimits);
    if (viewCommand(caption)) return;
    if (isPlanned(caption)) return notSupported();
    fallback(QStringLiteral("Menu item not defined"));
}

void MainWindow::mnu_internet_click(QAction* item) {
    // Internet and Scanner have no commands of their own: a caption is either planned or gets the
    // fallback text.
    if (isPlanned(item->text())) return notSupported();
    fallback(QStringLiteral("Menu item not defined"));
}

void MainWindow::mnu_scanner_click(QAction* item) {
    if (isPlanned(item->text())) return notSupported();
    fallback(QStringLiteral("Menu item not defined"));
}

void MainWindow::mnu_tools_click(QAction* item) {
    const QString caption = item->text();
    if (caption == QLatin1String("DEC HEX Converter")) return decHexConverter();
    // There is no calculator or notepad program to start on every desktop.
    if (isPlanned(caption)) return notSupported();
    fallback(QStringLiteral("Menu item not defined"));
}

} // namespace uvo
