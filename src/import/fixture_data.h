#pragma once
// The database the local endpoint serves: one country (USA) with states,
// counties, agencies and subcategories with frequencies; a Motorola, an
// EDACS, an LTR and a Project 25 system with sites, band plans, fleet map,
// talkgroup categories and talkgroups; and one large statewide system whose
// talkgroup reply is as big as the service's largest. One account.

#include "import/records.h"

#include <QHash>
#include <QString>
#include <vector>

namespace uvo::rr {

struct FixtureSystem {
    TrsDetails details;
    std::vector<TrsSite> sites;
    std::vector<TgCat> cats;
    std::vector<Talkgroup> talkgroups; // of every category (tgCid says which)
};

struct FixtureData {
    QString username = QStringLiteral("uvo-tester");
    QString password = QStringLiteral("Fixture#Pass-96");
    UserData user{QStringLiteral("uvo-tester"), QStringLiteral("12-31-2030")};
    std::vector<TagDef> tags;
    std::vector<ModeDef> modes;
    std::vector<TrsTypeDef> types;
    std::vector<TrsFlavorDef> flavors;
    std::vector<TrsVoiceDef> voices;
    QHash<int, CountryInfo> countries;
    QHash<int, StateInfo> states;
    QHash<int, CountyInfo> counties;
    QHash<int, AgencyInfo> agencies;
    QHash<int, std::vector<ConvFreq>> subcatFreqs;
    QHash<int, FixtureSystem> systems;
    QHash<int, ZipcodeInfo> zipcodes;
};

// System ids of the fixture.
namespace fixture {
constexpr int Motorola = 1001;
constexpr int Edacs = 1002;
constexpr int Ltr = 1003;
constexpr int P25 = 1004;
constexpr int Statewide = 1005; // 1,793 talkgroups in one category
constexpr int Oregon = 41;
constexpr int Lane = 2001;
constexpr int SheriffSubcat = 101;
constexpr int StatewideSubcat = 401; // a statewide category, one frequency untagged
} // namespace fixture

[[nodiscard]] const FixtureData& fixtureData();

// `count` talkgroups of category `cid` with ids from `first`, as large as the
// service's own records.
[[nodiscard]] std::vector<Talkgroup> fixtureTalkgroups(int cid, int first, int count);

} // namespace uvo::rr
