// Writing imported records into a bank of the PRO-96 document.
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "import/conversion.h"
#include "import/fixture_data.h"

#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::rr;

TEST(Conversion, ToneTexts) {
    const struct {
        const char* text;
        const char* type;
        const char* value;
    } cases[] = {{"100.0 PL", "CTCSS", "100.0"},
                 {"023 DPL", "DCS", "023"},
                 {"293 NAC", "P25", ""},
                 {"CSQ", "SEARCH", ""},
                 {"", "", ""},
                 {"0.0 PL", "CTCSS", ""}};
    for (const auto& c : cases) {
        const Tone t = parseTone(QString::fromLatin1(c.text));
        EXPECT_EQ(t.type, QLatin1String(c.type)) << c.text;
        EXPECT_EQ(t.value, QLatin1String(c.value)) << c.text;
    }
}

TEST(Conversion, TagsAndFilter) {
    // The filter decodes the entity, turns the comma into a semicolon and the double quotes into
    // single ones, and drops the tab and the accented letter, so the input becomes "A & B; 'C'x".
    EXPECT_EQ(filter_sp(QStringLiteral("A &amp; B, \"C\"\t\u00e9x")),
              QStringLiteral("A & B; 'C'x"));
    ImportOptions o;
    const ConvLine line{"155.7300", "Sheriff Dispatch Main", "LCSO Disp", "", "1"};
    // With default options the long description is cut to twelve characters, giving "Sheriff
    // Disp"; shortTags takes the alpha tag column instead.
    EXPECT_EQ(conventionalTag(line, o), QStringLiteral("Sheriff Disp"));
    o.shortTags = true;
    EXPECT_EQ(conventionalTag(line, o), QStringLiteral("LCSO Disp"));
    o.shortTags = false;
    o.removeSpaces = true;
    o.upperCase = true;
    // removeSpaces and upperCase apply before the cut, so "SheriffDispatchMain" becomes
    // "SHERIFFDISPA", again twelve characters.
    EXPECT_EQ(conventionalTag(line, o), QStringLiteral("SHERIFFDISPA"));
    o.keepShort = true;
    // With keepShort a text that already fits, nine characters here, keeps its space even though
    // removeSpaces is still set, and only the case changes.
    EXPECT_EQ(conventionalTag({"1", "Short one", "", "", ""}, o), QStringLiteral("SHORT ONE"));
    const TalkgroupLine tg{"16", "Sheriff &quot;Main&quot; \"Ops\"", "", ""};
    // Both quote forms are removed, leaving "Sheriff Main Ops", whose first twelve characters are
    // "Sheriff Main".
    EXPECT_EQ(talkgroupTag(tg, ImportOptions{}), QStringLiteral("Sheriff Main"));
}

