/*
 * Tests cover cell editing: clamping and cleaning of typed text, committing it to the cursor cell,
 * key filters, clicks that toggle, edit or sort, choosing editors by column, and commit-and-move.
 * Each commit goes through an EditingState that links the document, the current grid and a
 * ScriptedInteraction. That interaction records beeps, status lines, messages and diagnostics, so
 * a test can check what the user would see. g_commit_cell writes to the grid's cursor cell, so the
 * cursor must be set before each commit.
 */
#include "editing/cell_edit.h"

#include "document/grid.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"

#include <gtest/gtest.h>

using namespace uvo;

namespace {

// Converts to std::string so EXPECT_EQ can compare with char literals and print readable values on
// failure.
std::string s(const QString& q) {
    return q.toStdString();
}

// A channel grid of a real document, so that "modified" is the document's.
struct ChannelFixture : ::testing::Test {
    // Owns the grid under test; its modified flag is what the commit tests check.
    ScannerDocument doc;
    ScriptedInteraction ui;
    EditingState st;
    // Points into doc and is owned by it; set in SetUp.
    Grid* grid = nullptr;

    void SetUp() override {
        // The first conventional grid of a fresh document, so real column headers such as "Alpha
        // Tag" and "LockOut" exist.
        grid = doc.convgrid(0);
        // Cleared so that a test sees only the modifications made by its own commits.
        doc.setModified(false);
        st.ui = &ui;
        st.document = &doc;
        st.currentGrid = grid;
    }
    // Finds the column by its header text, so the tests do not depend on column order; trunkName
    // is passed through to turn on the duplicate trunk name check.
    void commitAt(int row, const char* header, const QString& typed, bool trunkName = false) {
        grid->setCursor(row, grid->colnum(QString::fromLatin1(header)));
        g_commit_cell(st, grid, typed, trunkName);
    }
};

} // namespace

// Out-of-range values go to the column limit (LCN 45 gives 30, -3 gives 0) and text is cut at the
// first non-digit ("12abc" gives 12, "12.9" gives 12). Blanks are removed first (" 1 2 " gives
// 12), and Car# keeps leading zeros when the value is in range.
TEST(NumberColumns, ClampingTable) {
    struct Case {
        const char* header;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {"LCN", "45", "30"},
        {"LCN", "-3", "0"},
        {"lcn", "12", "12"},
        {"Unit ID", "0", "1"},
        {"Unit ID", "99999999", "9999999"},
        {"NumberTag", "1000", "999"},
        {"Car#", "007", "007"},
        {"Car#", "07", "07"},
        {"Car", "0012", "0012"},
        {"Car#", "1500", "999"},
        {"Car#", "0", "0"},
        {"Car#", "000", "000"},
        {"Delay Time", "250", "200"},
        {"Dwell", "x", "0"},
        {"Bank Channel", "12abc", "12"},
        {"Threshold High", "100", "99"},
        {"TGID", "70000", "65535"},
        {"Lo Chan:", "12.9", "12"},
        {"Hi Chan:", " 1 2 ", "12"},
        {"Offset:", "99999999999999999999", "65535"},
    };
    for (const Case& c : cases) {
        // One EXPECT serves every row, so the trace names the failing header and typed text.
        SCOPED_TRACE(std::string(c.header) + " / " + c.typed);
        EXPECT_EQ(s(clampNumber(c.header, c.typed)), c.expected);
    }
    // More digits than a double holds still clamp to the limits.
    const QString huge(400, QLatin1Char('9'));
    EXPECT_EQ(s(clampNumber("LCN", huge)), "30");
    // The negative huge value checks the lower limit: Unit ID goes to its minimum 1, not to 0.
    EXPECT_EQ(s(clampNumber("Unit ID", "-" + huge)), "1");
}

