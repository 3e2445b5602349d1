/*
 * Parses a WSDL 1.1 service description into a ServiceDescription and then resolves one numbered
 * operation into everything needed to call it. ParseWSDL walks the direct children of definitions,
 * reading types, messages, the port type, the binding and the service. Those element names may
 * carry a "wsdl:" prefix, while schema and SOAP elements are matched with their prefixes as
 * written. SelectOperation joins the port operation, its input and output messages, the binding
 * operation and the matching complex types by name.
 */
#include "import/service_description.h"

#include "import/operations.h"

#include <QDomDocument>

namespace uvo::rr {

namespace {

// On a null element or a missing attribute this yields an empty string, so lookups on absent parts
// simply leave fields empty.
QString attr(const QDomElement& e, const char* name) {
    return e.attribute(QLatin1String(name));
}

// Direct and deeper children named `tag` (prefix included, as written).
QDomElement firstNamed(const QDomElement& e, const QString& tag) {
    // Matches at any depth and compares the full tag name, so "xsd:schema" is found only when the
    // document uses that prefix.
    const QDomNodeList list = e.elementsByTagName(tag);
    return list.isEmpty() ? QDomElement() : list.at(0).toElement();
}

std::vector<QDomElement> childElements(const QDomElement& e, const QString& tag) {
    std::vector<QDomElement> out;
    // Only direct children are collected, in document order.
    for (QDomElement c = e.firstChildElement(tag); !c.isNull(); c = c.nextSiblingElement(tag))
        out.push_back(c);
    return out;
}

// Element names with or without the "wsdl:" prefix the service may use.
QString bare(const QDomElement& e) {
    const QString n = e.tagName();
    // Only the "wsdl:" prefix is stripped: "wsdl:message" becomes "message", and other prefixes
    // stay.
    return n.startsWith(QLatin1String("wsdl:")) ? n.mid(5) : n;
}

QDomElement child(const QDomElement& e, const char* name) {
    // Returns the first direct child with that bare name, or a null element.
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (bare(c) == QLatin1String(name)) return c;
    return {};
}

void readTypes(const QDomElement& types, ServiceDescription& d) {
    // Only the first schema is read. A later types element overwrites the namespaces and appends
    // more complex types.
    const QDomElement schema = firstNamed(types, QStringLiteral("xsd:schema"));
    d.schemaNamespace = attr(schema, "targetNamespace");
    d.importNamespace = attr(firstNamed(schema, QStringLiteral("xsd:import")), "namespace");
    // Only complex types directly under the schema are listed.
    for (const QDomElement& t : childElements(schema, QStringLiteral("xsd:complexType"))) {
        ComplexType ct;
        ct.name = attr(t, "name");
        // Elements at any depth inside the type are collected, so a sequence nested in
        // complexContent is included.
        const QDomNodeList elements = t.elementsByTagName(QStringLiteral("xsd:element"));
        for (int i = 0; i < elements.size(); ++i) {
            const QDomElement el = elements.at(i).toElement();
            ct.elements.push_back({attr(el, "name"), attr(el, "type")});
        }
        ct.restrictionBase = attr(firstNamed(t, QStringLiteral("xsd:restriction")), "base");
        const QDomNodeList attrs = t.elementsByTagName(QStringLiteral("xsd:attribute"));
        for (int i = 0; i < attrs.size(); ++i) {
            const QDomElement a = attrs.at(i).toElement();
            // Only attributes carrying ref contribute, through their wsdl:arrayType value; with
            // several, the last one wins.
            if (a.hasAttribute(QStringLiteral("ref"))) ct.arrayType = attr(a, "wsdl:arrayType");
        }
        d.complexTypes.push_back(std::move(ct));
    }
}

void readBinding(const QDomElement& b, ServiceDescription& d) {
    d.bindingName = attr(b, "name");
    d.bindingType = attr(b, "type");
    const QDomElement sb = firstNamed(b, QStringLiteral("soap:binding"));
    d.bindingStyle = attr(sb, "style");
    d.bindingTransport = attr(sb, "transport");
    // Only direct operation children of the binding become BindingOperations, each with its input
    // and output soap:body settings.
    for (QDomElement op = b.firstChildElement(); !op.isNull(); op = op.nextSiblingElement()) {
        if (bare(op) != QLatin1String("operation")) continue;
        BindingOperation bo;
        bo.name = attr(op, "name");
        const QDomElement so = firstNamed(op, QStringLiteral("soap:operation"));
        bo.soapAction = attr(so, "soapAction");
        bo.style = attr(so, "style");
        // child finds the input by bare name, then firstNamed finds its soap:body at any depth.
        const QDomElement in = firstNamed(child(op, "input"), QStringLiteral("soap:body"));
        bo.inputUse = attr(in, "use");
        bo.inputNamespace = attr(in, "namespace");
        bo.inputEncodingStyle = attr(in, "encodingStyle");
        const QDomElement out = firstNamed(child(op, "output"), QStringLiteral("soap:body"));
        bo.outputUse = attr(out, "use");
        bo.outputNamespace = attr(out, "namespace");
        bo.outputEncodingStyle = attr(out, "encodingStyle");
        d.bindingOperations.push_back(std::move(bo));
    }
}

} // namespace

QString withoutPrefix(const QString& name) {
    // Drops the first four characters whatever they are, e.g. "tns:getTag" gives "getTag"; an
    // empty name stays empty.
    return name.mid(4);
}

ServiceDescription ParseWSDL(const QString& text, QString* error) {
    ServiceDescription d;
    QDomDocument doc;
    QString message;
    int line = 0;
    if (!doc.setContent(text, &message, &line)) {
        if (error) *error = QStringLiteral("line %1: %2").arg(line).arg(message);
        return d;
    }
    const QDomElement defs = doc.documentElement();
    // The root must be definitions, with or without the wsdl: prefix.
    if (bare(defs) != QLatin1String("definitions")) {
        if (error) *error = QStringLiteral("not a service description");
        return d;
    }
    d.targetNamespace = attr(defs, "targetNamespace");
    d.xmlns = attr(defs, "xmlns");
    d.xmlnsSoap = attr(defs, "xmlns:soap");
    d.xmlnsSoapEnc = attr(defs, "xmlns:SOAP-ENC");
    d.xmlnsSoapEnv = attr(defs, "xmlns:SOAP-ENV");
    d.xmlnsWsdl = attr(defs, "xmlns:wsdl");
    d.xmlnsTns = attr(defs, "xmlns:tns");
    d.xmlnsXsi = attr(defs, "xmlns:xsi");
    for (QDomElement n = defs.firstChildElement(); !n.isNull(); n = n.nextSiblingElement()) {
        const QString kind = bare(n);
        if (kind == QLatin1String("types")) {
            readTypes(n, d);
        } else if (kind == QLatin1String("message")) {
            Message m;
            m.name = attr(n, "name");
            for (QDomElement p = n.firstChildElement(); !p.isNull(); p = p.nextSiblingElement())
                if (bare(p) == QLatin1String("part"))
                    m.parts.push_back({attr(p, "name"), attr(p, "type")});
            d.messages.push_back(std::move(m));
        } else if (kind == QLatin1String("portType")) {
            d.portTypeName = attr(n, "name");
            for (QDomElement op = n.firstChildElement(); !op.isNull();
                 op = op.nextSiblingElement()) {
                if (bare(op) != QLatin1String("operation")) continue;
                // documentation is the text of the first documentation child, empty when there is
                // none. input and output keep their prefixed message names.
                d.portOperations.push_back({attr(op, "name"), child(op, "documentation").text(),
                                            attr(child(op, "input"), "message"),
                                            attr(child(op, "output"), "message")});
            }
        } else if (kind == QLatin1String("binding")) {
            readBinding(n, d);
        } else if (kind == QLatin1String("service")) {
            d.serviceName = attr(n, "name");
            // Only the first port of the service is read.
            const QDomElement port = child(n, "port");
            d.portName = attr(port, "name");
            d.portBinding = attr(port, "binding");
            d.location = attr(firstNamed(port, QStringLiteral("soap:address")), "location");
        }
    }
    return d;
}

SoapCall SelectOperation(const ServiceDescription& d, int number) {
    SoapCall call;
    call.operation = operationName(number);
    bool found1 = false, found2 = false, found3 = false, found4 = false;
    // An out-of-range number returns with an empty operation and found false.
    if (call.operation.isEmpty()) return call;
    for (const PortOperation& op : d.portOperations) {
        if (op.name != call.operation) continue;
        call.inputMessage = op.input;
        call.outputMessage = op.output;
        found1 = true;
        break;
    }
    const QString in = withoutPrefix(call.inputMessage);
    const QString out = withoutPrefix(call.outputMessage);
    for (const Message& m : d.messages) {
        // The found1 guard keeps a nameless message from matching the empty names left when the
        // operation is missing.
        if (found1 && m.name == in) {
            call.inputParts = m.parts;
            found2 = true;
        }
        if (found1 && m.name == out) {
            call.outputParts = m.parts;
            found3 = true;
        }
    }
    for (const BindingOperation& b : d.bindingOperations) {
        if (b.name != call.operation) continue;
        call.binding = b;
        found4 = true;
        break;
    }
    // A type matching the input only sets typeName, while typeElements and arrayType come only
    // from the type named like the output message.
    for (const ComplexType& t : d.complexTypes) {
        if (!in.isEmpty() && t.name == in) call.typeName = t.name;
        if (!out.isEmpty() && t.name == out) {
            call.typeName = t.name;
            call.typeElements = t.elements;
            call.arrayType = t.arrayType;
        }
    }
    // Complex types do not count toward found, so a call can be found without them.
    call.found = found1 && found2 && found3 && found4;
    return call;
}

} // namespace uvo::rr
