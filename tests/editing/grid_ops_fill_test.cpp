/*
 * Tests the fill and text commands of grid_ops: fill down over visible lines, numbered series down
 * one column, case changes on the whole column or the selection, aligning tags within a
 * 12-character width, and writing a derived alpha tag into empty tag cells. Each test builds a
 * small grid with makeGrid and reads it back with column and line.
 */
#include "grid_ops_fixture.h"

using namespace uvo;
using namespace uvo::test;

namespace {
// Column 2, Alpha Tag, is the column that the case and align commands work on.
const QStringList Channel = {"Frequency", "Alpha Tag", "Mode"};
}

TEST_F(GridOps, FillDownCopiesTheFirstVisibleValueOverVisibleLines) {
    auto g = makeGrid({"Frequency", "Mode", "index", "Object_ID"}, 5,
                      {{"1", "", "k1", "o1"},
                       {"2", "FM", "k2", "o2"},
                       {"3", "AM", "k3", "o3"},
                       {"4", "AM", "k4", "o4"},
                       {"5", "AM", "k5", "o5"}});
    // A row height of 0 hides the line.
    g->setRowHeight(1, 0); // hidden: not the source
    g->setRowHeight(4, 0); // hidden: keeps its value
    g->select(1, 2, 5, 4);
    g_fill_down(st, g.get());
    EXPECT_EQ(column(*g, 2), QStringList({"", "FM", "FM", "AM", "FM"}));
    EXPECT_EQ(column(*g, 3), QStringList({"k1", "k2", "k3", "k4", "k5"}));
    EXPECT_EQ(column(*g, 4), QStringList({"o1", "o2", "o3", "o4", "o5"}));
}

TEST_F(GridOps, FillSeries) {
    struct Case {
        const char* name;
        QStringList before;
        QStringList after;
    };
    // The trailing digits of the first cell are the counter, and leading zeros are not kept: CH09
    // goes to CH10 and CH01 to CH2. A larger numeric second cell sets the step, 105 - 100 = 5; a
    // smaller one gives a step of 1. A cell ending in a letter stops the fill.
    const std::vector<Case> cases = {
        {"prefix and digits", {"CH09", "", "", ""}, {"CH09", "CH10", "CH11", "CH12"}},
        {"numeric step from second cell", {"100", "105", "", ""}, {"100", "105", "110", "115"}},
        {"smaller second cell steps by one", {"100", "50", "", ""}, {"100", "101", "102", "103"}},
        {"empty first cell starts at 1", {"", "", "", ""}, {"1", "2", "3", "4"}},
        {"ends in a letter", {"CH9A", "x", "", ""}, {"CH9A", "x", "", ""}},
        {"trailing blanks ignored", {"T1  ", "", "", ""}, {"T1  ", "T2", "T3", "T4"}},
        {"at most six digits",
         {"A1234567", "", "", ""},
         {"A1234567", "A1234568", "A1234569", "A1234570"}},
        {"leading zeros dropped", {"CH01", "", "", ""}, {"CH01", "CH2", "CH3", "CH4"}},
    };
    for (const Case& c : cases) {
        auto g = makeGrid(Channel, 5);
        for (int i = 0; i < c.before.size(); ++i)
            g->setText(i + 1, 2, c.before[i]);
        g->select(1, 2, 4, 2);
        g_fill_series(st, g.get());
        EXPECT_EQ(column(*g, 2).mid(0, 4), c.after) << c.name;
        EXPECT_EQ(g->text(5, 2), "") << c.name;
    }
}

TEST_F(GridOps, FillSeriesNeedsASingleColumn) {
    auto g = makeGrid(Channel, 3, {{"1", "CH1"}});
    // With two columns selected the series fill does nothing.
    g->select(1, 1, 3, 2);
    g_fill_series(st, g.get());
    EXPECT_EQ(column(*g, 2), QStringList({"CH1", "", ""}));
}

