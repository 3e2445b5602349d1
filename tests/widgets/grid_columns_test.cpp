// Column widths of the grid view: text columns that show their whole text,
// and a last column that fills the view without changing the grid's widths.
#include "widgets/grid_columns.h"
#include "widgets/grid_view.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QToolTip>
#include <gtest/gtest.h>

#include "support/widget_keys.h"
#include "widgets/grid_view_fixture.h"

using namespace uvo;
using namespace uvo::test;

namespace {

struct GridColumnsTest : GridViewFixture {
    // The room the item delegate leaves for text in a column.
    int textRoom(int col) const {
        const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view);
        return view.columnWidth(col - 1) - 2 * (margin + 1);
    }
    bool showsWhole(int col, const QString& text) const {
        return view.fontMetrics().elidedText(text, Qt::ElideRight, textRoom(col)) == text;
    }
    int shownWidth() const { return view.horizontalHeader()->length(); }
};

} // namespace

TEST_F(GridColumnsTest, TextColumnsStartWideEnoughForTheirText) {
    const QString widest(12, QLatin1Char('W'));
    for (int c = 1; c < grid->cols(); ++c)
        grid->setColWidth(c, defaultColumnWidth(view.font(), grid->header(c), st, 80));
    grid->setText(1, Tag, widest);
    EXPECT_TRUE(showsWhole(Tag, widest)) << view.columnWidth(Tag - 1);
    // A wider tag setting widens the column with it.
    st.alphaTagWidth = 16;
    EXPECT_GT(defaultColumnWidth(view.font(), "Alpha Tag", st, 80),
              view.fontMetrics().horizontalAdvance(QString(16, QLatin1Char('W'))));
    EXPECT_EQ(defaultColumnWidth(view.font(), "Frequency", st, 80), 80);
    EXPECT_EQ(defaultColumnWidth(view.font(), "Name", st, 400), 400); // never narrower
    EXPECT_GE(defaultColumnWidth(view.font(), "Comments", st, 80),
              view.fontMetrics().averageCharWidth() * 30);
}

TEST_F(GridColumnsTest, TheLastShownColumnFillsTheViewAndTheGridKeepsItsWidth) {
    for (int c = 1; c < grid->cols(); ++c)
        grid->setColWidth(c, 60);
    EXPECT_EQ(shownWidth(), view.viewport()->width());
    EXPECT_GT(view.columnWidth(Comments - 1), 60);
    EXPECT_EQ(grid->colWidth(Comments), 60);

    // Hidden "Comments": "LockOut" fills, and gets its own width back later.
    grid->setColWidth(Comments, 0);
    EXPECT_TRUE(view.isColumnHidden(Comments - 1));
    EXPECT_EQ(shownWidth(), view.viewport()->width());
    EXPECT_GT(view.columnWidth(LockOut - 1), 60);
    EXPECT_EQ(grid->colWidth(LockOut), 60);
    EXPECT_EQ(grid->colWidth(Comments), 0);
    grid->setColWidth(Comments, 70);
    EXPECT_FALSE(view.isColumnHidden(Comments - 1));
    EXPECT_EQ(view.columnWidth(LockOut - 1), 60);
    EXPECT_EQ(shownWidth(), view.viewport()->width());
    EXPECT_EQ(grid->colWidth(Comments), 70);

    // Without room to fill, the last column keeps the grid's width.
    grid->setColWidth(Comments, 500);
    EXPECT_EQ(view.columnWidth(Comments - 1), 500);
    view.resize(300, 300);
    QApplication::processEvents();
    EXPECT_EQ(view.columnWidth(Comments - 1), 500);
    EXPECT_EQ(grid->colWidth(Comments), 500);
    // The user's drag of another column still lands in the grid, and only
    // that is reported (the window shares it with the other banks).
    QSignalSpy resized(&view, &GridView::columnResized);
    view.horizontalHeader()->resizeSection(Tag - 1, 150);
    view.resize(1200, 300);
    QApplication::processEvents();
    EXPECT_EQ(grid->colWidth(Tag), 150);
    EXPECT_EQ(grid->colWidth(Comments), 500);
    EXPECT_GT(view.columnWidth(Comments - 1), 500);
    ASSERT_EQ(resized.size(), 1);
    EXPECT_EQ(resized[0], QVariantList({Tag, 150}));
}

TEST_F(GridColumnsTest, ACutOffCellShowsItsWholeTextAsATip) {
    grid->setColWidth(Tag, 40);
    grid->setText(2, Tag, "Sheriff Dispatch");
    grid->setText(3, Tag, "E");
    const auto tipAt = [&](int r, int c) {
        QToolTip::hideText(); // goes after a short delay
        EXPECT_TRUE(eventually([] { return !QToolTip::isVisible(); }));
        const QPoint at = cellRect(r, c).center();
        QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(2, Tag), "Sheriff Dispatch");
    EXPECT_EQ(tipAt(3, Tag), "");
}
