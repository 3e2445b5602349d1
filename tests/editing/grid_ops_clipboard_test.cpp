/*
 * Tests the clipboard commands of grid_ops through the GridOps fixture, whose ScriptedInteraction
 * holds the clipboard text and records messages. Copy writes the selection as TAB-separated cells
 * and CR LF-separated lines and records the block's extra lines and columns in EditingState. Paste
 * measures the clipboard the same way. It then repeats one value or one line over the selection,
 * or lays a block down from the cursor, and checks each value like a typed one. Cut copies first,
 * and delete empties cells but spares key columns.
 */
#include "grid_ops_fixture.h"

using namespace uvo;
using namespace uvo::test;

namespace {
// Four data columns, so cells run from column 1 to 4 and column 0 holds the line numbers.
const QStringList Cols4 = {"A", "B", "C", "D"};
}

TEST_F(GridOps, CopyPutsTabsAndCrLfOnTheClipboard) {
    auto g = makeGrid(Cols4, 3, {{"1", "2", "3"}, {"4", "5", "6"}});
    g->select(1, 1, 2, 2);
    g_copy(st, g.get());
    // Cells in a line are joined by TAB and lines by CR LF, with no CR LF after the last line.
    EXPECT_EQ(ui.clipboard, "1\t2\r\n4\t5");
    // A 2 by 2 block is one line and one column beyond the first, so both extras are 1.
    EXPECT_EQ(st.clipExtraLines, 1);
    EXPECT_EQ(st.clipExtraCols, 1);
}

TEST_F(GridOps, CopyOfAnEmptyCellLeavesTheClipboardAlone) {
    auto g = makeGrid(Cols4, 3);
    ui.clipboard = "kept";
    g->setCursor(2, 2);
    g_copy(st, g.get());
    EXPECT_EQ(ui.clipboard, "kept");
}

TEST_F(GridOps, CutCopiesThenEmptiesTheSelection) {
    auto g = makeGrid(Cols4, 2, {{"1", "2", "3"}, {"4", "5", "6"}});
    g->select(1, 2, 2, 3);
    g_cut(st, g.get());
    EXPECT_EQ(ui.clipboard, "2\t3\r\n5\t6");
    EXPECT_EQ(line(*g, 1), QStringList({"1", "", "", ""}));
    EXPECT_EQ(line(*g, 2), QStringList({"4", "", "", ""}));
}

TEST_F(GridOps, CutWithoutAClipboardKeepsTheCells) {
    auto g = makeGrid(Cols4, 2, {{"1", "2", "3"}});
    g->select(1, 1, 1, 3);
    // With no interaction there is no clipboard, and cut leaves every cell as it was.
    st.ui = nullptr;
    g_cut(st, g.get());
    EXPECT_EQ(line(*g, 1), QStringList({"1", "2", "3", ""}));
}

TEST_F(GridOps, CopyThenPasteElsewhereRoundTrips) {
    auto g = makeGrid(Cols4, 6, {{"1", "2", "3"}, {"4", "5", "6"}});
    g->select(1, 1, 2, 3);
    g_copy(st, g.get());
    g->setCursor(4, 2);
    g_paste(st, g.get());
    EXPECT_EQ(line(*g, 4), QStringList({"", "1", "2", "3"}));
    EXPECT_EQ(line(*g, 5), QStringList({"", "4", "5", "6"}));
    EXPECT_EQ(line(*g, 6), QStringList({"", "", "", ""}));
    // The pasted block is what stays selected.
    EXPECT_EQ(g->selTop(), 4);
    EXPECT_EQ(g->selBottom(), 5);
    EXPECT_EQ(g->selRight(), 4);
}

TEST_F(GridOps, PasteMeasuresTheClipboardBlock) {
    struct Case {
        QString text;
        int lines, cols;
    };
    const std::vector<Case> cases = {
        {"x", 0, 0},
        {"x\r\n", 0, 0}, // a closing CR LF counts one line less
        {"a\tb\r\nc\td", 1, 1},
        {"a\tb\tc\r\nd\te\tf\r\n", 1, 2},
        {"a\r\nb\r\nc\r\n", 2, 0},
        {"a\tb\r\nc", 1, 1}, // ragged: 1 TAB over 2 lines rounds to 1
    };
    // Each case pastes into a fresh grid; the extras come from the text alone. For
    // "a\tb\tc\r\nd\te\tf\r\n" the closing CR LF is dropped, which leaves two lines (1 extra) with
    // two TABs each (2 extra).
    for (const Case& c : cases) {
        auto g = makeGrid(Cols4, 5);
        ui.clipboard = c.text;
        g_paste(st, g.get());
        EXPECT_EQ(st.clipExtraLines, c.lines) << c.text.toStdString();
        EXPECT_EQ(st.clipExtraCols, c.cols) << c.text.toStdString();
    }
}

