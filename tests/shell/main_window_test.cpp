// The main window driven as a user would: menus by caption, panels, views.
#include "document/interaction.h"
#include "editing/document_history.h"
#include "shell/main_window.h"
#include "shell/settings_panel.h"
#include "shell/trunk_panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QFile>
#include <QDir>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "shell_test_support.h"

using namespace uvo;
using uvo::test::quietStart;

namespace {

// Closes whatever modal dialog a command opens, so the walk never blocks.
void closeDialogsSoon() {
    // A zero-delay timer fires as soon as an event loop runs. That is either the modal dialog's
    // own loop or the processEvents after the command, and it closes whatever modal widget is
    // active. If no dialog opened, it does nothing.
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
}

// These are the texts each menu shows for a caption it does not know, as listed in
// UnknownCaptionsShowTheirMenusFallbackText. The endsWith case catches the Edit menu's "<index>
// not defined".
bool isFallback(const QString& text) {
    return text == QLatin1String("menu item not linked ") || text == QLatin1String("not defined") ||
           text == QLatin1String("no item assigned") ||
           text == QLatin1String("Menu item not defined") ||
           text.endsWith(QLatin1String(" not defined"));
}

// Each test gets a fresh window over a ScriptedInteraction. It records messages, questions,
// statuses, diagnostics, clipboard text and beeps, and it answers questions from a queue in order.
class MainWindowTest : public ::testing::Test {
  protected:
    ScriptedInteraction ui;
    MainWindow w{&ui, quietStart()};
    // A reference into the window's document. It is declared after w, so it is initialised after
    // the window exists and lives as long as it.
    ScannerDocument& doc = w.document();

    // Row i+1 gets the frequency in column 1 and "Tag i+1" in column 2, the alpha tag column. Rows
    // count from 1.
    void fillChannels(int bank, const QStringList& freqs) {
        Grid* g = doc.convgrid(bank);
        for (int i = 0; i < freqs.size(); ++i) {
            g->setText(i + 1, 1, freqs[i]);
            g->setText(i + 1, 2, QStringLiteral("Tag %1").arg(i + 1));
        }
    }
    // Texts of rows 1 to rows in one column, for comparing whole columns at once.
    QStringList column(Grid* g, int col, int rows) {
        QStringList out;
        for (int r = 1; r <= rows; ++r)
            out << g->text(r, col);
        return out;
    }
};

} // namespace

TEST_F(MainWindowTest, StartsUnmodifiedOnTheFirstBankWithBandedGrids) {
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(w.currentView(), View::Frequencies);
    EXPECT_EQ(w.currentBank(), 0);
    EXPECT_EQ(w.history().count(), 0);
    Grid* g = doc.convgrid(0);
    // Neighbouring rows have different backgrounds, which is the banding.
    EXPECT_NE(g->cellBackground(1, 1), g->cellBackground(2, 1));
    EXPECT_EQ(w.windowTitle(), "UVO96");
    // With an empty history, Undo starts disabled.
    EXPECT_FALSE(w.findAction("Edit", "Undo")->isEnabled());
}

TEST_F(MainWindowTest, EveryMenuItemDispatchesOnItsCaption) {
    // Items without a handler in this edition answer as their menu does.
    const QStringList noHandler{"Copy/Move/Swap Channels", "Custom Fleetmap", "Reset Grid"};
    const auto items = w.menuItems();
    // More than 90 items, so the walk cannot pass on an empty or truncated list.
    ASSERT_GT(items.size(), 90);
    for (const auto& [menu, action] : items) {
        const QString caption = action->text();
        // Exit is skipped because it would close the window under the test.
        if (caption == QLatin1String("Exit")) continue;
        ui.clear();
        closeDialogsSoon();
        // runCommand returns true whenever the menu exists, even for an unknown caption. It
        // returns false only for an unknown menu.
        ASSERT_TRUE(w.runCommand(menu, caption));
        QApplication::processEvents();
        // Only the messages shown are checked, so a command that shows none passes.
        for (const Message& m : ui.messages) {
            if (noHandler.contains(caption))
                EXPECT_TRUE(m.text.endsWith(QLatin1String(" not defined"))) << qPrintable(caption);
            else
                EXPECT_FALSE(isFallback(m.text))
                    << qPrintable(menu + " / " + caption + " -> " + m.text);
        }
    }
}

