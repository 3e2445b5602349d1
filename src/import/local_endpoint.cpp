/*
 * Serves the fixture database over HTTP on the loopback address as a SOAP service. A GET of
 * /soap2/ with a wsdl query returns a generated service description for the operations in
 * CalledOps, whose location points back at this server. A POST to /soap2/index.php goes through
 * answer(): the envelope is parsed, the operation is looked up by name, the credentials are
 * checked against the fixture account, and the reply is read from a file in dataFolder_ when one
 * matches, or else written from fixtureData() with the wire writers. listen() must run before
 * baseUrl() is meaningful, because the port it returns is what the description's address is built
 * from.
 */
#include "import/local_endpoint.h"

#include "import/operations.h"
#include "import/soap_node.h"
#include "import/wire_writer.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>

namespace uvo::rr {

namespace {

// Sent as the text of the AUTH fault whenever the username or password does not match.
const char* const AuthText = "Invalid Username or Password.  Make sure you are logging in with "
                             "your username and not your email address.";

// The return type each operation's reply carries.
const char* returnType(Op op) {
    // Each operation is named; "string" is returned only for a value outside these cases.
    switch (op) {
    case Op::getUserData:
        return "UserInfo";
    case Op::getCountryInfo:
        return "CountryInfo";
    case Op::getStateInfo:
        return "StateInfo";
    case Op::getCountyInfo:
        return "CountyInfo";
    case Op::getAgencyInfo:
        return "AgencyInfo";
    case Op::getZipcodeInfo:
        return "ZipInfo";
    case Op::getSubcatFreqs:
        return "Freqs";
    case Op::getTrsDetails:
        return "TrsList";
    case Op::getTrsSites:
        return "TrsSites";
    case Op::getTrsTalkgroupCats:
        return "TalkgroupCats";
    case Op::getTrsTalkgroups:
        return "Talkgroups";
    case Op::getTag:
        return "TagDefs";
    case Op::getMode:
        return "ModeDefs";
    case Op::getTrsType:
        return "TrsTypeDefs";
    case Op::getTrsFlavor:
        return "TrsFlavorDefs";
    case Op::getTrsVoice:
        return "TrsVoiceDefs";
    }
    return "string";
}

// The order here is the order of the messages and operations in the generated description.
constexpr Op CalledOps[] = {Op::getTrsTalkgroups, Op::getTrsTalkgroupCats,
                            Op::getTrsDetails,    Op::getTrsSites,
                            Op::getTag,           Op::getMode,
                            Op::getTrsType,       Op::getTrsFlavor,
                            Op::getTrsVoice,      Op::getCountryInfo,
                            Op::getStateInfo,     Op::getCountyInfo,
                            Op::getAgencyInfo,    Op::getSubcatFreqs,
                            Op::getZipcodeInfo,   Op::getUserData};

// Id 0 means no filter and returns the whole list, e.g. getTag with argument 0 returns all four
// tags. Any other id keeps the items whose key equals it, so an unknown id gives an empty list.
template <class T> std::vector<T> filtered(const std::vector<T>& all, int id, auto key) {
    if (id == 0) return all;
    std::vector<T> out;
    for (const T& x : all)
        if (key(x) == id) out.push_back(x);
    return out;
}

// Wraps one record in a "return" element typed by returnType(), then in the response envelope
// named after the operation.
template <class F> QByteArray single(Op op, F write) {
    wire::Writer w;
    w.open("return", returnType(op));
    write(w);
    w.close("return");
    return wire::response(operationName(op), w.str());
}

} // namespace

LocalEndpoint::LocalEndpoint(QObject* parent)
    : QObject(parent), server_(std::make_unique<QHttpServer>()) {
    server_->route(QStringLiteral("/soap2/"), [this](const QHttpServerRequest& request) {
        // Counted before any check, so rejected requests are included in the count too.
        ++requests_;
        if (request.method() != QHttpServerRequest::Method::Get ||
            !request.query().hasQueryItem(QStringLiteral("wsdl")))
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        // The description is built on every request from baseUrl(), so its address carries the
        // port actually bound.
        return QHttpServerResponse("text/xml; charset=utf-8", serviceDescription(baseUrl()));
    });
    server_->route(QStringLiteral("/soap2/index.php"), [this](const QHttpServerRequest& request) {
        ++requests_;
        if (request.method() != QHttpServerRequest::Method::Post)
            return QHttpServerResponse(QHttpServerResponse::StatusCode::MethodNotAllowed);
        // answer() chooses status, content type and body; the route only turns them into the HTTP
        // response.
        Reply r = answer(request.body());
        return QHttpServerResponse(r.contentType, r.body,
                                   QHttpServerResponse::StatusCode(r.status));
    });
}

LocalEndpoint::~LocalEndpoint() = default;

quint16 LocalEndpoint::listen(quint16 port) {
    // Binds to the loopback address only; port 0 lets the system choose one. QHttpServer returns
    // the bound port, or 0 on failure, and it is kept for baseUrl().
    port_ = server_->listen(QHostAddress::LocalHost, port);
    return port_;
}

QString LocalEndpoint::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1/soap2/").arg(port_);
}

