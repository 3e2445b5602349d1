/*
 * Tests of band plan tables, the defaults of a new ScannerDocument, its modified and per-bank
 * change flags, and the value lists that decide which cell texts are accepted. Band plans are
 * compared through planRows, their first six rows and five columns as comma-joined text.
 */
#include "document/band_plans.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"

#include <gtest/gtest.h>

using namespace uvo;

namespace {

// Rows 1..6, columns 1..5 of a system's band plan, row by row.
QStringList planRows(const BandPlanTable& t) {
    QStringList out;
    for (int r = 1; r <= 6; ++r) {
        QStringList row;
        for (int c = 1; c <= 5; ++c)
            row << t.at(r, c);
        out << row.join(QLatin1Char(','));
    }
    return out;
}

// The five cells apply writes into a row that the plan leaves unused, compared as text only.
const QString EmptyRow = QStringLiteral("65535,65535,0,000.0000,25.0");

} // namespace

TEST(BandPlans, PredefinedPlansKeepTheirTextsAndResetValues) {
    BandPlanTable t;
    ASSERT_TRUE(bandplan::apply(t, 2));
    EXPECT_EQ(planRows(t), QStringList({"0,719,0,851.0125,25.0", "720,759,0,848.0000,25.0",
                                        "815,831,0,846.6250,25.0", "961,1022,0,843.4005,25.0",
                                        "958,958,958,868.9750,25.0", EmptyRow}));
    // Column 6 lies outside planRows, yet apply fills it as well.
    EXPECT_EQ(t.at(1, 6), "000.0000");

    ASSERT_TRUE(bandplan::apply(t, 9)); // written as the plan gives them, not reformatted
    EXPECT_EQ(planRows(t), QStringList({"440,559,440,851.025,25.0", "0,719,0,851.0125,25.0",
                                        "720,759,0,848.000,25.0", "815,831,0,846.625,25.0",
                                        "958,958,958,868.975,25.0", "961,1022,0,843.400,25.0"}));

    ASSERT_TRUE(bandplan::apply(t, 5)); // an earlier plan leaves nothing behind
    EXPECT_EQ(planRows(t), QStringList({"0,65535,0,136.0000,25.0", EmptyRow, EmptyRow, EmptyRow,
                                        EmptyRow, EmptyRow}));
    ASSERT_TRUE(bandplan::apply(t, 6));
    // Plan 6 keeps five decimals and a step of 6.25, again exactly as the plan gives them.
    EXPECT_EQ(t.at(1, 4), "406.00625");
    EXPECT_EQ(t.at(1, 5), "6.25");
}