TEST_F(MainWindowTest, UnknownCaptionsShowTheirMenusFallbackText) {
    const struct {
        const char* menu;
        const char* text;
    } cases[] = {{"File", "menu item not linked "}, {"Edit", "not defined"},
                 {"View", "no item assigned"},      {"Options", "Menu item not defined"},
                 {"Help", "Menu item not defined"}, {"Scanner", "Menu item not defined"}};
    for (const auto& c : cases) {
        ui.clear();
        ASSERT_TRUE(w.runCommand(QString::fromLatin1(c.menu), QStringLiteral("No Such Item")));
        EXPECT_EQ(ui.lastMessage(), QString::fromLatin1(c.text)) << c.menu;
    }
    // A caption differing only by its trailing blank is another caption.
    ui.clear();
    w.runCommand(QStringLiteral("File"), QStringLiteral("Save As"));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("menu item not linked "));
    EXPECT_FALSE(w.runCommand(QStringLiteral("Nope"), QStringLiteral("New")));
}

TEST_F(MainWindowTest, EditItemsWithoutHandlerShowTheirMenuIndex) {
    QAction* a = w.findAction(QStringLiteral("Edit"), QStringLiteral("Reset Grid"));
    ASSERT_NE(a, nullptr);
    // The index is the action's position among all of the Edit menu's actions, separators
    // included. That position is the number the fallback message shows.
    const int index = qobject_cast<QMenu*>(a->parent())->actions().indexOf(a);
    w.runCommand(QStringLiteral("Edit"), QStringLiteral("Reset Grid"));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("%1 not defined").arg(index));
}

TEST_F(MainWindowTest, ItemsWithoutDataInThisEditionSayTheyAreNotYetSupported) {
    // These Setup items exist but only report that the option is unsupported.
    for (const char* c : {"WX / FIPS", "Default Data", "Priority", "ScanLists"}) {
        ui.clear();
        w.runCommand(QStringLiteral("Setup"), QString::fromLatin1(c));
        EXPECT_EQ(ui.lastMessage(), QStringLiteral("This option is not yet supported in UVO96"))
            << c;
    }
}

// Captions are matched exactly, including trailing blanks and the shortcut text padded with three
// spaces. A change to a caption breaks dispatch by that caption.
TEST_F(MainWindowTest, MenusCarryTheExactCaptions) {
    for (const auto& [menu, caption] : std::initializer_list<std::pair<const char*, const char*>>{
             {"File", "Save As "},
             {"File", "AutoLoad Last File"},
             {"Edit", "Shift Up   CTRL-U"},
             {"Edit", "Shift Down   CTRL-D"},
             {"Edit", "Copy ID/Freq to Alpha Tag"},
             {"Edit", "Clear Current Grid"},
             {"View", "AutoResize Colwidths"},
             {"View", "Reset BrowserPane"},
             {"View", "Bank 10"},
             {"Options", "Remove Empty Line(s)"},
             {"Setup", "Search Range(s)"},
             {"Help", "Shortcuts Overview"}})
        EXPECT_NE(w.findAction(QString::fromLatin1(menu), QString::fromLatin1(caption)), nullptr)
            << menu << " / " << caption;
}