TEST_F(GridOps, PasteOneValueFillsTheWholeSelection) {
    auto g = makeGrid(Cols4, 5);
    g->select(2, 1, 4, 4);
    ui.clipboard = "FM";
    g_paste(st, g.get());
    // The loops start at 1 so the header row and the number column are never counted.
    int filled = 0;
    for (int r = 1; r < g->rows(); ++r)
        for (int c = 1; c < g->cols(); ++c)
            filled += g->text(r, c) == "FM";
    EXPECT_EQ(filled, 12);
    EXPECT_EQ(g->selTop(), 2); // selection restored
    EXPECT_EQ(g->selBottom(), 4);
    EXPECT_EQ(g->selRight(), 4);
}

TEST_F(GridOps, PasteOfACellEndingInCrLfWritesTheValueWithoutTheBreak) {
    auto g = makeGrid(Cols4, 3);
    g->select(1, 1, 2, 1);
    // The closing CR LF leaves no extra line, so the text is one value and fills both selected
    // cells.
    ui.clipboard = "154.4450\r\n";
    g_paste(st, g.get());
    EXPECT_EQ(column(*g, 1), QStringList({"154.4450", "154.4450", ""}));
}

TEST_F(GridOps, PasteOneLineWithTabsRepeatsItOnEverySelectedLine) {
    auto g = makeGrid(Cols4, 3);
    // A one-line clipboard is written on every selected line, starting at the selection's left
    // column.
    g->select(1, 3, 2, 3);
    ui.clipboard = "x\ty\tz"; // "z" falls beyond the last column
    g_paste(st, g.get());
    EXPECT_EQ(line(*g, 1), QStringList({"", "", "x", "y"}));
    EXPECT_EQ(line(*g, 2), QStringList({"", "", "x", "y"}));
    EXPECT_EQ(line(*g, 3), QStringList({"", "", "", ""}));
}

TEST_F(GridOps, PasteOneLineUsesAtMostNineteenValues) {
    QStringList headers;
    for (int i = 1; i <= 25; ++i)
        headers << QString("C%1").arg(i);
    auto g = makeGrid(headers, 1);
    QStringList values;
    for (int i = 1; i <= 25; ++i)
        values << QString::number(i);
    // Twenty-five values on one line: paste writes the first 19 from column 1 and drops the rest,
    // even though the grid has 25 columns.
    ui.clipboard = values.join('\t');
    g_paste(st, g.get());
    EXPECT_EQ(g->text(1, 19), "19");
    EXPECT_EQ(g->text(1, 20), "");
}

TEST_F(GridOps, PasteAtTheLastLineWithoutAutoExtendWritesOnlyTheFirstLine) {
    auto g = makeGrid(Cols4, 3);
    // With the cursor on the last line and autoExtend off, the second clipboard line has nowhere
    // to go, and the grid stays at header plus 3 lines.
    g->setCursor(3, 1);
    ui.clipboard = "a\tb\tc\r\nd\te\tf\r\n";
    g_paste(st, g.get());
    EXPECT_EQ(g->rows(), 4);
    EXPECT_EQ(line(*g, 3), QStringList({"a", "b", "c", ""}));
    EXPECT_EQ(line(*g, 2), QStringList({"", "", "", ""}));
}

TEST_F(GridOps, PastePastTheEndWithAutoExtendGrowsTheGridAndNumbersIt) {
    // autoExtend lets paste add lines for clipboard lines that run past the end.
    st.autoExtend = true;
    auto g = makeGrid(Cols4, 3);
    g->setCursor(3, 3);
    ui.clipboard = "a\tb\tc\r\nd\te\tf";
    g_paste(st, g.get());
    // One line is added for the second clipboard line: header, the 3 lines and 1 new line make 5
    // rows.
    ASSERT_EQ(g->rows(), 5);
    EXPECT_EQ(line(*g, 3), QStringList({"", "", "a", "b"})); // cut at the last column
    EXPECT_EQ(line(*g, 4), QStringList({"", "", "d", "e"}));
    // The added line gets its number in column 0 and, being an even line, the band colour.
    EXPECT_EQ(g->text(4, 0), "4");
    EXPECT_EQ(g->cellBackground(4, 1), st.bandColour);
}

TEST_F(GridOps, PasteNeverWritesTheHeaderRowOrTheNumberColumn) {
    auto g = makeGrid(Cols4, 2);
    ui.clipboard = "x";
    // The cursor is placed first on the header row, then on the number column; neither paste
    // writes anything.
    g->setCursor(0, 1);
    g_paste(st, g.get());
    g->setCursor(1, 0);
    g_paste(st, g.get());
    EXPECT_EQ(g->header(1), "A");
    EXPECT_EQ(g->text(1, 0), "1");
    EXPECT_EQ(line(*g, 1), QStringList({"", "", "", ""}));
}

