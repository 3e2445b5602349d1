/*
 * Builds SOAP RPC/encoded reply text by appending to the single QString held by a Writer. Each
 * Writer call emits one whole typed leaf element or one bare open or close tag. The Writer keeps
 * no stack, so callers must pair every open, openArray and openItem with a matching close or
 * closeItem in nesting order. The record writers emit only the member elements of one record, in a
 * fixed order, and nest arrays through the same calls. response wraps a finished body in the
 * shared envelope and encodes it as UTF-8, while fault builds a fault envelope and encodes it as
 * Latin-1.
 */
#include "import/wire_writer.h"

namespace uvo::rr::wire {

namespace {

// Only &, < and > are replaced, not quotes; this holds because every value passed through here
// lands in element content and never in an attribute.
void escaped(QString& s, const QString& v) {
    for (QChar c : v) {
        switch (c.unicode()) {
        case '&':
            s += QLatin1String("&amp;");
            break;
        case '<':
            s += QLatin1String("&lt;");
            break;
        case '>':
            s += QLatin1String("&gt;");
            break;
        default:
            s += c;
        }
    }
}

// Shared by response and fault; it ends with Body still open, so both must close Body and then
// Envelope after their content.
const char* const EnvelopeHead =
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:ns1=\"http://api.radioreference.com/soap2\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
    "xmlns:tns=\"http://api.radioreference.com/soap2\" "
    "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body>";

// Writes an array whose items each hold one integer member; for example ids {12, 40}, type
// "County" and field "ctid" give arrayType tns:County[2] and two items, each with one ctid
// element.
void refs(Writer& w, const char* name, const char* type, const std::vector<int>& ids,
          const char* field) {
    w.openArray(name, type, qsizetype(ids.size()));
    for (int id : ids) {
        w.openItem(type);
        w.integer(field, id);
        w.closeItem();
    }
    w.close(name);
}

// The array element and its item type are both named bandplan, and all three members are written
// as strings.
void bandplans(Writer& w, const std::vector<BandPlanEntry>& plans) {
    w.openArray("bandplan", "bandplan", qsizetype(plans.size()));
    for (const BandPlanEntry& b : plans) {
        w.openItem("bandplan");
        w.text("base", b.base);
        w.text("offset", b.offset);
        w.text("spacing", b.spacing);
        w.closeItem();
    }
    w.close("bandplan");
}

// Nested arrays: each Cat item writes its own subcats array, whose count comes from that
// category's subcats only, so an empty list still yields an array marked [0].
void cats(Writer& w, const std::vector<Category>& list) {
    w.openArray("cats", "Cat", qsizetype(list.size()));
    for (const Category& c : list) {
        w.openItem("Cat");
        w.integer("cid", c.cid);
        w.text("cName", c.cName);
        w.openArray("subcats", "Subcat", qsizetype(c.subcats.size()));
        for (const Subcat& s : c.subcats) {
            w.openItem("Subcat");
            w.integer("scid", s.scid);
            w.text("scName", s.scName);
            w.number("lat", s.lat);
            w.number("lon", s.lon);
            w.number("range", s.range);
            w.closeItem();
        }
        w.close("subcats");
        w.closeItem();
    }
    w.close("cats");
}

void trsList(Writer& w, const std::vector<TrsRef>& list) {
    w.openArray("trsList", "Trs", qsizetype(list.size()));
    for (const TrsRef& t : list) {
        w.openItem("Trs");
        w.integer("sid", t.sid);
        w.text("sName", t.sName);
        w.integer("sType", t.sType);
        w.integer("sFlavor", t.sFlavor);
        w.integer("sVoice", t.sVoice);
        w.text("sCity", t.sCity);
        w.text("lastUpdated", t.lastUpdated);
        w.closeItem();
    }
    w.close("trsList");
}

// withType decides whether each Agency item carries aType; country info leaves it out, while state
// and county info include it.
void agencies(Writer& w, const std::vector<AgencyRef>& list, bool withType) {
    w.openArray("agencyList", "Agency", qsizetype(list.size()));
    for (const AgencyRef& a : list) {
        w.openItem("Agency");
        w.integer("aid", a.aid);
        w.text("aName", a.aName);
        if (withType) w.integer("aType", a.aType);
        w.closeItem();
    }
    w.close("agencyList");
}

} // namespace

// The value is escaped, but the name goes in exactly as given, so it must already be a valid tag
// name.
void Writer::text(const char* name, const QString& value) {
    s_ += QLatin1Char('<') + QLatin1String(name) + QLatin1String(" xsi:type=\"xsd:string\">");
    escaped(s_, value);
    s_ += QLatin1String("</") + QLatin1String(name) + QLatin1Char('>');
}

void Writer::integer(const char* name, qint64 value) {
    s_ += QLatin1Char('<') + QLatin1String(name) + QLatin1String(" xsi:type=\"xsd:int\">") +
          QString::number(value) + QLatin1String("</") + QLatin1String(name) + QLatin1Char('>');
}

void Writer::number(const char* name, double value) {
    s_ += QLatin1Char('<') + QLatin1String(name) + QLatin1String(" xsi:type=\"xsd:decimal\">") +
          QString::number(value, 'g', 10) + QLatin1String("</") + QLatin1String(name) +
          QLatin1Char('>');
}

void Writer::boolean(const char* name, bool value) {
    s_ += QLatin1Char('<') + QLatin1String(name) + QLatin1String(" xsi:type=\"xsd:boolean\">") +
          QLatin1String(value ? "true" : "false") + QLatin1String("</") + QLatin1String(name) +
          QLatin1Char('>');
}

// A nil element is self-closing and carries no xsi:type attribute.
void Writer::nil(const char* name) {
    s_ += QLatin1Char('<') + QLatin1String(name) + QLatin1String(" xsi:nil=\"true\"/>");
}

void Writer::open(const char* name, const char* type) {
    s_ += QLatin1Char('<') + QLatin1String(name) + QLatin1String(" xsi:type=\"tns:") +
          QLatin1String(type) + QLatin1String("\">");
}

// The count goes into arrayType, so 3 with itemType State gives tns:State[3]; it must equal the
// number of items written before close, and nothing here checks that.
void Writer::openArray(const char* name, const char* itemType, qsizetype count) {
    s_ += QLatin1Char('<') + QLatin1String(name) +
          QLatin1String(" xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"tns:") +
          QLatin1String(itemType) + QLatin1Char('[') + QString::number(count) +
          QLatin1String("]\">");
}

// Array members are always named item, and their record type goes in xsi:type as tns:<type>.
void Writer::openItem(const char* type) {
    open("item", type);
}

// Writes the closing tag exactly as named, without checking it against the last opened element.
void Writer::close(const char* name) {
    s_ += QLatin1String("</") + QLatin1String(name) + QLatin1Char('>');
}

void writeUserData(Writer& w, const UserData& u) {
    w.text("subExpireDate", u.subExpireDate);
    w.text("username", u.username);
}

void writeCountryInfo(Writer& w, const CountryInfo& c) {
    w.openArray("stateList", "State", qsizetype(c.stateList.size()));
    for (const StateRef& s : c.stateList) {
        w.openItem("State");
        w.integer("stid", s.stid);
        w.text("stateName", s.stateName);
        w.text("stateCode", s.stateCode);
        w.closeItem();
    }
    w.close("stateList");
    // Agencies at country level are written without aType.
    agencies(w, c.agencyList, false);
}

void writeStateInfo(Writer& w, const StateInfo& s) {
    w.integer("stid", s.stid);
    w.text("stateName", s.stateName);
    w.text("stateEntityType", s.stateEntityType);
    w.openArray("countyList", "County", qsizetype(s.countyList.size()));
    for (const CountyRef& c : s.countyList) {
        w.openItem("County");
        w.integer("ctid", c.ctid);
        w.text("countyName", c.countyName);
        w.text("countyHeader", c.countyHeader);
        w.closeItem();
    }
    w.close("countyList");
    trsList(w, s.trsList);
    agencies(w, s.agencyList, true);
    cats(w, s.cats);
}

void writeCountyInfo(Writer& w, const CountyInfo& c) {
    w.integer("ctid", c.ctid);
    w.text("countyName", c.countyName);
    w.text("countyHeader", c.countyHeader);
    w.integer("stid", c.stid);
    w.number("lat", c.lat);
    w.number("lon", c.lon);
    w.number("range", c.range);
    w.text("lastUpdated", c.lastUpdated);
    cats(w, c.cats);
    trsList(w, c.trsList);
    agencies(w, c.agencyList, true);
}

void writeAgencyInfo(Writer& w, const AgencyInfo& a) {
    w.integer("aid", a.aid);
    w.text("agencyName", a.agencyName);
    w.text("agencyType", a.agencyType);
    w.integer("ctid", a.ctid);
    w.integer("stid", a.stid);
    w.number("lat", a.lat);
    w.number("lon", a.lon);
    w.number("range", a.range);
    w.text("lastUpdated", a.lastUpdated);
    cats(w, a.cats);
}

void writeZipcodeInfo(Writer& w, const ZipcodeInfo& z) {
    w.integer("zipCode", z.zipCode);
    w.text("lat", z.lat);
    w.text("lon", z.lon);
    w.text("city", z.city);
    w.integer("stid", z.stid);
    w.integer("ctid", z.ctid);
}

void writeConvFreq(Writer& w, const ConvFreq& f) {
    w.integer("fid", f.fid);
    w.text("out", f.out);
    // An empty input frequency is written as nil rather than as an empty string.
    if (f.in.isEmpty())
        w.nil("in");
    else
        w.text("in", f.in);
    w.text("callsign", f.callsign);
    w.text("descr", f.descr);
    w.text("alpha", f.alpha);
    w.text("tone", f.tone);
    w.text("mode", f.mode);
    // The member is named klass in the record but goes on the wire as class.
    w.text("class", f.klass);
    w.openArray("tags", "tag", qsizetype(f.tags.size()));
    for (const Tag& t : f.tags) {
        w.openItem("tag");
        w.integer("tagId", t.tagId);
        w.text("tagDescr", t.tagDescr);
        w.closeItem();
    }
    w.close("tags");
    w.integer("sort", f.sort);
    w.text("lastUpdated", f.lastUpdated);
}

void writeTrsDetails(Writer& w, const TrsDetails& d) {
    w.text("sName", d.sName);
    w.integer("sType", d.sType);
    w.integer("sFlavor", d.sFlavor);
    w.integer("sVoice", d.sVoice);
    w.text("sCity", d.sCity);
    refs(w, "sCounty", "County", d.sCounty, "ctid");
    refs(w, "sState", "State", d.sState, "stid");
    w.text("sCountry", d.sCountry);
    w.number("lat", d.lat);
    w.number("lon", d.lon);
    w.number("range", d.range);
    w.text("lastUpdated", d.lastUpdated);
    w.openArray("sysid", "TrsSysid", qsizetype(d.sysid.size()));
    for (const SysidEntry& s : d.sysid) {
        w.openItem("TrsSysid");
        w.text("sysid", s.sysid);
        w.text("ct", s.ct);
        w.text("wacn", s.wacn);
        w.closeItem();
    }
    w.close("sysid");
    bandplans(w, d.bandplan);
    // The fleetmap becomes nil only when every block is empty; if any one block has text, all
    // eight blocks b0 to b7 are written, empty ones included, so fleetmap must have at least eight
    // entries.
    bool anyBlock = false;
    for (const QString& b : d.fleetmap)
        anyBlock = anyBlock || !b.isEmpty();
    if (!anyBlock) {
        w.nil("fleetmap");
        return;
    }
    w.open("fleetmap", "fleetmap");
    for (int i = 0; i < 8; ++i) {
        const QByteArray name = "b" + QByteArray::number(i);
        w.text(name.constData(), d.fleetmap[size_t(i)]);
    }
    w.close("fleetmap");
}

void writeTrsSite(Writer& w, const TrsSite& s) {
    w.integer("siteId", s.siteId);
    w.integer("sid", s.sid);
    w.integer("siteNumber", s.siteNumber);
    w.text("siteDescr", s.siteDescr);
    w.text("siteNeighbors", s.siteNeighbors);
    w.text("siteLocation", s.siteLocation);
    // An empty siteCtid is sent as the literal text Null, not as an xsi:nil element.
    w.text("siteCtid", s.siteCtid.isEmpty() ? QStringLiteral("Null") : s.siteCtid);
    w.text("siteCt", s.siteCt);
    w.text("siteModulation", s.siteModulation);
    w.text("siteNotes", s.siteNotes);
    w.number("lat", s.lat);
    w.number("lon", s.lon);
    w.number("range", s.range);
    w.integer("rebanded", s.rebanded);
    w.integer("splinter", s.splinter);
    w.openArray("siteLicenses", "license", qsizetype(s.siteLicenses.size()));
    for (const QString& l : s.siteLicenses) {
        w.openItem("license");
        w.text("license", l);
        w.closeItem();
    }
    w.close("siteLicenses");
    bandplans(w, s.bandplan);
    w.openArray("siteFreqs", "TrsSiteFreq", qsizetype(s.siteFreqs.size()));
    for (const SiteFreq& f : s.siteFreqs) {
        w.openItem("TrsSiteFreq");
        w.integer("lcn", f.lcn);
        w.text("freq", f.freq);
        w.text("use", f.use);
        w.closeItem();
    }
    w.close("siteFreqs");
}

void writeTgCat(Writer& w, const TgCat& c) {
    w.integer("tgCid", c.tgCid);
    w.integer("sid", c.sid);
    w.text("tgCname", c.tgCname);
    w.integer("tgSort", c.tgSort);
    w.integer("tgSortBy", c.tgSortBy);
    w.number("lat", c.lat);
    w.number("lon", c.lon);
    w.number("range", c.range);
    w.text("lastUpdated", c.lastUpdated);
}

void writeTalkgroup(Writer& w, const Talkgroup& t) {
    // The service sends the members in its own order, not the schema's.
    w.integer("tgDec", t.tgDec);
    w.integer("tgId", t.tgId);
    w.text("tgSubfleet", t.tgSubfleet);
    w.boolean("tgLtr", t.tgLtr);
    w.text("tgDescr", t.tgDescr);
    w.text("tgAlpha", t.tgAlpha);
    w.text("tgMode", t.tgMode);
    // Talkgroup tags are plain ids, so each item holds only tagId, unlike the tag items in
    // writeConvFreq, which also carry tagDescr.
    w.openArray("tags", "tag", qsizetype(t.tags.size()));
    for (int tag : t.tags) {
        w.openItem("tag");
        w.integer("tagId", tag);
        w.closeItem();
    }
    w.close("tags");
    w.integer("tgCid", t.tgCid);
    w.integer("tgSort", t.tgSort);
    w.text("tgDate", t.tgDate);
}

// The body is inserted unescaped, so it must already be well-formed element text, for example a
// Writer's str() after close("return"). An operation of getCountyInfo yields a
// getCountyInfoResponse element with the ns1 prefix. The extra 700 reserved characters leave room
// for the fixed envelope text around the body.
QByteArray response(const QString& operation, const QString& returnBody) {
    QString s;
    s.reserve(returnBody.size() + 700);
    s += QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + QLatin1String(EnvelopeHead) +
         QLatin1String("<ns1:") + operation + QLatin1String("Response>") + returnBody +
         QLatin1String("</ns1:") + operation +
         QLatin1String("Response></SOAP-ENV:Body></SOAP-ENV:Envelope>");
    return s.toUtf8();
}

// Unlike response, code and string are escaped here. The prolog declares ISO-8859-1 to match
// toLatin1, so characters outside Latin-1 cannot come through unchanged.
QByteArray fault(const QString& code, const QString& string) {
    QString s = QLatin1String("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") +
                QLatin1String(EnvelopeHead) +
                QLatin1String("<SOAP-ENV:Fault><faultcode xsi:type=\"xsd:string\">");
    escaped(s, code);
    s += QLatin1String("</faultcode><faultstring xsi:type=\"xsd:string\">");
    escaped(s, string);
    s += QLatin1String("</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>");
    return s.toLatin1();
}

} // namespace uvo::rr::wire