TEST_F(MainWindowTest, ToolbarKeysCallTheMenuCommands) {
    auto* bar = w.findChild<QToolBar*>(QStringLiteral("toolbar"));
    ASSERT_NE(bar, nullptr);
    QStringList keys;
    for (QAction* a : bar->actions())
        keys << a->text();
    // The order and texts of the toolbar keys are checked as a whole.
    EXPECT_EQ(keys, (QStringList{"Trunk", "Up", "Down", "Open", "Save", "Cut", "Copy", "Paste",
                                 "Cut Line", "CopyLine", "PasteLine", "Delete", "Fill", "Read",
                                 "Send", "Check", "Conv.", "RR"}));
    fillChannels(0, {"154.4450", "155.1000"});
    Grid* g = doc.convgrid(0);
    // Toolbar grid commands act on the current grid, so it is set first.
    w.setCurrentGrid(g);
    // The cursor is on row 2. "Up" swaps rows 2 and 1, and the cursor moves with the line to row
    // 1. "CopyLine" then copies row 1, whose tab-joined text starts "155.1000\tTag 2".
    g->setCursor(2, 2);
    const auto press = [&](const char* key) {
        for (QAction* a : bar->actions())
            if (a->text() == QLatin1String(key)) a->trigger();
    };
    press("Up");
    EXPECT_EQ(g->text(1, 1), "155.1000");
    press("CopyLine");
    EXPECT_TRUE(ui.clipboard.startsWith("155.1000\tTag 2"));
    ui.clear();
    // "RR" opens the import browser (modal); close it as soon as it shows.
    QString opened;
    // The timer is armed before the press, because the import browser's modal loop blocks
    // trigger() until it closes. The object name identifies which dialog opened.
    QTimer::singleShot(50, [&opened] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            opened = m->objectName();
            m->close();
        }
    });
    press("RR");
    EXPECT_EQ(opened, QStringLiteral("frm_import"));
    // "Trunk" switches the window to the talkgroups view.
    press("Trunk");
    EXPECT_EQ(w.currentView(), View::TalkGroups);
}

TEST_F(MainWindowTest, GridCommandsNeedACurrentGrid) {
    // With no current grid set, every grid command refuses with the same message and leaves the
    // document unmodified.
    for (const char* c : {"Cut", "Copy", "Paste", "Delete", "Cut Line", "Select All",
                          "Shift Up   CTRL-U", "Clear Current Grid"}) {
        ui.clear();
        w.runCommand(QStringLiteral("Edit"), QString::fromLatin1(c));
        EXPECT_EQ(ui.lastMessage(), QStringLiteral("Please click on a grid first.")) << c;
    }
    EXPECT_FALSE(doc.modified());
}

TEST_F(MainWindowTest, CutAndPasteLinesAreUndoneAndRedoneOneCommandAtATime) {
    fillChannels(0, {"154.4450", "155.1000", "156.8000"});
    // The filled state becomes the saved point, so undoing back to it clears modified.
    w.history().markSaved();
    Grid* g = doc.convgrid(0);
    w.setCurrentGrid(g);
    // Cut Line widens the two-row, one-column selection to whole lines. Rows 1 and 2 lose both
    // frequency and tag, while row 3 stays in place, so the rows are cleared rather than removed.
    // The cut lines go to the clipboard and one diagnostic line is written.
    g->select(1, 2, 2, 2); // two rows, one column: widened to whole lines
    w.runCommand(QStringLiteral("Edit"), QStringLiteral("Cut Line"));
    EXPECT_EQ(column(g, 1, 3), (QStringList{"", "", "156.8000"}));
    EXPECT_EQ(g->text(1, 2), "");
    EXPECT_TRUE(ui.clipboard.startsWith(QStringLiteral("154.4450\tTag 1")));
    EXPECT_EQ(ui.diagnostics.size(), 1);

    // Paste Line at row 5 writes the two cut lines into rows 5 and 6.
    g->select(5, 1, 5, 1);
    w.runCommand(QStringLiteral("Edit"), QStringLiteral("Paste Line"));
    EXPECT_EQ(column(g, 1, 6), (QStringList{"", "", "156.8000", "", "154.4450", "155.1000"}));
    EXPECT_EQ(g->text(6, 2), "Tag 2");

    // The Undo action's caption names the last step, so it is found as "Undo Paste Line".
    QAction* undo = w.findAction(QStringLiteral("Edit"), QStringLiteral("Undo Paste Line"));
    ASSERT_NE(undo, nullptr);
    undo->trigger();
    EXPECT_EQ(column(g, 1, 6), (QStringList{"", "", "156.8000", "", "", ""}));
    // runCommand also finds the renamed caption "Undo Cut Line".
    w.runCommand(QStringLiteral("Edit"), QStringLiteral("Undo Cut Line"));
    EXPECT_EQ(column(g, 1, 3), (QStringList{"154.4450", "155.1000", "156.8000"}));
    EXPECT_FALSE(doc.modified());
    // Redo reapplies only the cut. The paste stays redoable, as the "Redo Paste Line" caption
    // shows.
    w.runCommand(QStringLiteral("Edit"), QStringLiteral("Redo"));
    EXPECT_EQ(column(g, 1, 3), (QStringList{"", "", "156.8000"}));
    EXPECT_TRUE(doc.modified());
    EXPECT_NE(w.findAction(QStringLiteral("Edit"), QStringLiteral("Redo Paste Line")), nullptr);
}

