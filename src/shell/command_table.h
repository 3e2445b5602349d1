#pragma once
// One table of every command of the window: the menu bar, the toolbar, the
// grid, bank-tab and message-list pop-ups and dispatch by caption are all
// built from it. The captions are the dispatch keys, exactly as the menus
// show them. The layout (menu_layout.cpp) declares the rows; each part of the
// program registers the handlers of the rows it serves. A row without a
// handler answers "This option is not yet supported in UVO96", so the list of
// what is not served yet follows from the table.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

namespace uvo {

class Interaction;

// Pop-up menus a row appears in, besides its menu.
enum PopupFlag : unsigned {
    NoPopup = 0,
    GridPopup = 1,
    BankTabPopup = 2,
    MessageListPopup = 4,
};

struct Command {
    // Menu bar title without "&" ("File"); empty for pop-up-only rows.
    QString menu;
    // Sub-menus inside the menu, outermost first ("Justify Alpha Tags/Current Grid").
    QString path;
    // The dispatch key and the item's text.
    QString caption;
    // Other captions that dispatch here ("Shift Up" for "Shift Up   CTRL-U").
    QStringList aliases;
    // Key on the toolbar ("Read") and its place there (-1 = not on it).
    QString toolbarKey;
    int toolbarPlace = -1;
    QString tip;
    unsigned popups = NoPopup;
    // Shortcuts; `gridKeys` ones work only while the item's own widget has
    // the focus, since the grids take these keys themselves; `hiddenKeys`
    // work anywhere but are not shown (the caption already names them).
    QList<QKeySequence> keys;
    bool gridKeys = false;
    bool hiddenKeys = false;
    bool checkable = false;
    bool separatorBefore = false;
    // The item is on the menu but linked to nothing: the menu's own fallback
    // text answers it.
    bool unlinked = false;
    // A sub-menu listing the banks, whose items carry no action.
    bool bankList = false;
    std::function<void()> run;

    [[nodiscard]] bool answers(const QString& text) const {
        return caption == text || aliases.contains(text);
    }
};

class CommandTable {
  public:
    // The menus of the menu bar in order, with "&" marks.
    void addMenu(const QString& title);
    [[nodiscard]] const QStringList& menuTitles() const { return menus_; }
    // Appends a row; returns it for further settings (rows never move).
    Command& add(Command row);

    // The row of `caption` (or an alias) in `menu`; "" = the pop-up-only
    // rows. `caption` may carry its sub-menu path ("Find Duplicates/In All
    // Banks"); without one the first row of that caption answers.
    [[nodiscard]] Command* find(const QString& menu, const QString& caption);
    [[nodiscard]] const Command* find(const QString& menu, const QString& caption) const;
    // A row of the grid pop-up: its own rows first, then the menus' rows
    // that appear there.
    [[nodiscard]] Command* findPopup(unsigned popup, const QString& caption);

    // Registers the handler of an existing row; a missing row is a
    // programming error the layout test catches (returns false).
    bool handle(const QString& menu, const QString& caption, std::function<void()> run);

    [[nodiscard]] std::deque<Command>& rows() { return rows_; }
    [[nodiscard]] const std::deque<Command>& rows() const { return rows_; }

    // The text of a row that has no handler.
    [[nodiscard]] static QString notSupportedText();
    // What a menu answers for a caption it does not know (`index` = the
    // item's place in its menu, -1 when it is not on the menu).
    [[nodiscard]] static QString fallbackText(const QString& menu, int index);

  private:
    QStringList menus_;
    std::deque<Command> rows_;
};

} // namespace uvo
