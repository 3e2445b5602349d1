/*
 * Wraps a SoapClient so that each get method sends one operation, or a fixed sequence for
 * getSystem, and reads the answer into records. Every call goes through value, which keeps the
 * latest CallResult in last_ so the caller can see why a call failed. Any failure ends the method
 * with std::nullopt or false. loadLookups fills the Lookups tables that the name functions search.
 */
#include "import/database.h"

namespace uvo::rr {

// A linear search: the first entry with the code wins, and an unknown code gives an empty string.
// The other name functions work the same way.
QString Lookups::typeName(int sType) const {
    for (const TrsTypeDef& t : types)
        if (t.sType == sType) return t.sTypeDescr;
    return {};
}

// Flavors are keyed by type and flavor together, so one flavor number can name different flavors
// under different types.
QString Lookups::flavorName(int sType, int sFlavor) const {
    for (const TrsFlavorDef& f : flavors)
        if (f.sType == sType && f.sFlavor == sFlavor) return f.sFlavorDescr;
    return {};
}

QString Lookups::voiceName(int sType, int sVoice) const {
    for (const TrsVoiceDef& v : voices)
        if (v.sType == sType && v.sVoice == sVoice) return v.sVoiceDescr;
    return {};
}

QString Lookups::modeName(int mode) const {
    for (const ModeDef& m : modes)
        if (m.mode == mode) return m.modeName;
    return {};
}

// last_ is replaced on every call, success or not. On success the payload is moved out of it, so
// afterwards last() reports only the outcome.
QCoro::Task<std::optional<SoapNode>> Database::value(Op op, Parameters params) {
    last_ = co_await client_.call(op, std::move(params));
    if (!last_.ok()) co_return std::nullopt;
    co_return std::move(last_.value);
}

QCoro::Task<std::optional<UserData>> Database::getUserData() {
    const auto v = co_await value(Op::getUserData, Parameters{});
    if (!v) co_return std::nullopt;
    co_return readUserData(*v);
}

// Tables are loaded one after another in this order. A failure stops there, leaving earlier tables
// replaced and later ones as they were. Every call passes id 0 except getMode, which passes mode
// 0.
QCoro::Task<bool> Database::loadLookups() {
    const Parameters all{{QStringLiteral("id"), 0}};
    const auto flavors = co_await value(Op::getTrsFlavor, all);
    if (!flavors) co_return false;
    lookups_.flavors = readTrsFlavors(*flavors);
    const auto types = co_await value(Op::getTrsType, all);
    if (!types) co_return false;
    lookups_.types = readTrsTypes(*types);
    const auto voices = co_await value(Op::getTrsVoice, all);
    if (!voices) co_return false;
    lookups_.voices = readTrsVoices(*voices);
    Parameters modesParams{{QStringLiteral("mode"), 0}};
    const auto modes = co_await value(Op::getMode, modesParams);
    if (!modes) co_return false;
    lookups_.modes = readModes(*modes);
    const auto tags = co_await value(Op::getTag, all);
    if (!tags) co_return false;
    lookups_.tags = readTags(*tags);
    co_return true;
}

QCoro::Task<std::optional<CountryInfo>> Database::getCountryInfo(int coid) {
    Parameters vParams{{QStringLiteral("coid"), coid}};
    const auto v = co_await value(Op::getCountryInfo, vParams);
    if (!v) co_return std::nullopt;
    co_return readCountryInfo(*v);
}

QCoro::Task<std::optional<StateInfo>> Database::getStateInfo(int stid) {
    Parameters vParams{{QStringLiteral("stid"), stid}};
    const auto v = co_await value(Op::getStateInfo, vParams);
    if (!v) co_return std::nullopt;
    co_return readStateInfo(*v);
}

QCoro::Task<std::optional<CountyInfo>> Database::getCountyInfo(int ctid) {
    Parameters vParams{{QStringLiteral("ctid"), ctid}};
    const auto v = co_await value(Op::getCountyInfo, vParams);
    if (!v) co_return std::nullopt;
    co_return readCountyInfo(*v);
}

QCoro::Task<std::optional<AgencyInfo>> Database::getAgencyInfo(int aid) {
    Parameters vParams{{QStringLiteral("aid"), aid}};
    const auto v = co_await value(Op::getAgencyInfo, vParams);
    if (!v) co_return std::nullopt;
    co_return readAgencyInfo(*v);
}

QCoro::Task<std::optional<std::vector<ConvFreq>>> Database::getSubcatFreqs(int scid) {
    Parameters vParams{{QStringLiteral("scid"), scid}};
    const auto v = co_await value(Op::getSubcatFreqs, vParams);
    if (!v) co_return std::nullopt;
    co_return readConvFreqs(*v);
}

QCoro::Task<std::optional<ZipcodeInfo>> Database::getZipcodeInfo(int zipcode) {
    Parameters vParams{{QStringLiteral("zipcode"), zipcode}};
    const auto v = co_await value(Op::getZipcodeInfo, vParams);
    if (!v) co_return std::nullopt;
    co_return readZipcodeInfo(*v);
}

// Any failed call discards everything read so far. Only the first details record is kept, and with
// none s.details stays default. Talkgroups are fetched once per category, so talkgroups[i] belongs
// to cats[i].
QCoro::Task<std::optional<SystemData>> Database::getSystem(int sid) {
    SystemData s;
    s.sid = sid;
    const Parameters p{{QStringLiteral("sid"), sid}};
    const auto sites = co_await value(Op::getTrsSites, p);
    if (!sites) co_return std::nullopt;
    s.sites = readTrsSites(*sites);
    const auto details = co_await value(Op::getTrsDetails, p);
    if (!details) co_return std::nullopt;
    const std::vector<TrsDetails> all = readTrsDetails(*details);
    if (!all.empty()) s.details = all.front();
    const auto cats = co_await value(Op::getTrsTalkgroupCats, p);
    if (!cats) co_return std::nullopt;
    s.cats = readTgCats(*cats);
    for (const TgCat& c : s.cats) {
        Parameters tgsParams{{QStringLiteral("sid"), sid},
                             {QStringLiteral("tgCid"), c.tgCid},
                             {QStringLiteral("tgTag"), 0},
                             {QStringLiteral("tgDec"), 0}};
        const auto tgs = co_await value(Op::getTrsTalkgroups, tgsParams);
        if (!tgs) co_return std::nullopt;
        s.talkgroups.push_back(readTalkgroups(*tgs));
    }
    co_return s;
}

} // namespace uvo::rr
