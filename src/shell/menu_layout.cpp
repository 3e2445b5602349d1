// The rows of the command table in menu order: captions, sub-menus, keys,
// toolbar keys and pop-ups. Handlers are registered by the parts that serve
// them (see registerCommands in each command file).
#include "shell/menu_layout.h"

#include "document/scanner_document.h"
#include "shell/command_table.h"

namespace uvo {

namespace {

// Adds rows to one menu; `sub` sets the sub-menu path of the rows that follow.
class MenuRows {
  public:
    // The title is added to the table as given, while rows keep it without '&': "&File" becomes
    // "File" and "S&canner" becomes "Scanner".
    MenuRows(CommandTable& table, const QString& title) : table_(table) {
        table.addMenu(title);
        menu_ = title;
        menu_.remove(QLatin1Char('&'));
    }
    Command& item(const QString& caption) {
        // Each row takes the current menu and sub-menu path and any pending separator, which then
        // clears so only this row gets it. The returned reference is used to set further fields.
        Command row;
        row.menu = menu_;
        row.path = path_;
        row.caption = caption;
        row.separatorBefore = separator_;
        separator_ = false;
        return table_.add(std::move(row));
    }
    void items(const QStringList& captions) {
        for (const QString& c : captions)
            item(c);
    }
    // Calling it twice before the next row still gives one separator.
    void separator() { separator_ = true; }
    // The path holds for every following row until set again; an empty path returns to the menu's
    // top level.
    void sub(const QString& path) { path_ = path; }

