/*
 * Tests the line commands of grid_ops: header lookups, inserting, removing, shifting, clearing and
 * compacting lines, the selection helpers, and the guards for a null grid or a missing current
 * grid. Line commands move whole lines but keep the numbers in column 0. Before dropping data,
 * some of them ask a question through ScriptedInteraction, whose queued answers decide the
 * outcome. Several commands act only when st.currentGrid is set, while others use the grid passed
 * in.
 */
#include "document/scanner_document.h"
#include "grid_ops_fixture.h"

#include <QRegularExpression>
#include <functional>

using namespace uvo;
using namespace uvo::test;

namespace {
const QStringList Channel = {"Frequency", "Alpha Tag", "Mode"};
}

TEST_F(GridOps, MissingGridLogsItsLabelWithTheTimeAndShowsNothing) {
    struct Case {
        const char* label;
        std::function<void()> call;
    };
    // Each call gets a null grid and must log exactly one diagnostic that starts with its label,
    // followed by a blank, and shows no message.
    const std::vector<Case> cases = {
        {"func g_get_colnum no_invoer", [&] { (void)g_get_colnum(st, nullptr, "Frequency"); }},
        {"func g_get_data no_invoer", [&] { (void)g_get_data(st, nullptr, 1, "Frequency"); }},
        {"func g_get_header no_invoer", [&] { (void)g_get_header(st, nullptr); }},
        {"g_align_text no_invoer", [&] { g_align_text(st, nullptr, "", 1); }},
        {"func g_remove_line no_invoer", [&] { (void)g_remove_line(st, nullptr, nullptr); }},
        {"func g_remove_hidd no_invoer", [&] { g_remove_hidd(st, nullptr); }},
        {"g_copy_alpha no_invoer", [&] { g_copy_alpha(st, nullptr); }},
        {"incr_celld no_invoer", [&] { incr_celld(st, nullptr); }},
        {"g_r_elines no_invoer", [&] { g_r_elines(st, nullptr, nullptr, true, false); }},
        {"g_r_elines no_invoer", [&] { g_insert_line(st, nullptr); }},
        {"g_r_elines no_invoer", [&] { g_paste(st, nullptr); }},
        {"g_r_elines no_invoer", [&] { g_clear_lines(st, nullptr); }},
        {"g_r_elines no_invoer", [&] { g_delete_cells(st, nullptr); }},
        {"g_r_elines no_invoer", [&] { g_sort_column(st, nullptr, 1, true); }},
        {"g_r_elines no_invoer", [&] { g_fill_series(st, nullptr); }},
        {"g_r_elines no_invoer", [&] { g_move_right(st, nullptr); }},
    };
    // The diagnostic must end in a time as hours, minutes and seconds, after one blank.
    const QRegularExpression time(R"( \d\d:\d\d:\d\d$)");
    for (const Case& c : cases) {
        // Recorded diagnostics and messages are cleared so each case counts only its own.
        ui.clear();
        c.call();
        ASSERT_EQ(ui.diagnostics.size(), 1) << c.label;
        EXPECT_TRUE(ui.diagnostics[0].startsWith(QString(c.label) + " "))
            << ui.diagnostics[0].toStdString();
        EXPECT_TRUE(time.match(ui.diagnostics[0]).hasMatch()) << ui.diagnostics[0].toStdString();
        EXPECT_TRUE(ui.messages.empty()) << c.label;
    }
}

TEST_F(GridOps, CommandsWithoutACurrentGridAskForOneEvenWhenGivenAGrid) {
    auto g = makeGrid(Channel, 2, {{"1", "a", "FM"}});
    g->select(1, 1, 1, 3);
    // st.currentGrid is unset, so both commands refuse with a message even though they were given
    // a grid.
    g_clear_lines(st, g.get());
    g_delete_cells(st, g.get());
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "Please click on a grid first.");
    EXPECT_EQ(ui.messages[1].text, "Please click on a grid first.");
    EXPECT_TRUE(ui.diagnostics.empty());
    EXPECT_EQ(line(*g, 1), QStringList({"1", "a", "FM"}));
}

