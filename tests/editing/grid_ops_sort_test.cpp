/*
 * Tests sorting and the layout commands of grid_ops. It covers which headers sort as numbers and
 * sorting a column with a direction that EditingState shares across grids. It also covers banding
 * and numbering lines, cursor moves that skip hidden lines and columns, and dropping a trailing
 * lastsort column. The last tests store column widths per slot and autofit widths with a given or
 * estimated text measure.
 */
#include "grid_ops_fixture.h"

using namespace uvo;
using namespace uvo::test;

namespace {
const QStringList Channel = {"Frequency", "Alpha Tag", "Mode"};
}

TEST(GridOpsSortAsText, NumericHeadersSortAsNumbers) {
    // These headers sort as numbers, whatever their letter case, as "talkgroup id" shows.
    for (const char* h : {"Frequency", "Talkgroup", "LCN", "Start Frequency", "Stop Frequency",
                          "Object-ID", "talkgroup id", "Volume Offset", "HitCount"})
        EXPECT_FALSE(g_sort_as_text(h)) << h;
    // "Object_ID" with an underscore sorts as text, while "Object-ID" with a hyphen sorts as
    // numbers.
    for (const char* h : {"Alpha Tag", "Mode", "Comments", "Object_ID", ""})
        EXPECT_TRUE(g_sort_as_text(h)) << h;
}

TEST_F(GridOps, SortingTwiceReversesAndEmptyLinesStayAtTheEnd) {
    auto g =
        makeGrid(Channel, 6,
                 {{"10", "ten", "FM"}, {"", "orphan"}, {"9.5", "nine", "AM"}, {"154.4450", "big"}});
    // The first sort is ascending ("^") and numeric, so 9.5 < 10 < 154.4450. The line with only a
    // tag follows the filled lines, before the empty ones.
    g_sort_column(st, g.get(), 1, g_sort_as_text("Frequency"));
    EXPECT_EQ(st.lastSortDirection, "^");
    EXPECT_EQ(column(*g, 1), QStringList({"9.5", "10", "154.4450", "", "", ""}));
    EXPECT_EQ(column(*g, 2), QStringList({"nine", "ten", "big", "orphan", "", ""}));
    EXPECT_EQ(column(*g, 3), QStringList({"AM", "FM", "", "", "", ""})); // whole lines move
    EXPECT_EQ(column(*g, 0), QStringList({"1", "2", "3", "4", "5", "6"}));

    // Sorting the same column again flips the direction to "v", and empty-frequency lines stay at
    // the end.
    g_sort_column(st, g.get(), 1, false);
    EXPECT_EQ(st.lastSortDirection, "v");
    EXPECT_EQ(column(*g, 1), QStringList({"154.4450", "10", "9.5", "", "", ""}));
    EXPECT_EQ(column(*g, 2), QStringList({"big", "ten", "nine", "orphan", "", ""}));
}

TEST_F(GridOps, TextSortIgnoresCaseAndIsStable) {
    auto g = makeGrid(
        Channel, 5, {{"1", "beta"}, {"2", "Alpha"}, {"3", "BETA"}, {"4", "alpha"}, {"5", "Gamma"}});
    // Ascending, with case ignored: Alpha and alpha tie and keep their order (2, 4), as do beta
    // and BETA (1, 3).
    g_sort_column(st, g.get(), 2, true);
    EXPECT_EQ(column(*g, 1), QStringList({"2", "4", "1", "3", "5"}));
    // The second sort is descending: Gamma, then the beta pair, then the alpha pair, each pair
    // still in its earlier order.
    g_sort_column(st, g.get(), 2, true);
    EXPECT_EQ(column(*g, 1), QStringList({"5", "1", "3", "2", "4"})); // ties keep order
}

TEST_F(GridOps, SortDirectionIsSharedByAllGrids) {
    auto a = makeGrid(Channel, 2, {{"1"}, {"2"}});
    auto b = makeGrid(Channel, 2, {{"1"}, {"2"}});
    // The direction lives in st, not in the grid. The first sort of a ends ascending, so grid b,
    // though never sorted before, is sorted descending.
    g_sort_column(st, a.get(), 1, false);
    g_sort_column(st, b.get(), 1, false);
    EXPECT_EQ(column(*a, 1), QStringList({"1", "2"}));
    EXPECT_EQ(column(*b, 1), QStringList({"2", "1"}));
}

TEST_F(GridOps, SortRefusesColumnsOutsideTheGrid) {
    auto g = makeGrid(Channel, 2, {{"2"}, {"1"}});
    // Column 0 and column 4, beyond the 3 data columns, are refused, so the direction is never
    // set.
    g_sort_column(st, g.get(), 0, true);
    g_sort_column(st, g.get(), 4, true);
    EXPECT_EQ(column(*g, 1), QStringList({"2", "1"}));
    EXPECT_TRUE(st.lastSortDirection.isEmpty());
}