// Empty text passes through every number column unchanged; it does not become 0 or the column
// minimum.
TEST(NumberColumns, EmptyTextStaysEmpty) {
    for (const char* h :
         {"LCN", "NumberTag", "Car#", "Car", "Delay Time", "Dwell", "Bank Channel", "Threshold Low",
          "Threshold High", "Lo Chan:", "Hi Chan:", "Offset:", "TGID", "Unit ID"}) {
        SCOPED_TRACE(h);
        // A value in the optional means the text was accepted; the test also requires that value
        // to be empty.
        const auto out = checkedCellText(h, "", {});
        ASSERT_TRUE(out.has_value());
        EXPECT_TRUE(out->isEmpty());
    }
}

// Quote, equals and backtick become underscores, while brackets, braces and control characters are
// dropped; only then is the text cut to 12, which gives "A_B_C_DEFGHI".
TEST(AlphaTags, CleaningDropsAndReplacesThenCuts) {
    EXPECT_EQ(s(cleanAlphaTag(QString::fromUtf8("A\"B=C`D[E]F{G}H\x01IJKLMNOP"), 12)),
              "A_B_C_DEFGHI");
    EXPECT_EQ(s(cleanAlphaTag(QString::fromUtf8("Café~|\\x"), 12)), "Cafx");
    // Leading blanks are kept, so a tag can be indented on purpose.
    EXPECT_EQ(s(cleanAlphaTag("  centred", 12)), "  centred");
}

TEST_F(ChannelFixture, LongAlphaTagIsCutAndQuoteBecomesUnderscore) {
    commitAt(1, "Alpha Tag", "Fire \"Dept\" N"); // 13 characters
    // The result is 12 characters, and the blank after "_Dept_" stays.
    EXPECT_EQ(s(grid->text(1, 2)), "Fire _Dept_ ");
    EXPECT_TRUE(doc.modified());
}

// The width applies only when the committed column matches alphaTagColumn; here 8 letters are cut
// to 6.
TEST_F(ChannelFixture, AlphaTagWidthFollowsTheModel) {
    st.alphaTagColumn = "Alpha Tag";
    st.alphaTagWidth = 6;
    commitAt(1, "Alpha Tag", "ABCDEFGH");
    EXPECT_EQ(s(grid->text(1, 2)), "ABCDEF");
}

// Frequencies are padded to four decimals. A refused value leaves the cell and the modified flag
// alone, beeps once and shows one status line that names the typed text. Committing empty text
// clears the cell and counts as a change.
TEST_F(ChannelFixture, FrequencyIsNormalisedAndARefusalChangesNothing) {
    commitAt(1, "Frequency", "154.445");
    EXPECT_EQ(s(grid->text(1, 1)), "154.4450");
    // Reset so the refusal's effect on the flag can be checked on its own.
    doc.setModified(false);

    grid->setCursor(1, 1);
    EXPECT_EQ(g_commit_cell(st, grid, "175", false), CommitOutcome::Refused);
    EXPECT_EQ(s(grid->text(1, 1)), "154.4450");
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(ui.beeps, 1);
    ASSERT_EQ(ui.statuses.size(), 1);
    EXPECT_TRUE(ui.statuses.first().contains("175"));

    commitAt(1, "Frequency", "");
    EXPECT_EQ(s(grid->text(1, 1)), "");
    EXPECT_TRUE(doc.modified());
}

TEST_F(ChannelFixture, CommentsAreCutToSixty) {
    commitAt(2, "Comments", QString(75, 'c'));
    EXPECT_EQ(grid->text(2, grid->colnum("Comments")).size(), 60);
}

// A null grid gives NoCell and one diagnostic. A cursor on header row 0 also gives NoCell and
// leaves the header text in place.
TEST_F(ChannelFixture, MissingGridOrHeaderCursorWritesNothing) {
    EXPECT_EQ(g_commit_cell(st, nullptr, "x", false), CommitOutcome::NoCell);
    ASSERT_EQ(ui.diagnostics.size(), 1);
    EXPECT_TRUE(ui.diagnostics.first().startsWith("g_r_elines no_invoer"));
    grid->setCursor(0, 1);
    EXPECT_EQ(g_commit_cell(st, grid, "154.445", false), CommitOutcome::NoCell);
    EXPECT_EQ(s(grid->text(0, 1)), "Frequency");
    EXPECT_FALSE(doc.modified());
}