// Shift swaps the cursor's line with its neighbour and the cursor follows the line. At row 1,
// Shift Up cannot move and beeps instead. The captions without the shortcut suffix run the same
// commands.
TEST_F(MainWindowTest, ShiftMovesTheLineAndBeepsAtTheEdge) {
    fillChannels(0, {"154.4450", "155.1000"});
    Grid* g = doc.convgrid(0);
    w.setCurrentGrid(g);
    g->setCursor(2, 1);
    w.runCommand(QStringLiteral("Edit"), QStringLiteral("Shift Up   CTRL-U"));
    EXPECT_EQ(column(g, 1, 2), (QStringList{"155.1000", "154.4450"}));
    EXPECT_EQ(g->row(), 1);
    w.runCommand(QStringLiteral("Edit"), QStringLiteral("Shift Up"));
    EXPECT_EQ(ui.beeps, 1);
    w.runCommand(QStringLiteral("Edit"), QStringLiteral("Shift Down"));
    EXPECT_EQ(column(g, 1, 2), (QStringList{"154.4450", "155.1000"}));
}

TEST_F(MainWindowTest, ClearCurrentGridAsksFirst) {
    fillChannels(0, {"154.4450"});
    Grid* g = doc.convgrid(0);
    w.setCurrentGrid(g);
    // Answers are taken in order: No to the first question leaves the grid, Yes to the second
    // clears it.
    ui.answers = {Answer::No, Answer::Yes};
    w.runCommand(QStringLiteral("Edit"), QStringLiteral("Clear Current Grid"));
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].text,
              QStringLiteral("All data in current grid will be lost, Continue?"));
    EXPECT_EQ(ui.questions[0].title, QStringLiteral("Data Loss Warning"));
    EXPECT_EQ(ui.questions[0].icon, Icon::Critical);
    EXPECT_EQ(g->text(1, 1), "154.4450");
    w.runCommand(QStringLiteral("Edit"), QStringLiteral("Clear Current Grid"));
    EXPECT_TRUE(g->isEmpty());
    // The clear is an undoable step with its own name.
    EXPECT_EQ(w.history().undoName(), QStringLiteral("Undo Clear Current Grid"));
}

TEST_F(MainWindowTest, FillSeriesWorksInTheAlphaTagColumnOnly) {
    Grid* g = doc.convgrid(0);
    w.setCurrentGrid(g);
    // A selection in column 1, the frequency column, is refused. In column 2, "CH09" continues as
    // "CH10" and "CH11".
    g->select(1, 1, 3, 1);
    w.runCommand(QStringLiteral("Options"), QStringLiteral("Fill Series"));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Fill series only works in Alpha Tag Columns"));
    g->setText(1, 2, QStringLiteral("CH09"));
    g->select(1, 2, 3, 2);
    w.runCommand(QStringLiteral("Options"), QStringLiteral("Fill Series"));
    EXPECT_EQ(column(g, 2, 3), (QStringList{"CH09", "CH10", "CH11"}));
}