TEST(BandPlans, UnknownPlanSaysSoAndLeavesSixEmptyRows) {
    ScannerDocument doc;
    ScriptedInteraction ui;
    // Plan 12 is unknown: the message is shown and all six rows are emptied, so plan 2 from the
    // new document does not survive.
    doc.applyBandPlan(4, 12, &ui);
    EXPECT_EQ(ui.lastMessage(), "plan not defined");
    EXPECT_EQ(planRows(doc.bandPlan(4)), QStringList(6, EmptyRow));
    for (int r = 1; r <= 6; ++r)
        EXPECT_TRUE(doc.bandPlan(4).rowEmpty(r));

    // Systems outside 0..20 change nothing and say nothing.
    const DocumentValues before = doc.values;
    ui.clear();
    doc.applyBandPlan(21, 3, &ui);
    doc.applyBandPlan(-1, 3, &ui);
    // A copy of values taken beforehand lets one comparison cover every system at once.
    EXPECT_TRUE(doc.values == before);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(BandPlans, NewAppliesPlanTwoOrPlanNineForModel300) {
    ScannerDocument doc;
    BandPlanTable two, nine;
    ASSERT_TRUE(bandplan::apply(two, 2));
    ASSERT_TRUE(bandplan::apply(nine, 9));
    // Every system starts on plan 2; clear with model 300 switches all of them to plan 9.
    for (int s = 0; s < bandplan::Systems; ++s)
        EXPECT_TRUE(doc.bandPlan(s) == two) << s;
    doc.clear(300);
    for (int s = 0; s < bandplan::Systems; ++s)
        EXPECT_TRUE(doc.bandPlan(s) == nine) << s;
}

TEST(ScannerDocument, NewDocumentDefaults) {
    ScannerDocument doc;
    const ScannerSettings& st = doc.settings();
    EXPECT_EQ(st.limitName, "Search Limit");
    EXPECT_EQ(st.limitLow, "144.000");
    EXPECT_EQ(st.limitHigh, "146.000");
    for (int i = 3; i <= 7; ++i) {
        // Entries 3 to 7 share one default triple; the other entries are not checked here.
        EXPECT_EQ(st.serviceSearch[i].value, (std::array<int, 3>{4, 255, 0})) << i;
    }
    EXPECT_EQ(st.marineDigits, QString(60, QLatin1Char('2')));
    EXPECT_EQ(st.cbDigits, QString(40, QLatin1Char('2')));
    EXPECT_EQ(st.frsDigits, QString(34, QLatin1Char('2')));
    EXPECT_EQ(doc.banks().name.size(), 100u);
    EXPECT_EQ(doc.banks().enabled.size(), 100u);
    EXPECT_EQ(doc.banks().closed.size(), 21u);
    EXPECT_EQ(doc.convgrid(0)->header(1), "Frequency");
    EXPECT_EQ(doc.trunkgrid(0)->header(4), "Comments");
    // Banks run from 0 to 9; an index outside that gives null rather than a grid.
    EXPECT_EQ(doc.convgrid(10), nullptr);
    EXPECT_EQ(doc.trunkgrid(-1), nullptr);
    EXPECT_EQ(ScannerDocument::channelIndex(0, 1), 0);
    // Both checked values fit bank * 50 + row - 1: (9, 50) gives 450 + 49 = 499.
    EXPECT_EQ(ScannerDocument::channelIndex(9, 50), 499);
}

TEST(ScannerDocument, EditsMarkTheCurrentBankAboveZeroOnly) {
    ScannerDocument doc;
    doc.setCurrentBank(3);
    doc.convgrid(3)->setText(1, 1, "154.4450");
    EXPECT_TRUE(doc.modified());
    // An edit sets the flag of the current bank, here 3; clear drops both the document flag and
    // the bank flags.
    EXPECT_TRUE(doc.bankChanged(3));
    doc.clear();
    EXPECT_FALSE(doc.modified());
    EXPECT_FALSE(doc.bankChanged(3));
    doc.setCurrentBank(0);
    doc.convgrid(0)->setText(1, 1, "154.4450");
    EXPECT_TRUE(doc.modified());
    // An edit in bank 0 marks the document but sets no bank flag.
    EXPECT_FALSE(doc.bankChanged(0));
}

TEST(ValueLists, AcceptedValuesIgnoreCaseAndSurroundingBlanks) {
    using lists::ListKind;
    struct Case {
        ListKind kind;
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {ListKind::OnOff, " on ", true},
        {ListKind::OnOff, "o n", false},
        {ListKind::YesNo, "Yes", true},
        {ListKind::ToneSquelch, "p25", true},
        {ListKind::Modes, "fm/p25", true},
        {ListKind::Modes, "FM/P2", false},
        {ListKind::Duplex, "-duplex", true},
        {ListKind::AlertPatterns, "fast hi-lo", true},
        {ListKind::AlertPatterns, "DTMF#", true},
        {ListKind::AlertColours, "Magenta", true},
        {ListKind::FleetMaps, "e1p15", true},
        {ListKind::FleetMaps, "E1P16", false},
        {ListKind::FleetMaps, "type 2", true},
        {ListKind::BandPlans, "Splinter", true},
        {ListKind::Skip, "pskip", true},
        {ListKind::SquelchTypes, "dtcs-r", true},
        {ListKind::ServiceGroups, "frs/gmrs/murs", true},
        {ListKind::ServiceGroups, "", false},
    };
    // Texts are trimmed and compared without case, but inner blanks count, so "o n" fails; near
    // misses such as FM/P2 and E1P16, and the empty text, are refused.
    for (const Case& c : cases)
        EXPECT_EQ(lists::accepts(c.kind, QString::fromLatin1(c.text)), c.accepted) << c.text;
}

TEST(ValueLists, TrunkTypesAndTheP25Switch) {
    EXPECT_TRUE(lists::isTrunkType("  mot 800/900 "));
    EXPECT_TRUE(lists::isTrunkType("EDACS NARROW"));
    EXPECT_TRUE(lists::isTrunkType("ltr"));
    // Only the whole entry matches: EDACS alone is refused while EDACS NARROW passes.
    EXPECT_FALSE(lists::isTrunkType("EDACS"));
    EXPECT_FALSE(lists::isTrunkType("P25 AUTO"));
    // The P25 types count only when the second argument is true.
    EXPECT_TRUE(lists::isTrunkType("p25 auto", true));
    EXPECT_TRUE(lists::isTrunkType("P25 MANUAL", true));
    EXPECT_EQ(lists::systemTypes(), QStringList({"Not Trunked", "Motorola", "Edacs"}));
    EXPECT_EQ(lists::trunkSteps().size(), 15);
    EXPECT_EQ(lists::trunkSteps().first(), "05.00");
    EXPECT_EQ(lists::trunkSteps().last(), "50.00");
}