// Rows 1 and 2 both hold "Metro", yet one warning is shown and the typed name is still written. A
// row matching only itself, a commit without the flag, and an empty name all stay silent.
TEST(CommitCell, DuplicateTrunkNameWarnsOnceAndKeepsTheName) {
    Grid g(5, 3);
    // Names columns 1 and 2; the names are read from column 1.
    g.setHeaders({"Name", "Type"});
    g.setText(1, 1, "Metro");
    g.setText(2, 1, "Metro");
    g.setText(3, 1, "County");
    ScriptedInteraction ui;
    EditingState st;
    st.ui = &ui;

    g.setCursor(4, 1);
    g_commit_cell(st, &g, "Metro", true);
    EXPECT_EQ(s(g.text(4, 1)), "Metro");
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(s(ui.messages[0].text), "Warning: Duplicate Trunk System Name\rTo avoid problems "
                                      "make sure that every trunk system has a unique name.");

    ui.clear();
    g.setCursor(3, 1);
    g_commit_cell(st, &g, "County", true); // its own line is no duplicate
    g_commit_cell(st, &g, "Metro", false); // no check without the flag
    g.setCursor(4, 1);
    g_commit_cell(st, &g, "", true);
    EXPECT_TRUE(ui.messages.empty());
}

// SQ Code is formatted by the SQ Mode in column 1 of the same line: DCS gives three zero-padded
// digits, P25 gives upper-case hex, and CTCSS gives one decimal. FIPS is padded to six digits, and
// each part of a Talkgroup is padded ("3-45" gives "03-045").
TEST(CommitCell, ToneAndSameColumnsUseTheirFormatters) {
    Grid g(4, 6);
    g.setHeaders({"SQ Mode", "SQ Code", "NAC", "FIPS Code", "Talkgroup"});
    g.setText(1, 1, "DCS");
    g.setText(2, 1, "P25");
    g.setText(3, 1, "CTCSS");
    EditingState st;
    // Commits at (r, c) and returns the text left in that cell.
    auto commit = [&](int r, int c, const char* typed) {
        g.setCursor(r, c);
        g_commit_cell(st, &g, typed, false);
        return s(g.text(r, c));
    };
    EXPECT_EQ(commit(1, 2, "23"), "023");
    EXPECT_EQ(commit(2, 2, "f7e"), "F7E");
    EXPECT_EQ(commit(3, 2, "100"), "100.0");
    EXPECT_EQ(commit(1, 3, "293"), "293");
    EXPECT_EQ(commit(1, 4, "12057"), "012057");
    EXPECT_EQ(commit(1, 5, "3-45"), "03-045");
}

// A filter returns 0 to drop the key and the key itself to accept it. Text drops quote, comma,
// colon, equals and backslash as well as the listed codes; Number keeps only digits and the listed
// control codes.
TEST(KeyFilters, TextAndNumber) {
    for (int key : std::initializer_list<int>{13, 25, 30, '"', ',', ':', '=', '\\', 123, 200})
        EXPECT_EQ(textKeyFilter(key), 0) << key;
    for (int key : std::initializer_list<int>{'a', 'Z', '0', '.', '-', ' ', 8, 9, 24, 31, 122})
        EXPECT_EQ(textKeyFilter(key), key) << key;
    for (int key : std::initializer_list<int>{'0', '5', '9', 8, 9, 24, 0})
        EXPECT_EQ(numberKeyFilter(key), key) << key;
    for (int key : std::initializer_list<int>{13, 25, '.', '-', 'a', ' ', '/', ':'})
        EXPECT_EQ(numberKeyFilter(key), 0) << key;

    EXPECT_EQ(keyFilterFor("LCN"), KeyFilter::Number);
    EXPECT_EQ(keyFilterFor("Frequency"), KeyFilter::Text);

    ScannerDocument doc;
    doc.setModified(false);
    EditingState st;
    st.document = &doc;
    // g_filter_key marks the document modified only for a key that passes the filter.
    EXPECT_EQ(g_filter_key(st, KeyFilter::Number, 'x'), 0);
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(g_filter_key(st, KeyFilter::Number, '7'), '7');
    EXPECT_TRUE(doc.modified());
}

