/*
 * Drives a GridView in the fixture's shown, focused window with simulated keys and clicks. It then
 * checks the results in the Grid, the DocumentHistory, the document's modified flag and the
 * ScriptedInteraction's beeps and messages. The view shares the fixture's EditingState and
 * history, so an edit committed through the view lands in the grid and can be undone there. Keys
 * go to whichever widget has focus, so tests first assert that the text box is open before typing
 * into it. The last fixture puts a small grid with number columns into the same view.
 */
#include "widgets/grid_view.h"

#include "document/interaction.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"
#include "editing/document_history.h"
#include "editing/editing_state.h"
#include "widgets/cell_editors.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "support/widget_keys.h"
#include "widgets/grid_view_fixture.h"

using namespace uvo;
using namespace uvo::test;

// No F2 is pressed: on a text cell, the first printable key opens the box and becomes its first
// character.
TEST_F(GridViewFixture, TypingStartsAnEditAndEnterCommitsAndGoesToTheNextLine) {
    QSignalSpy status(&view, &GridView::editStatus);
    grid->setCursor(1, Tag);
    type("Po\"lice");
    ASSERT_TRUE(view.editors()->isTextOpen());
    EXPECT_EQ(focused(), box());
    EXPECT_EQ(box()->text(), "Police"); // the text filter swallows the quote
    ASSERT_FALSE(status.isEmpty());
    // The status shows the box length against the column's limit: the 6 characters of "Police" out
    // of the 12 allowed for Tag.
    EXPECT_EQ(status.last().at(0).toString(), "Length: 6/12");
    // The box lies exactly over the cell.
    EXPECT_EQ(box()->geometry(), cellRect(1, Tag));

    // Return commits, moves the cursor down one row in the same column and gives focus back to the
    // view.
    key(Qt::Key_Return);
    EXPECT_FALSE(view.isEditing());
    EXPECT_EQ(grid->text(1, Tag), "Police");
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(grid->col(), Tag);
    // Grid rows and columns count from 1 while model indexes count from 0, so grid row 2 is model
    // row 1 and Tag is model column Tag - 1.
    EXPECT_EQ(view.currentIndex(), grid->index(1, Tag - 1));
    EXPECT_EQ(focused(), &view);
    EXPECT_TRUE(doc.modified());
    // An empty status clears the length display once the edit has ended.
    EXPECT_EQ(status.last().at(0).toString(), "");
}

TEST_F(GridViewFixture, ModifierKeysWhileTypingKeepTheEdit) {
    // A real keyboard sends Shift (or Caps Lock, AltGr) as keys of their own
    // before the capital; the box is the focus widget and ignores them.
    grid->setCursor(1, Tag);
    type("Main ");
    ASSERT_TRUE(view.editors()->isTextOpen());
    // Bare modifier presses go straight to the box through sendEvent; if any of them closed or
    // committed the edit, the next assertion would fail.
    for (Qt::Key modifier : {Qt::Key_Shift, Qt::Key_CapsLock, Qt::Key_AltGr, Qt::Key_Control}) {
        QKeyEvent press(QEvent::KeyPress, modifier, Qt::NoModifier);
        QApplication::sendEvent(focused(), &press);
    }
    // A Shift press, a shifted 'S' and a Shift release follow the order a real keyboard sends for
    // a capital.
    QTest::keyPress(focused(), Qt::Key_Shift);
    QTest::keyClick(focused(), 'S', Qt::ShiftModifier);
    QTest::keyRelease(focused(), Qt::Key_Shift, Qt::ShiftModifier);
    type("t");
    ASSERT_TRUE(view.editors()->isTextOpen());
    EXPECT_EQ(box()->text(), "Main St");
    key(Qt::Key_Return);
    EXPECT_EQ(grid->text(1, Tag), "Main St");
}

TEST_F(GridViewFixture, TabCommitsTheFormattedValueAndMovesRight) {
    grid->setCursor(1, Freq);
    key(Qt::Key_F2);
    ASSERT_TRUE(view.editors()->isTextOpen());
    type("154.445");
    // Tab commits like Return but moves right on the same row; the value is stored to four
    // decimals, so 154.445 becomes 154.4450.
    key(Qt::Key_Tab);
    EXPECT_FALSE(view.isEditing());
    EXPECT_EQ(grid->text(1, Freq), "154.4450");
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(grid->col(), Tag);
}

