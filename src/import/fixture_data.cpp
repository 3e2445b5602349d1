/*
 * Builds the test database once, from small helpers that fill records with fixed defaults (sf,
 * site, cat, tg, numbered, conv), and keys its lookup tables by the ids in the fixture namespace.
 * build() assembles the definition lists, the geography of one state and county, the conventional
 * frequencies per subcategory and five trunked systems. fixtureData() keeps the result in a
 * function-local static, so the first caller pays for building it and every later call returns the
 * same object. fixtureTalkgroups() makes the long records of the large system and can also be
 * called on its own.
 */
#include "import/fixture_data.h"

namespace uvo::rr {

namespace {

// The frequency and use are read as Latin-1, so only ASCII text should be passed here.
SiteFreq sf(int lcn, const char* freq, const char* use) {
    return {lcn, QString::fromLatin1(freq), QString::fromLatin1(use)};
}

// Only the id, system, number, description, rebanded flag and channels vary: every site gets the
// same county name, modulation, coordinates, range and one-entry band plan, and its location
// repeats its description.
TrsSite site(int siteId, int sid, int number, const char* descr, int rebanded,
             std::vector<SiteFreq> freqs) {
    TrsSite s;
    s.siteId = siteId;
    s.sid = sid;
    s.siteNumber = number;
    s.siteDescr = QString::fromLatin1(descr);
    s.siteLocation = s.siteDescr;
    // Odd site ids get a county id and even ones an empty string, so both forms are exercised:
    // site 1 gets "2001", site 2 gets nothing.
    s.siteCtid = siteId % 2 ? QStringLiteral("2001") : QString(); // "Null" on the wire
    s.siteCt = QStringLiteral("Lane");
    s.siteModulation = QStringLiteral("FM");
    s.lat = 44.05;
    s.lon = -123.09;
    s.range = 20;
    s.rebanded = rebanded;
    // The license follows the site id, so site 3 gets "WQAB3" and no two sites share one.
    s.siteLicenses = {QStringLiteral("WQAB%1").arg(siteId)};
    s.bandplan = {{QStringLiteral("851.0125"), QStringLiteral("25"), QString()}};
    s.siteFreqs = std::move(freqs);
    return s;
}

// Aggregate initialisation in TgCat's field order; every category shares the same coordinates,
// range and date.
TgCat cat(int cid, int sid, const char* name) {
    return {cid,    sid, QString::fromLatin1(name),   0, 0, 44.0,
            -123.0, 15,  QStringLiteral("2024-05-01")};
}

// The record id is the decimal id offset by 500000, so decimal 16 gets id 500016 and the two
// numbers never coincide for these fixtures. Each talkgroup gets mode "D" and exactly one tag.
Talkgroup tg(int cid, int dec, const QString& descr, const QString& alpha, int tag) {
    Talkgroup t;
    t.tgId = dec + 500000;
    t.tgDec = dec;
    t.tgDescr = descr;
    t.tgAlpha = alpha;
    t.tgMode = QStringLiteral("D");
    t.tags = {tag};
    t.tgCid = cid;
    t.tgDate = QStringLiteral("2024-05-01 10:00:00");
    return t;
}

// Decimal ids start at `first` and advance by `step`, and tags cycle through 1, 2, 3. For example
// numbered(11, 16, 80, "Law Ops") gives decimals 16, 32, … 1280 and descriptions "Law Ops 1" to
// "Law Ops 80".
std::vector<Talkgroup> numbered(int cid, int first, int count, const char* what, int step = 16) {
    std::vector<Talkgroup> out;
    for (int i = 0; i < count; ++i)
        out.push_back(
            tg(cid, first + i * step, QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(i + 1),
               QStringLiteral("%1 %2").arg(QLatin1String(what)).left(9) + QString::number(i + 1),
               1 + i % 3));
    return out;
}

// Description and alpha tag are read as UTF-8, the other strings as Latin-1. Every frequency gets
// class "BM", the single tag 2 and a callsign made from its id, e.g. fid 4 gives "KAB4".
ConvFreq conv(int fid, const char* out, const char* descr, const char* alpha, const char* tone,
              const char* mode) {
    ConvFreq f;
    f.fid = fid;
    f.out = QString::fromLatin1(out);
    f.callsign = QStringLiteral("KAB%1").arg(fid);
    f.descr = QString::fromUtf8(descr);
    f.alpha = QString::fromUtf8(alpha);
    f.tone = QString::fromLatin1(tone);
    f.mode = QString::fromLatin1(mode);
    f.klass = QStringLiteral("BM");
    f.tags = {{2, QStringLiteral("Law Dispatch")}};
    f.lastUpdated = QStringLiteral("2024-04-12");
    return f;
}

// The ids used here tie the tables together: subcategory ids in the categories are the keys of
// subcatFreqs, and the system ids in the TRS lists are the keys of systems.
FixtureData build() {
    using namespace fixture;
    FixtureData d;
    d.tags = {{1, QStringLiteral("Multi-Dispatch")},
              {2, QStringLiteral("Law Dispatch")},
              {3, QStringLiteral("Fire Dispatch")},
              {4, QStringLiteral("EMS Dispatch")}};
    d.modes = {{1, QStringLiteral("FM")},
               {2, QStringLiteral("FMN")},
               {3, QStringLiteral("AM")},
               {4, QStringLiteral("P25")}};
    d.types = {{1, QStringLiteral("Motorola")},
               {2, QStringLiteral("EDACS")},
               {3, QStringLiteral("LTR")},
               {8, QStringLiteral("Project 25")}};
    // Flavors and voices are keyed by (system type, number), so type 1 has three flavors while
    // each type has one voice.
    d.flavors = {{1, 1, QStringLiteral("Type II")},         {1, 2, QStringLiteral("Type I")},
                 {1, 3, QStringLiteral("Type IIi Hybrid")}, {2, 1, QStringLiteral("Wide")},
                 {2, 2, QStringLiteral("Narrowband")},      {3, 1, QStringLiteral("Standard")},
                 {8, 1, QStringLiteral("Phase I")},         {8, 2, QStringLiteral("Phase II")}};
    d.voices = {{1, 1, QStringLiteral("Analog")},
                {2, 1, QStringLiteral("Analog")},
                {3, 1, QStringLiteral("Analog")},
                {8, 1, QStringLiteral("APCO-25 Common Air Interface Exclusive")}};

    CountryInfo usa;
    usa.stateList = {{6, QStringLiteral("CA"), QStringLiteral("California")},
                     {Oregon, QStringLiteral("OR"), QStringLiteral("Oregon")},
                     {53, QStringLiteral("WA"), QStringLiteral("Washington")}};
    usa.agencyList = {{1, QStringLiteral("Federal Aviation Administration"), 0},
                      {2, QStringLiteral("US Coast Guard"), 0}};
    d.countries.insert(1, usa);
    // Country 2 has no states or agencies, so a country reply with empty lists can be requested.
    d.countries.insert(2, CountryInfo{}); // a country without states

    // The same five-system list is given to Oregon and to Lane. The third value of each entry
    // matches the sType set on that system below.
    const std::vector<TrsRef> systems{{Motorola, QStringLiteral("Lane Regional Interop"), 1, 2, 1,
                                       QStringLiteral("Eugene"), QStringLiteral("2024-05-01")},
                                      {Edacs, QStringLiteral("Willamette Valley EDACS"), 2, 1, 1,
                                       QStringLiteral("Salem"), QStringLiteral("2024-03-11")},
                                      {Ltr, QStringLiteral("Coast Utilities LTR"), 3, 1, 1,
                                       QStringLiteral("Florence"), QStringLiteral("2023-11-02")},
                                      {P25, QStringLiteral("Oregon Wireless Interop P25"), 8, 1, 1,
                                       QStringLiteral("Statewide"), QStringLiteral("2024-06-20")},
                                      {Statewide, QStringLiteral("Statewide Shared Radio"), 1, 1, 1,
                                       QStringLiteral("Statewide"), QStringLiteral("2024-06-21")}};
    StateInfo oregon;
    oregon.stid = Oregon;
    oregon.stateName = QStringLiteral("Oregon");
    oregon.stateEntityType = QStringLiteral("County");
    oregon.countyList = {{Lane, QStringLiteral("Lane"), QStringLiteral("Lane County")},
                         {2002, QStringLiteral("Marion"), QStringLiteral("Marion County")}};
    oregon.trsList = systems;
    oregon.agencyList = {{11, QStringLiteral("Oregon State Police, Patrol"), 2},
                         {12, QStringLiteral("Oregon Dept. of Forestry"), 2}};
    // Oregon's only category holds StatewideSubcat, whose frequencies are inserted further down.
    oregon.cats = {{4,
                    QStringLiteral("Statewide"),
                    {{StatewideSubcat, QStringLiteral("Interoperability"), 44.9, -123.0, 200}}}};
    d.states.insert(Oregon, oregon);

    Category law{1,
                 QStringLiteral("Law Enforcement"),
                 {{SheriffSubcat, QStringLiteral("Sheriff"), 44.0, -123.0, 30},
                  {102, QStringLiteral("Police, City"), 44.0, -123.0, 10}}};
    Category fire{
        2, QStringLiteral("Fire"), {{201, QStringLiteral("Fire Dispatch"), 44.0, -123.0, 30}}};
    CountyInfo lane;
    lane.ctid = Lane;
    lane.countyName = QStringLiteral("Lane");
    lane.countyHeader = QStringLiteral("Lane County");
    lane.stid = Oregon;
    lane.lat = 44.0;
    lane.lon = -123.0;
    lane.range = 40;
    lane.lastUpdated = QStringLiteral("2024-05-01");
    lane.cats = {law, fire};
    lane.trsList = systems;
    lane.agencyList = oregon.agencyList;
    d.counties.insert(Lane, lane);
    // Marion has only its id, name and state set, so its county reply carries mostly default
    // values.
    CountyInfo marion;
    marion.ctid = 2002;
    marion.countyName = QStringLiteral("Marion");
    marion.stid = Oregon;
    d.counties.insert(2002, marion);

    AgencyInfo osp;
    osp.aid = 11;
    osp.agencyName = QStringLiteral("Oregon State Police, Patrol");
    osp.agencyType = QStringLiteral("State");
    osp.stid = Oregon;
    osp.cats = {{3,
                 QStringLiteral("State Police"),
                 {{301, QStringLiteral("Dispatch, North"), 44, -123, 50}}}};
    d.agencies.insert(11, osp);
    AgencyInfo odf;
    odf.aid = 12;
    odf.agencyName = QStringLiteral("Oregon Dept. of Forestry");
    odf.stid = Oregon;
    d.agencies.insert(12, odf);

    // The sheriff's five channels cover several tone forms, an empty alpha tag (fid 3) and each
    // mode id 1 to 4 from the mode list above.
    d.subcatFreqs.insert(
        SheriffSubcat, {conv(1, "155.7300", "Sheriff Dispatch, Main", "LCSO Disp", "100.0 PL", "1"),
                        conv(2, "155.4900", "Sheriff Tactical", "LCSO Tac", "023 DPL", "1"),
                        conv(3, "154.8000", "Sheriff Car-to-Car", "", "CSQ", "2"),
                        conv(4, "460.1250", "Sheriff Digital", "LCSO P25", "293 NAC", "4"),
                        conv(5, "123.4500", "Air Unit", "LCSO Air", "", "3")});
    d.subcatFreqs.insert(
        102, {conv(6, "154.1900", "Eugene Police Dispatch", "EPD Disp", "136.5 PL", "1")});
    // This description carries double quotes inside the text.
    d.subcatFreqs.insert(201, {conv(7, "154.2800", "Fire Mutual Aid \"Red\"", "Fire MA", "", "1")});
    ConvFreq untagged = conv(10, "155.7525", "Calling Channel", "VCALL10", "156.7 PL", "1");
    // conv() always adds tag 2, so clearing the tags afterwards is what leaves this one frequency
    // untagged.
    untagged.tags.clear();
    d.subcatFreqs.insert(StatewideSubcat,
                         {conv(9, "155.3400", "Statewide Mutual Aid", "SMA", "", "1"), untagged});
    d.subcatFreqs.insert(301,
                         {conv(8, "155.4750", "OSP North, Car-to-Car", "OSP N", "156.7 PL", "1")});

    FixtureSystem mot;
    mot.details.sName = QStringLiteral("Lane Regional Interop");
    mot.details.sType = 1;
    mot.details.sFlavor = 2; // Type I: the fleet map matters
    mot.details.sVoice = 1;
    mot.details.sCity = QStringLiteral("Eugene");
    mot.details.sCounty = {Lane};
    mot.details.sState = {Oregon};
    mot.details.sCountry = QStringLiteral("United States");
    mot.details.lastUpdated = QStringLiteral("2024-05-01");
    mot.details.sysid = {{QStringLiteral("A4C2"), QString(), QString()}};
    mot.details.bandplan = {{QStringLiteral("851.0125"), QStringLiteral("25"), QString()}};
    mot.details.fleetmap = {QStringLiteral("4"),  QStringLiteral("4"), QStringLiteral("11"),
                            QStringLiteral("11"), QStringLiteral("3"), QStringLiteral("3"),
                            QStringLiteral("0"),  QStringLiteral("0")};
    // Both sites list 852.4875, so the same frequency appears at two sites of one system.
    mot.sites = {site(1, Motorola, 1, "Blanton Heights", 1,
                      {sf(1, "851.0125", "d"), sf(2, "851.2625", "a"), sf(3, "852.4875", ""),
                       sf(4, "853.7125", "")}),
                 site(2, Motorola, 2, "Spencer Butte", 0,
                      {sf(1, "851.5125", "d"), sf(2, "852.0125", ""), sf(3, "852.4875", "")})};
    // The third category has an empty name.
    mot.cats = {cat(11, Motorola, "Law Enforcement"), cat(12, Motorola, "Fire / EMS"),
                cat(13, Motorola, "")};
    // Appends a whole batch; the batch is taken by value and copied into the end of the target
    // list.
    auto add = [](std::vector<Talkgroup>& to, std::vector<Talkgroup> more) {
        to.insert(to.end(), more.begin(), more.end());
    };
    // The three batches do not overlap: Law Ops ends at decimal 1280, Fire & EMS runs 2000 to 2944
    // and Public Works 4000 to 4464.
    add(mot.talkgroups, numbered(11, 16, 80, "Law Ops"));
    add(mot.talkgroups, numbered(12, 2000, 60, "Fire & EMS"));
    add(mot.talkgroups, numbered(13, 4000, 30, "Public Works"));
    // The first talkgroup's description is replaced by one with quotes and a comma after
    // numbering.
    mot.talkgroups[0].tgDescr = QStringLiteral("Sheriff \"Main\", Dispatch");
    d.systems.insert(Motorola, mot);

    FixtureSystem edacs;
    edacs.details.sName = QStringLiteral("Willamette Valley EDACS");
    edacs.details.sType = 2;
    edacs.details.sFlavor = 2;
    edacs.details.sVoice = 1;
    edacs.sites = {site(3, Edacs, 1, "Salem Hills", 0,
                        {sf(1, "866.0375", ""), sf(2, "866.5375", ""), sf(3, "867.0375", ""),
                         sf(5, "867.5375", ""), sf(6, "868.0375", "")})};
    edacs.cats = {cat(21, Edacs, "Utilities")};
    // With step 9 the twenty decimals run 129, 138, … 300.
    edacs.talkgroups = numbered(21, 129, 20, "Water Ops", 9); // 01-020 onwards in AFS
    d.systems.insert(Edacs, edacs);

    FixtureSystem ltr;
    ltr.details.sName = QStringLiteral("Coast Utilities LTR");
    ltr.details.sType = 3;
    ltr.details.sFlavor = 1;
    ltr.sites = {site(4, Ltr, 1, "Florence", 0,
                      {sf(1, "451.2250", ""), sf(2, "451.5250", ""), sf(3, "451.8250", "")})};
    ltr.cats = {cat(31, Ltr, "Power")};
    ltr.talkgroups = numbered(31, 10101, 10, "Power Crew", 1);
    for (Talkgroup& t : ltr.talkgroups) {
        t.tgLtr = true;
        // The subfleet's last group is the decimal's last two digits padded to three, so decimal
        // 10101 gives "1-01-001" and 10110 gives "1-01-010".
        t.tgSubfleet = QStringLiteral("1-01-%1").arg(t.tgDec % 100, 3, 10, QLatin1Char('0'));
    }
    d.systems.insert(Ltr, ltr);

    FixtureSystem p25;
    p25.details.sName = QStringLiteral("Oregon Wireless Interop P25");
    p25.details.sType = 8;
    p25.details.sFlavor = 1;
    p25.details.sVoice = 1;
    p25.details.sysid = {{QStringLiteral("3A1"), QStringLiteral("1"), QStringLiteral("BEE00")}};
    // These P25 sites use channel number 0 on every frequency.
    p25.sites = {
        site(5, P25, 1, "Mary's Peak", 0,
             {sf(0, "769.30625", "d"), sf(0, "770.05625", "a"), sf(0, "771.10625", "")}),
        site(6, P25, 2, "Prairie Peak", 0, {sf(0, "772.64375", "d"), sf(0, "773.14375", "")})};
    p25.cats = {cat(41, P25, "Interop"), cat(42, P25, "State Agencies")};
    add(p25.talkgroups, numbered(41, 101, 12, "Interop"));
    add(p25.talkgroups, numbered(42, 5001, 18, "State Ops"));
    d.systems.insert(P25, p25);

    FixtureSystem big;
    big.details.sName = QStringLiteral("Statewide Shared Radio");
    big.details.sType = 1;
    big.details.sFlavor = 1;
    big.details.sVoice = 1;
    big.sites = {
        site(7, Statewide, 1, "Capitol", 0, {sf(1, "856.2375", "d"), sf(2, "857.2375", "")})};
    big.cats = {cat(51, Statewide, "All Groups")};
    // 1793 talkgroups in one category, decimals 16 to 16 + 1792 × 16 = 28688.
    big.talkgroups = fixtureTalkgroups(51, 16, 1793);
    d.systems.insert(Statewide, big);

    d.zipcodes.insert(97401, {97401, QStringLiteral("44.0521"), QStringLiteral("-123.0868"),
                              QStringLiteral("Eugene"), Oregon, Lane});
    return d;
}

} // namespace

// Each index i becomes agency i/10 + 1 and channel i%10 + 1, so i = 23 gives "Agency 3 … Channel
// 4" and alpha "SW 3-4". The long fixed description keeps each record as large as the service's
// own.
std::vector<Talkgroup> fixtureTalkgroups(int cid, int first, int count) {
    std::vector<Talkgroup> out;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        Talkgroup t = tg(cid, first + 16 * i,
                         QStringLiteral("Statewide Agency %1 Operations and Dispatch, Channel %2 "
                                        "of the shared regional network (primary)")
                             .arg(i / 10 + 1)
                             .arg(i % 10 + 1),
                         QStringLiteral("SW %1-%2").arg(i / 10 + 1).arg(i % 10 + 1), 1 + i % 4);
        // Replaces the single tag from tg() with three: 1 + i%4 followed by 2 and 3, so i = 0
        // gives {1, 2, 3} and i = 1 gives {2, 2, 3}.
        t.tags = {1 + i % 4, 2, 3};
        out.push_back(std::move(t));
    }
    return out;
}

const FixtureData& fixtureData() {
    // C++ initialises a function-local static once, even when several threads call at the same
    // time; every caller shares this one object.
    static const FixtureData data = build();
    return data;
}

} // namespace uvo::rr