TEST_F(GridOps, LookupByHeaderIgnoresCaseAndRefusesRowsBeyondTheGrid) {
    auto g = makeGrid(Channel, 2, {{"154.4450", "FIRE"}});
    // Column 0 holds a matching header text, but the lookup starts at column 1.
    g->setText(0, 0, "Frequency"); // column 0 is never matched
    EXPECT_EQ(g_get_colnum(st, g.get(), "alpha tag"), 2);
    // An unknown header gives -1, and reading data under it gives an empty text with no message.
    EXPECT_EQ(g_get_colnum(st, g.get(), "Delay"), -1);
    EXPECT_EQ(g_get_data(st, g.get(), 1, "FREQUENCY"), "154.4450");
    EXPECT_EQ(g_get_data(st, g.get(), 1, "Delay"), "");
    EXPECT_TRUE(ui.messages.empty());
    // Row 3 is beyond the 2 data lines, so the result is empty and a message is shown.
    EXPECT_EQ(g_get_data(st, g.get(), 3, "Frequency"), "");
    EXPECT_EQ(ui.lastMessage(), "row error in get_data");
    g->setCursor(1, 3);
    EXPECT_EQ(g_get_header(st, g.get()), "Mode");
    EXPECT_FALSE(g_grid_empty(st, g.get()));
    g->setText(1, 1, "");
    EXPECT_TRUE(g_grid_empty(st, g.get())); // only column 1 decides
}

TEST_F(GridOps, InsertMovesLinesDownAndEmptiesTheSelectedLines) {
    auto g = makeGrid(Channel, 5, {{"1", "a"}, {"2", "b"}, {"3", "c"}});
    g->select(2, 2, 3, 2);
    g_insert_line(st, g.get());
    EXPECT_EQ(column(*g, 1), QStringList({"1", "", "", "2", "3"}));
    EXPECT_EQ(column(*g, 2), QStringList({"a", "", "", "b", "c"}));
    EXPECT_EQ(column(*g, 0), QStringList({"1", "2", "3", "4", "5"})); // numbers stay
    // The cursor stays at the top of the inserted block, and the selection runs to its bottom.
    EXPECT_EQ(g->row(), 2);
    EXPECT_EQ(g->rowSel(), 3);
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(GridOps, InsertWithAFullLastLineAsksOnceAndNoChangesNothing) {
    auto g = makeGrid(Channel, 3, {{"1"}, {"2"}, {"3", "last"}});
    // EditCounter counts contentEdited signals, so zero proves that answering No changed nothing.
    EditCounter edits(*g);
    g->setCursor(1, 1);
    // Answers are queued, and each question takes the next one.
    ui.answers = {Answer::No};
    g_insert_line(st, g.get());
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].text,
              "Last line in this grid contains data: This data will be lost. Continue?");
    EXPECT_EQ(ui.questions[0].title, "Warning");
    EXPECT_EQ(ui.questions[0].icon, Icon::Critical);
    EXPECT_EQ(edits.edits, 0);
    EXPECT_EQ(column(*g, 1), QStringList({"1", "2", "3"}));

    ui.answers = {Answer::Yes};
    g_insert_line(st, g.get());
    EXPECT_EQ(ui.questions.size(), 2u);
    EXPECT_EQ(column(*g, 1), QStringList({"", "1", "2"}));
    EXPECT_EQ(column(*g, 2), QStringList({"", "", ""}));
}

TEST_F(GridOps, MultiLineInsertAsksWhenAnyLineItPushesOffHoldsData) {
    // Inserting two lines drops the last two; the last is empty, the one above is not.
    auto g = makeGrid(Channel, 4, {{"1"}, {"2"}, {"3"}});
    g->select(1, 1, 2, 1);
    ui.answers = {Answer::No};
    g_insert_line(st, g.get());
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(column(*g, 1), QStringList({"1", "2", "3", ""}));
}

TEST_F(GridOps, InsertWithAutoExtendGrowsInsteadOfAsking) {
    // With autoExtend a row is added, so the last line is kept and no question is needed.
    st.autoExtend = true;
    auto g = makeGrid(Channel, 2, {{"1"}, {"2"}});
    g->setCursor(2, 1);
    g_insert_line(st, g.get());
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(column(*g, 1), QStringList({"1", "", "2"}));
}