TEST_F(GridOps, DeleteSkipsKeyAndHiddenColumnsAndRestoresTheSelection) {
    // "index" is treated as a key column, and column 3 is hidden by a width of 0.
    auto g = makeGrid({"Frequency", "index", "Hidden", "Alpha Tag"}, 2,
                      {{"1", "k1", "h1", "a"}, {"2", "k2", "h2", "b"}});
    // Delete acts only when st.currentGrid is set; without it, it asks the user to click on a
    // grid.
    st.currentGrid = g.get();
    g->setColWidth(3, 0);
    g->select(1, 1, 2, 4);
    g_delete_cells(st, g.get());
    EXPECT_EQ(line(*g, 1), QStringList({"", "k1", "h1", ""}));
    EXPECT_EQ(line(*g, 2), QStringList({"", "k2", "h2", ""}));
    EXPECT_EQ(g->selBottom(), 2);
    EXPECT_EQ(g->selRight(), 4);
}

TEST_F(GridOps, DeleteInOneColumnRefusesKeyColumnsButEmptiesHiddenOnes) {
    auto g = makeGrid({"Frequency", "TINDEX", "Hidden"}, 1, {{"1", "k", "h"}});
    st.currentGrid = g.get();
    g->setColWidth(3, 0);
    g->setCursor(1, 2);
    // A single cell in a key column is refused without any message.
    g_delete_cells(st, g.get());
    EXPECT_EQ(g->text(1, 2), "k");
    g->setCursor(1, 3);
    // A hidden column, when it is the only one, is emptied.
    g_delete_cells(st, g.get());
    EXPECT_EQ(g->text(1, 3), "");
    EXPECT_TRUE(ui.messages.empty());
}

// Pasted values pass the checks of typed ones on every paste path: refused
// values keep their cell, accepted ones are stored normalised, and one message
// says how many were refused and where.
TEST_F(GridOps, PastedValuesPassTheChecksOfTypedValues) {
    const QStringList channel = {"Frequency", "Alpha Tag", "Mode"};
    const QString longTag = "A TAG OF TWENTY CHRS";
    struct Case {
        const char* name;
        int top, left, bottom, right; // selection before the paste
        QString clipboard;
        std::vector<QStringList> lines; // lines 1 to 4 afterwards
        QString message;                // "" = none
    };
    const std::vector<Case> cases = {
        {"block",
         3,
         1,
         3,
         1,
         "hello\tFIRE\r\n155.1\t" + longTag + "\r\n",
         {{"", "", ""}, {"", "", ""}, {"154.4450", "FIRE", "FM"}, {"155.1000", "OLD", ""}},
         "2 pasted values were refused: Frequency line 3 (hello), Alpha Tag line 4 (too long)."},
        {"one value",
         3,
         1,
         4,
         1,
         "hello",
         {{"", "", ""}, {"", "", ""}, {"154.4450", "TAG", "FM"}, {"", "OLD", ""}},
         "2 pasted values were refused: Frequency line 3 (hello), Frequency line 4 (hello)."},
        {"one line with tabs",
         1,
         1,
         2,
         1,
         "154.445\t" + longTag + "\tAM",
         {{"154.4450", "", "AM"},
          {"154.4450", "", "AM"},
          {"154.4450", "TAG", "FM"},
          {"", "OLD", ""}},
         "2 pasted values were refused: Alpha Tag line 1 (too long), Alpha Tag line 2 (too long)."},
        {"values that pass",
         1,
         2,
         1,
         2,
         "ab\"c  ",
         {{"", "ab_c  ", ""}, {"", "", ""}, {"154.4450", "TAG", "FM"}, {"", "OLD", ""}},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = makeGrid(channel, 4, {{}, {}, {"154.4450", "TAG", "FM"}, {"", "OLD"}});
        g->select(c.top, c.left, c.bottom, c.right);
        ui.clear();
        ui.clipboard = c.clipboard;
        g_paste(st, g.get());
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(line(*g, r), c.lines[r - 1]) << "line " << r;
        // An empty expected message means the paste must show nothing at all.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(ui.messages.empty());
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, c.message);
        }
    }
}

TEST_F(GridOps, ManyRefusedPastedValuesAreCountedAndAFewListed) {
    auto g = makeGrid({"Frequency", "Talkgroup"}, 8);
    // Eight lines by two columns are 16 cells. "x" is neither a frequency nor a talkgroup, so all
    // 16 are refused. The message lists the first five and counts the other 11.
    g->select(1, 1, 8, 2);
    ui.clipboard = "x";
    g_paste(st, g.get());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "16 pasted values were refused: Frequency line 1 (x), Talkgroup line 1 (x), "
              "Frequency line 2 (x), Talkgroup line 2 (x), Frequency line 3 (x) and 11 more.");
    // Every value was refused, so nothing was written.
    EXPECT_TRUE(g->isEmpty());
}
