/*
 * Builds the Qt menu bar, toolbar, hidden-key actions and pop-up menus from CommandTable rows. Two
 * hashes (action to row, row to action) let a click, a toolbar key or a caption lookup reach the
 * same row. Every path ends in execute(), which answers an unknown or unlinked row with its menu's
 * fallback text, a row without a handler with the not-supported text, and otherwise calls the
 * row's handler. build() must run before run() or action() can find menu-bar items, since it fills
 * menus_ and the hashes. Rows are held by pointer, relying on the table's deque not moving them.
 */
#include "shell/command_menus.h"

#include "document/interaction.h"
#include "shell/menu_layout.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <map>

namespace uvo {

// Parented to the window, so it is destroyed with it.
CommandMenus::CommandMenus(CommandTable& table, Interaction& ui, QMainWindow* window)
    : QObject(window), table_(table), ui_(ui), window_(window) {}

QAction* CommandMenus::addAction(QMenu* menu, const Command& row) {
    if (row.separatorBefore) menu->addSeparator();
    QAction* a = menu->addAction(row.caption);
    QString name = row.caption;
    // Menu "Edit" with caption "Shift Up" gives "mnu_edit_ShiftUp". `name` is a copy, so remove()
    // leaves row.caption intact.
    a->setObjectName(QStringLiteral("mnu_") + row.menu.toLower() + QLatin1Char('_') +
                     name.remove(QLatin1Char(' ')));
    a->setCheckable(row.checkable);
    // Rows with hiddenKeys get no shortcut on the item; build() gives them a separate window
    // action instead.
    if (!row.hiddenKeys) {
        a->setShortcuts(row.keys);
        // The grid views take these keys themselves while they have the
        // focus; on the menu they are shown only, so that a Delete pressed
        // in a text box or list never empties grid cells.
        if (row.gridKeys) a->setShortcutContext(Qt::WidgetShortcut);
    }
    rowOf_.insert(a, &row);
    actionOf_.insert(&row, a);
    const QString menuName = row.menu;
    connect(a, &QAction::triggered, this,
            [this, a, menuName] { execute(rowOf_.value(a), menuName, a); });
    return a;
}

void CommandMenus::build() {
    std::map<QString, QMenu*> tops;
    for (const QString& title : table_.menuTitles()) {
        QMenu* top = window_->menuBar()->addMenu(title);
        QString plain = title;
        // "&File" gives plain title "File" and object name "mnu_file". Rows and run() use the
        // plain form.
        plain.remove(QLatin1Char('&'));
        top->setObjectName(QStringLiteral("mnu_") + plain.toLower());
        menus_.append({plain, top});
        tops[plain] = top;
    }
    // Sub-menus are made when their first row comes.
    std::map<QString, QMenu*> subs;
    // tops.at needs row.menu to be one of the plain titles. Path "A/B" under "Edit" creates keys
    // "Edit/A" and then "Edit/A/Edit/B", reusing any sub-menu already made for the same key.
    const auto menuFor = [&](const Command& row) {
        QMenu* menu = tops.at(row.menu);
        QString path;
        for (const QString& part : row.path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            path += row.menu + QLatin1Char('/') + part;
            QMenu*& sub = subs[path];
            if (!sub) {
                // Only a row that creates a first-level sub-menu puts its separator before that
                // sub-menu; deeper sub-menus get none.
                if (row.separatorBefore && path.count(QLatin1Char('/')) == 1) menu->addSeparator();
                sub = menu->addMenu(part);
            }
            menu = sub;
            path += QLatin1Char('/');
        }
        return menu;
    };
    for (const Command& row : table_.rows()) {
        // Pop-up-only rows are skipped here; popupMenu and fillGridPopup show them.
        if (row.menu.isEmpty()) continue;
        addAction(menuFor(row), row);
        if (row.hiddenKeys && !row.keys.isEmpty()) {
            // The action is added to the window, so its keys work anywhere without showing on a
            // menu. It passes no item to execute().
            auto* key = new QAction(window_);
            key->setShortcuts(row.keys);
            const QString menuName = row.menu;
            const Command* r = &row;
            connect(key, &QAction::triggered, this,
                    [this, r, menuName] { execute(r, menuName, nullptr); });
            window_->addAction(key);
        }
    }

    QToolBar* bar = window_->addToolBar(QStringLiteral("Toolbar"));
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Ordered by toolbarPlace; if two rows share a place, the later row wins.
    std::map<int, const Command*> keys;
    for (const Command& row : table_.rows())
        if (row.toolbarPlace >= 0) keys[row.toolbarPlace] = &row;
    for (const auto& [place, row] : keys) {
        QAction* a = bar->addAction(row->toolbarKey);
        a->setObjectName(QStringLiteral("tb_") + row->toolbarKey);
        a->setToolTip(row->tip);
        const QString menu = row->menu;
        connect(a, &QAction::triggered, this, [this, row, menu] {
            // The key is the menu item's twin: a checkable item flips as a click would.
            QAction* item = actionOf_.value(row);
            // Flips the twin menu item, so its check state matches what a click on the item would
            // give.
            if (item && item->isCheckable()) item->toggle();
            execute(row, menu, item);
        });
    }
}

void CommandMenus::execute(const Command* row, const QString& menu, QAction* item) {
    // A missing or unlinked row gets the fallback text. The index counts every action in the
    // item's parent menu, separators included, and stays -1 without an item.
    if (!row || row->unlinked) {
        int index = -1;
        if (item)
            if (auto* m = qobject_cast<QMenu*>(item->parent())) index = m->actions().indexOf(item);
        ui_.message(CommandTable::fallbackText(menu, index));
        return;
    }
    // A row whose handler was never registered.
    if (!row->run) {
        ui_.message(CommandTable::notSupportedText());
        return;
    }
    row->run();
}

bool CommandMenus::run(const QString& menu, const QString& caption) {
    bool known = false;
    // Only titles built by build() count, so before build() this always returns false.
    for (const auto& [title, m] : menus_)
        known = known || title == menu;
    if (!known) return false;
    QAction* item = action(menu, caption);
    // The current item text is tried first, so a renamed item is found. Otherwise the table row is
    // used. If neither exists, execute() gets null and shows the fallback text.
    const Command* row = item ? rowOf_.value(item) : table_.find(menu, caption);
    // A click on a checkable item flips it before its handler runs.
    if (item && item->isCheckable()) item->toggle();
    execute(row, menu, item);
    return true;
}

void CommandMenus::runPopup(unsigned popup, const QString& caption) {
    const Command* row = table_.findPopup(popup, caption);
    if (row && row->bankList) return; // the bank lists carry no action
    // An unknown caption gives a null row and an empty menu name, so the answer is "not defined".
    execute(row, row ? row->menu : QString(), nullptr);
}

// Checks the visible text of every item, sub-menus included, first. If none matches, it gives the
// built action of the table's row, or null when there is none.
QAction* CommandMenus::action(const QString& menu, const QString& caption) const {
    const auto items = menuItems();
    for (const auto& [title, a] : items)
        if (title == menu && a->text() == caption) return a;
    return actionOf_.value(table_.find(menu, caption));
}

QList<QPair<QString, QAction*>> CommandMenus::menuItems() const {
    QList<QPair<QString, QAction*>> out;
    // Items of sub-menus are reported under their top-level title; separators are skipped.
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

void CommandMenus::fillGridPopup(QMenu* menu, const QStringList& banks) const {
    for (const QString& caption : gridPopupOrder()) {
        // "-" in the order list stands for a separator; captions with no row are skipped.
        if (caption == QLatin1String("-")) {
            menu->addSeparator();
            continue;
        }
        const Command* row = table_.findPopup(GridPopup, caption);
        if (!row) continue;
        if (row->bankList) {
            QMenu* sub = menu->addMenu(caption);
            // This edition has no bank copy or move from here; the lists only show.
            for (const QString& bank : banks)
                sub->addAction(bank)->setEnabled(false);
            continue;
        }
        // Carries the caption only; no handler is connected here.
        menu->addAction(caption);
    }
}

QMenu* CommandMenus::popupMenu(unsigned popup, QWidget* parent) {
    auto* menu = new QMenu(parent);
    for (const Command& row : table_.rows()) {
        // Only pop-up-only rows flagged for this pop-up are used, unlike findPopup, which also
        // searches menu rows. The caller owns the returned menu through `parent`.
        if (!row.menu.isEmpty() || !(row.popups & popup)) continue;
        QAction* a = menu->addAction(row.caption);
        const Command* r = &row;
        connect(a, &QAction::triggered, this, [this, r] { execute(r, QString(), nullptr); });
    }
    return menu;
}

} // namespace uvo