  private:
    CommandTable& table_;
    QString menu_;
    QString path_;
    bool separator_ = false;
};

// Sets the toolbar key, its place number and its tool tip on a row.
void toolbar(Command& row, const char* key, int place, const char* tip) {
    row.toolbarKey = QString::fromLatin1(key);
    row.toolbarPlace = place;
    row.tip = QString::fromLatin1(tip);
}

void fileMenu(CommandTable& t) {
    MenuRows m(t, QStringLiteral("&File"));
    m.item(QStringLiteral("New")).keys = {QKeySequence::New};
    toolbar(m.item(QStringLiteral("Open")), "Open", 3, "Open a file (Ctrl+O)");
    // rows().back() is used to reach the row just added, to give it its keys.
    t.rows().back().keys = {QKeySequence::Open};
    toolbar(m.item(QStringLiteral("Save")), "Save", 4, "Save the file (Ctrl+S)");
    t.rows().back().keys = {QKeySequence::Save};
    m.item(QStringLiteral("Save As "));
    m.separator();
    m.items({QStringLiteral("Open Bin File"), QStringLiteral("Save Bin File")});
    m.separator();
    m.items({QStringLiteral("Import CSV"), QStringLiteral("Export CSV"),
             QStringLiteral("Create HTML"), QStringLiteral("Import ICF")});
    m.separator();
    m.item(QStringLiteral("AutoLoad Last File")).checkable = true;
    m.separator();
    m.item(QStringLiteral("Print"));
    m.separator();
    m.item(QStringLiteral("Exit")).keys = {QKeySequence::Quit};
}

void editMenu(CommandTable& t) {
    MenuRows m(t, QStringLiteral("&Edit"));
    m.item(QStringLiteral("Undo")).keys = {QKeySequence::Undo};
    m.item(QStringLiteral("Redo")).keys = {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    m.separator();
    // Puts the row on the grid pop-up. Keys are set, and flagged as grid keys, only when one is
    // given: the line commands pass none. The toolbar is set only when a toolbar key is given.
    const auto gridItem = [&](const char* caption, QKeySequence key, const char* tb, int place,
                              const char* tip) -> Command& {
        Command& row = m.item(QString::fromLatin1(caption));
        row.popups = GridPopup;
        if (!key.isEmpty()) {
            row.keys = {key};
            row.gridKeys = true;
        }
        if (tb) toolbar(row, tb, place, tip);
        return row;
    };
    gridItem("Cut", QKeySequence::Cut, "Cut", 5, "Cut (Ctrl+X)");
    gridItem("Copy", QKeySequence::Copy, "Copy", 6, "Copy (Ctrl+C)");
    gridItem("Paste", QKeySequence::Paste, "Paste", 7, "Paste (Ctrl+V)");
    gridItem("Delete", QKeySequence::Delete, "Delete", 11, "Empty the selected cells (Del)");
    m.separator();
    gridItem("Cut Line", {}, "Cut Line", 8, "Cut whole lines");
    gridItem("Copy Line", {}, "CopyLine", 9, "Copy whole lines");
    gridItem("Paste Line", {}, "PasteLine", 10, "Paste whole lines");
    m.separator();
    Command& all = m.item(QStringLiteral("Select All"));
    all.keys = {QKeySequence::SelectAll};
    all.gridKeys = true;
    m.item(QStringLiteral("Paste Frequencies")).popups = GridPopup;
    m.separator();
    m.item(QStringLiteral("Copy/Move/Swap Banks"));
    m.item(QStringLiteral("Copy/Move/Swap Channels")).unlinked = true;
    m.separator();
    m.items({QStringLiteral("Find"), QStringLiteral("Replace")});
    m.separator();
    // The caption carries its key text, and the alias lists the plain caption beside it.
    Command& up = m.item(QStringLiteral("Shift Up   CTRL-U"));
    up.aliases = {QStringLiteral("Shift Up")};
    up.keys = {QKeySequence(Qt::CTRL | Qt::Key_U)};
    up.hiddenKeys = true;
    toolbar(up, "Up", 1, "Move the line up (Ctrl+U)");
    Command& down = m.item(QStringLiteral("Shift Down   CTRL-D"));
    down.aliases = {QStringLiteral("Shift Down")};
    down.keys = {QKeySequence(Qt::CTRL | Qt::Key_D)};
    down.hiddenKeys = true;
    toolbar(down, "Down", 2, "Move the line down (Ctrl+D)");
    m.separator();
    m.item(QStringLiteral("Copy ID/Freq to Alpha Tag")).aliases = {
        QStringLiteral("Copy Frequency to Alpha Tag"),
        QStringLiteral("Copy Talkgroup to Alpha Tag")};
    m.item(QStringLiteral("Custom Fleetmap")).unlinked = true;
    m.item(QStringLiteral("Reset Grid")).unlinked = true;
    m.separator();
    m.item(QStringLiteral("Clear Current Grid"));
}

void viewMenu(CommandTable& t) {
    MenuRows m(t, QStringLiteral("&View"));
    for (const char* set : {"Expert", "Standard", "Custom"})
        m.item(QString::fromLatin1(set)).checkable = true;
    m.item(QStringLiteral("Customize View"));
    m.separator();
    m.items({QStringLiteral("Reset BrowserPane"), QStringLiteral("AutoResize Colwidths"),
             QStringLiteral("Lock Special")});
    m.separator();
    // n runs from 1, so the five views get Ctrl+1 to Ctrl+5; their captions match viewNames, which
    // viewCommand looks up.
    int n = 1;
    for (const char* view :
         {"Frequencies", "TalkGroups", "Settings", "Configuration", "Search Limits"})
        m.item(QString::fromLatin1(view)).keys = {QKeySequence(Qt::CTRL | (Qt::Key_0 + n++))};
    m.separator();
    // "Bank 1" to the last bank go under a Banks sub-menu; the path is not reset because the menu
    // ends here.
    m.sub(QStringLiteral("Banks"));
    for (int b = 1; b <= limits::Banks; ++b)
        m.item(QStringLiteral("Bank %1").arg(b));
}

void browserMenu(CommandTable& t) {
    MenuRows m(t, QStringLiteral("&Browser"));
    Command& browser = m.item(QStringLiteral("Browser"));
    browser.checkable = true;
    browser.keys = {QKeySequence(Qt::CTRL | Qt::Key_B)};
    m.item(QStringLiteral("Resize GridWidth"));
}

void optionsMenu(CommandTable& t) {
    MenuRows m(t, QStringLiteral("&Options"));
    m.item(QStringLiteral("Rebanding Calculator"));
    m.separator();
    m.items({QStringLiteral("Clear Selected Line(s)"), QStringLiteral("Remove Line"),
             QStringLiteral("Insert Empty Line"), QStringLiteral("Remove Empty Line(s)")});
    m.separator();
    const QStringList where{"In Current Bank", "In All Banks", "In Current Bank With Subtone",
                            "In All Banks With Subtone"};
    // The same four captions go under both sub-menus, told apart only by their path.
    for (const char* sub : {"Find Duplicates", "Remove Duplicates"}) {
        m.sub(QString::fromLatin1(sub));
        m.items(where);
    }
    // Later rows return to the menu's top level.
    m.sub({});
    m.separator();
    m.items({QStringLiteral("Review LockOut Channels"), QStringLiteral("Unlock All Channels")});
    m.separator();
    m.items({QStringLiteral("Easy Fill Channels"), QStringLiteral("Easy Fill Trunk")});
    Command& fill = m.item(QStringLiteral("Fill Down"));
    fill.popups = GridPopup;
    toolbar(fill, "Fill", 12, "Fill the selection down");
    m.item(QStringLiteral("Fill Series")).popups = GridPopup;
    m.separator();
    for (const char* grids : {"Current Grid", "All Grids"}) {
        // Paths nest with '/': Center and Left under "Justify Alpha Tags/Current Grid" and "/All
        // Grids", then "Advanced >" directly under "Justify Alpha Tags".
        m.sub(QStringLiteral("Justify Alpha Tags/") + QString::fromLatin1(grids));
        m.items({QStringLiteral("Center"), QStringLiteral("Left")});
    }
    m.sub(QStringLiteral("Justify Alpha Tags"));
    m.item(QStringLiteral("Advanced >"));
    m.sub(QStringLiteral("Alpha Tags"));
    m.items({QStringLiteral("All Lower Case"), QStringLiteral("All Upper Case"),
             QStringLiteral("Advanced >")});
    m.sub({});
    m.separator();
    m.item(QStringLiteral("Cleanup Grid"));
    toolbar(m.item(QStringLiteral("Check Bank/Channels")), "Check", 15, "Check banks and channels");
}

void otherMenus(CommandTable& t) {
    {
        // Each block adds one menu, and its MenuRows lives only while that menu's rows are added.
        MenuRows m(t, QStringLiteral("&Trunk"));
        m.item(QStringLiteral("Setup TalkGroups"));
        toolbar(m.item(QStringLiteral("Setup Trunk Settings")), "Trunk", 0,
                "Trunk settings of the current bank");
        // The band plan of the current system in the "Editor:" window.
        m.item(QStringLiteral("Edit Band Plan"));
    }
    {
        MenuRows m(t, QStringLiteral("&Setup"));
        // The Setup menu repeats the view captions that the View menu also lists.
        m.items({QStringLiteral("Frequencies"), QStringLiteral("TalkGroups"),
                 QStringLiteral("Settings"), QStringLiteral("Configuration")});
        m.separator();
        m.items({QStringLiteral("Bank Names"), QStringLiteral("Search Range(s)"),
                 QStringLiteral("WX / FIPS"), QStringLiteral("Default Data"),
                 QStringLiteral("Priority"), QStringLiteral("Software Options"),
                 QStringLiteral("ScanLists")});
    }
    {
        MenuRows m(t, QStringLiteral("&Internet"));
        toolbar(m.item(QStringLiteral("RadioReference Import")), "RR", 17, "RadioReference import");
    }
    {
        MenuRows m(t, QStringLiteral("S&canner"));
        toolbar(m.item(QStringLiteral("Download from Scanner")), "Read", 13,
                "Download from the scanner");
        toolbar(m.item(QStringLiteral("Upload to Scanner")), "Send", 14, "Upload to the scanner");
        m.separator();
        m.items({QStringLiteral("Upload Backup"), QStringLiteral("Backup/Restore Utility"),
                 QStringLiteral("V-Scanner Editor")});
    }
    {
        MenuRows m(t, QStringLiteral("T&ools"));
        m.items({QStringLiteral("Open Calculator"), QStringLiteral("Open NotePad")});
        toolbar(m.item(QStringLiteral("DEC HEX Converter")), "Conv.", 16,
                "Decimal / hexadecimal converter");
    }
    {
        MenuRows m(t, QStringLiteral("&Help"));
        m.item(QStringLiteral("Open Software Manual"));
        m.separator();
        m.item(QStringLiteral("Check for Updates"));
        m.item(QStringLiteral("AutoCheck for Updates")).checkable = true;
        m.separator();
        m.item(QStringLiteral("Shortcuts Overview")).keys = {QKeySequence::HelpContents};
        m.item(QStringLiteral("About"));
    }
}

// Rows of the pop-ups only (menu ""), in the grid pop-up's order; the menus'
// rows flagged for a pop-up are placed among them by popupOrder().
void popupRows(CommandTable& t) {
    // These rows have no menu or path, only a caption and a bitmask of the pop-ups that show them.
    const auto popup = [&t](const QString& caption, unsigned where) -> Command& {
        Command row;
        row.caption = caption;
        row.popups = where;
        return t.add(std::move(row));
    };
    popup(QStringLiteral("Edit  (F2)"), GridPopup);
    popup(QStringLiteral("Insert Line"), GridPopup);
    for (const char* c :
         {"Lower Case", "Upper Case", "Special Case (Sample Text)", "Remove Double Space(s)"})
        popup(QString::fromLatin1(c), GridPopup);
    popup(QStringLiteral("Convert Decimal"), GridPopup);
    popup(QStringLiteral("Convert AFS"), GridPopup);
    popup(QStringLiteral("Split Comments"), GridPopup);
    // Copy To and Move To are flagged to carry a list of banks.
    popup(QStringLiteral("Copy To"), GridPopup).bankList = true;
    popup(QStringLiteral("Move To"), GridPopup).bankList = true;
    popup(QStringLiteral("Edit Banknames"), BankTabPopup);
    for (const char* c : {"Select All", "Copy Selected To Clipboard", "Delete Selected"})
        popup(QString::fromLatin1(c), MessageListPopup);
}

} // namespace

void buildMenuLayout(CommandTable& table) {
    // The call order sets both the menu order and the order of rows in the table; the pop-up-only
    // rows come last.
    fileMenu(table);
    editMenu(table);
    viewMenu(table);
    browserMenu(table);
    optionsMenu(table);
    otherMenus(table);
    popupRows(table);
}

const QStringList& gridPopupOrder() {
    // Groups are separated by "-".
    static const QStringList order{"Edit  (F2)",
                                   "-",
                                   "Insert Line",
                                   "-",
                                   "Cut",
                                   "Copy",
                                   "Paste",
                                   "Delete",
                                   "-",
                                   "Cut Line",
                                   "Copy Line",
                                   "Paste Line",
                                   "-",
                                   "Lower Case",
                                   "Upper Case",
                                   "Special Case (Sample Text)",
                                   "Remove Double Space(s)",
                                   "-",
                                   "Fill Down",
                                   "Fill Series",
                                   "-",
                                   "Paste Frequencies",
                                   "-",
                                   "Convert Decimal",
                                   "Convert AFS",
                                   "-",
                                   "Split Comments",
                                   "-",
                                   "Copy To",
                                   "Move To"};
    return order;
}

} // namespace uvo
