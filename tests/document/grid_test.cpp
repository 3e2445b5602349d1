/*
 * Tests of Grid and of a new ScannerDocument. They cover finding a column by its header, spreading
 * clipboard text over a selection, refusing cells outside the table, the defaults of a new
 * document, and a text colour that stays readable on a coloured cell.
 */
#include "document/grid.h"
#include "document/scanner_document.h"

#include <QColor>
#include <gtest/gtest.h>

using namespace uvo;

TEST(Grid, FindsColumnsByHeaderIgnoringCaseAndNeverColumnZero) {
    Grid g(3, 4);
    g.setHeaders({"Frequency", "Alpha Tag", "LockOut"});
    // Column 0 holds the same text as header 1, yet the lookup still answers 1, so column 0 is
    // never searched.
    g.setText(0, 0, "Frequency");
    EXPECT_EQ(g.colnum("lockout"), 3);
    EXPECT_EQ(g.colnum("FREQUENCY"), 1);
    EXPECT_EQ(g.colnum("Mode"), -1);
}

TEST(Grid, ClipSpreadsOverTheSelectionOnly) {
    Grid g(4, 4);
    g.select(1, 1, 2, 2);
    // Rows split at \r and cells at \t; only a, b, d and e fall inside the 2 by 2 selection at
    // (1,1), so c and the row f are dropped and clip() reads back just that block.
    g.setClip("a\tb\tc\rd\te\rf");
    EXPECT_EQ(g.text(1, 1), "a");
    EXPECT_EQ(g.text(1, 2), "b");
    EXPECT_EQ(g.text(1, 3), "");
    EXPECT_EQ(g.text(2, 2), "e");
    EXPECT_EQ(g.text(3, 1), "");
    EXPECT_EQ(g.clip(), "a\tb\rd\te");
}

TEST(Grid, OutOfRangeCellsAreRefused) {
    Grid g(2, 2);
    EXPECT_FALSE(g.setText(5, 1, "x"));
    EXPECT_FALSE(g.setText(1, -1, "x"));
    EXPECT_EQ(g.text(9, 9), "");
}

TEST(ScannerDocument, NewDocumentHasNamedBanksAndPlanTwo) {
    ScannerDocument doc;
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(doc.banks().name[0], "Bank 1");
    EXPECT_EQ(doc.banks().name[9], "Bank 10");
    EXPECT_EQ(doc.convgrid(0)->rows(), 51);
    EXPECT_EQ(doc.trunkgrid(9)->rows(), 151);
    EXPECT_EQ(doc.convgrid(3)->header(8), "Comments");
    for (int s = 0; s < 21; ++s) {
        EXPECT_EQ(doc.bandPlan(s).at(5, 4), "868.9750");
        EXPECT_TRUE(doc.bandPlan(s).rowEmpty(6));
    }
    doc.convgrid(2)->setText(4, 1, "154.4450");
    EXPECT_TRUE(doc.modified());
}

TEST(Grid, TextOnAColouredCellIsReadableOnLightAndDarkColours) {
    Grid g(3, 3);
    const auto text = [&](int r) {
        // Grid row r, column 1 is model row r-1, column 0, because the model counts from zero.
        return g.data(g.index(r - 1, 0), Qt::ForegroundRole).value<QColor>();
    };
    EXPECT_FALSE(g.data(g.index(0, 0), Qt::ForegroundRole).isValid()); // the view's own
    g.setCellBackground(1, 1, QColor(0x00, 0xFF, 0xFF)); // a find hit
    g.setCellBackground(2, 1, QColor(0x22, 0x28, 0x33)); // banding in a dark theme
    EXPECT_LT(text(1).lightness(), 64);
    EXPECT_GT(text(2).lightness(), 192);
}
