// Easy Fill, find and replace, alpha tag alignment and case, Cleanup Grid.
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/alpha_tags.h"
#include "editing/cleanup.h"
#include "editing/fill_tools.h"
#include "editing/find_replace.h"
#include "grid_ops_fixture.h"

#include <gtest/gtest.h>

using namespace uvo;
using uvo::test::column;
using uvo::test::makeGrid;

TEST(EasyFill, StepLimitsAndExactThirds) {
    EXPECT_DOUBLE_EQ(easyFillStep("0.5"), 5);
    EXPECT_DOUBLE_EQ(easyFillStep("0.5", true), 1);
    EXPECT_DOUBLE_EQ(easyFillStep("250000"), 100000);
    EXPECT_DOUBLE_EQ(easyFillStep("12.5"), 12.5);
    EXPECT_EQ(easyFillFrequency("118.000", "8.33", 1), "118.008333");
    EXPECT_EQ(easyFillFrequency("118.000", "8.33", 2), "118.016667");
    // No drift: 3000 steps of 25/3 kHz are exactly 25 MHz.
    EXPECT_EQ(easyFillFrequency("118.000", "8.33", 3000), "143.000000");
}

TEST(EasyFill, FillsAcrossBanksWithTagsAndFlags) {
    ScannerDocument doc;
    doc.clear();
    EasyFill f;
    f.from = 49;
    f.to = 52;
    f.start = "88.00"; // below the first band: refused, left alone
    f.step = "100";
    EXPECT_EQ(easyFillChannels(doc, f).refused, 4);

    f.start = "146.00";
    f.frequencyAsTag = true;
    f.tagLength = 12;
    f.lockout = true;
    f.mode = true;
    f.modeValue = "FM";
    const FillResult r = easyFillChannels(doc, f);
    EXPECT_EQ(r.filled, 4);
    EXPECT_EQ(doc.convgrid(0)->text(49, 1), "146.0000");
    EXPECT_EQ(doc.convgrid(0)->text(50, 1), "146.1000");
    EXPECT_EQ(doc.convgrid(1)->text(1, 1), "146.2000");
    EXPECT_EQ(doc.convgrid(1)->text(2, 1), "146.3000");
    EXPECT_EQ(doc.convgrid(1)->text(2, 2), "146.3000 MHz");
    EXPECT_EQ(doc.convgrid(1)->text(2, 3), "FM");
    EXPECT_EQ(doc.convgrid(1)->text(2, 7), "On");
    EXPECT_EQ(doc.convgrid(1)->text(3, 1), "");
}

// With a stop of 146.05 and 12.5 kHz steps, filling ends after 5 of the 50 lines requested.
// fillSeries counts the tag's trailing number up from 09. autoIncreaseTone walks up the tone list
// from 250.3 and wraps to 67.0 after 254.1.
TEST(EasyFill, StopTagSeriesAndTones) {
    ScannerDocument doc;
    doc.clear();
    EasyFill f;
    f.from = 1;
    f.to = 50;
    f.start = "146.00";
    f.stop = "146.05";
    f.step = "12.5";
    f.alphaTag = true;
    f.fillSeries = true;
    f.tag = "Simplex Ch09";
    f.tone = true;
    f.toneValue = "250.3";
    f.autoIncreaseTone = true;
    EXPECT_EQ(easyFillChannels(doc, f).filled, 5); // 146.0000 … 146.0500
    const Grid& g = *doc.convgrid(0);
    EXPECT_EQ(column(g, 2).mid(0, 6), (QStringList{"Simplex Ch09", "Simplex Ch10", "Simplex Ch11",
                                                   "Simplex Ch12", "Simplex Ch13", ""}));
    EXPECT_EQ(column(g, 4).mid(0, 4), (QStringList{"250.3", "254.1", "67.0", "69.3"}));

    // With autoIncrease, the line number replaces the tail of the tag so the result stays 12
    // characters long.
    f.fillSeries = false;
    f.autoIncrease = true;
    f.tag = "Long name here";
    f.tone = false;
    easyFillChannels(doc, f);
    EXPECT_EQ(g.text(1, 2), "Long name h1");
}

// Talkgroup fill stops at 65535: from 65530 in steps of 2, only three IDs fit, and their tag is
// "ID:" plus the number.
TEST(EasyFill, TalkgroupsStopAtTheLargestId) {
    ScannerDocument doc;
    doc.clear();
    EasyFill f;
    f.from = 1;
    f.to = 150;
    f.start = "65530";
    f.step = "2";
    f.frequencyAsTag = true;
    EXPECT_EQ(easyFillTalkgroups(doc, 3, f).filled, 3);
    EXPECT_EQ(column(*doc.trunkgrid(3), 1).mid(0, 4), (QStringList{"65530", "65532", "65534", ""}));
    EXPECT_EQ(doc.trunkgrid(3)->text(2, 2), "ID:65532");
}

