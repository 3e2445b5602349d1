/*
 * Maps operation numbers to the service's operation names, gives the parameter names sent by each
 * operation the import calls, and writes one request envelope. SelectOperation turns a number into
 * a name through operationName. buildEnvelope then takes the resolved SoapCall, the namespace, the
 * parameters in the order operationParameters gives and the account block. From these it produces
 * the bytes of one SOAP 1.1 RPC/encoded request.
 */
#include "import/operations.h"

#include <QXmlStreamWriter>
#include <array>

namespace uvo::rr {

namespace {
// Indexed by operation number, so position matters: entry 0 must be the name for
// Op::getTrsTalkgroups, entry 4 for getTrsSites and entry 28 for getUserData, matching the enum
// values. Entries between enum values, such as 3, 5 and 6, name operations the import has no Op
// for. Giving more than OperationCount names fails to compile.
constexpr std::array<const char*, OperationCount> Names{"getTrsTalkgroups",
                                                        "getTrsTalkgroupCats",
                                                        "getTrsDetails",
                                                        "getTrsBySysid",
                                                        "getTrsSites",
                                                        "getStatesByList",
                                                        "getCountiesByList",
                                                        "getTag",
                                                        "getMode",
                                                        "getTrsType",
                                                        "getTrsFlavor",
                                                        "getTrsVoice",
                                                        "getCountryList",
                                                        "getCountryInfo",
                                                        "getStateInfo",
                                                        "getCountyInfo",
                                                        "getAgencyInfo",
                                                        "getSubcatFreqs",
                                                        "searchCountyFreq",
                                                        "searchStateFreq",
                                                        "searchMetroFreq",
                                                        "getCountyFreqsByTag",
                                                        "getAgencyFreqsByTag",
                                                        "getMetroArea",
                                                        "getZipcodeInfo",
                                                        "fccGetCallsign",
                                                        "fccGetRadioServiceCode",
                                                        "fccGetProxCallsigns",
                                                        "getUserData",
                                                        "registerPCUniqueString"};

// Namespace URIs of the SOAP 1.1 envelope and encoding and of XML Schema, declared in every
// envelope under the prefixes SOAP-ENV, SOAP-ENC, xsd and xsi.
const QString SoapEnvNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString SoapEncNs = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString XsdNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString XsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
} // namespace

// A number outside 0..OperationCount-1, e.g. -1 or 30, gives an empty string, which
// SelectOperation treats as an unknown operation.
QString operationName(int number) {
    if (number < 0 || number >= OperationCount) return {};
    return QString::fromLatin1(Names[size_t(number)]);
}

// Names come in the order the envelope writes them, and the caller pairs them with values into
// Parameters. getUserData sends nothing but authInfo. A value that is not one of the named
// enumerators leaves the switch and also gets an empty list.
QStringList operationParameters(Op op) {
    switch (op) {
    case Op::getTrsTalkgroups:
        return {QStringLiteral("sid"), QStringLiteral("tgCid"), QStringLiteral("tgTag"),
                QStringLiteral("tgDec")};
    case Op::getTrsTalkgroupCats:
    case Op::getTrsDetails:
    case Op::getTrsSites:
        return {QStringLiteral("sid")};
    case Op::getTag:
    case Op::getTrsType:
    case Op::getTrsFlavor:
    case Op::getTrsVoice:
        return {QStringLiteral("id")};
    case Op::getMode:
        return {QStringLiteral("mode")};
    case Op::getCountryInfo:
        return {QStringLiteral("coid")};
    case Op::getStateInfo:
        return {QStringLiteral("stid")};
    case Op::getCountyInfo:
        return {QStringLiteral("ctid")};
    case Op::getAgencyInfo:
        return {QStringLiteral("aid")};
    case Op::getSubcatFreqs:
        return {QStringLiteral("scid")};
    case Op::getZipcodeInfo:
        return {QStringLiteral("zipcode")};
    case Op::getUserData:
        return {};
    }
    return {};
}

QByteArray buildEnvelope(const SoapCall& call, const QString& ns, const Parameters& params,
                         const AuthInfo& auth, bool maskPassword) {
    // The writer appends to `out` in UTF-8, starting with an XML declaration.
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // These are declared before the first start element, so all five declarations land on Envelope
    // and every later element can use the prefixes.
    w.writeNamespace(SoapEnvNs, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(SoapEncNs, QStringLiteral("SOAP-ENC"));
    w.writeNamespace(XsdNs, QStringLiteral("xsd"));
    w.writeNamespace(XsiNs, QStringLiteral("xsi"));
    w.writeNamespace(ns, QStringLiteral("ns1"));
    w.writeStartElement(SoapEnvNs, QStringLiteral("Envelope"));
    // RPC/encoded style: the encoding rule is stated once on the envelope.
    w.writeAttribute(SoapEnvNs, QStringLiteral("encodingStyle"), SoapEncNs);
    w.writeStartElement(SoapEnvNs, QStringLiteral("Body"));
    // The call element is named after the input message without its prefix, e.g. "tns:getTag"
    // becomes "getTag", in the ns1 namespace.
    w.writeStartElement(ns, withoutPrefix(call.inputMessage));
    for (const auto& [name, value] : params) {
        // Parameter elements are unqualified and always typed xsd:int, since Parameters holds only
        // qint32 values; e.g. {"sid", 42} gives <sid xsi:type="xsd:int">42</sid>.
        w.writeStartElement(name);
        w.writeAttribute(XsiNs, QStringLiteral("type"), QStringLiteral("xsd:int"));
        w.writeCharacters(QString::number(value));
        w.writeEndElement();
    }
    // authInfo always follows the parameters and is typed with the service's own ns1:authInfo.
    w.writeStartElement(QStringLiteral("authInfo"));
    w.writeAttribute(XsiNs, QStringLiteral("type"), QStringLiteral("ns1:authInfo"));
    const auto text = [&w](const char* name, const QString& value) {
        w.writeStartElement(QLatin1String(name));
        w.writeAttribute(XsiNs, QStringLiteral("type"), QStringLiteral("xsd:string"));
        w.writeCharacters(value);
        w.writeEndElement();
    };
    text("username", auth.username);
    // With maskPassword the copy shows PasswordMask, so the same builder serves both the sent
    // request and the log line.
    text("password", maskPassword ? QString::fromLatin1(PasswordMask) : auth.password);
    text("appKey", auth.appKey);
    text("version", auth.version);
    w.writeEndElement(); // authInfo
    w.writeEndElement(); // method
    w.writeEndElement(); // Body
    w.writeEndElement(); // Envelope
    w.writeEndDocument();
    return out;
}

} // namespace uvo::rr