// runGridCommand runs the grid pop-up menu's captions on the current grid.
TEST_F(MainWindowTest, GridPopUpCommandsRunOnTheCurrentGrid) {
    Grid* g = doc.convgrid(0);
    w.setCurrentGrid(g);
    g->setText(1, 2, QStringLiteral("fire dept"));
    // Split Comments leaves only the text before the comma in column 8.
    g->setText(1, 8, QStringLiteral("first, second"));
    w.runGridCommand(QStringLiteral("Upper Case"));
    EXPECT_EQ(g->text(1, 2), "FIRE DEPT");
    w.runGridCommand(QStringLiteral("Split Comments"));
    EXPECT_EQ(g->text(1, 8), "first");
    g->setText(3, 1, QStringLiteral("155.1000"));
    g->setCursor(3, 1);
    // Insert Line at row 3 pushes the row's content down to row 4, as one undo step.
    w.runGridCommand(QStringLiteral("Insert Line"));
    EXPECT_EQ(g->text(4, 1), "155.1000");
    EXPECT_EQ(w.history().undoName(), QStringLiteral("Undo Insert Line"));
    ui.clear();
    // The result of "Copy To" is not checked. An unknown pop-up caption then answers "not
    // defined".
    w.runGridCommand(QStringLiteral("Copy To"));
    w.runGridCommand(QStringLiteral("Whatever"));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("not defined"));
}

TEST_F(MainWindowTest, PasteFrequenciesFillsTheBankOnScreenFromItsCursor) {
    // Paste Frequencies works on the bank selected on screen, here bank 2, starting at its cursor
    // row 49. "118.300" and "121.9" land in rows 49 and 50, written with four decimals. Only those
    // two rows are checked.
    w.selectBank(2);
    Grid* g = doc.convgrid(2);
    g->setCursor(49, 1);
    ui.clipboard = QStringLiteral("Tower 118.300 AM, ground 121.9, junk 5.5 and 154.445");
    w.runCommand(QStringLiteral("Edit"), QStringLiteral("Paste Frequencies"));
    EXPECT_EQ(g->text(49, 1), "118.3000");
    EXPECT_EQ(g->text(50, 1), "121.9000");
    EXPECT_TRUE(doc.modified());
}

TEST_F(MainWindowTest, ConvertAfsNeedsAnEdacsSystemAndSwitchesTheDisplay) {
    // The first system starts with a type other than 2, so Convert AFS leaves the ID unchanged.
    Grid* tg = doc.trunkgrid(0);
    tg->setText(1, 1, QStringLiteral("2047"));
    w.runGridCommand(QStringLiteral("Convert AFS"));
    EXPECT_EQ(tg->text(1, 1), "2047");
    // Type 2 is the EDACS case this test needs. With it, "129" is rewritten as "01-001".
    doc.system(0).cmb_type = 2;
    tg->setText(1, 1, QStringLiteral("129"));
    w.runGridCommand(QStringLiteral("Convert AFS"));
    EXPECT_EQ(tg->text(1, 1), "01-001");
    // The conversion also sets the system's AFS display to 1 and the panel's combo follows. Undo
    // restores the text and the combo together.
    EXPECT_EQ(doc.system(0).cm_afs, 1);
    EXPECT_EQ(w.trunkPanel()->cm_afs->currentIndex(), 1);
    w.runCommand(QStringLiteral("Edit"), QStringLiteral("Undo"));
    EXPECT_EQ(tg->text(1, 1), "129");
    EXPECT_EQ(w.trunkPanel()->cm_afs->currentIndex(), 0);
}