TEST_F(GridOps, ChangeCaseModesOnTheAlphaTagColumn) {
    struct Case {
        int mode;
        QString expected;
    };
    // Mode 0 upper-cases, 1 lower-cases and 2 capitalises each word. Mode 3 collapses runs of
    // blanks to one and keeps the letters' case.
    const std::vector<Case> cases = {
        {0, "POLICE   DISPATCH  NORTH"}, {1, "police   dispatch  north"},
        {2, "Police   Dispatch  North"}, {3, "poLICE dispatch north"},
        {4, "poLICE   dispatch  north"}, // unknown mode: unchanged
    };
    for (const Case& c : cases) {
        auto g = makeGrid(Channel, 2, {{"fm", "poLICE   dispatch  north", "fm"}});
        // With no selection the whole Alpha Tag column changes, and column 1 is left alone.
        g_change_case(st, g.get(), c.mode);
        EXPECT_EQ(g->text(1, 2), c.expected) << c.mode;
        EXPECT_EQ(g->text(1, 1), "fm") << c.mode;
    }
}

TEST_F(GridOps, ChangeCaseSelectionTouchesOnlySelectedCells) {
    auto g = makeGrid(Channel, 2, {{"a", "b", "c"}, {"d", "e", "f"}});
    g->select(2, 1, 2, 2);
    g_change_case_selection(st, g.get(), 0);
    EXPECT_EQ(line(*g, 1), QStringList({"a", "b", "c"}));
    EXPECT_EQ(line(*g, 2), QStringList({"D", "E", "f"}));
}

TEST_F(GridOps, AlignTextCutsToTheTagWidthAndPads) {
    struct Case {
        int mode;
        QString in, out;
    };
    // Mode 0 trims, 1 centres and 2 right-aligns within 12 characters, and longer text is cut to
    // 12.
    const std::vector<Case> cases = {
        {0, "  FIRE  ", "FIRE"},
        {1, "FIRE", "    FIRE"},     // (12 - 4) / 2 = 4
        {1, "FIRES", "   FIRES"},    // (12 - 5) / 2 rounds down
        {2, "FIRE", "        FIRE"}, // 8 blanks
        {0, "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL"},
        {2, "", ""}, // an empty tag stays empty
    };
    for (const Case& c : cases) {
        auto g = makeGrid(Channel, 1, {{"1", c.in}});
        // An empty column name aligns the Alpha Tag column, as the checks on column 2 show.
        g_align_text(st, g.get(), "", c.mode);
        EXPECT_EQ(g->text(1, 2), c.out) << c.mode << " " << c.in.toStdString();
    }
    auto g = makeGrid(Channel, 1, {{"1", "x", " FM "}});
    // A column name selects that column by header, here "mode" for the Mode column.
    g_align_text(st, g.get(), "mode", 0);
    EXPECT_EQ(g->text(1, 3), "FM");
}

TEST_F(GridOps, CopyAlphaFillsOnlyEmptyTags) {
    auto conv = makeGrid(Channel, 3, {{"154.4450", ""}, {"155.1000", "KEEP"}, {"", ""}});
    // A conventional tag becomes the frequency plus "MHz". A line with a tag, or without a
    // frequency, is left as it is.
    g_copy_alpha(st, conv.get());
    EXPECT_EQ(column(*conv, 2), QStringList({"154.4450MHz", "KEEP", ""}));

    auto tg = makeGrid({"Talkgroup", "Alpha Tag"}, 2, {{"1234", ""}});
    g_copy_alpha(st, tg.get());
    // A talkgroup grid uses "ID:" and the talkgroup.
    EXPECT_EQ(column(*tg, 2), QStringList({"ID:1234", ""}));

    auto search = makeGrid({"Start Frequency", "Stop Frequency", "Alpha Tag"}, 2,
                           {{"144.0000", "146.0000", ""}});
    g_copy_alpha(st, search.get());
    // A search grid joins the start and stop frequencies, each with one decimal, with a hyphen.
    EXPECT_EQ(column(*search, 3), QStringList({"144.0-146.0", ""}));
}