// Rows 1 to 3 and row 5 of bank 1 are taken beforehand, so the fixture lines start at row 4 and
// skip the occupied row 5.
TEST(Conversion, ConventionalFillsEmptyRowsWithTonesAndModes) {
    ScannerDocument doc;
    Grid* g = doc.convgrid(1);
    for (int r = 1; r <= 3; ++r)
        g->setText(r, 1, QStringLiteral("151.0000"));
    g->setText(5, 1, QStringLiteral("152.0000"));
    ImportOptions o;
    o.bank = 1;
    o.bankName = BankNameChoice::AgencyCounty;
    o.bankNameText = QStringLiteral("Lane County Sheriff");
    const std::vector<ConvLine> lines =
        convLines(fixtureData().subcatFreqs.value(fixture::SheriffSubcat));
    maak_detemp(doc, o, lines);
    EXPECT_EQ(g->text(1, 1), QStringLiteral("151.0000"));
    EXPECT_EQ(g->text(4, 1), QStringLiteral("155.7300"));
    EXPECT_EQ(g->dataAt(4, "Mode"), QStringLiteral("CTCSS"));
    EXPECT_EQ(g->dataAt(4, "PL/DPL"), QStringLiteral("100.0"));
    EXPECT_EQ(g->text(5, 1), QStringLiteral("152.0000")); // never overwritten
    EXPECT_EQ(g->text(6, 1), QStringLiteral("155.4900"));
    EXPECT_EQ(g->dataAt(6, "Mode"), QStringLiteral("DCS"));
    EXPECT_EQ(g->dataAt(6, "PL/DPL"), QStringLiteral("023"));
    EXPECT_EQ(g->dataAt(8, "PL/DPL"), QString()); // NAC is not programmed
    EXPECT_EQ(g->dataAt(9, "Mode"), QStringLiteral("AM"));
    // The bank name text loses its spaces and is cut to twelve characters even though removeSpaces
    // is off in these options.
    EXPECT_EQ(doc.banks().name[1], QStringLiteral("LaneCountySh"));

    // A full bank takes nothing more, without a message.
    ScannerDocument full;
    for (int r = 1; r <= 50; ++r)
        full.convgrid(0)->setText(r, 1, QStringLiteral("151.0000"));
    ImportOptions f;
    // The default options write into the bank read back here, whose 50 rows are all filled, so row
    // 50 keeps its old frequency.
    maak_detemp(full, f, lines);
    EXPECT_EQ(full.convgrid(0)->text(50, 1), QStringLiteral("151.0000"));
    // Start channel past the bank wraps; a negative one is the first channel.
    ImportOptions w;
    w.startChannel = 52;
    // Start channel 52 on a 50-row bank comes back as 2, and the single line lands in row 3 of
    // bank 0, which the earlier import into bank 1 left empty.
    EXPECT_EQ(maak_detemp(doc, w, {lines[0]}), 2);
    EXPECT_EQ(doc.convgrid(0)->text(3, 1), QStringLiteral("155.7300"));
}

TEST(Conversion, Checks) {
    ScriptedInteraction ui;
    // The only line has its selection flag false, so nothing is selected and the check fails with
    // a message.
    EXPECT_FALSE(checkConventional({{"1", "a", "", "", "", false}}, ui));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Please select at least one frequency for import."));
    TrunkImport t;
    t.typeLabel = QStringLiteral("EDACS");
    EXPECT_FALSE(checkTrunk(t, ImportOptions{}, ui));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Please select at least one site."));
    // Two selected sites pass the check for the first label, but a warning with the LCN title is
    // still shown.
    t.sites = {{"A", "866.0", 1, "", true}, {"B", "867.0", 2, "", true}};
    EXPECT_TRUE(checkTrunk(t, ImportOptions{}, ui));
    EXPECT_EQ(ui.messages.back().title, QStringLiteral("Edacs/LTR LCN warning"));
    t.typeLabel = QStringLiteral("LTR");
    EXPECT_FALSE(checkTrunk(t, ImportOptions{}, ui));
    EXPECT_EQ(ui.lastMessage(),
              QStringLiteral("trunk system type not supported by this scanner model"));
}

TEST(Conversion, EdacsRowsFollowLcnAndIdsInAfs) {
    const FixtureSystem& s = fixtureData().systems.value(fixture::Edacs);
    ScannerDocument doc;
    ImportOptions o;
    o.bank = 2;
    o.edacsAfs = true;
    const TrunkImport t = trunkImport(s.details, s.sites, s.talkgroups, QStringLiteral("EDACS"),
                                      QStringLiteral("Narrowband"));
    ScriptedInteraction ui;
    create_site96(doc, o, t);
    create_data96(doc, o, t, ui);
    // Site frequencies go into conventional rows by LCN: LCN 5 lands in row 6, and row 5 is
    // expected to stay empty.
    EXPECT_EQ(doc.convgrid(2)->text(6, 1), QStringLiteral("867.5375")); // LCN 5
    EXPECT_EQ(doc.convgrid(2)->text(6, 3), QStringLiteral("EDACS"));
    EXPECT_TRUE(doc.convgrid(2)->text(5, 1).isEmpty());
    EXPECT_EQ(doc.system(2).cmb_type, 2);
    EXPECT_EQ(doc.system(2).cm_afs, 1);
    EXPECT_EQ(doc.trunkgrid(2)->text(1, 1), QStringLiteral("01-001"));
    // Running create_data96 again with edacsAfs off rewrites the first talkgroup row in its other
    // form and sets cm_afs back to 0.
    o.edacsAfs = false;
    create_data96(doc, o, t, ui);
    EXPECT_EQ(doc.trunkgrid(2)->text(1, 1), QStringLiteral("129"));
    EXPECT_EQ(doc.system(2).cm_afs, 0);
    EXPECT_EQ(doc.system(2).opt_3600, (std::array<bool, 3>{})); // no rebanded site
}

