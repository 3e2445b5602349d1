// The trunk panel above the talkgroup grid fits a pane as narrow as the grid
// (Browser > Resize GridWidth) without a sideways scroll bar.
#include "document/interaction.h"
#include "shell/main_window.h"
#include "shell/trunk_panel.h"

#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "shell_test_support.h"

using namespace uvo;
using uvo::test::quietStart;

namespace {

void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

TEST(PanelsTrunkWidth, ResizeGridWidthLeavesNoSidewaysScrollBar) {
    ScriptedInteraction ui;
    MainWindow w(&ui, quietStart());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.selectView(View::TalkGroups);
    w.selectBank(1);
    settle();
    // The command fits the grid the user works in.
    auto* grid = w.findChild<QTableView*>(QStringLiteral("trunkgrid1"));
    ASSERT_NE(grid, nullptr);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 1)).center());
    w.runCommand(QStringLiteral("Browser"), QStringLiteral("Resize GridWidth"));
    settle();

    TrunkPanel* panel = w.trunkPanel();
    auto* area = qobject_cast<QScrollArea*>(panel->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    // The pane is now about as wide as the talkgroup columns.
    ASSERT_LT(area->width(), 640);
    EXPECT_LE(panel->minimumSizeHint().width(), area->viewport()->width());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible())
        << "panel needs " << panel->minimumSizeHint().width() << " px, pane gives "
        << area->viewport()->width();
}

// At a narrow width the group boxes wrap: each stays inside the panel, none
// overlaps another, and the panel is as tall as the wrapped rows need.
TEST(PanelsTrunkWidth, NarrowPanelWrapsItsGroupsWithoutOverlap) {
    ScannerDocument doc;
    for (const int width : {900, 640, 420}) {
        TrunkPanel panel(doc);
        ASSERT_LE(panel.minimumSizeHint().width(), width);
        ASSERT_TRUE(panel.layout()->hasHeightForWidth());
        const int height = panel.layout()->totalHeightForWidth(width);
        panel.resize(width, height);
        panel.layout()->activate();
        QList<QRect> boxes;
        for (QWidget* child : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isHidden()) continue;
            const QRect r = child->geometry();
            EXPECT_TRUE(panel.rect().contains(r))
                << width << " px: " << child->objectName().toStdString() << " at " << r.x() << ","
                << r.y() << " " << r.width() << "x" << r.height();
            for (const QRect& other : boxes)
                EXPECT_FALSE(r.intersects(other)) << width << " px: groups overlap";
            boxes << r;
        }
        EXPECT_GE(boxes.size(), 3);
    }
}

} // namespace