// g_find matches the column name and the cell text without regard to case, and the text may sit
// anywhere in the cell. It colours the hit cells and leaves the cursor on row 2 here. A new search
// clears the older highlights, and an unknown column finds nothing.
TEST(FindReplace, FindHighlightsCaseBlindAndClearsEarlierHits) {
    EditingState st;
    auto g = makeGrid({"Frequency", "Alpha Tag"}, 4,
                      {{"1", "ABC"}, {"2", " xAbCx "}, {"3", "none"}, {"4", "abd"}});
    EXPECT_EQ(g_find(st, g.get(), "alpha tag", "abc"), 2);
    EXPECT_EQ(g->cellBackground(1, 2), FindHighlight);
    EXPECT_EQ(g->cellBackground(2, 2), FindHighlight);
    EXPECT_NE(g->cellBackground(3, 2), FindHighlight);
    EXPECT_EQ(g->row(), 2);
    EXPECT_EQ(g_find(st, g.get(), "Alpha Tag", "abd"), 1);
    EXPECT_NE(g->cellBackground(1, 2), FindHighlight);
    EXPECT_EQ(g_find(st, g.get(), "Talkgroup", "abd"), 0);
}

// Replace matches substrings case-sensitively, so the FM inside NFM becomes NNFM while fm is left
// alone; an empty search text replaces nothing.
TEST(FindReplace, ReplaceIsCaseSensitiveAndReplacesInsideWords) {
    EditingState st;
    auto g = makeGrid({"Mode"}, 3, {{"FM"}, {"NFM"}, {"fm"}});
    EXPECT_EQ(g_replace(st, g.get(), "Mode", "FM", "NFM"), 2);
    EXPECT_EQ(column(*g, 1), (QStringList{"NFM", "NNFM", "fm"}));
    EXPECT_EQ(g_replace(st, g.get(), "Mode", "", "x"), 0);
    EXPECT_EQ(findColumns(true, "Alpha Tag"), (QStringList{"Talkgroup", "Alpha Tag"}));
}

// allTagGrids spans both conventional and trunk grids. Centring pads the trimmed tag on the left
// by half the room left in 12 characters, rounded down: (12-9)/2 = 1 space for "fire dept" and
// (12-6)/2 = 3 for "police". Special case capitalises each word.
TEST(AlphaTags, JustifyAndConvertEveryGrid) {
    ScannerDocument doc;
    doc.clear();
    EditingState st;
    doc.convgrid(0)->setText(1, 2, "  fire dept ");
    doc.trunkgrid(9)->setText(1, 2, "police");
    justifyAlphaTags(st, allTagGrids(doc), TagAlignment::Center);
    EXPECT_EQ(doc.convgrid(0)->text(1, 2), " fire dept");
    EXPECT_EQ(doc.trunkgrid(9)->text(1, 2), "   police");
    justifyAlphaTags(st, allTagGrids(doc), TagAlignment::Left);
    convertAlphaTags(st, allTagGrids(doc), TagCase::Special);
    EXPECT_EQ(doc.convgrid(0)->text(1, 2), "Fire Dept");
    convertAlphaTags(st, {doc.trunkgrid(9)}, TagCase::Upper);
    EXPECT_EQ(doc.trunkgrid(9)->text(1, 2), "POLICE");
}

// Each cell is cleaned by its column header. The frequency is reformatted, and the tag has quotes
// and = turned into underscores and is cut to 12 characters. The mode is upper-cased, the tone
// gains a decimal, "off" lock-out empties and "ON" becomes "On", and the comment is trimmed. That
// makes 6 changes in row 1 and 1 in row 2, for a total of 7.
TEST(Cleanup, CleansEveryCellByItsColumn) {
    EditingState st;
    auto g = makeGrid({"Frequency", "Alpha Tag", "Mode", "PL/DPL", "LockOut", "Comments"}, 2,
                      {{" 146.52 ", "A=\"B\" and a long tail", "fm", "67", "off", " note "},
                       {"999.9", "ok", "", "", "ON", ""}});
    const CleanupResult r = g_cleanup_grid(st, g.get());
    EXPECT_EQ(uvo::test::line(*g, 1),
              (QStringList{"146.5200", "A__B_ and a ", "FM", "67.0", "", "note"}));
    // An out-of-band frequency is kept for the check to report.
    EXPECT_EQ(uvo::test::line(*g, 2), (QStringList{"999.9", "ok", "", "", "On", ""}));
    EXPECT_EQ(r.refused, 1);
    EXPECT_EQ(r.changed, 7);
}
