/*
 * Declares the flat records filled from service answers, with field names as the service sends
 * them, and one reader for each answer. Single-record readers take the returned compound node.
 * List readers take the array node and also accept a lone record. Nested lists such as categories,
 * site frequencies or a system's band plan are held by value in std::vector, so each record owns
 * its whole subtree.
 */
#pragma once
// The database records the import reads, named as the system names them, and
// their readers from a returned node. Texts that later go into comma-separated
// rows have their commas turned into semicolons as they are read.

#include "import/soap_node.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace uvo::rr {

struct UserData {
    QString username, subExpireDate;
};
struct TagDef {
    int tagId = 0;
    QString tagDescr;
};
struct ModeDef {
    int mode = 0;
    QString modeName;
};
struct TrsTypeDef {
    int sType = 0;
    QString sTypeDescr;
};
struct TrsFlavorDef {
    int sType = 0, sFlavor = 0;
    QString sFlavorDescr;
};
struct TrsVoiceDef {
    int sType = 0, sVoice = 0;
    QString sVoiceDescr;
};
struct StateRef {
    int stid = 0;
    QString stateCode, stateName;
};
struct AgencyRef {
    int aid = 0;
    QString aName;
    int aType = 0;
};
struct CountyRef {
    int ctid = 0;
    QString countyName, countyHeader;
};
struct TrsRef {
    int sid = 0;
    QString sName;
    int sType = 0, sFlavor = 0, sVoice = 0;
    QString sCity, lastUpdated;
};
// scName is stored with its commas already turned into semicolons.
struct Subcat {
    int scid = 0;
    QString scName;
    double lat = 0, lon = 0, range = 0;
};
struct Category {
    int cid = 0;
    QString cName;
    std::vector<Subcat> subcats;
};
struct CountryInfo {
    std::vector<StateRef> stateList;
    std::vector<AgencyRef> agencyList;
};
struct StateInfo {
    int stid = 0;
    QString stateName, stateEntityType;
    std::vector<TrsRef> trsList;
    std::vector<AgencyRef> agencyList;
    std::vector<CountyRef> countyList;
    std::vector<Category> cats; // statewide conventional frequencies
};
struct CountyInfo {
    int ctid = 0;
    QString countyName, countyHeader;
    int stid = 0;
    double lat = 0, lon = 0, range = 0;
    QString lastUpdated;
    std::vector<Category> cats;
    std::vector<TrsRef> trsList;
    std::vector<AgencyRef> agencyList;
};
struct AgencyInfo {
    int aid = 0;
    QString agencyName, agencyType;
    int ctid = 0, stid = 0;
    double lat = 0, lon = 0, range = 0;
    QString lastUpdated;
    std::vector<Category> cats;
};
struct Tag {
    int tagId = 0;
    QString tagDescr;
};
struct ConvFreq {
    int fid = 0;
    // klass holds the service's "class" field; descr and alpha arrive with commas replaced by
    // semicolons.
    QString out, in, callsign, descr, alpha, tone, mode, klass;
    std::vector<Tag> tags;
    int sort = 0;
    QString lastUpdated;
};
struct SysidEntry {
    QString sysid, ct, wacn;
};
// Kept as text; an absent offset is stored as "0".
struct BandPlanEntry {
    QString base, spacing, offset;
};
struct TrsDetails {
    QString sName;
    int sType = 0, sFlavor = 0, sVoice = 0;
    QString sCity;
    // Ids only: county ids in sCounty and state ids in sState.
    std::vector<int> sCounty, sState;
    QString sCountry;
    double lat = 0, lon = 0, range = 0;
    QString lastUpdated;
    std::vector<SysidEntry> sysid;
    std::vector<BandPlanEntry> bandplan;
    // Eight fleet map blocks, with slot i filled from the service's b<i> field; all slots stay
    // empty when no fleetmap came.
    std::array<QString, 8> fleetmap{};
};
struct SiteFreq {
    int lcn = 0;
    QString freq, use;
};
struct TrsSite {
    int siteId = 0, sid = 0, siteNumber = 0;
    // siteCtid stays empty when the service sends the literal "Null".
    QString siteDescr, siteNeighbors, siteLocation, siteCtid, siteCt, siteModulation, siteNotes;
    double lat = 0, lon = 0, range = 0;
    int rebanded = 0, splinter = 0;
    QStringList siteLicenses;
    std::vector<BandPlanEntry> bandplan;
    std::vector<SiteFreq> siteFreqs;
};
struct TgCat {
    int tgCid = 0, sid = 0;
    // Never empty after reading, because a missing name becomes "All".
    QString tgCname;
    int tgSort = 0, tgSortBy = 0;
    double lat = 0, lon = 0, range = 0;
    QString lastUpdated;
};
struct Talkgroup {
    int tgId = 0, tgDec = 0;
    QString tgSubfleet;
    bool tgLtr = false;
    QString tgDescr, tgAlpha, tgMode;
    // Tag ids only, unlike ConvFreq, whose tags also carry descriptions.
    std::vector<int> tags;
    int tgCid = 0, tgSort = 0;
    QString tgDate;
};
struct ZipcodeInfo {
    int zipCode = 0;
    // lat and lon are text here, not doubles as in the other records.
    QString lat, lon, city;
    int stid = 0, ctid = 0;
};

// Single-record answers: the returned compound node.
[[nodiscard]] UserData readUserData(const SoapNode& n);
[[nodiscard]] CountryInfo readCountryInfo(const SoapNode& n);
[[nodiscard]] StateInfo readStateInfo(const SoapNode& n);
[[nodiscard]] CountyInfo readCountyInfo(const SoapNode& n);
[[nodiscard]] AgencyInfo readAgencyInfo(const SoapNode& n);
[[nodiscard]] ZipcodeInfo readZipcodeInfo(const SoapNode& n);
// List answers: the returned array node.
[[nodiscard]] std::vector<TagDef> readTags(const SoapNode& n);
[[nodiscard]] std::vector<ModeDef> readModes(const SoapNode& n);
[[nodiscard]] std::vector<TrsTypeDef> readTrsTypes(const SoapNode& n);
[[nodiscard]] std::vector<TrsFlavorDef> readTrsFlavors(const SoapNode& n);
[[nodiscard]] std::vector<TrsVoiceDef> readTrsVoices(const SoapNode& n);
[[nodiscard]] std::vector<ConvFreq> readConvFreqs(const SoapNode& n);
[[nodiscard]] std::vector<TrsDetails> readTrsDetails(const SoapNode& n);
[[nodiscard]] std::vector<TrsSite> readTrsSites(const SoapNode& n);
[[nodiscard]] std::vector<TgCat> readTgCats(const SoapNode& n);
[[nodiscard]] std::vector<Talkgroup> readTalkgroups(const SoapNode& n);

// The answer to getTrsDetails is an array in the service; a single compound
// node is read as one system too.

} // namespace uvo::rr