TEST_F(MainWindowTest, TrunkPanelEditsTheSystemOfTheCurrentBank) {
    // Panel edits go to the system of the selected bank, bank 3 here. Bank 0's system keeps type
    // 0.
    w.selectBank(3);
    TrunkPanel* p = w.trunkPanel();
    p->cmb_type->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for user picks, so the test
    // emits it to act as the user.
    Q_EMIT p->cmb_type->activated(1);
    EXPECT_EQ(doc.system(3).cmb_type, 1);
    EXPECT_TRUE(doc.modified());
    p->txt_idd->setText(QStringLiteral("4660"));
    // setText does not emit editingFinished, so it is emitted by hand.
    Q_EMIT p->txt_idd->editingFinished();
    EXPECT_EQ(doc.system(3).txt_idd, "4660");
    const bool option = doc.system(3).chk_sb[2];
    EXPECT_EQ(p->chk_sb[2]->isChecked(), option);
    p->chk_sb[2]->click();
    EXPECT_EQ(doc.system(3).chk_sb[2], !option);
    // The opt_3600 buttons act as one exclusive choice. Clicking index 2 after index 1 leaves only
    // index 2 set, in the document and on screen.
    p->opt_3600[1]->click();
    p->opt_3600[2]->click();
    EXPECT_EQ(doc.system(3).opt_3600, (std::array<bool, 3>{false, false, true}));
    EXPECT_TRUE(p->opt_3600[2]->isChecked());
    EXPECT_FALSE(p->opt_3600[1]->isChecked());

    // Applying plan 4 writes the system's band plan into the document, and the panel's table shows
    // it. The document plan is addressed from 1 and the table from 0, so at(1, 4) is item(0, 4).
    p->cmb_plan->setCurrentIndex(4);
    p->findChild<QPushButton*>(QStringLiteral("cmd_apply_plan"))->click();
    EXPECT_EQ(doc.bandPlan(3).at(1, 4), "935.0125");
    EXPECT_EQ(p->bandPlan->item(0, 4)->text(), "12.50");
    // A table cell edit writes straight through to the document: item(1, 0) is at(2, 1).
    p->bandPlan->item(1, 0)->setText(QStringLiteral("480"));
    EXPECT_EQ(doc.bandPlan(3).at(2, 1), "480");
    EXPECT_EQ(doc.system(0).cmb_type, 0);

    // Undo brings the panel back with the document.
    w.runCommand(QStringLiteral("Edit"), QStringLiteral("Undo"));
    EXPECT_EQ(doc.bandPlan(3).at(2, 1), "65535");
    EXPECT_EQ(p->bandPlan->item(1, 0)->text(), "65535");
    // Another bank shows its own system.
    w.selectBank(0);
    EXPECT_EQ(p->cmb_type->currentIndex(), 0);
    EXPECT_EQ(p->txt_idd->text(), "");
}

TEST_F(MainWindowTest, ControlsFollowADocumentReplacedWholesale) {
    // copyFrom replaces the document's content wholesale. Every panel, bank header and browser
    // label must then reload from it without marking the document modified.
    ScannerDocument other;
    other.system(0).cmb_type = 2;
    other.system(0).txt_fr = QStringLiteral("851.0125");
    other.settings().welcome[1] = QStringLiteral("HELLO");
    other.settings().chk_prio13 = true;
    other.banks().name[0] = QStringLiteral("Fire");
    other.banks().enabled[0] = 0;
    doc.copyFrom(other);
    EXPECT_EQ(w.trunkPanel()->cmb_type->currentIndex(), 2);
    EXPECT_EQ(w.trunkPanel()->txt_fr->text(), "851.0125");
    EXPECT_EQ(w.settingsPanel()->txt_welcome[1]->text(), "HELLO");
    EXPECT_TRUE(w.settingsPanel()->chk_prio13->isChecked());
    auto* name = w.findChild<QLineEdit*>(QStringLiteral("txt_bname"));
    auto* enabled = w.findChild<QCheckBox*>(QStringLiteral("chk_enabled"));
    EXPECT_EQ(name->text(), "Fire");
    EXPECT_FALSE(enabled->isChecked());
    // The browser's first top-level item holds the frequency banks. Its children are labelled
    // "Bank N: name", with N counting from 1.
    EXPECT_EQ(w.browser()->topLevelItem(0)->child(0)->text(0), "Bank 1: Fire");
    // Showing values is no edit.
    EXPECT_FALSE(doc.modified());
}