TEST_F(GridViewFixture, ARefusedValueKeepsTheBoxOpenForAFix) {
    grid->setText(1, Freq, "154.4450");
    grid->setCursor(1, Freq);
    type("5"); // below every band
    // The refused commit keeps the old cell text and the row, and beeps once.
    key(Qt::Key_Return);
    ASSERT_TRUE(view.editors()->isTextOpen());
    EXPECT_EQ(box()->text(), "5");
    EXPECT_EQ(grid->text(1, Freq), "154.4450");
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(box()->selectedText(), "5"); // the fix replaces the refused text
    // The typed 51.5 replaces the selected 5; the commit stores 51.5000 and moves down to row 2.
    type("51.5");
    key(Qt::Key_Return);
    EXPECT_FALSE(view.isEditing());
    EXPECT_EQ(grid->text(1, Freq), "51.5000");
    EXPECT_EQ(grid->row(), 2);
    // Leaving by a click drops a refused value and keeps the cell.
    type("9");
    // The click lands on row 4 while the box on row 2 is open; that frequency cell stays empty.
    click(4, Tag);
    EXPECT_EQ(grid->text(2, Freq), "");
    EXPECT_EQ(grid->row(), 4);
}

TEST_F(GridViewFixture, EscapeDropsTheTypedText) {
    grid->setText(3, Tag, "Fire");
    // The history is cleared after the setup's setText, so canUndo at the end shows that Escape
    // recorded nothing.
    history.clear();
    grid->setCursor(3, Tag);
    type("Xyz");
    key(Qt::Key_Escape);
    EXPECT_FALSE(view.isEditing());
    EXPECT_EQ(grid->text(3, Tag), "Fire");
    EXPECT_EQ(grid->row(), 3);
    EXPECT_FALSE(history.canUndo());
}

TEST_F(GridViewFixture, F2OpensTheEditorOnTheCellTextAndClickingAnotherCellCommits) {
    grid->setText(2, Tag, "Ambulance");
    grid->setCursor(2, Tag);
    key(Qt::Key_F2);
    ASSERT_TRUE(view.editors()->isTextOpen());
    EXPECT_EQ(box()->text(), "Ambulance");
    EXPECT_EQ(box()->selectedText(), "Ambulance"); // typing replaces it
    type("EMS");
    // Unlike Escape, a click on another cell commits the open edit before the cursor moves.
    click(5, Freq);
    EXPECT_EQ(grid->text(2, Tag), "EMS");
    EXPECT_EQ(grid->row(), 5);
    // The click opened the box on the clicked cell.
    ASSERT_TRUE(view.editors()->isTextOpen());
    EXPECT_EQ(box()->geometry(), cellRect(5, Freq));
    EXPECT_EQ(box()->text(), "");
}