// Each operation gets a request message with one xsd:int part per parameter plus authInfo, a
// response message typed by returnType(), a portType operation and an rpc/encoded binding. The
// types section only declares authInfo and the Talkgroups array.
QByteArray LocalEndpoint::serviceDescription(const QString& base) {
    QString s = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<definitions xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
        "xmlns:tns=\"http://api.radioreference.com/soap2\" "
        "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" "
        "xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
        "xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
        "targetNamespace=\"http://api.radioreference.com/soap2\">"
        "<types><xsd:schema targetNamespace=\"http://api.radioreference.com/soap2\">"
        "<xsd:import namespace=\"http://schemas.xmlsoap.org/soap/encoding/\"/>"
        "<xsd:import namespace=\"http://schemas.xmlsoap.org/wsdl/\"/>"
        "<xsd:complexType name=\"authInfo\"><xsd:all>"
        "<xsd:element name=\"username\" type=\"xsd:string\"/>"
        "<xsd:element name=\"password\" type=\"xsd:string\"/>"
        "<xsd:element name=\"appKey\" type=\"xsd:string\"/>"
        "<xsd:element name=\"version\" type=\"xsd:string\"/>"
        "</xsd:all></xsd:complexType>"
        "<xsd:complexType name=\"Talkgroups\"><xsd:complexContent>"
        "<xsd:restriction base=\"SOAP-ENC:Array\">"
        "<xsd:attribute ref=\"SOAP-ENC:arrayType\" wsdl:arrayType=\"tns:Talkgroup[]\"/>"
        "</xsd:restriction></xsd:complexContent></xsd:complexType>"
        "</xsd:schema></types>");
    // Port and binding entries are gathered separately because they belong in their own sections,
    // which come after all the messages.
    QString port, binding;
    for (Op op : CalledOps) {
        const QString name = operationName(op);
        s += QStringLiteral("<message name=\"%1Request\">").arg(name);
        for (const QString& p : operationParameters(op))
            s += QStringLiteral("<part name=\"%1\" type=\"xsd:int\"/>").arg(p);
        s += QStringLiteral("<part name=\"authInfo\" type=\"tns:authInfo\"/></message>"
                            "<message name=\"%1Response\"><part name=\"return\" "
                            "type=\"tns:%2\"/></message>")
                 .arg(name, QLatin1String(returnType(op)));
        port += QStringLiteral("<operation name=\"%1\"><documentation>%1</documentation>"
                               "<input message=\"tns:%1Request\"/>"
                               "<output message=\"tns:%1Response\"/></operation>")
                    .arg(name);
        binding +=
            QStringLiteral("<operation name=\"%1\"><soap:operation "
                           "soapAction=\"http://api.radioreference.com/soap2#%1\" style=\"rpc\"/>"
                           "<input><soap:body use=\"encoded\" "
                           "namespace=\"http://api.radioreference.com/soap2\" "
                           "encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"/></input>"
                           "<output><soap:body use=\"encoded\" "
                           "namespace=\"http://api.radioreference.com/soap2\" "
                           "encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"/></output>"
                           "</operation>")
                .arg(name);
    }
    s += QStringLiteral("<portType name=\"RRWsdlPortType\">") + port +
         QStringLiteral("</portType><binding name=\"RRWsdlBinding\" type=\"tns:RRWsdlPortType\">"
                        "<soap:binding style=\"rpc\" "
                        "transport=\"http://schemas.xmlsoap.org/soap/http\"/>") +
         binding +
         QStringLiteral("</binding><service name=\"RRWsdl\"><port name=\"RRWsdlPort\" "
                        "binding=\"tns:RRWsdlBinding\"><soap:address location=\"%1index.php\"/>"
                        "</port></service></definitions>")
             .arg(base.toHtmlEscaped());
    return s.toUtf8();
}

