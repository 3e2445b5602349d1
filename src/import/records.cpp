/*
 * Turns returned SOAP nodes into the import's plain records. List readers go through readList,
 * which accepts both a real array and a lone record, while nested lists inside a record go through
 * readChildList. Fields are read from named children through the node's str, i32, dbl and flag
 * accessors. Texts bound for comma-separated rows pass through semis on the way.
 */
#include "import/records.h"

namespace uvo::rr {

namespace {

// Replaces every comma with a semicolon, e.g. "Fire, EMS" becomes "Fire; EMS", so the text cannot
// split a later comma-separated row.
QString semis(QString s) {
    return s.replace(QLatin1Char(','), QLatin1Char(';'));
}

// A list answer: the node's own items. A node that is not an array (a single
// compound record where a list was expected) is read as one record.
template <class T, class F> std::vector<T> readList(const SoapNode& n, F read) {
    std::vector<T> out;
    if (n.nil) return out;
    // A node counts as an array when its type is "Array", when its type ends in "List" (e.g.
    // "TagList"), or when its first child is an <item>. A nil node has already given an empty list
    // before this test.
    const bool isArray = n.type == QLatin1String("Array") ||
                         n.type.endsWith(QLatin1String("List")) ||
                         (!n.children.empty() && n.children.front().name == QLatin1String("item"));
    if (!isArray) {
        // A lone compound record becomes a one-element list. A non-array node with no children,
        // such as an empty element, gives an empty list.
        if (!n.children.empty()) out.push_back(read(n));
        return out;
    }
    out.reserve(n.children.size());
    // Every child is read as one record, whatever its name.
    for (const SoapNode& item : n.children)
        out.push_back(read(item));
    return out;
}

template <class T, class F>
std::vector<T> readChildList(const SoapNode& n, QStringView name, F read) {
    std::vector<T> out;
    // Reads each node that items(name) yields for the named child, keeping their order.
    for (const SoapNode& item : n.items(name))
        out.push_back(read(item));
    return out;
}

StateRef readStateRef(const SoapNode& n) {
    return {n.i32(u"stid"), n.str(u"stateCode"), n.str(u"stateName")};
}
AgencyRef readAgencyRef(const SoapNode& n) {
    return {n.i32(u"aid"), n.str(u"aName"), n.i32(u"aType")};
}
CountyRef readCountyRef(const SoapNode& n) {
    return {n.i32(u"ctid"), n.str(u"countyName"), n.str(u"countyHeader")};
}
TrsRef readTrsRef(const SoapNode& n) {
    return {n.i32(u"sid"),    n.str(u"sName"), n.i32(u"sType"),      n.i32(u"sFlavor"),
            n.i32(u"sVoice"), n.str(u"sCity"), n.str(u"lastUpdated")};
}
Subcat readSubcat(const SoapNode& n) {
    return {n.i32(u"scid"), semis(n.str(u"scName")), n.dbl(u"lat"), n.dbl(u"lon"), n.dbl(u"range")};
}
Category readCategory(const SoapNode& n) {
    return {n.i32(u"cid"), n.str(u"cName"), readChildList<Subcat>(n, u"subcats", readSubcat)};
}
BandPlanEntry readBandPlan(const SoapNode& n) {
    QString offset = n.str(u"offset");
    // A missing or empty offset is stored as "0" so the entry always carries a number.
    if (offset.isEmpty()) offset = QStringLiteral("0");
    return {n.str(u"base"), n.str(u"spacing"), offset};
}
// For a leaf, the text is trimmed and parsed: " 5 " gives 5, and text that is not a number gives
// 0.
int itemInt(const SoapNode& item, QStringView field) {
    // Lists of plain numbers come as <item xsi:type="xsd:int">5</item> or as
    // records holding the field.
    return item.children.empty() ? item.text.trimmed().toInt() : item.i32(field);
}

TrsDetails readDetails(const SoapNode& n) {
    TrsDetails d;
    d.sName = n.str(u"sName");
    d.sType = n.i32(u"sType");
    d.sFlavor = n.i32(u"sFlavor");
    d.sVoice = n.i32(u"sVoice");
    d.sCity = n.str(u"sCity");
    // County and state lists hold ids only, read by itemInt from either plain ints or records
    // holding ctid or stid.
    for (const SoapNode& c : n.items(u"sCounty"))
        d.sCounty.push_back(itemInt(c, u"ctid"));
    for (const SoapNode& s : n.items(u"sState"))
        d.sState.push_back(itemInt(s, u"stid"));
    d.sCountry = n.str(u"sCountry");
    d.lat = n.dbl(u"lat");
    d.lon = n.dbl(u"lon");
    d.range = n.dbl(u"range");
    d.lastUpdated = n.str(u"lastUpdated");
    for (const SoapNode& s : n.items(u"sysid"))
        d.sysid.push_back({s.str(u"sysid"), s.str(u"ct"), s.str(u"wacn")});
    for (const SoapNode& b : n.items(u"bandplan"))
        d.bandplan.push_back(readBandPlan(b));
    // A missing or nil fleetmap leaves all eight slots empty.
    if (const SoapNode* fm = n.child(u"fleetmap"); fm && !fm->nil) {
        // One record, or an array holding one.
        const SoapNode* blocks = fm;
        // When the first child is an <item>, only that first item's blocks are read.
        if (!fm->children.empty() && fm->children.front().name == QLatin1String("item"))
            blocks = &fm->children.front();
        // Slots are read from children named b0 through b7, e.g. slot 3 from "b3".
        for (int i = 0; i < 8; ++i)
            d.fleetmap[size_t(i)] = blocks->str(QStringLiteral("b%1").arg(i));
    }
    return d;
}

TrsSite readSite(const SoapNode& n) {
    TrsSite s;
    s.siteId = n.i32(u"siteId");
    s.sid = n.i32(u"sid");
    s.siteNumber = n.i32(u"siteNumber");
    s.siteDescr = n.str(u"siteDescr");
    s.siteNeighbors = n.str(u"siteNeighbors");
    s.siteLocation = n.str(u"siteLocation");
    // The literal text "Null" leaves siteCtid empty rather than storing the word.
    if (const QString ctid = n.str(u"siteCtid"); ctid != QLatin1String("Null")) s.siteCtid = ctid;
    s.siteCt = n.str(u"siteCt");
    s.siteModulation = n.str(u"siteModulation");
    s.siteNotes = n.str(u"siteNotes");
    s.lat = n.dbl(u"lat");
    s.lon = n.dbl(u"lon");
    s.range = n.dbl(u"range");
    s.rebanded = n.i32(u"rebanded");
    s.splinter = n.i32(u"splinter");
    for (const SoapNode& l : n.items(u"siteLicenses"))
        s.siteLicenses << (l.children.empty() ? l.text : l.str(u"license"));
    for (const SoapNode& b : n.items(u"bandplan"))
        s.bandplan.push_back(readBandPlan(b));
    for (const SoapNode& f : n.items(u"siteFreqs"))
        s.siteFreqs.push_back({f.i32(u"lcn"), f.str(u"freq"), f.str(u"use")});
    return s;
}

} // namespace

UserData readUserData(const SoapNode& n) {
    return {n.str(u"username"), n.str(u"subExpireDate")};
}

// Only the state and agency lists are read from a country answer.
CountryInfo readCountryInfo(const SoapNode& n) {
    CountryInfo c;
    c.stateList = readChildList<StateRef>(n, u"stateList", readStateRef);
    c.agencyList = readChildList<AgencyRef>(n, u"agencyList", readAgencyRef);
    return c;
}

StateInfo readStateInfo(const SoapNode& n) {
    StateInfo s;
    s.stid = n.i32(u"stid");
    s.stateName = n.str(u"stateName");
    s.stateEntityType = n.str(u"stateEntityType");
    s.trsList = readChildList<TrsRef>(n, u"trsList", readTrsRef);
    s.agencyList = readChildList<AgencyRef>(n, u"agencyList", readAgencyRef);
    s.countyList = readChildList<CountyRef>(n, u"countyList", readCountyRef);
    s.cats = readChildList<Category>(n, u"cats", readCategory);
    return s;
}

CountyInfo readCountyInfo(const SoapNode& n) {
    CountyInfo c;
    c.ctid = n.i32(u"ctid");
    c.countyName = n.str(u"countyName");
    c.countyHeader = n.str(u"countyHeader");
    c.stid = n.i32(u"stid");
    c.lat = n.dbl(u"lat");
    c.lon = n.dbl(u"lon");
    c.range = n.dbl(u"range");
    c.lastUpdated = n.str(u"lastUpdated");
    c.cats = readChildList<Category>(n, u"cats", readCategory);
    c.trsList = readChildList<TrsRef>(n, u"trsList", readTrsRef);
    c.agencyList = readChildList<AgencyRef>(n, u"agencyList", readAgencyRef);
    return c;
}

AgencyInfo readAgencyInfo(const SoapNode& n) {
    AgencyInfo a;
    a.aid = n.i32(u"aid");
    a.agencyName = semis(n.str(u"agencyName"));
    a.agencyType = n.str(u"agencyType");
    a.ctid = n.i32(u"ctid");
    a.stid = n.i32(u"stid");
    a.lat = n.dbl(u"lat");
    a.lon = n.dbl(u"lon");
    a.range = n.dbl(u"range");
    a.lastUpdated = n.str(u"lastUpdated");
    a.cats = readChildList<Category>(n, u"cats", readCategory);
    return a;
}

// Latitude and longitude are kept as text here, unlike the other records, which read them with
// dbl.
ZipcodeInfo readZipcodeInfo(const SoapNode& n) {
    return {n.i32(u"zipCode"), n.str(u"lat"),  n.str(u"lon"),
            n.str(u"city"),    n.i32(u"stid"), n.i32(u"ctid")};
}

std::vector<TagDef> readTags(const SoapNode& n) {
    return readList<TagDef>(n, [](const SoapNode& i) {
        return TagDef{i.i32(u"tagId"), i.str(u"tagDescr")};
    });
}

std::vector<ModeDef> readModes(const SoapNode& n) {
    return readList<ModeDef>(n, [](const SoapNode& i) {
        return ModeDef{i.i32(u"mode"), i.str(u"modeName")};
    });
}

std::vector<TrsTypeDef> readTrsTypes(const SoapNode& n) {
    return readList<TrsTypeDef>(n, [](const SoapNode& i) {
        return TrsTypeDef{i.i32(u"sType"), i.str(u"sTypeDescr")};
    });
}

std::vector<TrsFlavorDef> readTrsFlavors(const SoapNode& n) {
    return readList<TrsFlavorDef>(n, [](const SoapNode& i) {
        return TrsFlavorDef{i.i32(u"sType"), i.i32(u"sFlavor"), i.str(u"sFlavorDescr")};
    });
}

std::vector<TrsVoiceDef> readTrsVoices(const SoapNode& n) {
    return readList<TrsVoiceDef>(n, [](const SoapNode& i) {
        return TrsVoiceDef{i.i32(u"sType"), i.i32(u"sVoice"), i.str(u"sVoiceDescr")};
    });
}

std::vector<ConvFreq> readConvFreqs(const SoapNode& n) {
    return readList<ConvFreq>(n, [](const SoapNode& i) {
        ConvFreq f;
        f.fid = i.i32(u"fid");
        f.out = i.str(u"out");
        f.in = i.str(u"in");
        f.callsign = i.str(u"callsign");
        f.descr = semis(i.str(u"descr"));
        f.alpha = semis(i.str(u"alpha"));
        f.tone = i.str(u"tone");
        f.mode = i.str(u"mode");
        f.klass = i.str(u"class");
        // Frequency tags keep both id and description, while talkgroup tags below keep only the
        // id.
        for (const SoapNode& t : i.items(u"tags"))
            f.tags.push_back({t.i32(u"tagId"), t.str(u"tagDescr")});
        f.sort = i.i32(u"sort");
        f.lastUpdated = i.str(u"lastUpdated");
        return f;
    });
}

std::vector<TrsDetails> readTrsDetails(const SoapNode& n) {
    // System details are usually an array, but a single compound node still yields one TrsDetails
    // through readList.
    return readList<TrsDetails>(n, readDetails);
}

std::vector<TrsSite> readTrsSites(const SoapNode& n) {
    return readList<TrsSite>(n, readSite);
}

std::vector<TgCat> readTgCats(const SoapNode& n) {
    return readList<TgCat>(n, [](const SoapNode& i) {
        TgCat c{i.i32(u"tgCid"),  i.i32(u"sid"),      i.str(u"tgCname"),
                i.i32(u"tgSort"), i.i32(u"tgSortBy"), i.dbl(u"lat"),
                i.dbl(u"lon"),    i.dbl(u"range"),    i.str(u"lastUpdated")};
        // A category with no name gets "All", so no tgCname is left empty.
        if (c.tgCname.isEmpty()) c.tgCname = QStringLiteral("All");
        return c;
    });
}

std::vector<Talkgroup> readTalkgroups(const SoapNode& n) {
    return readList<Talkgroup>(n, [](const SoapNode& i) {
        Talkgroup t;
        t.tgId = i.i32(u"tgId");
        t.tgDec = i.i32(u"tgDec");
        t.tgSubfleet = i.str(u"tgSubfleet");
        // tgLtr is read through flag rather than as a number.
        t.tgLtr = i.flag(u"tgLtr");
        t.tgDescr = semis(i.str(u"tgDescr"));
        t.tgAlpha = semis(i.str(u"tgAlpha"));
        t.tgMode = i.str(u"tgMode");
        for (const SoapNode& tag : i.items(u"tags"))
            t.tags.push_back(itemInt(tag, u"tagId"));
        t.tgCid = i.i32(u"tgCid");
        t.tgSort = i.i32(u"tgSort");
        t.tgDate = i.str(u"tgDate");
        return t;
    });
}

} // namespace uvo::rr
