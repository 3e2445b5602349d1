/*
 * Exercises the grid line tools. parseFrequencyPaste turns clipboard text into normalised
 * frequencies, and g_paste_frequencies writes them downward from the cursor. The talkgroup
 * converters switch column 1 between decimal and dashed form, g_split_comments spreads comma parts
 * over the columns to its right, and shortcutsOverview gives a fixed help text. EditingState
 * carries a ScriptedInteraction, which supplies the clipboard and records messages. It also
 * carries an optional ScannerDocument, whose modified flag the tools set.
 */
#include "editing/line_tools.h"

#include "document/grid.h"
#include "document/interaction.h"
#include "document/scanner_document.h"

#include <gtest/gtest.h>

using namespace uvo;

namespace {

// Row 0 holds the headers, so data lines run from 1 to rows()-1. For example, Grid(6, 3) yields
// five entries.
QStringList column(const Grid& g, int col) {
    QStringList out;
    for (int r = 1; r < g.rows(); ++r)
        out << g.text(r, col);
    return out;
}

} // namespace

// The expected list shows which tokens pass. The minus of -851.0125 is dropped, and 154445.0 comes
// back as 154.4450. The tokens 0.5, 1/2, 3.14.15, 12.5, 25.000, 175.000, the UTF-8 no-break space
// and 453 give nothing.
TEST(PasteFrequencies, ParsesTheFrequenciesOfAClipboardText) {
    const QString clip = QString::fromUtf8(
        "154.445, 155.7525\r\n"
        "Fire\t460.025 MHz (12.5 kHz)\r\n"
        "0.5 1/2 3.14.15 -851.0125 25.000 26.965 154445.0 118.0167 175.000 \xC2\xA0 453");
    EXPECT_EQ(parseFrequencyPaste(clip),
              QStringList({"154.4450", "155.7525", "460.0250", "851.0125", "26.9650", "154.4450",
                           "118.0167"}));
    EXPECT_TRUE(parseFrequencyPaste("").isEmpty());
    EXPECT_TRUE(parseFrequencyPaste("no numbers here").isEmpty());
}

TEST(PasteFrequencies, WritesFromTheCursorRowAndDropsWhatFallsOffTheGrid) {
    Grid g(6, 3);
    g.setHeaders({"Frequency", "Alpha Tag"});
    g.setText(1, 1, "100.0000");
    g.setCursor(4, 2);
    ScannerDocument doc;
    doc.setModified(false);
    ScriptedInteraction ui;
    ui.clipboard = "146.52 146.55 147.00 147.03";
    EditingState st;
    st.ui = &ui;
    st.document = &doc;

    EXPECT_EQ(g_paste_frequencies(st, &g), 2);
    EXPECT_EQ(column(g, 1), QStringList({"100.0000", "", "", "146.5200", "146.5500"}));
    EXPECT_TRUE(doc.modified());

    // A clipboard with no frequency pastes nothing and leaves the document unmodified.
    doc.setModified(false);
    ui.clipboard = "nothing";
    EXPECT_EQ(g_paste_frequencies(st, &g), 0);
    EXPECT_FALSE(doc.modified());
}

// No document is attached here. The refusal shows up only as one message, giving the column
// header, the line and the normalised value, and the cell is left unchanged.
TEST(PasteFrequencies, AGridWhoseFirstColumnTakesNoFrequencyRefusesThem) {
    Grid g(4, 3);
    g.setHeaders({"Talkgroup", "Alpha Tag"});
    g.setText(1, 1, "100");
    g.setCursor(1, 1);
    ScriptedInteraction ui;
    ui.clipboard = "146.52";
    EditingState st;
    st.ui = &ui;

    EXPECT_EQ(g_paste_frequencies(st, &g), 0);
    EXPECT_EQ(column(g, 1), QStringList({"100", "", ""}));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "1 pasted value was refused: Talkgroup line 1 (146.5200).");
}

// Converting to dashed form changes only 421 and skips two entries. The existing dashed value and
// the empty cell count as neither converted nor skipped, and the message begins with the skip
// count. Converting back turns all three dashed values into decimal and skips only "garbage".
TEST(ConvertTalkgroups, DecimalAndAfsBothWays) {
    Grid g(7, 3);
    g.setHeaders({"Talkgroup", "Alpha Tag"});
    const QStringList start{"03-045", "421", "", "3000", "00-000", "garbage"};
    for (int r = 1; r <= start.size(); ++r)
        g.setText(r, 1, start[r - 1]);
    ScriptedInteraction ui;
    EditingState st;
    st.ui = &ui;

    ConvertResult afs = g_convert_afs(st, &g);
    EXPECT_EQ(column(g, 1), QStringList({"03-045", "03-045", "", "3000", "00-000", "garbage"}));
    EXPECT_EQ(afs.converted, 1);
    EXPECT_EQ(afs.skipped, 2);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith("2 "));

    ui.clear();
    ConvertResult dec = g_convert_decimal(st, &g);
    EXPECT_EQ(column(g, 1), QStringList({"421", "421", "", "3000", "0", "garbage"}));
    EXPECT_EQ(dec.converted, 3);
    EXPECT_EQ(dec.skipped, 1);
}

// Parts are split at commas and trimmed into Comments, Extra1 and Extra2. The fourth part,
// "spare", would need a fifth column and is dropped. A cell without a comma leaves its neighbour
// untouched.
TEST(SplitComments, PartsGoRightOfCommentsAndBeyondTheGridAreDropped) {
    Grid g(4, 5);
    g.setHeaders({"Frequency", "Comments", "Extra1", "Extra2"});
    g.setText(1, 2, "Fire, Dispatch, North, spare");
    g.setText(2, 2, "no comma");
    g.setText(2, 3, "kept");
    ScannerDocument doc;
    doc.setModified(false);
    EditingState st;
    st.document = &doc;

    g_split_comments(st, &g);
    EXPECT_EQ(g.text(1, 2), "Fire");
    EXPECT_EQ(g.text(1, 3), "Dispatch");
    EXPECT_EQ(g.text(1, 4), "North");
    EXPECT_EQ(g.text(2, 2), "no comma");
    EXPECT_EQ(g.text(2, 3), "kept");
    EXPECT_TRUE(doc.modified());
}

// In the document's conventional grid, Comments is the last column, so there is no room to its
// right and only "a" remains.
TEST(SplitComments, LastColumnKeepsOnlyTheFirstPart) {
    ScannerDocument doc;
    Grid* g = doc.convgrid(0);
    const int comments = g->colnum("Comments");
    ASSERT_EQ(comments, g->cols() - 1);
    g->setText(1, comments, "a,b,c");
    EditingState st;
    g_split_comments(st, g);
    EXPECT_EQ(g->text(1, comments), "a");
}

TEST(ShortcutsOverview, ListsTheGridKeys) {
    EXPECT_EQ(shortcutsOverview().toStdString(),
              "You can use these shortcuts in the grid editor:\n 0 = Off\n 1 = On\n F = Off\n"
              " N = On\n C = CTCSS\n D = DCS\n P = P25\n A = AM\n F = FM");
}