LocalEndpoint::Reply LocalEndpoint::answer(const QByteArray& request) const {
    Reply r;
    const SoapEnvelope env = readEnvelope(request);
    const QString name = env.method.name;
    // A malformed envelope, or a method element not ending in "Request", gets status 500 with no
    // fault body.
    if (!env.ok || !name.endsWith(QLatin1String("Request"))) {
        r.status = 500;
        return r;
    }
    // Removes the seven characters of "Request", so "getTagRequest" becomes "getTag".
    const QString opName = name.chopped(7);
    int number = -1;
    // Tries every operation number; the number stays -1 when no name matches.
    for (int i = 0; i < OperationCount; ++i)
        if (operationName(i) == opName) number = i;
    const SoapNode* auth = env.method.child(u"authInfo");
    const FixtureData& d = fixtureData();
    if (number < 0 || !auth) {
        r.status = 500;
        return r;
    }
    // Wrong credentials give status 500 with a SOAP fault of code AUTH, sent as ISO-8859-1.
    if (auth->str(u"username") != d.username || auth->str(u"password") != d.password) {
        r.status = 500;
        r.body = wire::fault(QStringLiteral("AUTH"), QLatin1String(AuthText));
        r.contentType = "text/xml; charset=ISO-8859-1";
        return r;
    }
    const Op op = Op(number);
    const QStringList params = operationParameters(op);
    // Only the first declared parameter is read as the argument, and operations without parameters
    // use 0; getTrsTalkgroups reads its category separately below.
    const int arg = params.isEmpty() ? 0 : env.method.i32(params.front());
    if (!dataFolder_.isEmpty()) {
        // A file named "<operation>-<argument>.xml", e.g. "getTrsSites-1001.xml", replaces the
        // built reply and is sent byte for byte with the Reply's default status and content type.
        // If it cannot be opened, the reply is built as usual.
        QFile file(QDir(dataFolder_).filePath(QStringLiteral("%1-%2.xml").arg(opName).arg(arg)));
        if (file.open(QIODevice::ReadOnly)) {
            r.body = file.readAll();
            return r;
        }
    }
    switch (op) {
    case Op::getUserData:
        r.body = single(op, [&](wire::Writer& w) { wire::writeUserData(w, d.user); });
        break;
    case Op::getTag:
        r.body = wire::listResponse(opName, "tag",
                                    filtered(d.tags, arg, [](auto& t) { return t.tagId; }),
                                    [](wire::Writer& w, const TagDef& t) {
                                        w.integer("tagId", t.tagId);
                                        w.text("tagDescr", t.tagDescr);
                                    });
        break;
    case Op::getMode:
        r.body = wire::listResponse(opName, "mode",
                                    filtered(d.modes, arg, [](auto& m) { return m.mode; }),
                                    [](wire::Writer& w, const ModeDef& m) {
                                        w.integer("mode", m.mode);
                                        w.text("modeName", m.modeName);
                                    });
        break;
    case Op::getTrsType:
        r.body = wire::listResponse(opName, "TrsTypeDef",
                                    filtered(d.types, arg, [](auto& t) { return t.sType; }),
                                    [](wire::Writer& w, const TrsTypeDef& t) {
                                        w.integer("sType", t.sType);
                                        w.text("sTypeDescr", t.sTypeDescr);
                                    });
        break;
    case Op::getTrsFlavor:
        r.body = wire::listResponse(opName, "TrsFlavorDef",
                                    filtered(d.flavors, arg, [](auto& t) { return t.sType; }),
                                    [](wire::Writer& w, const TrsFlavorDef& t) {
                                        w.integer("sType", t.sType);
                                        w.integer("sFlavor", t.sFlavor);
                                        w.text("sFlavorDescr", t.sFlavorDescr);
                                    });
        break;
    case Op::getTrsVoice:
        r.body = wire::listResponse(opName, "TrsVoiceDef",
                                    filtered(d.voices, arg, [](auto& t) { return t.sType; }),
                                    [](wire::Writer& w, const TrsVoiceDef& t) {
                                        w.integer("sType", t.sType);
                                        w.integer("sVoice", t.sVoice);
                                        w.text("sVoiceDescr", t.sVoiceDescr);
                                    });
        break;
    case Op::getCountryInfo:
        // QHash::value returns a default-constructed record for a missing key, so an unknown id
        // gives an empty record instead of a fault.
        r.body =
            single(op, [&](wire::Writer& w) { wire::writeCountryInfo(w, d.countries.value(arg)); });
        break;
    case Op::getStateInfo:
        r.body = single(op, [&](wire::Writer& w) { wire::writeStateInfo(w, d.states.value(arg)); });
        break;
    case Op::getCountyInfo:
        r.body =
            single(op, [&](wire::Writer& w) { wire::writeCountyInfo(w, d.counties.value(arg)); });
        break;
    case Op::getAgencyInfo:
        r.body =
            single(op, [&](wire::Writer& w) { wire::writeAgencyInfo(w, d.agencies.value(arg)); });
        break;
    case Op::getZipcodeInfo:
        r.body =
            single(op, [&](wire::Writer& w) { wire::writeZipcodeInfo(w, d.zipcodes.value(arg)); });
        break;
    case Op::getSubcatFreqs:
        // An unknown subcategory gives an empty frequency list.
        r.body = wire::listResponse(opName, "Freq", d.subcatFreqs.value(arg), wire::writeConvFreq);
        break;
    case Op::getTrsDetails: {
        std::vector<TrsDetails> one;
        // An unknown system gives an empty list, not an empty record.
        if (d.systems.contains(arg)) one.push_back(d.systems.value(arg).details);
        r.body = wire::listResponse(opName, "Trs", one, wire::writeTrsDetails);
        break;
    }
    case Op::getTrsSites:
        // An unknown system id yields a default FixtureSystem, so the site list is empty; the
        // category reply below works the same way.
        r.body =
            wire::listResponse(opName, "TrsSite", d.systems.value(arg).sites, wire::writeTrsSite);
        break;
    case Op::getTrsTalkgroupCats:
        r.body =
            wire::listResponse(opName, "TalkgroupCat", d.systems.value(arg).cats, wire::writeTgCat);
        break;
    case Op::getTrsTalkgroups: {
        // The talkgroup category comes from its own element; 0 returns every talkgroup of the
        // system, e.g. 12 on the Motorola system returns its 60 Fire & EMS groups.
        const int cid = env.method.i32(u"tgCid");
        const FixtureSystem sys = d.systems.value(arg);
        r.body = wire::listResponse(opName, "Talkgroup",
                                    filtered(sys.talkgroups, cid, [](auto& t) { return t.tgCid; }),
                                    wire::writeTalkgroup);
        break;
    }
    }
    return r;
}

} // namespace uvo::rr
