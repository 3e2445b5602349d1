/*
 * Tests GridEditorModel over a ScannerDocument. The model shows one system's band plan as a grid
 * with a hidden index column and keeps edits in the grid until bewaar copies them back to that
 * system's plan. loadRebandTable replaces the grid with preset lines. pasteFrequencies spreads
 * values down the frequency column from the cursor and refuses more than 32.
 */
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/grid_editor_model.h"

#include <gtest/gtest.h>

using namespace uvo;

namespace {
// Reads columns 1 to 5 of line r, so the number column 0 and the hidden index column 6 are left
// out.
QStringList line(const Grid& g, int r) {
    QStringList out;
    for (int c = 1; c <= 5; ++c)
        out << g.text(r, c);
    return out;
}
} // namespace

TEST(GridEditorModel, ShowsThePlanWithAHiddenIndexAndWritesBackOnlyOnBewaar) {
    ScannerDocument doc; // plan 2 on every system: five rows and an empty sixth
    GridEditorModel m(doc, 1);
    const Grid& g = *m.grid();
    EXPECT_EQ(g.header(1), "Lo Chan:");
    EXPECT_EQ(g.header(5), "Step:");
    EXPECT_EQ(g.header(6), "hiddenindex");
    EXPECT_TRUE(g.colHidden(6));
    EXPECT_EQ(line(g, 1), QStringList({"0", "719", "0", "851.0125", "25.0"}));
    EXPECT_EQ(line(g, 6), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(m.caption(), "Editor: Band Plan 2");

    // These edits stay in the grid only: the plan still reads 719 until bewaar runs.
    m.grid()->setText(1, 2, QStringLiteral("700"));
    m.grid()->setText(2, 1, QString()); // an emptied line becomes an empty plan row
    EXPECT_EQ(doc.bandPlan(1).at(1, 2), "719");
    // bewaar returns true when it wrote something; a second call with nothing changed returns
    // false.
    EXPECT_TRUE(m.bewaar());
    EXPECT_EQ(doc.bandPlan(1).at(1, 2), "700");
    EXPECT_TRUE(doc.bandPlan(1).rowEmpty(2));
    // An emptied plan row reads back its frequency as "000.0000", not as an empty text.
    EXPECT_EQ(doc.bandPlan(1).at(2, 4), "000.0000");
    EXPECT_TRUE(doc.bandPlan(6).at(1, 2) == "719"); // other systems untouched
    EXPECT_FALSE(m.bewaar());
}

TEST(GridEditorModel, LoadRebandTableLeavesExactlyTheSixPresetLines) {
    ScannerDocument doc;
    GridEditorModel m(doc, 0);
    m.grid()->setText(6, 1, QStringLiteral("999"));
    m.loadRebandTable();
    const Grid& g = *m.grid();
    // rows() counts the header row, so 7 means six preset lines.
    EXPECT_EQ(g.rows(), 7);
    EXPECT_EQ(line(g, 1), QStringList({"440", "559", "440", "851.025", "25.0"}));
    EXPECT_EQ(line(g, 6), QStringList({"961", "1022", "0", "843.400", "25.0"}));
    EXPECT_TRUE(m.bewaar());
    EXPECT_EQ(doc.bandPlan(0).at(5, 4), "868.975"); // texts kept exactly
}

TEST(GridEditorModel, FrequencyPasteOverThirtyTwoWarnsAndWritesNothing) {
    ScannerDocument doc;
    GridEditorModel m(doc, 0);
    ScriptedInteraction ui;
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << QStringLiteral("851.%1").arg(i * 25 + 1000);
    // Forty values are over the limit, so the call returns 0 and the grid keeps its first
    // frequency.
    EXPECT_EQ(m.pasteFrequencies(many.join(QLatin1Char(' ')), &ui), 0);
    EXPECT_EQ(ui.lastMessage(), "Warning: you can only paste 32 frequencies");
    EXPECT_EQ(m.grid()->text(1, 4), "851.0125");

    m.grid()->setCursor(5, 1);
    EXPECT_EQ(m.pasteFrequencies(QStringLiteral("851.5 852.0 853.0"), &ui), 2);
    EXPECT_EQ(m.grid()->text(5, 4), "851.5000");
    EXPECT_EQ(m.grid()->text(6, 4), "852.0000");
}