// An empty LockOut cell becomes "On" on the first click and then alternates; each click also moves
// the cursor to the clicked cell.
TEST_F(ChannelFixture, ClickCyclesOnOffColumns) {
    const int lockout = grid->colnum("LockOut");
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g_cell_click(st, grid, 5, lockout).kind, ClickKind::Toggled);
        seen << grid->text(5, lockout);
    }
    EXPECT_EQ(seen, QStringList({"On", "Off", "On"}));
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(grid->row(), 5);
    EXPECT_EQ(grid->col(), lockout);
}

// Primary alternates between "Yes" and empty text. Polarity alternates between Normal and Reverse.
// No document is linked here.
TEST(CellClick, YesNoAndPolarityAlternate) {
    Grid g(2, 3);
    g.setHeaders({"Primary", "DTCS Polarity"});
    EditingState st;
    QStringList primary, polarity;
    for (int i = 0; i < 3; ++i) {
        g_cell_click(st, &g, 1, 1);
        g_cell_click(st, &g, 1, 2);
        primary << g.text(1, 1);
        polarity << g.text(1, 2);
    }
    EXPECT_EQ(primary, QStringList({"Yes", "", "Yes"}));
    EXPECT_EQ(polarity, QStringList({"Normal", "Reverse", "Normal"}));
}

// Clicking an editable column returns an Edit action that describes the editor. Frequency opens a
// text box that shows the typed length, Mode opens the mode value list, and Comments opens a plain
// text box; none of these raises a message.
TEST_F(ChannelFixture, ClickOpensTheColumnsEditor) {
    ClickAction a = g_cell_click(st, grid, 3, grid->colnum("Frequency"));
    EXPECT_EQ(a.kind, ClickKind::Edit);
    EXPECT_EQ(a.editor.kind, EditorKind::TextBox);
    EXPECT_TRUE(a.editor.showLength);
    EXPECT_EQ(grid->row(), 3);

    a = g_cell_click(st, grid, 3, grid->colnum("Mode"));
    EXPECT_EQ(a.editor.kind, EditorKind::ValueList);
    EXPECT_EQ(a.editor.entries, lists::pro96Modes());
    EXPECT_FALSE(a.editor.showLength);

    a = g_cell_click(st, grid, 3, grid->colnum("Comments"));
    EXPECT_EQ(a.editor.kind, EditorKind::TextBox);
    EXPECT_TRUE(ui.messages.empty());
}

// The sort is numeric: as text, "10.0000" and "100.0000" would come before "9.5000". The row count
// stays the same, empty lines are left out of the check, and a second click reverses the order.
TEST_F(ChannelFixture, HeaderClickSortsAndAlternatesDirection) {
    grid->setText(1, 1, "10.0000");
    grid->setText(2, 1, "9.5000");
    grid->setText(3, 1, "100.0000");
    const int before = grid->rows();
    EXPECT_EQ(g_cell_click(st, grid, 0, 1).kind, ClickKind::Sorted);
    EXPECT_EQ(grid->rows(), before);
    QStringList filled;
    for (int r = 1; r < grid->rows(); ++r)
        if (!grid->text(r, 1).isEmpty()) filled << grid->text(r, 1);
    EXPECT_EQ(filled, QStringList({"9.5000", "10.0000", "100.0000"}));
    g_cell_click(st, grid, 0, 1);
    EXPECT_EQ(s(grid->text(1, 1)), "100.0000");
}

// The list is one empty entry, then 50 tones from 67.0 to 254.1, then 112 codes from 006 to 754:
// 163 entries in all.
TEST(EditStart, PlDplListIsEmptyThenTonesThenCodes) {
    const CellEditor ed = editorFor("PL/DPL", "Alpha Tag");
    ASSERT_EQ(ed.kind, EditorKind::ValueList);
    ASSERT_EQ(ed.entries.size(), 1 + 50 + 112);
    EXPECT_EQ(s(ed.entries[0]), "");
    EXPECT_EQ(s(ed.entries[1]), "67.0");
    EXPECT_EQ(s(ed.entries[50]), "254.1");
    EXPECT_EQ(s(ed.entries[51]), "006");
    EXPECT_EQ(s(ed.entries.last()), "754");
}

