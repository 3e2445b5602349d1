#pragma once
// Turns the command table into the window's menu bar, toolbar, keys and
// pop-up menus, and dispatches a click (or a caption) to its row.

#include "shell/command_table.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace uvo {

class Interaction;

class CommandMenus : public QObject {
    Q_OBJECT
  public:
    CommandMenus(CommandTable& table, Interaction& ui, QMainWindow* window);

    // Menu bar, toolbar and the keys that are not on a menu.
    void build();

    // Runs the command of a menu item as a click on it would (menu = the
    // title without "&"). False when there is no such menu.
    bool run(const QString& menu, const QString& caption);
    // A pop-up item by caption; unknown captions answer "not defined".
    void runPopup(unsigned popup, const QString& caption);

    // The menu bar's item showing `caption` now (e.g. "Undo Paste"), else
    // the item of the row that answers `caption`.
    [[nodiscard]] QAction* action(const QString& menu, const QString& caption) const;
    // Every item of the menu bar: (menu title, action).
    [[nodiscard]] QList<QPair<QString, QAction*>> menuItems() const;

    // The grid pop-up, the "Copy To"/"Move To" sub-menus listing `banks`.
    // Items carry their captions; the grid view connects them.
    void fillGridPopup(QMenu* menu, const QStringList& banks) const;
    // The bank-tab or message-list pop-up, items running their rows.
    [[nodiscard]] QMenu* popupMenu(unsigned popup, QWidget* parent);

  private:
    void execute(const Command* row, const QString& menu, QAction* item);
    QAction* addAction(QMenu* menu, const Command& row);

    CommandTable& table_;
    Interaction& ui_;
    QMainWindow* window_;
    QList<QPair<QString, QMenu*>> menus_;
    QHash<QAction*, const Command*> rowOf_;
    QHash<const Command*, QAction*> actionOf_;
};

} // namespace uvo