TEST_F(GridOps, BandingColoursOddWhiteEvenBandAndNumbers) {
    st.bandColour = QColor(0x12, 0x34, 0x56);
    auto g = makeGrid(Channel, 3);
    g->setText(2, 0, "x");
    g->select(2, 2, 3, 3);
    // Without numbering only the colours change: odd lines white, even lines in the band colour,
    // whatever the selection. Column 0 keeps "x".
    g_band_rows(st, g.get(), false);
    EXPECT_EQ(g->cellBackground(1, 1), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(g->cellBackground(2, 3), st.bandColour);
    EXPECT_EQ(g->cellBackground(3, 2), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(g->text(2, 0), "x");
    // With numbering on, column 0 is rewritten as 1 to 3, and the cursor and selection stay.
    g_band_rows(st, g.get(), true);
    EXPECT_EQ(column(*g, 0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(g->row(), 2);
    EXPECT_EQ(g->selBottom(), 3);
}

TEST_F(GridOps, IncrCelldSkipsHiddenLinesAndExtendsOnlyWithAutoExtend) {
    auto g = makeGrid(Channel, 4);
    g->setRowHeight(2, 0);
    g->setCursor(1, 2);
    incr_celld(st, g.get());
    EXPECT_EQ(g->row(), 3);
    EXPECT_EQ(g->col(), 2);
    g->setCursor(4, 2);
    // On the last line without autoExtend the cursor stays and no line is added.
    incr_celld(st, g.get());
    EXPECT_EQ(g->row(), 4);
    EXPECT_EQ(g->rows(), 5);

    st.autoExtend = true;
    incr_celld(st, g.get());
    EXPECT_EQ(g->rows(), 6);
    EXPECT_EQ(g->row(), 5);
    EXPECT_EQ(g->text(5, 0), "5");
}

TEST_F(GridOps, MovesStopAtTheEdgesAndSkipHiddenColumns) {
    auto g = makeGrid({"A", "B", "C", "D"}, 3);
    g->setColWidth(2, 0);
    g->setCursor(2, 1);
    // Column 2 has width 0, so moving right from column 1 lands on 3, and further moves stop at 4.
    g_move_right(st, g.get());
    EXPECT_EQ(g->col(), 3);
    g_move_right(st, g.get());
    g_move_right(st, g.get());
    EXPECT_EQ(g->col(), 4);

    g_next_cell(st, g.get()); // from the last column: column 1 of the next line
    EXPECT_EQ(g->row(), 3);
    EXPECT_EQ(g->col(), 1);
    g_next_cell(st, g.get()); // last line: stays
    EXPECT_EQ(g->row(), 3);

    g_move_up(st, g.get());
    g_move_up(st, g.get());
    g_move_up(st, g.get());
    EXPECT_EQ(g->row(), 1);
}

TEST_F(GridOps, RemoveHiddOnlyDropsATrailingLastsortColumn) {
    auto g = makeGrid({"Frequency", "lastsort"}, 1);
    // A trailing lastsort column is removed, leaving the number column and Frequency; a leading
    // one stays.
    g_remove_hidd(st, g.get());
    EXPECT_EQ(g->cols(), 2);
    auto h = makeGrid({"lastsort", "Frequency"}, 1);
    g_remove_hidd(st, h.get());
    EXPECT_EQ(h->cols(), 3);
}

TEST_F(GridOps, SaveWidthsStoresZeroForHiddensortAndIgnoresBadSlots) {
    auto g = makeGrid({"Frequency", "hiddensort", "Alpha Tag"}, 1);
    g->setColWidth(1, 120);
    g->setColWidth(2, 55);
    // Slot 5 stores each column's width. The hiddensort column is stored as 0 and the untouched
    // column as the default.
    g_save_widths(st, g.get(), 5);
    EXPECT_EQ(st.rememberedWidths[5][1], 120);
    EXPECT_EQ(st.rememberedWidths[5][2], 0);
    EXPECT_EQ(st.rememberedWidths[5][3], Grid::DefaultWidth);
    const auto before = st.rememberedWidths;
    // Slots 6 and -1 are ignored and leave the stored widths unchanged.
    g_save_widths(st, g.get(), 6);
    g_save_widths(st, g.get(), -1);
    EXPECT_EQ(st.rememberedWidths, before);
}

TEST_F(GridOps, AutofitUsesTheWidestTextPlusOneW) {
    auto g = makeGrid({"F", "Alpha Tag", "H"}, 2, {{"154.4450", "x", "y"}});
    g->setColWidth(3, 0);
    // The measure gives 10 per character. "154.4450" plus "W" is 9 characters, so 90; "Alpha Tag"
    // plus "W" is 10, so 100.
    g_autofit(st, g.get(), -1, -1, [](const QString& s) { return 10 * int(s.size()); });
    EXPECT_EQ(g->colWidth(1), 90);  // "154.4450" + "W"
    EXPECT_EQ(g->colWidth(2), 100); // the header is the widest
    EXPECT_EQ(g->colWidth(3), 0);   // hidden stays hidden
    // Without a measure function an estimate is used, here for column 1 alone.
    g_autofit(st, g.get(), 1, 1);   // fallback estimate
    EXPECT_GT(g->colWidth(1), 0);
}