// The third argument is the line's SQ Mode and is matched regardless of case ("dcs"). CTCSS gives
// tones only, DCS gives codes, and P25 gives 4096 upper-case entries.
TEST(EditStart, SqCodeListFollowsTheLinesSqMode) {
    EXPECT_TRUE(editorFor("SQ Code", "Alpha Tag", "CTCSS").entries.contains("67.0"));
    EXPECT_FALSE(editorFor("SQ Code", "Alpha Tag", "CTCSS").entries.contains("023"));
    EXPECT_TRUE(editorFor("SQ Code", "Alpha Tag", "dcs").entries.contains("023"));
    const CellEditor nac = editorFor("SQ Code", "Alpha Tag", "P25");
    EXPECT_EQ(nac.entries.size(), 4096);
    EXPECT_TRUE(nac.entries.contains("F7E"));
    EXPECT_EQ(editorFor("SQ Mode", "Alpha Tag").entries,
              lists::values(lists::ListKind::ToneSquelch));
}

// A header with no known editor gives NotDefined and the message "not defined:" followed by the
// header. A click on it does nothing and shows the same message.
TEST(EditStart, UnknownColumnSaysNotDefined) {
    Grid g(3, 3);
    g.setHeaders({"Frequency", "Mystery"});
    ScriptedInteraction ui;
    EditingState st;
    st.ui = &ui;
    g.setCursor(1, 2);
    EXPECT_EQ(g_edit_start(st, &g).kind, EditorKind::NotDefined);
    EXPECT_EQ(s(ui.lastMessage()), "not defined:Mystery");

    ui.clear();
    EXPECT_EQ(g_cell_click(st, &g, 2, 2).kind, ClickKind::Nothing);
    EXPECT_EQ(s(ui.lastMessage()), "not defined:Mystery");
}

TEST(EditStart, TypedLengthShowsInAlphaTagAndFrequencyColumns) {
    // True when the column equals the given alpha tag column name, or when it is the frequency
    // column regardless of case.
    EXPECT_TRUE(showsTypedLength("Alpha Tag", "Alpha Tag"));
    EXPECT_TRUE(showsTypedLength("Tag", "Tag"));
    EXPECT_TRUE(showsTypedLength("frequency", "Alpha Tag"));
    EXPECT_FALSE(showsTypedLength("Comments", "Alpha Tag"));
    EXPECT_EQ(editorFor("LCN", "Alpha Tag").filter, KeyFilter::Number);
}

// Each on/off column maps '0' and 'f' to Off and 'N' to On, regardless of case. Mode maps letters
// to modes; any other key or column gives an empty optional.
TEST(Shortcuts, OnOffAndModeKeys) {
    EXPECT_EQ(shortcutValue("LockOut", '0'), "Off");
    EXPECT_EQ(shortcutValue("LockOut", 'f'), "Off");
    EXPECT_EQ(shortcutValue("Delay", 'N'), "On");
    EXPECT_EQ(shortcutValue("Mode", 'c'), "CTCSS");
    EXPECT_EQ(shortcutValue("Mode", 'F'), "FM");
    EXPECT_EQ(shortcutValue("Mode", 'p'), "FM/P25");
    EXPECT_FALSE(shortcutValue("Mode", '0'));
    EXPECT_FALSE(shortcutValue("Alpha Tag", 'F'));
}

// Tab commits and moves one column right on the same row; Enter commits and moves down one row.
TEST_F(ChannelFixture, LeavingTheEditBoxCommitsAndMoves) {
    grid->setCursor(1, 1);
    g_commit_and_move(st, grid, "154.445", false, EditExit::Tab);
    EXPECT_EQ(s(grid->text(1, 1)), "154.4450");
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(grid->col(), 2);

    g_commit_and_move(st, grid, "Tag", false, EditExit::Enter);
    EXPECT_EQ(s(grid->text(1, 2)), "Tag");
    EXPECT_EQ(grid->row(), 2);
}