TEST(Conversion, MotorolaControlChannelsFleetMapRebandAndTalkgroupLimit) {
    const FixtureSystem& s = fixtureData().systems.value(fixture::Motorola);
    const TrunkImport t = trunkImport(s.details, s.sites, s.talkgroups, QStringLiteral("Motorola"),
                                      QStringLiteral("Type I"));
    // 170 talkgroups is more than the trunk grid takes, which drives the limit message checked
    // below.
    ASSERT_EQ(t.talkgroups.size(), 170u);
    ScannerDocument doc;
    ImportOptions o;
    o.bank = 0;
    o.ccPrimary = true;
    ScriptedInteraction ui;
    create_site96(doc, o, t);
    create_data96(doc, o, t, ui);
    const Grid* g = doc.convgrid(0);
    EXPECT_EQ(g->text(1, 1), QStringLiteral("851.0125"));
    EXPECT_EQ(g->text(2, 1), QStringLiteral("851.5125"));
    EXPECT_TRUE(g->text(3, 1).isEmpty()); // only primary control channels
    EXPECT_EQ(g->text(1, 3), QStringLiteral("MOT"));
    EXPECT_EQ(doc.system(0).cmb_type, 1);
    // cm_b, the band plan, opt_3600 and opt_9600 all come from this fixture system's details and
    // sites as written by create_site96 and create_data96.
    EXPECT_EQ(doc.system(0).cm_b, (std::array<int, 8>{4, 4, 11, 11, 3, 3, 0, 0}));
    EXPECT_EQ(doc.bandPlan(0).at(1, 4), QStringLiteral("851.025"));
    EXPECT_EQ(doc.bandPlan(0).at(6, 4), QStringLiteral("843.4"));
    EXPECT_EQ(doc.system(0).opt_3600, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(doc.system(0).opt_9600, (std::array<bool, 2>{false, true}));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("TG Limit reached"));
    // The 150th talkgroup sits in row 150; a decimal ID of 0 is written as an empty cell.
    EXPECT_EQ(doc.trunkgrid(0)->text(150, 1),
              s.talkgroups[149].tgDec == 0 ? QString() : QString::number(s.talkgroups[149].tgDec));

    // All control channels with primaries ticked: nothing twice, everything else too.
    ScannerDocument all;
    o.ccAll = true;
    create_site96(all, o, t);
    int rows = 0;
    for (int r = 1; r <= 50; ++r)
        rows += all.convgrid(0)->text(r, 1).isEmpty() ? 0 : 1;
    // ccAll with ccPrimary still set yields 7 filled rows, each control channel once.
    EXPECT_EQ(rows, 7);

    // A talkgroup list that starts at row 121 stops at the grid's end.
    ScannerDocument late;
    ImportOptions l;
    l.Combo1 = 4;
    ScriptedInteraction lui;
    // With all 170 talkgroups starting at row 121, far more than fit, the limit message appears
    // again.
    create_data96(late, l, t, lui);
    EXPECT_EQ(late.trunkgrid(0)->text(121, 1), QStringLiteral("16"));
    EXPECT_EQ(lui.lastMessage(), QStringLiteral("TG Limit reached"));
}
