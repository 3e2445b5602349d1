// The window's grids driven with mouse and keyboard, as a user works them.
#include "document/interaction.h"
#include "editing/document_history.h"
#include "widgets/grid_view.h"
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "shell_test_support.h"

using namespace uvo;
using namespace uvo::test;

namespace {

// Grid columns are 1-based, as grid->text uses them: frequency 1, tag 2, lockout 7.
constexpr int Freq = 1, Tag = 2, LockOut = 7;

struct WindowGridTest : ::testing::Test {
    ScriptedInteraction ui;
    // The document and grid members below refer to the window, so it must be declared and built
    // first.
    MainWindow w{&ui, test::quietStart()};
    ScannerDocument& doc = w.document();
    Grid* grid = doc.convgrid(0);
    GridView* view = nullptr;

    // The window must be active before any key presses so they reach the focused widget.
    void SetUp() override {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        view = qobject_cast<GridView*>(w.channelView(0));
        ASSERT_NE(view, nullptr);
    }
    // Converts 1-based line and column to the model's 0-based index, for example cell(2, Tag) uses
    // index(1, 1), and returns the centre of that cell on screen.
    QPoint cell(int r, int c) const { return view->visualRect(grid->index(r - 1, c - 1)).center(); }
    void click(int r, int c) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell(r, c));
    }
};

} // namespace