TEST_F(MainWindowTest, BankHeaderAndSettingsEditTheDocument) {
    // Bank header edits apply to the selected bank, bank 1 here. Closing it is an undo step named
    // "Bank Closed".
    w.selectBank(1);
    auto* name = w.findChild<QLineEdit*>(QStringLiteral("txt_bname"));
    name->setText(QStringLiteral("Police"));
    Q_EMIT name->editingFinished();
    EXPECT_EQ(doc.banks().name[1], "Police");
    w.findChild<QCheckBox*>(QStringLiteral("chk_closed"))->click();
    EXPECT_EQ(doc.banks().closed[1], 1);
    EXPECT_EQ(w.history().undoName(), QStringLiteral("Undo Bank Closed"));

    SettingsPanel* s = w.settingsPanel();
    s->Check6[3]->click();
    EXPECT_TRUE(doc.settings().check6[3]);
    s->cmb_tonemode->setCurrentIndex(1);
    // activated is emitted by hand. Tone mode 1 relists the tone choices, so item 1 reads "006".
    Q_EMIT s->cmb_tonemode->activated(1);
    EXPECT_EQ(doc.settings().toneMode, 1);
    EXPECT_EQ(s->cmb_tone->itemText(1), "006");
    // The DTS-96 check switches the window to the DTS model.
    s->chk_dts96->click();
    EXPECT_TRUE(w.dtsModel());
}

TEST_F(MainWindowTest, ViewsAndBanksAreSelectedFromMenusAndTheBrowser) {
    w.runCommand(QStringLiteral("View"), QStringLiteral("Settings"));
    EXPECT_EQ(w.currentView(), View::Settings);
    EXPECT_EQ(w.browser()->currentItem()->text(0), "Settings");
    // Captions count banks from 1 and currentBank counts from 0, so "Bank 7" is bank 6.
    w.runCommand(QStringLiteral("View"), QStringLiteral("Bank 7"));
    EXPECT_EQ(w.currentView(), View::Frequencies);
    EXPECT_EQ(w.currentBank(), 6);
    // The second top-level item holds the talkgroups, and child 4 is bank 4. Clicking it selects
    // the view, the bank and the trunk panel's system together.
    QTreeWidgetItem* trg = w.browser()->topLevelItem(1)->child(4);
    Q_EMIT w.browser()->itemClicked(trg, 0);
    EXPECT_EQ(w.currentView(), View::TalkGroups);
    EXPECT_EQ(w.currentBank(), 4);
    EXPECT_EQ(w.trunkPanel()->system(), 4);
    w.runCommand(QStringLiteral("Setup"), QStringLiteral("Search Range(s)"));
    EXPECT_EQ(w.currentView(), View::SearchLimits);
    w.runCommand(QStringLiteral("Trunk"), QStringLiteral("Setup Trunk Settings"));
    EXPECT_EQ(w.currentView(), View::TalkGroups);
}

// The current grid follows the bank on screen. A view without a grid clears it, so grid commands
// then refuse.
TEST_F(MainWindowTest, TheCurrentGridFollowsTheBankOnScreen) {
    w.setCurrentGrid(doc.convgrid(0));
    w.selectBank(5);
    EXPECT_EQ(w.editing().currentGrid, doc.convgrid(5));
    w.selectView(View::Settings);
    EXPECT_EQ(w.editing().currentGrid, nullptr);
}

// "Standard" sets the widths of its hidden columns to 0 and checks its action. "Expert" restores
// each column's earlier width.
TEST_F(MainWindowTest, ColumnSetsHideAndRestoreColumns) {
    Grid* g = doc.convgrid(0);
    const int comments = g->colnum(QStringLiteral("Comments"));
    const int width = g->colWidth(comments);
    w.runCommand(QStringLiteral("View"), QStringLiteral("Standard"));
    EXPECT_EQ(g->colWidth(comments), 0);
    EXPECT_EQ(g->colWidth(g->colnum(QStringLiteral("Delay"))), 0);
    EXPECT_GT(g->colWidth(1), 0);
    EXPECT_TRUE(w.findAction(QStringLiteral("View"), QStringLiteral("Standard"))->isChecked());
    w.runCommand(QStringLiteral("View"), QStringLiteral("Expert"));
    EXPECT_EQ(g->colWidth(comments), width);
}