TEST_F(GridViewFixture, ThreeClicksOnLockOutGiveOnOffOn) {
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        // A LockOut cell toggles on each click without opening an editor; on row 4 the first click
        // gives On.
        click(4, LockOut);
        seen << grid->text(4, LockOut);
        EXPECT_FALSE(view.isEditing());
    }
    EXPECT_EQ(seen, QStringList({"On", "Off", "On"}));
    // Each toggle goes into the history under the Toggle name.
    EXPECT_EQ(history.undoName(), "Undo Toggle");

    // From the keyboard: Space and Enter click; another letter only beeps.
    key(Qt::Key_Space);
    EXPECT_EQ(grid->text(4, LockOut), "Off");
    key(Qt::Key_Return);
    EXPECT_EQ(grid->text(4, LockOut), "On");
    // 'x' is not a LockOut shortcut, so it only beeps once; the value stays On and no message is
    // shown.
    type("x");
    EXPECT_EQ(grid->text(4, LockOut), "On");
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(GridViewFixture, TheModeColumnOpensItsValueListAndAPickIsCommitted) {
    click(2, Mode);
    ASSERT_TRUE(view.editors()->isListOpen());
    CellList* list = view.editors()->valueList();
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    // The entries must match lists::pro96Modes() in count and in order.
    EXPECT_EQ(entries, lists::pro96Modes());
    EXPECT_TRUE(list->view()->isVisible()); // the list drops down at once

    // Focus moves to the popup's list so that Return reaches it; the commit comes through the
    // event loop, hence eventually().
    list->view()->setFocus();
    const int am = entries.indexOf("AM");
    ASSERT_GE(am, 0);
    list->view()->setCurrentIndex(list->model()->index(am, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
    EXPECT_TRUE(eventually([&] { return !view.isEditing(); }));
    EXPECT_EQ(grid->text(2, Mode), "AM");
}

TEST_F(GridViewFixture, DismissingTheValueListChangesNothing) {
    grid->setText(2, Mode, "FM");
    click(2, Mode);
    ASSERT_TRUE(view.editors()->isListOpen());
    // Hiding the popup without a pick stands for the user's dismissal; the edit ends and FM stays.
    view.editors()->valueList()->hidePopup();
    EXPECT_TRUE(eventually([&] { return !view.isEditing(); }));
    EXPECT_EQ(grid->text(2, Mode), "FM");
}

TEST_F(GridViewFixture, ShortcutKeysSetOnOffAndModeValues) {
    struct Case {
        int col;
        char key;
        const char* value;
    } cases[] = {{LockOut, '1', "On"}, {LockOut, 'f', "Off"}, {LockOut, 'N', "On"},
                 {Mode, 'a', "AM"},    {Mode, 'c', "CTCSS"},  {Mode, 'F', "FM"}};
    // Each case types one character on row 6: '1', 'f' and 'N' set LockOut and the letters set
    // Mode, in lower and upper case, without opening an editor.
    for (const Case& c : cases) {
        grid->setCursor(6, c.col);
        type(QString(QChar(c.key)));
        EXPECT_FALSE(view.isEditing()) << c.key;
        EXPECT_EQ(grid->text(6, c.col), c.value) << c.key;
    }
}

TEST_F(GridViewFixture, UndoAndRedoATypedEdit) {
    grid->setCursor(1, Tag);
    type("Tower");
    key(Qt::Key_Return);
    EXPECT_EQ(history.undoName(), "Undo Edit Cell");
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(grid->text(1, Tag), "");
    // Undo restores the document's unmodified flag as well as the text.
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(grid->row(), 1); // back on the edited cell
    EXPECT_EQ(view.currentIndex(), grid->index(0, Tag - 1));
    ASSERT_TRUE(history.redo());
    // Redo is checked through the view's model, so the model reports the redone text, not just the
    // grid.
    EXPECT_EQ(view.model()->data(grid->index(0, Tag - 1)).toString(), "Tower");
}

TEST_F(GridViewFixture, ArrowsMoveShiftArrowsSelectAndDeleteEmptiesTheSelection) {
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            grid->setText(r, c, QString("x%1%2").arg(r).arg(c));
    grid->setCursor(1, 1);
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(grid->col(), 2);
    // Shift+arrows keep the cursor at (2,2) and move the selection's far corner to (3,3): a 2 by 2
    // block of 4 indexes.
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(grid->col(), 2);
    EXPECT_EQ(grid->rowSel(), 3);
    EXPECT_EQ(grid->colSel(), 3);
    EXPECT_EQ(view.selectionModel()->selectedIndexes().size(), 4);

    // Delete empties only that block; (2,1) and (1,2) lie outside it and keep their text.
    key(Qt::Key_Delete);
    EXPECT_EQ(grid->text(2, 2), "");
    EXPECT_EQ(grid->text(3, 3), "");
    EXPECT_EQ(grid->text(2, 1), "x21");
    EXPECT_EQ(grid->text(1, 2), "x12");
    EXPECT_EQ(history.undoName(), "Undo Delete");

    // Moving stays inside the data cells.
    grid->setCursor(1, 1);
    // Up and Left from (1,1) would leave the data cells, so the cursor stays put.
    key(Qt::Key_Up);
    key(Qt::Key_Left);
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(grid->col(), 1);
}

TEST_F(GridViewFixture, ClipboardKeysAskTheWindow) {
    QSignalSpy commands(&view, &GridView::commandRequested);
    // The view does not act on Ctrl+C, X and V itself; each one becomes one commandRequested
    // signal carrying the command name, in key order.
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_X, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(commands.size(), 3);
    EXPECT_EQ(commands[0].at(0).toString(), "Copy");
    EXPECT_EQ(commands[1].at(0).toString(), "Cut");
    EXPECT_EQ(commands[2].at(0).toString(), "Paste");
}

TEST_F(GridViewFixture, ThePopUpMenuItemsAskTheWindow) {
    // The filler adds the menu's entries; GridView::EditCaption reads "Edit  (F2)" with two
    // spaces, which the loop below matches.
    view.setPopupFiller([](QMenu* m) {
        m->addAction(GridView::EditCaption);
        m->addAction(QStringLiteral("Split Comments"));
    });
    std::unique_ptr<QMenu> menu(view.createPopupMenu(nullptr));
    QSignalSpy commands(&view, &GridView::commandRequested);
    for (QAction* a : menu->actions())
        if (a->text() == "Split Comments" || a->text() == "Edit  (F2)") a->trigger();
    // Only "Split Comments" reaches the signal; the edit entry is handled by the view and opens
    // the editor instead.
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0].at(0).toString(), "Split Comments");
    EXPECT_TRUE(view.isEditing()); // "Edit  (F2)" is the view's own
}

