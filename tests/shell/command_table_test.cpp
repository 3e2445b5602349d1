// The command table builds every menu, the toolbar and the pop-ups, and every
// caption of the window's command list is in its menu and dispatches once.
#include "document/interaction.h"
#include "editing/document_history.h"
#include "shell/command_table.h"
#include "shell/main_window.h"
#include "shell/menu_layout.h"
#include "widgets/grid_view.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QToolBar>
#include <gtest/gtest.h>

#include "shell_test_support.h"

using namespace uvo;
using uvo::test::quietStart;

namespace {

// One expected command: its top menu and the caption as the command table finds it.
struct Item {
    const char* menu;
    const char* caption; // with its sub-menu path where the menu has one
};

// The window's command list, menu by menu.
const std::vector<Item>& commandList() {
    // Built once, on the first call, and shared by every test after that.
    static const std::vector<Item> items = [] {
        std::vector<Item> v{{"File", "New"},
                            {"File", "Open"},
                            {"File", "Save"},
                            {"File", "Save As "},
                            {"File", "Open Bin File"},
                            {"File", "Save Bin File"},
                            {"File", "Import CSV"},
                            {"File", "Export CSV"},
                            {"File", "Create HTML"},
                            {"File", "Import ICF"},
                            {"File", "AutoLoad Last File"},
                            {"File", "Print"},
                            {"File", "Exit"},
                            {"Edit", "Cut"},
                            {"Edit", "Copy"},
                            {"Edit", "Paste"},
                            {"Edit", "Delete"},
                            {"Edit", "Cut Line"},
                            {"Edit", "Copy Line"},
                            {"Edit", "Paste Line"},
                            {"Edit", "Select All"},
                            {"Edit", "Paste Frequencies"},
                            {"Edit", "Copy/Move/Swap Banks"},
                            {"Edit", "Find"},
                            {"Edit", "Replace"},
                            {"Edit", "Shift Up   CTRL-U"},
                            {"Edit", "Shift Down   CTRL-D"},
                            {"Edit", "Shift Up"},
                            {"Edit", "Shift Down"},
                            {"Edit", "Copy ID/Freq to Alpha Tag"},
                            {"Edit", "Copy Frequency to Alpha Tag"},
                            {"Edit", "Copy Talkgroup to Alpha Tag"},
                            {"Edit", "Clear Current Grid"},
                            {"Edit", "Undo"},
                            {"Edit", "Copy/Move/Swap Channels"},
                            {"Edit", "Custom Fleetmap"},
                            {"Edit", "Reset Grid"},
                            {"View", "Expert"},
                            {"View", "Standard"},
                            {"View", "Custom"},
                            {"View", "Customize View"},
                            {"View", "Reset BrowserPane"},
                            {"View", "AutoResize Colwidths"},
                            {"View", "Lock Special"},
                            {"View", "Frequencies"},
                            {"View", "TalkGroups"},
                            {"View", "Settings"},
                            {"View", "Configuration"},
                            {"View", "Search Limits"},
                            {"Browser", "Browser"},
                            {"Browser", "Resize GridWidth"},
                            {"Options", "Rebanding Calculator"},
                            {"Options", "Clear Selected Line(s)"},
                            {"Options", "Remove Line"},
                            {"Options", "Insert Empty Line"},
                            {"Options", "Remove Empty Line(s)"},
                            {"Options", "Review LockOut Channels"},
                            {"Options", "Unlock All Channels"},
                            {"Options", "Easy Fill Channels"},
                            {"Options", "Easy Fill Trunk"},
                            {"Options", "Fill Down"},
                            {"Options", "Fill Series"},
                            {"Options", "Justify Alpha Tags/Current Grid/Center"},
                            {"Options", "Justify Alpha Tags/Current Grid/Left"},
                            {"Options", "Justify Alpha Tags/All Grids/Center"},
                            {"Options", "Justify Alpha Tags/All Grids/Left"},
                            {"Options", "Justify Alpha Tags/Advanced >"},
                            {"Options", "Alpha Tags/All Lower Case"},
                            {"Options", "Alpha Tags/All Upper Case"},
                            {"Options", "Alpha Tags/Advanced >"},
                            {"Options", "Cleanup Grid"},
                            {"Options", "Check Bank/Channels"},
                            {"Trunk", "Setup TalkGroups"},
                            {"Trunk", "Setup Trunk Settings"},
                            {"Setup", "Frequencies"},
                            {"Setup", "TalkGroups"},
                            {"Setup", "Settings"},
                            {"Setup", "Configuration"},
                            {"Setup", "Bank Names"},
                            {"Setup", "Search Range(s)"},
                            {"Setup", "WX / FIPS"},
                            {"Setup", "Default Data"},
                            {"Setup", "Priority"},
                            {"Setup", "Software Options"},
                            {"Setup", "ScanLists"},
                            {"Internet", "RadioReference Import"},
                            {"Scanner", "Download from Scanner"},
                            {"Scanner", "Upload to Scanner"},
                            {"Scanner", "Upload Backup"},
                            {"Scanner", "Backup/Restore Utility"},
                            {"Scanner", "V-Scanner Editor"},
                            {"Tools", "Open Calculator"},
                            {"Tools", "Open NotePad"},
                            {"Tools", "DEC HEX Converter"},
                            {"Help", "Open Software Manual"},
                            {"Help", "Check for Updates"},
                            {"Help", "AutoCheck for Updates"},
                            {"Help", "Shortcuts Overview"},
                            {"Help", "About"}};
        // The generated captions live in function-level static vectors because Item holds only
        // const char*; the pointers are taken after every string is pushed, and static storage
        // keeps them alive as long as items.
        static const char* const where[] = {"In Current Bank", "In All Banks",
                                            "In Current Bank With Subtone",
                                            "In All Banks With Subtone"};
        static std::vector<std::string> paths;
        // 2 prefixes × 4 places = 8 captions.
        paths.reserve(8);
        for (const char* sub : {"Find Duplicates/", "Remove Duplicates/"})
            for (const char* w : where)
                paths.push_back(std::string(sub) + w);
        for (const std::string& p : paths)
            v.push_back({"Options", p.c_str()});
        static std::vector<std::string> banks;
        // Holds "Banks/Bank 1" through "Banks/Bank 10".
        banks.reserve(10);
        for (int b = 1; b <= 10; ++b)
            banks.push_back("Banks/Bank " + std::to_string(b));
        for (const std::string& b : banks)
            v.push_back({"View", b.c_str()});
        return v;
    }();
    return items;
}

// The rows that stay linked to nothing: their menu's own text answers.
const QStringList Unlinked{"Copy/Move/Swap Channels", "Custom Fleetmap", "Reset Grid"};

// ui records the messages the window would show, so tests read them instead of dialogs.
struct CommandTableTest : ::testing::Test {
    ScriptedInteraction ui;
    MainWindow w{&ui, quietStart()};
};

} // namespace

