/*
 * Stores the menu titles and the command rows, keeping rows in a deque so the pointers and
 * references given out stay valid as more rows are appended. Lookups scan rows in the order added,
 * and the first match wins. handle() attaches handlers to rows the layout already declared. The
 * two static texts are what a row without a handler, or a caption without a linked row, answers.
 */
#include "shell/command_table.h"

#include "document/edition.h"

namespace uvo {

void CommandTable::addMenu(const QString& title) {
    menus_ << title;
}

Command& CommandTable::add(Command row) {
    // push_back on a deque never moves existing elements, which the menus' pointer hashes rely on.
    rows_.push_back(std::move(row));
    return rows_.back();
}

Command* CommandTable::find(const QString& menu, const QString& caption) {
    const auto match = [&](const QString* path, const QString& text) -> Command* {
        for (Command& row : rows_)
            if (row.menu == menu && row.answers(text) && (!path || row.path == *path)) return &row;
        return nullptr;
    };
    // "Copy/Move/Swap Banks" is a caption, not a path: a path must name a
    // sub-menu that holds the caption.
    if (const int slash = caption.lastIndexOf(QLatin1Char('/')); slash > 0) {
        const QString path = caption.left(slash);
        if (Command* row = match(&path, caption.mid(slash + 1))) return row;
    }
    return match(nullptr, caption);
}

const Command* CommandTable::find(const QString& menu, const QString& caption) const {
    // Shares the non-const lookup, which only reads rows.
    return const_cast<CommandTable*>(this)->find(menu, caption);
}

Command* CommandTable::findPopup(unsigned popup, const QString& caption) {
    // Pop-up-only rows are searched first, so they win over a menu row with the same caption.
    for (Command& row : rows_)
        if (row.menu.isEmpty() && (row.popups & popup) && row.answers(caption)) return &row;
    for (Command& row : rows_)
        if ((row.popups & popup) && row.answers(caption)) return &row;
    return nullptr;
}

bool CommandTable::handle(const QString& menu, const QString& caption, std::function<void()> run) {
    Command* row = find(menu, caption);
    if (!row) return false;
    // Replaces any handler registered earlier.
    row->run = std::move(run);
    return true;
}

QString CommandTable::notSupportedText() {
    return QStringLiteral("This option is not yet supported in ") + edition::current().programName;
}

// ("Edit", 4) gives "4 not defined" and ("Edit", -1) gives "not defined"; a menu not listed, such
// as "Help", gives "Menu item not defined".
QString CommandTable::fallbackText(const QString& menu, int index) {
    if (menu == QLatin1String("File")) return QStringLiteral("menu item not linked ");
    if (menu == QLatin1String("Edit"))
        return index < 0 ? QStringLiteral("not defined")
                         : QStringLiteral("%1 not defined").arg(index);
    if (menu == QLatin1String("View")) return QStringLiteral("no item assigned");
    if (menu.isEmpty()) return QStringLiteral("not defined");
    return QStringLiteral("Menu item not defined");
}

} // namespace uvo
