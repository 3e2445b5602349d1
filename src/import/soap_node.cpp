/*
 * Turns a reply's bytes into a SoapNode tree and takes the envelope apart. readEnvelope tries
 * readPlainXml first. When that yields nothing, or when quickPath is false, it walks the text with
 * QXmlStreamReader through the recursive readElement. Both readers share one NameTable and the
 * same depth limit. The SoapNode accessors look children up by local name and turn a missing or
 * nil child into an empty string, zero, false or an empty list instead of failing.
 */
#include "import/soap_node.h"

#include "import/fast_xml.h"

#include <QXmlStreamReader>

namespace uvo::rr {

namespace {

constexpr int MaxDepth = 64; // the service nests six levels; anything deeper is not a reply

// "SOAP-ENV:Body" gives "Body"; a name without a colon comes back whole.
QStringView local(QStringView qualified) {
    const qsizetype colon = qualified.indexOf(u':');
    return colon < 0 ? qualified : qualified.mid(colon + 1);
}

struct Reader {
    QXmlStreamReader& xml;
    NameTable& names;
};

// Reads the element the reader stands on, up to its end tag.
bool readElement(Reader& r, SoapNode& node, int depth) {
    QXmlStreamReader& xml = r.xml;
    // The root has depth 0, so elements down to depth 64 are read and the next level raises an
    // error. readEnvelope reports that error together with its line.
    if (depth > MaxDepth) {
        xml.raiseError(QStringLiteral("elements nested too deeply"));
        return false;
    }
    // Namespace processing is off (it costs a third of the time on large
    // replies): names come qualified and lose their prefix here.
    node.name = r.names(local(xml.name()));
    const QXmlStreamAttributes attrs = xml.attributes();
    for (const QXmlStreamAttribute& a : attrs) {
        const QStringView name = a.qualifiedName();
        // Attribute names are compared as written, so only the prefix "xsi" matches. The type
        // value then loses its own prefix: xsi:type="xsd:string" gives "string".
        if (name == QLatin1String("xsi:type"))
            node.type = r.names(local(a.value()));
        else if (name == QLatin1String("xsi:nil"))
            node.nil = a.value() == QLatin1String("true") || a.value() == QLatin1String("1");
    }
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            node.children.emplace_back();
            if (!readElement(r, node.children.back(), depth + 1)) return false;
            break;
        case QXmlStreamReader::Characters:
            // Text arriving in several Characters events is joined, and the first piece is taken
            // as is.
            if (node.text.isEmpty())
                node.text = xml.text().toString();
            else
                node.text += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            // This end tag is the element's own, because each child's end tag is consumed by its
            // own recursive call.
            return true;
        default:
            break;
        }
    }
    // Input ran out before the end tag. Returning false stops every caller up the chain, and the
    // reader carries the error.
    return false;
}

const std::vector<SoapNode>& noItems() {
    // A static empty list lets items() return a reference even when the child is missing or nil.
    static const std::vector<SoapNode> none;
    return none;
}

} // namespace

const SoapNode* SoapNode::child(QStringView childName) const {
    // The first match wins, so among repeated names such as <item> this returns the first.
    for (const SoapNode& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

QString SoapNode::str(QStringView childName) const {
    const SoapNode* c = child(childName);
    // A nil child reads as empty, the same as a missing one. i32, dbl and flag build on this, so
    // such a child gives 0, 0.0 or false.
    return c && !c->nil ? c->text : QString();
}

int SoapNode::i32(QStringView childName) const {
    // " 12 " gives 12; a text that is no number gives 0.
    return str(childName).trimmed().toInt();
}

double SoapNode::dbl(QStringView childName) const {
    return str(childName).trimmed().toDouble();
}

bool SoapNode::flag(QStringView childName) const {
    const QString t = str(childName).trimmed();
    // Only "true" or "1" after trimming count as true; "True" gives false.
    return t == QLatin1String("true") || t == QLatin1String("1");
}

const std::vector<SoapNode>& SoapNode::items(QStringView childName) const {
    const SoapNode* c = child(childName);
    return c && !c->nil ? c->children : noItems();
}

SoapEnvelope readEnvelope(QByteArrayView data, bool quickPath) {
    SoapEnvelope env;
    if (data.trimmed().isEmpty()) {
        env.error = QStringLiteral("empty reply");
        return env;
    }
    NameTable names;
    std::optional<SoapNode> quick;
    // An empty result from the quick reader makes the full reader below run instead.
    if (quickPath) quick = readPlainXml(data, names, MaxDepth);
    SoapNode root;
    bool haveRoot = false;
    if (quick) {
        root = std::move(*quick);
        haveRoot = true;
    } else {
        // fromRawData wraps the bytes without copying, which works because data outlives the
        // reader within this function.
        QXmlStreamReader xml(QByteArray::fromRawData(data.data(), data.size()));
        xml.setNamespaceProcessing(false);
        Reader reader{xml, names};
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            // Only the first top-level element is read. The loop stops at a second one or after a
            // failed read.
            if (haveRoot) break;
            haveRoot = true;
            if (!readElement(reader, root, 0)) break;
        }
        if (xml.hasError()) {
            env.error = QStringLiteral("XML error at line %1: %2")
                            .arg(xml.lineNumber())
                            .arg(xml.errorString());
            return env;
        }
    }
    // Prefixes are already stripped, so an envelope under any prefix passes.
    if (!haveRoot || root.name != QLatin1String("Envelope")) {
        env.error = QStringLiteral("not a SOAP envelope");
        return env;
    }
    SoapNode* body = nullptr;
    // When several Body children exist, the last one is used.
    for (SoapNode& c : root.children)
        if (c.name == QLatin1String("Body")) body = &c;
    if (!body || body->children.empty()) {
        env.error = QStringLiteral("SOAP envelope without a body");
        return env;
    }
    // Moved, not copied: a large reply is a tree of tens of thousands of nodes.
    env.method = std::move(body->children.front());
    if (env.method.name == QLatin1String("Fault"))
        env.fault = SoapFault{env.method.str(u"faultcode"), env.method.str(u"faultstring")};
    env.ok = true;
    return env;
}

} // namespace uvo::rr