TEST_F(CommandTableTest, EveryListedCaptionIsInItsMenuAndDispatches) {
    CommandTable& t = w.commands();
    for (const Item& item : commandList()) {
        const QString menu = QString::fromLatin1(item.menu);
        const QString caption = QString::fromUtf8(item.caption);
        // Looks the caption up by menu and caption; the row must exist.
        const Command* row = t.find(menu, caption);
        ASSERT_NE(row, nullptr) << item.menu << " / " << item.caption;
        // The row is on its menu, under the sub-menu the path names.
        QAction* a = w.findAction(menu, caption);
        ASSERT_NE(a, nullptr) << item.menu << " / " << item.caption;
        // The expected sub-menu path is all but the last slash-separated part, but only when the
        // row has a path: "Justify Alpha Tags/Current Grid/Center" gives "Justify Alpha
        // Tags/Current Grid", while "Copy/Move/Swap Banks", whose row has no path, expects an
        // empty one.
        const QString path = caption.contains(QLatin1Char('/')) && !row->path.isEmpty()
                                 ? caption.section(QLatin1Char('/'), 0, -2)
                                 : QString();
        EXPECT_EQ(row->path, path) << item.caption;
        if (!path.isEmpty()) {
            // The action's parent is its sub-menu, whose title is the last part of the path,
            // "Current Grid" in that example.
            auto* sub = qobject_cast<QMenu*>(a->parent());
            ASSERT_NE(sub, nullptr);
            EXPECT_EQ(sub->title(), path.section(QLatin1Char('/'), -1)) << item.caption;
        }
        // Only the three captions in Unlinked may be marked unlinked.
        EXPECT_EQ(row->unlinked, Unlinked.contains(row->caption)) << item.caption;
    }
}

