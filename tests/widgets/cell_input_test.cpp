// What the in-place text box lets through, and how a refused value is shown
// at the cell.
#include "widgets/grid_view.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "support/widget_keys.h"
#include "widgets/grid_view_fixture.h"

using namespace uvo;
using namespace uvo::test;

namespace {

struct CellInputTest : GridViewFixture {
    QLabel* refusal() const { return view.viewport()->findChild<QLabel*>("cell_refusal"); }
    bool refusalShown() const { return refusal() && refusal()->isVisible(); }
};

} // namespace

TEST_F(CellInputTest, ARefusedFrequencyIsShownAtTheCellAndTheNextKeysReplaceIt) {
    QSignalSpy status(&view, &GridView::editStatus);
    grid->setCursor(1, Freq);

    type("1000"); // between the 956 MHz and 1240 MHz bands
    key(Qt::Key_Return);
    ASSERT_TRUE(view.editors()->isTextOpen());
    EXPECT_EQ(grid->text(1, Freq), "");
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(box()->selectedText(), "1000");
    ASSERT_TRUE(refusalShown());
    EXPECT_TRUE(refusal()->text().startsWith("Frequency: \"1000\" is not accepted."))
        << refusal()->text().toStdString();
    EXPECT_EQ(box()->toolTip(), refusal()->text());
    // Shown just below the box, inside the view.
    EXPECT_EQ(refusal()->geometry().top(), box()->geometry().bottom() + 1);

    // 25 MHz is the lowest band edge and a 5 kHz channel: taken as it is.
    type("25");
    EXPECT_EQ(box()->text(), "25");
    EXPECT_FALSE(refusalShown()); // typing a fix takes the reason away
    key(Qt::Key_Return);
    EXPECT_FALSE(view.isEditing());
    EXPECT_EQ(grid->text(1, Freq), "25.0000");
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(ui.beeps, 1);

    // Letters never reach a frequency box, not even to open it.
    type("abcxyz");
    EXPECT_FALSE(view.isEditing());
    key(Qt::Key_Return);
    ASSERT_TRUE(view.editors()->isTextOpen());
    EXPECT_EQ(box()->text(), "");
    key(Qt::Key_Escape);
    EXPECT_EQ(grid->text(2, Freq), "");

    for (const QList<QVariant>& s : status)
        EXPECT_TRUE(s.at(0).toString().isEmpty() ||
                    QRegularExpression("^Length: [0-9]/9$").match(s.at(0).toString()).hasMatch())
            << s.at(0).toString().toStdString();
}

TEST_F(CellInputTest, TheReasonGoesWhenTheEditEnds) {
    grid->setCursor(3, Freq);
    type("5");
    key(Qt::Key_Return);
    ASSERT_TRUE(refusalShown());
    key(Qt::Key_Escape);
    EXPECT_FALSE(view.isEditing());
    EXPECT_FALSE(refusalShown());
    EXPECT_EQ(box()->toolTip(), "");
    // A value far out of range is refused the same way, also by Tab.
    grid->setCursor(3, Freq);
    type("9999999");
    key(Qt::Key_Tab);
    ASSERT_TRUE(refusalShown());
    EXPECT_EQ(grid->col(), Freq);
    click(5, Tag); // leaving by a click drops the refused value
    EXPECT_FALSE(refusalShown());
    EXPECT_EQ(grid->text(3, Freq), "");
}

TEST_F(CellInputTest, TheBoxTakesOnlyTheColumnsKeysAndLength) {
    struct Case {
        int col;
        QString typed;
        QString box;
    } cases[] = {
        {Freq, "1a5b4.4c4,5", "154.445"},
        {Freq, "1234567890123", "123456789"}, // "1300.0000" is the longest frequency
        {Tag, "Po\"li,ce=Dept", "PoliceDept"},
        {Tag, "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL"},
        {Comments, QString(70, 'c'), QString(60, 'c')},
    };
    for (const Case& c : cases) {
        QSignalSpy status(&view, &GridView::editStatus);
        grid->setCursor(4, c.col);
        key(Qt::Key_F2);
        ASSERT_TRUE(view.editors()->isTextOpen()) << c.typed.toStdString();
        type(c.typed);
        EXPECT_EQ(box()->text(), c.box) << c.typed.toStdString();
        // The length shown never runs past the column's limit.
        if (c.col != Comments) {
            ASSERT_FALSE(status.isEmpty());
            const QString last = status.last().at(0).toString();
            EXPECT_EQ(last, QString("Length: %1/%2").arg(c.box.size()).arg(c.col == Tag ? 12 : 9));
        }
        key(Qt::Key_Escape);
    }
}

TEST_F(CellInputTest, TextPastedIntoTheBoxIsFilteredAndCut) {
    struct Case {
        int col;
        QString start;
        QString clipboard;
        QString box;
    } cases[] = {
        {Freq, "", "Freq: 154.445 MHz", "154.445"},
        {Freq, "15", "4.44567890123", "154.44567"},
        {Tag, "", "Sheriff \"Dispatch\", North", "Sheriff Disp"},
        {Tag, "County ", "Fire=Rescue", "County FireR"},
    };
    for (const Case& c : cases) {
        grid->setCursor(5, c.col);
        key(Qt::Key_F2);
        ASSERT_TRUE(view.editors()->isTextOpen());
        type(c.start);
        QApplication::clipboard()->setText(c.clipboard);
        key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box()->text(), c.box) << c.clipboard.toStdString();
        key(Qt::Key_Escape);
    }
    // Text already in the cell is left as it is; only what comes in is filtered.
    grid->setText(6, Tag, "A,B");
    grid->setCursor(6, Tag);
    key(Qt::Key_F2);
    box()->end(false);
    QApplication::clipboard()->setText(",C");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box()->text(), "A,BC");
}