TEST_F(GridOps, RemoveLineNeedsOneLineAndKeepsTheRowCount) {
    auto g = makeGrid(Channel, 4, {{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}});
    // A two-line selection is refused: the call returns true and shows a message.
    g->select(2, 1, 3, 1);
    EXPECT_TRUE(g_remove_line(st, g.get(), nullptr));
    EXPECT_EQ(ui.lastMessage(), "Please select only one row.");
    // A cursor on the header row is refused the same way, so two messages in all and no line
    // moved.
    g->setCursor(0, 1);
    EXPECT_TRUE(g_remove_line(st, g.get(), nullptr));
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(column(*g, 1), QStringList({"1", "2", "3", "4"}));

    g->setCursor(2, 2);
    EXPECT_FALSE(g_remove_line(st, g.get(), nullptr));
    EXPECT_EQ(column(*g, 1), QStringList({"1", "3", "4", ""}));
    EXPECT_EQ(column(*g, 2), QStringList({"a", "c", "d", ""}));
    EXPECT_EQ(g->rows(), 5);
    EXPECT_EQ(g->row(), 1);
    EXPECT_EQ(g->col(), 1);
    EXPECT_EQ(g->rowSel(), 1);
}

TEST_F(GridOps, RemoveEmptyLinesKeepsOrderAndDropsTextOfEmptyLines) {
    auto g = makeGrid(Channel, 4, {{"1", "a"}, {"", "orphan"}, {"3", "c"}});
    g->setCursor(4, 3);
    // The first flag is off, so the row count stays. The second flag is off, so no current grid is
    // needed.
    g_r_elines(st, g.get(), nullptr, false, false);
    EXPECT_EQ(column(*g, 1), QStringList({"1", "3", "", ""}));
    EXPECT_EQ(column(*g, 2), QStringList({"a", "c", "", ""}));
    EXPECT_EQ(g->rows(), 5);
    EXPECT_EQ(g->row(), 1);
    EXPECT_EQ(g->col(), 1);
}

TEST_F(GridOps, RemoveEmptyLinesShrinksToKeptLinesAndOneEmptyLine) {
    auto g = makeGrid(Channel, 6, {{""}, {"2"}, {""}, {"4"}});
    // With shrinking on, the two kept lines plus one empty line are left.
    g_r_elines(st, g.get(), nullptr, true, false);
    EXPECT_EQ(column(*g, 1), QStringList({"2", "4", ""}));

    auto empty = makeGrid(Channel, 6);
    g_r_elines(st, empty.get(), nullptr, true, false);
    // A grid with no data shrinks to the header plus one empty line.
    EXPECT_EQ(empty->rows(), 2);

    // A full grid has no room for the empty line and keeps its size.
    auto full = makeGrid(Channel, 3, {{"1"}, {"2"}, {"3"}});
    g_r_elines(st, full.get(), nullptr, true, false);
    EXPECT_EQ(full->rows(), 4);
    EXPECT_EQ(column(*full, 1), QStringList({"1", "2", "3"}));

    auto headerOnly = makeGrid(Channel, 0);
    g_r_elines(st, headerOnly.get(), nullptr, true, false);
    // A grid with only a header stays at one row.
    EXPECT_EQ(headerOnly->rows(), 1);
}

TEST_F(GridOps, RemoveEmptyLinesWithFocusFlagNeedsACurrentGrid) {
    auto g = makeGrid(Channel, 3, {{""}, {"2"}});
    // The focus flag without st.currentGrid logs a diagnostic and leaves the lines unmoved.
    g_r_elines(st, g.get(), nullptr, false, true);
    ASSERT_EQ(ui.diagnostics.size(), 1);
    EXPECT_TRUE(ui.diagnostics[0].startsWith("g_r_elines no focus"));
    EXPECT_EQ(column(*g, 1), QStringList({"", "2", ""}));
    st.currentGrid = g.get();
    g_r_elines(st, g.get(), nullptr, false, true);
    EXPECT_EQ(column(*g, 1), QStringList({"2", "", ""}));
}

TEST_F(GridOps, ClearLinesEmptiesWholeLinesAndRestoresTheSelection) {
    auto g = makeGrid(Channel, 3, {{"1", "a", "FM"}, {"2", "b", "AM"}, {"3", "c", "FM"}});
    st.currentGrid = g.get();
    g->select(2, 2, 3, 2);
    g_clear_lines(st, g.get());
    EXPECT_EQ(line(*g, 1), QStringList({"1", "a", "FM"}));
    EXPECT_EQ(line(*g, 2), QStringList({"", "", ""}));
    EXPECT_EQ(line(*g, 3), QStringList({"", "", ""}));
    EXPECT_EQ(g->selLeft(), 2);
    EXPECT_EQ(g->selRight(), 2);
    EXPECT_EQ(g->selBottom(), 3);
}