// Keys join menu, path and caption with '|', so the same caption under another menu or sub-menu
// counts as distinct, while aliases share the key space with captions.
TEST_F(CommandTableTest, NoCaptionDispatchesTwice) {
    QSet<QString> seen;
    for (const Command& row : w.commands().rows()) {
        for (const QString& caption : QStringList{row.caption} + row.aliases) {
            const QString key = row.menu + QLatin1Char('|') + row.path + QLatin1Char('|') + caption;
            EXPECT_FALSE(seen.contains(key)) << key.toStdString();
            seen.insert(key);
        }
        // The row's full caption finds the row itself.
        const QString full =
            row.path.isEmpty() ? row.caption : row.path + QLatin1Char('/') + row.caption;
        // Rows with no menu are not looked up by menu.
        if (!row.menu.isEmpty()) {
            // find must return this row's own address, so no earlier row answers to the same full
            // caption.
            EXPECT_EQ(w.commands().find(row.menu, full), &row) << full.toStdString();
        }
    }
}

TEST_F(CommandTableTest, MenusToolbarAndPopUpsAreBuiltFromTheTable) {
    const CommandTable& t = w.commands();
    int menuRows = 0;
    // 18 empty slots; each row with toolbarPlace >= 0 writes its key into its slot, and the
    // toolbar's action texts must equal the list in order, so a slot no row fills must match an
    // action with empty text.
    QStringList toolbarKeys(18);
    for (const Command& row : t.rows()) {
        if (!row.menu.isEmpty()) ++menuRows;
        if (row.toolbarPlace >= 0) toolbarKeys[row.toolbarPlace] = row.toolbarKey;
    }
    // menuItems must hold exactly one entry per row that has a menu.
    EXPECT_EQ(w.menuItems().size(), menuRows);
    auto* bar = w.findChild<QToolBar*>(QStringLiteral("toolbar"));
    ASSERT_NE(bar, nullptr);
    QStringList shown;
    for (QAction* a : bar->actions())
        shown << a->text();
    EXPECT_EQ(shown, toolbarKeys);

    // Every row meant for the grid pop-up is on it, in the pop-up's order.
    auto* view = qobject_cast<GridView*>(w.channelView(0));
    // The pop-up of the channel grid at index 0; unique_ptr deletes the menu at the end of the
    // test.
    std::unique_ptr<QMenu> menu(view->createPopupMenu(nullptr));
    QStringList items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) items << a->text();
    for (const Command& row : t.rows())
        if (row.popups & GridPopup) {
            EXPECT_TRUE(items.contains(row.caption)) << row.caption.toStdString();
        }
    QStringList order = gridPopupOrder();
    order.removeAll(QStringLiteral("-"));
    // Besides holding each GridPopup row, the pop-up must match gridPopupOrder exactly.
    EXPECT_EQ(items, order);
}

TEST_F(CommandTableTest, RowsWithoutAHandlerSayTheyAreNotYetSupported) {
    int unserved = 0;
    for (const Command& row : w.commands().rows()) {
        // Skips rows with a handler, unlinked rows, bank lists and rows with no menu; every other
        // row must answer with the not-supported message.
        if (row.run || row.unlinked || row.bankList || row.menu.isEmpty()) continue;
        ++unserved;
        // Clearing before each run makes lastMessage belong to this row only.
        ui.clear();
        const QString full =
            row.path.isEmpty() ? row.caption : row.path + QLatin1Char('/') + row.caption;
        // runCommand returns true once the row was found and dispatched.
        ASSERT_TRUE(w.runCommand(row.menu, full));
        EXPECT_EQ(ui.lastMessage(), QStringLiteral("This option is not yet supported in UVO96"))
            << full.toStdString();
    }
    // At least one row must have reached the message, so the loop above checked something.
    EXPECT_GT(unserved, 0);
    // A pop-up row without a handler answers the same.
    ui.clear();
    // "Copy To" is a bank-list entry of the pop-up and shows no message at all, while an unknown
    // caption gets "not defined".
    w.runGridCommand(QStringLiteral("Copy To"));
    EXPECT_TRUE(ui.messages.empty()); // the bank lists carry no action
    w.runGridCommand(QStringLiteral("No Such Item"));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("not defined"));
}