TEST_F(MainWindowTest, HelpTexts) {
    w.runCommand(QStringLiteral("Help"), QStringLiteral("Shortcuts Overview"));
    EXPECT_TRUE(ui.lastMessage().startsWith(
        QStringLiteral("You can use these shortcuts in the grid editor:")));
    EXPECT_TRUE(ui.lastMessage().contains(QStringLiteral(" C = CTCSS")));
    w.runCommand(QStringLiteral("Help"), QStringLiteral("About"));
    EXPECT_TRUE(ui.lastMessage().contains(QStringLiteral("UVO96")));
    EXPECT_TRUE(ui.lastMessage().contains(QStringLiteral("1.24")));
    // No manual beside the test program.
    w.runCommand(QStringLiteral("Help"), QStringLiteral("Open Software Manual"));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Sorry this manual is not available yet."));
}

// An edit recorded in bank 2's talkgroups is undone while another bank's frequencies are on
// screen. Undo brings the changed grid back into view as the current grid and names the step in
// the status line.
TEST_F(MainWindowTest, UndoBringsTheChangedGridIntoViewAndNamesTheStep) {
    Grid* talkgroups = doc.trunkgrid(2);
    w.selectBank(2);
    // The edits made inside the lambda become one undo step named "Fill Down".
    w.session().record(QStringLiteral("Fill Down"), [&] { talkgroups->setText(1, 1, "100"); });
    // The user goes on in another bank's frequencies, then undoes.
    w.selectView(View::Frequencies);
    w.selectBank(0);
    w.setCurrentGrid(doc.convgrid(0));
    w.runCommand(QStringLiteral("Edit"), QStringLiteral("Undo"));
    EXPECT_EQ(talkgroups->text(1, 1), "");
    EXPECT_EQ(w.currentView(), View::TalkGroups);
    EXPECT_EQ(w.currentBank(), 2);
    EXPECT_EQ(w.editing().currentGrid, talkgroups);
    ASSERT_FALSE(ui.statuses.isEmpty());
    EXPECT_EQ(ui.statuses.last(), "Undone: Fill Down");
    w.runCommand(QStringLiteral("Edit"), QStringLiteral("Redo"));
    EXPECT_EQ(ui.statuses.last(), "Redone: Fill Down");
}

// The heading must follow the rename on editingFinished, with no reselection of the bank.
TEST_F(MainWindowTest, TheTalkGroupsHeadingFollowsABankRenameAtOnce) {
    auto* name = w.findChild<QLineEdit*>(QStringLiteral("txt_bname"));
    auto* heading = w.findChild<QLabel*>(QStringLiteral("lbl_trunk"));
    ASSERT_TRUE(name && heading);
    name->setText(QStringLiteral("Fire"));
    Q_EMIT name->editingFinished();
    EXPECT_EQ(doc.banks().name[0], "Fire");
    EXPECT_TRUE(heading->text().contains(QStringLiteral("Fire"))) << heading->text().toStdString();
}

// The program folder is a fake usr/bin, and openUrl is replaced to record what is opened. With no
// PDF, the message appears. With only the installed copy, that copy opens. Once a copy sits beside
// the program, that copy opens instead.
TEST(ManualTest, TheManualOpensFromBesideTheProgramOrItsInstalledPlace) {
    QTemporaryDir root;
    QDir(root.path()).mkpath("usr/bin");
    QDir(root.path()).mkpath("usr/share/doc/uvo96");
    QList<QUrl> opened;
    ScriptedInteraction ui;
    StartupOptions o = quietStart();
    o.programFolder = root.filePath("usr/bin");
    o.openUrl = [&](const QUrl& url) {
        opened << url;
        return true;
    };
    MainWindow w(&ui, o);
    const auto touch = [&](const QString& path) {
        QFile f(root.filePath(path));
        // Opening for writing creates an empty file, closed when f goes out of scope. The ASSERT
        // returns from the lambda only.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    w.runCommand("Help", "Open Software Manual");
    EXPECT_EQ(ui.lastMessage(), "Sorry this manual is not available yet.");
    touch("usr/share/doc/uvo96/uvo96.pdf");
    w.runCommand("Help", "Open Software Manual");
    touch("usr/bin/uvo96.pdf");
    w.runCommand("Help", "Open Software Manual");
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].toLocalFile(), root.filePath("usr/share/doc/uvo96/uvo96.pdf"));
    EXPECT_EQ(opened[1].toLocalFile(), root.filePath("usr/bin/uvo96.pdf"));
}