TEST_F(GridViewFixture, TheMenuKeyAndShiftF10OpenThePopUpMenuAtTheCursor) {
    view.setPopupFiller([](QMenu* m) { m->addAction(GridView::EditCaption); });
    grid->setCursor(3, Tag);
    const auto openMenu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    // The platform turns the Menu key into a keyboard context-menu event.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    // A keyboard context-menu event carries no useful position, so the menu is placed from the
    // cursor cell.
    QApplication::sendEvent(view.viewport(), &menuKey);
    ASSERT_TRUE(eventually([&] { return openMenu() != nullptr; }));
    EXPECT_EQ(openMenu()->actions().first()->text(), "Edit  (F2)");
    // The menu's top-left lands on the bottom-left corner of the cursor cell, mapped to screen
    // coordinates.
    EXPECT_EQ(openMenu()->pos(), view.viewport()->mapToGlobal(cellRect(3, Tag).bottomLeft()));
    openMenu()->close();
    // Waiting until the popup is gone keeps the Shift+F10 check below from seeing the first menu.
    ASSERT_TRUE(eventually([&] { return openMenu() == nullptr; }));

    key(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(eventually([&] { return openMenu() != nullptr; }));
    openMenu()->close();
}

TEST_F(GridViewFixture, AHeaderClickSortsTheColumnBothWays) {
    const QStringList freqs = {"460.1250", "9.5000", "154.4450"};
    for (int i = 0; i < freqs.size(); ++i)
        grid->setText(i + 1, Freq, freqs[i]);
    const auto headerClick = [&] {
        // The click lands 10 pixels into the Freq section's header at height 5, inside the header
        // strip.
        const int x = view.horizontalHeader()->sectionViewportPosition(Freq - 1) + 10;
        QTest::mouseClick(view.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    };
    headerClick();
    // Numeric order, ascending first (no sort yet); empty lines left aside.
    QStringList first;
    for (int r = 1; r <= 50; ++r)
        if (!grid->text(r, Freq).isEmpty()) first << grid->text(r, Freq);
    // The order is numeric: as text, "154.4450" would come before "9.5000".
    EXPECT_EQ(first, QStringList({"9.5000", "154.4450", "460.1250"}));
    EXPECT_EQ(st.lastSortDirection, "^");
    headerClick();
    QStringList second;
    for (int r = 1; r <= 50; ++r)
        if (!grid->text(r, Freq).isEmpty()) second << grid->text(r, Freq);
    // The second pass reversed must equal the first, which shows that the second click sorts
    // descending.
    std::reverse(second.begin(), second.end());
    EXPECT_EQ(first, second);
    EXPECT_EQ(history.undoName(), "Undo Sort");
}

TEST_F(GridViewFixture, TheViewFollowsTheGrid) {
    // select(3, 2, 5, 4) puts the current index at grid row 3, column 2, which is model (2, 1);
    // the block is 3 rows by 3 columns, so 9 indexes.
    grid->select(3, 2, 5, 4);
    EXPECT_EQ(view.currentIndex(), grid->index(2, 1));
    EXPECT_EQ(view.selectionModel()->selectedIndexes().size(), 9);
    // A grid width of 0 hides the view's column, and a non-zero width shows it again at that
    // width.
    grid->setColWidth(Mode, 0);
    EXPECT_TRUE(view.isColumnHidden(Mode - 1));
    grid->setColWidth(Mode, 55);
    EXPECT_FALSE(view.isColumnHidden(Mode - 1));
    EXPECT_EQ(view.columnWidth(Mode - 1), 55);
    // A column dragged wider is remembered by the grid.
    view.horizontalHeader()->resizeSection(Tag - 1, 140);
    EXPECT_EQ(grid->colWidth(Tag), 140);
    // Hidden columns are stepped over.
    grid->setColWidth(Mode, 0);
    grid->setCursor(1, Tag);
    key(Qt::Key_Right);
    // With Mode hidden, Right from Tag skips it and lands on the column after Mode.
    EXPECT_EQ(grid->col(), Mode + 1);
    // Row labels count from 1, so vertical header section 4 reads "5".
    EXPECT_EQ(view.verticalHeader()->model()->headerData(4, Qt::Vertical).toString(), "5");
}

TEST_F(GridViewFixture, FocusMakesItTheCurrentGrid) {
    QSignalSpy activated(&view, &GridView::activated);
    // Clearing the focus first makes the setFocus below a real focus change that emits activated.
    view.clearFocus();
    view.setFocus(Qt::MouseFocusReason);
    ASSERT_GE(activated.size(), 1);
    EXPECT_EQ(activated.last().at(0).value<Grid*>(), grid);
    EXPECT_EQ(st.currentGrid, grid);
}

// A grid with number columns, as other editions and dialogs have.
struct NumberColumnFixture : GridViewFixture {
    Grid numbers{3, 5};
    void SetUp() override {
        GridViewFixture::SetUp();
        numbers.setHeaders({"LCN", "Unit ID", "Car#", "Remarks"});
        // The fixture's grid pointer is repointed, so cellRect, click and the assertions all use
        // the number grid.
        view.setGrid(&numbers);
        grid = &numbers;
    }
};

TEST_F(NumberColumnFixture, GarbageTypedIntoNumberColumnsIsFilteredAndClamped) {
    struct Case {
        int col;
        const char* typed;
        const char* cell;
    } cases[] = {
        {1, "4x5", "30"}, // letters never reach the box; 45 is above the limit
        {1, "7", "7"},
        {2, "0", "1"}, // below the lower limit of "Unit ID"
        {2, "99999999", "9999999"},
        {3, "007", "007"},
        {3, "07", "07"},
    };
    for (const Case& c : cases) {
        grid->setCursor(1, c.col);
        key(Qt::Key_F2);
        ASSERT_TRUE(view.editors()->isTextOpen()) << c.typed;
        type(c.typed);
        key(Qt::Key_Return);
        // Car# keeps leading zeros, so "007" and "07" are stored as typed, unlike the clamped LCN
        // and Unit ID values.
        EXPECT_EQ(grid->text(1, c.col), c.cell) << c.typed;
    }
    // A letter cannot even start an edit in a number column.
    grid->setCursor(2, 1);
    type("q");
    EXPECT_FALSE(view.isEditing());
    // A column without an editor says so and opens nothing.
    grid->setCursor(2, 4);
    // F2 on Remarks opens nothing and sends a message made of "not defined:" and the column
    // header.
    key(Qt::Key_F2);
    EXPECT_FALSE(view.isEditing());
    EXPECT_EQ(ui.lastMessage(), "not defined:Remarks");
}