TEST_F(WindowGridTest, ClickingAGridMakesItCurrentAndTypingEditsACell) {
    EXPECT_EQ(w.editing().currentGrid, nullptr);
    click(2, Tag);
    EXPECT_EQ(w.editing().currentGrid, grid);
    type("Police");
    key(Qt::Key_Return);
    EXPECT_EQ(grid->text(2, Tag), "Police");
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(w.history().undoName(), "Undo Edit Cell");
    // Undo from the keyboard, with the grid still focused.
    QTest::keyClick(focused(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grid->text(2, Tag), "");
    EXPECT_FALSE(doc.modified());
    QTest::keyClick(focused(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(grid->text(2, Tag), "Police");
}

TEST_F(WindowGridTest, LockOutCyclesOnOffOnByClicks) {
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        click(4, LockOut);
        seen << grid->text(4, LockOut);
    }
    EXPECT_EQ(seen, (QStringList{"On", "Off", "On"}));
    // Each click is its own undo step, so three clicks leave three entries.
    EXPECT_EQ(w.history().count(), 3);
}

TEST_F(WindowGridTest, TypedValuesAreCheckedByTheirColumn) {
    const struct {
        int col;
        const char* typed;
        const char* expected;
    } cases[] = {
        {Freq, "154.445", "154.4450"},  // normalised
        {Freq, "abc460.5", "460.5000"}, // letters never reach the box
        {Freq, "2000", "460.5000"},     // out of every band: the cell keeps its value
        {Tag, "Way too long a tag", "Way too long"},
    };
    // The cases edit the same cell in order. The refused "2000" therefore leaves the "460.5000"
    // the case before it stored.
    for (const auto& c : cases) {
        click(1, c.col);
        // F2 opens the cell editor, which takes focus as a line edit.
        QTest::keyClick(focused(), Qt::Key_F2);
        auto* box = qobject_cast<QLineEdit*>(focused());
        ASSERT_NE(box, nullptr) << c.typed;
        box->clear();
        type(QString::fromLatin1(c.typed));
        key(Qt::Key_Return);
        EXPECT_EQ(grid->text(1, c.col), QString::fromLatin1(c.expected)) << c.typed;
    }
    // Talkgroups: the EDACS form is completed, out-of-range IDs refused.
    w.selectView(View::TalkGroups);
    auto* tv = qobject_cast<GridView*>(w.talkgroupView(0));
    Grid* tg = doc.trunkgrid(0);
    // As above, the refused "70000" keeps the previous "03-045", and an empty entry clears the
    // cell.
    for (const auto& [typed, expected] :
         {std::pair{"3-45", "03-045"}, std::pair{"70000", "03-045"}, std::pair{"", ""}}) {
        tv->setFocus();
        tg->setCursor(1, 1);
        tv->startEdit();
        auto* box = qobject_cast<QLineEdit*>(focused());
        ASSERT_NE(box, nullptr);
        box->clear();
        type(QString::fromLatin1(typed));
        key(Qt::Key_Return);
        EXPECT_EQ(tg->text(1, 1), QString::fromLatin1(expected)) << typed;
    }
}

TEST_F(WindowGridTest, LinesAreCutAndPastedWithTheKeyboardAndThePopUpMenu) {
    for (int r = 1; r <= 3; ++r) {
        grid->setText(r, Freq, QStringLiteral("15%1.0000").arg(r));
        grid->setText(r, Tag, QStringLiteral("T%1").arg(r));
    }
    // Marking the filled state as saved lets the two undos at the end bring back an unmodified
    // document.
    w.history().markSaved();
    click(1, Tag);
    key(Qt::Key_Down, Qt::ShiftModifier);
    // The pop-up's "Cut Line" takes rows 1 and 2 whole.
    QMenu* menu = view->createPopupMenu(&w);
    for (QAction* a : menu->actions())
        if (a->text() == QLatin1String("Cut Line")) a->trigger();
    delete menu;
    EXPECT_EQ(grid->text(1, Freq), "");
    EXPECT_EQ(grid->text(2, Tag), "");
    EXPECT_EQ(grid->text(3, Freq), "153.0000");
    // Paste at line 10 from the keyboard: a click on its number takes the line.
    QHeaderView* numbers = view->verticalHeader();
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {},
                      QPoint(numbers->width() / 2, numbers->sectionViewportPosition(9) + 5));
    EXPECT_EQ(grid->row(), 10);
    QTest::keyClick(focused(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->text(10, Freq), "151.0000");
    EXPECT_EQ(grid->text(11, Tag), "T2");
    EXPECT_EQ(w.history().undoName(), "Undo Paste");
    // Undos run newest first: the paste, then the cut.
    w.runCommand("Edit", "Undo Paste");
    w.runCommand("Edit", "Undo Cut Line");
    EXPECT_EQ(grid->text(1, Freq), "151.0000");
    EXPECT_EQ(grid->text(10, Freq), "");
    EXPECT_FALSE(doc.modified());
}

TEST_F(WindowGridTest, EditFromThePopUpOpensTheCellEditor) {
    click(3, Tag);
    w.runGridCommand(GridView::EditCaption);
    EXPECT_TRUE(view->isEditing());
    view->finishEdit(false);
}

TEST_F(WindowGridTest, BanksAndViewsAreReachedFromTheKeyboard) {
    click(1, Freq);
    // Any cell edit the click started is ended first, so the key chords reach the view.
    view->finishEdit(false);
    QTest::keyClick(focused(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(w.currentBank(), 1);
    QTest::keyClick(focused(), Qt::Key_PageUp, Qt::ControlModifier);
    // From bank 1, two steps back pass bank 0 and wrap round to bank 9.
    QTest::keyClick(focused(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(w.currentBank(), 9);
    QTest::keyClick(focused(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(w.currentView(), View::TalkGroups);
    QTest::keyClick(focused(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(w.currentView(), View::Settings);
}

TEST_F(WindowGridTest, TabLeavesTheGridAtItsLastShownColumn) {
    // "Standard" hides "Comments", the last column: LockOut is the last one shown.
    w.runCommand("View", "Standard");
    ASSERT_TRUE(grid->colHidden(8));
    click(1, LockOut);
    key(Qt::Key_Tab);
    // Tab at lockout, the last shown column, moves focus out of the grid and leaves the grid's
    // column unchanged.
    EXPECT_NE(focused(), view);
    EXPECT_EQ(grid->col(), LockOut);
    // Shift+Tab at the first column leaves it backwards.
    click(1, Freq);
    view->finishEdit(false);
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->col(), Tag);
    EXPECT_EQ(focused(), view);
    key(Qt::Key_Backtab);
    key(Qt::Key_Backtab);
    EXPECT_NE(focused(), view);
    EXPECT_EQ(grid->col(), Freq);
}