TEST_F(GridOps, ShiftExchangesWholeLinesAndTheCursorFollows) {
    auto g = makeGrid(Channel, 3, {{"1", "a"}, {"2", "b"}, {"3", "c"}});
    g->setCursor(2, 2);
    g_shift_up(st, g.get());
    EXPECT_EQ(column(*g, 2), QStringList({"b", "a", "c"}));
    EXPECT_EQ(g->row(), 1);
    EXPECT_EQ(g->col(), 2);
    g_shift_down(st, g.get());
    g_shift_down(st, g.get());
    EXPECT_EQ(column(*g, 1), QStringList({"1", "3", "2"}));
    EXPECT_EQ(g->row(), 3);
    EXPECT_EQ(g->rowSel(), 3);
    EXPECT_EQ(ui.beeps, 0);
}

TEST_F(GridOps, ShiftBeepsAtTheEdgesAndWithSeveralLines) {
    auto g = makeGrid(Channel, 3, {{"1"}, {"2"}, {"3"}});
    EditCounter edits(*g);
    g->setCursor(1, 1);
    g_shift_up(st, g.get());
    g->setCursor(3, 1);
    g_shift_down(st, g.get());
    g->select(1, 1, 2, 1);
    g_shift_down(st, g.get());
    // Three beeps: one for up on the first line, one for down on the last line and one for the
    // two-line selection. No cell was edited.
    EXPECT_EQ(ui.beeps, 3);
    EXPECT_EQ(edits.edits, 0);
}

TEST_F(GridOps, LineChangesMarkTheDocumentModifiedOnlyWhenCellsChange) {
    ScannerDocument doc;
    // The grid belongs to the document, so changing its cells marks the document modified.
    Grid* g = doc.convgrid(0);
    g->setText(1, 1, "154.4450");
    doc.setModified(false);
    g->setCursor(1, 1);
    g_shift_down(st, g);
    EXPECT_TRUE(doc.modified());

    doc.setModified(false);
    g_r_elines(st, g, nullptr, false, false);
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(g->text(1, 1), "154.4450");
    doc.setModified(false);
    g_r_elines(st, g, nullptr, false, false); // already compact
    // Nothing moves this time, so the modified flag stays off.
    EXPECT_FALSE(doc.modified());
}

TEST_F(GridOps, SelectLinesAndSelectAllCoverDataCellsOnly) {
    auto g = makeGrid(Channel, 4);
    g->select(3, 2, 2, 2);
    g_select_lines(g.get());
    EXPECT_EQ(g->selTop(), 2);
    EXPECT_EQ(g->selBottom(), 3);
    EXPECT_EQ(g->selLeft(), 1);
    EXPECT_EQ(g->selRight(), 3);
    g_select_all(g.get());
    EXPECT_EQ(g->selTop(), 1);
    EXPECT_EQ(g->selBottom(), 4);
    EXPECT_EQ(g->selLeft(), 1);
    EXPECT_EQ(g->selRight(), 3);
}

TEST(GridRearrange, RefusesLinesOutsideTheGridAndKeepsColumnZero) {
    auto g = makeGrid({"A", "B"}, 3, {{"1", "a"}, {"2", "b"}, {"3", "c"}});
    // Each invalid call returns false and moves nothing.
    EXPECT_FALSE(g->rearrangeLines(0, {1}));    // header row
    EXPECT_FALSE(g->rearrangeLines(3, {1, 2})); // runs past the end
    EXPECT_FALSE(g->rearrangeLines(1, {4}));    // source beyond the grid
    EXPECT_FALSE(g->rearrangeLines(1, {0}));    // source is the header row
    EXPECT_EQ(column(*g, 1), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(g->rearrangeLines(1, {3, -1, 1}));
    EXPECT_EQ(column(*g, 2), QStringList({"c", "", "a"}));
    EXPECT_EQ(column(*g, 0), QStringList({"1", "2", "3"}));
}
