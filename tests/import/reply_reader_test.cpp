// The reply reader and the record readers against replies in the service's
// wire shape: typed leaves, SOAP-ENC arrays, nil, missing and reordered
// members, faults in ISO-8859-1, and broken input.
#include "import/fixture_data.h"
#include "import/records.h"
#include "import/soap_node.h"
#include "import/wire_writer.h"

#include <gtest/gtest.h>

using namespace uvo::rr;

namespace {
// Opening of an envelope in the service's shape, declaring the namespace prefixes the bodies below
// use; Tail closes it.
const char* const Head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
                         "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                         "xmlns:ns1=\"http://api.radioreference.com/soap2\" "
                         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                         "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
                         "xmlns:tns=\"http://api.radioreference.com/soap2\"><SOAP-ENV:Body>";
const char* const Tail = "</SOAP-ENV:Body></SOAP-ENV:Envelope>";

// Wraps a body fragment in Head and Tail, reads it, and returns a copy of the returned node, or an
// empty node if there is none; a failed read also fails the calling test.
SoapNode returned(const QByteArray& body) {
    const SoapEnvelope env = readEnvelope(QByteArray(Head) + body + Tail);
    EXPECT_TRUE(env.ok) << env.error.toStdString();
    return env.returned() ? *env.returned() : SoapNode{};
}
} // namespace

TEST(ReplyReader, TalkgroupsInWireShapeWithNilMissingAndReorderedMembers) {
    // Members out of schema order, tgAlpha missing, tgSubfleet nil, an empty tag array.
    const SoapNode v = returned(
        "<ns1:getTrsTalkgroupsResponse><return xsi:type=\"SOAP-ENC:Array\" "
        "SOAP-ENC:arrayType=\"tns:Talkgroup[2]\"><item xsi:type=\"tns:Talkgroup\">"
        "<tgDescr xsi:type=\"xsd:string\">Fire, Main &amp; EMS</tgDescr>"
        "<tgDec xsi:type=\"xsd:int\">2016</tgDec><tgSubfleet xsi:nil=\"true\"/>"
        "<tags xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"tns:tag[0]\"></tags>"
        "<tgLtr xsi:type=\"xsd:boolean\">false</tgLtr></item>"
        "<item xsi:type=\"tns:Talkgroup\"><tgId xsi:type=\"xsd:int\">7</tgId>"
        "<tgAlpha xsi:type=\"xsd:string\">A,B</tgAlpha><tgLtr xsi:type=\"xsd:boolean\">true</tgLtr>"
        "<tags xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"tns:tag[2]\">"
        "<item xsi:type=\"tns:tag\"><tagId xsi:type=\"xsd:int\">3</tagId></item>"
        "<item xsi:type=\"tns:tag\"><tagId xsi:type=\"xsd:int\">4</tagId></item></tags>"
        "</item></return></ns1:getTrsTalkgroupsResponse>");
    // Members are matched by name, so their order does not matter, and nil or absent members come
    // back as empty strings.
    const std::vector<Talkgroup> tgs = readTalkgroups(v);
    ASSERT_EQ(tgs.size(), 2u);
    EXPECT_EQ(tgs[0].tgDec, 2016);
    // The comma in the description becomes a semicolon and the entity is decoded.
    EXPECT_EQ(tgs[0].tgDescr, QStringLiteral("Fire; Main & EMS"));
    EXPECT_TRUE(tgs[0].tgSubfleet.isEmpty());
    EXPECT_TRUE(tgs[0].tgAlpha.isEmpty());
    EXPECT_TRUE(tgs[0].tags.empty());
    EXPECT_FALSE(tgs[0].tgLtr);
    EXPECT_EQ(tgs[1].tgAlpha, QStringLiteral("A;B"));
    EXPECT_TRUE(tgs[1].tgLtr);
    // The tag array is read as the list of tagId values in document order; the empty array gives
    // an empty list.
    EXPECT_EQ(tgs[1].tags, (std::vector<int>{3, 4}));
}

TEST(ReplyReader, RecordEdgeCases) {
    // A nameless category is "All"; "Null" county stays empty; an empty offset is "0";
    // a system without a fleet map keeps eight empty blocks.
    const std::vector<TgCat> cats = readTgCats(returned(
        "<ns1:r><return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"tns:TalkgroupCat[1]\">"
        "<item xsi:type=\"tns:TalkgroupCat\"><tgCid xsi:type=\"xsd:int\">5</tgCid>"
        "<tgCname xsi:type=\"xsd:string\"></tgCname></item></return></ns1:r>"));
    ASSERT_EQ(cats.size(), 1u);
    EXPECT_EQ(cats[0].tgCname, QStringLiteral("All"));

    FixtureSystem sys = fixtureData().systems.value(fixture::Edacs);
    sys.sites[0].siteCtid.clear();
    const SoapEnvelope env = readEnvelope(wire::listResponse(
        QStringLiteral("getTrsSites"), "TrsSite", sys.sites, wire::writeTrsSite));
    ASSERT_TRUE(env.ok);
    const std::vector<TrsSite> read = readTrsSites(*env.returned());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(read[0].siteCtid.isEmpty());
    EXPECT_EQ(read[0].bandplan.at(0).offset, QStringLiteral("0"));
    EXPECT_EQ(read[0].siteFreqs.size(), 5u);
    // The fixture site has five frequencies, and the fourth carries LCN 5.
    EXPECT_EQ(read[0].siteFreqs[3].lcn, 5);

    const SoapEnvelope details = readEnvelope(
        wire::listResponse(QStringLiteral("getTrsDetails"), "Trs",
                           std::vector<TrsDetails>{sys.details}, wire::writeTrsDetails));
    const std::vector<TrsDetails> d = readTrsDetails(*details.returned());
    ASSERT_EQ(d.size(), 1u);
    for (const QString& b : d[0].fleetmap)
        EXPECT_TRUE(b.isEmpty());

    const FixtureSystem mot = fixtureData().systems.value(fixture::Motorola);
    const SoapEnvelope md = readEnvelope(wire::listResponse(QStringLiteral("getTrsDetails"), "Trs",
                                                            std::vector<TrsDetails>{mot.details},
                                                            wire::writeTrsDetails));
    // This fixture's fleet map survives writing and reading unchanged, block by block.
    EXPECT_EQ(readTrsDetails(*md.returned()).at(0).fleetmap, mot.details.fleetmap);
}

TEST(ReplyReader, EmptyArrayAndCompoundAnswers) {
    // A self-closing array with zero items gives an empty list rather than a failure.
    const std::vector<ConvFreq> none = readConvFreqs(returned(
        "<ns1:r><return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"tns:Freq[0]\"/></ns1:r>"));
    EXPECT_TRUE(none.empty());
    // The lambda builds a getAgencyInfo response whose return element holds fixture agency 11 in
    // the writer's wire form.
    const SoapEnvelope agency = readEnvelope([] {
        wire::Writer w;
        w.open("return", "AgencyInfo");
        wire::writeAgencyInfo(w, fixtureData().agencies.value(11));
        w.close("return");
        return wire::response(QStringLiteral("getAgencyInfo"), w.str());
    }());
    const AgencyInfo a = readAgencyInfo(*agency.returned());
    // The names are checked in their read form, with semicolon separators.
    EXPECT_EQ(a.agencyName, QStringLiteral("Oregon State Police; Patrol"));
    ASSERT_EQ(a.cats.size(), 1u);
    EXPECT_EQ(a.cats[0].subcats.at(0).scName, QStringLiteral("Dispatch; North"));
}

// The fault is written in ISO-8859-1 and its accented letter must survive decoding; a fault still
// counts as a readable envelope, so ok is true.
TEST(ReplyReader, FaultInLatin1) {
    const SoapEnvelope env = readEnvelope(
        wire::fault(QStringLiteral("AUTH"), QStringLiteral("Mot de passe refus\u00e9")));
    ASSERT_TRUE(env.ok);
    ASSERT_TRUE(env.fault.has_value());
    EXPECT_EQ(env.fault->code, QStringLiteral("AUTH"));
    EXPECT_EQ(env.fault->string, QStringLiteral("Mot de passe refus\u00e9"));
}

TEST(ReplyReader, BrokenInputFailsWithAReason) {
    const QByteArray good = wire::response(QStringLiteral("getUserData"),
                                           QStringLiteral("<return xsi:type=\"tns:UserInfo\"/>"));
    // 200 nested elements after the envelope head, none of them closed.
    QByteArray deep = QByteArray(Head) + "<ns1:r>";
    for (int i = 0; i < 200; ++i)
        deep += "<a>";
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"html page", "<html><body><h1>404 Not Found</h1></body></html>"},
        {"truncated", good.left(good.size() / 2)},
        {"not xml", "Internal error"},
        {"no body", "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/"
                    "envelope/\"></SOAP-ENV:Envelope>"},
        {"deep nesting", deep},
    };
    // Each broken input must fail and give a reason; the last check shows the same reader accepts
    // the well-formed reply, so the failures come from the damage alone.
    for (const auto& c : cases) {
        const SoapEnvelope env = readEnvelope(c.data);
        EXPECT_FALSE(env.ok) << c.name;
        EXPECT_FALSE(env.error.isEmpty()) << c.name;
    }
    EXPECT_TRUE(readEnvelope(good).ok);
}

TEST(ReplyReader, LargeTalkgroupReply) {
    const QByteArray reply =
        wire::listResponse(QStringLiteral("getTrsTalkgroups"), "Talkgroup",
                           fixtureTalkgroups(1, 16, 1793), wire::writeTalkgroup);
    // More than a megabyte of reply, holding 1793 talkgroups.
    EXPECT_GT(reply.size(), 1'000'000);
    const SoapEnvelope env = readEnvelope(reply);
    ASSERT_TRUE(env.ok);
    const std::vector<Talkgroup> tgs = readTalkgroups(*env.returned());
    ASSERT_EQ(tgs.size(), 1793u);
    // The last talkgroup's decimal ID is 16 + 16 × 1792 = 28688, so every item was read in order
    // up to the end.
    EXPECT_EQ(tgs.back().tgDec, 16 + 16 * 1792);
}

namespace {
// Compares two trees field by field and recurses into the children; the ASSERT on child counts
// only returns from the current call, but it still marks the test failed.
void expectSameTree(const SoapNode& a, const SoapNode& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.type, b.type) << a.name.toStdString();
    EXPECT_EQ(a.text, b.text) << a.name.toStdString();
    EXPECT_EQ(a.nil, b.nil) << a.name.toStdString();
    ASSERT_EQ(a.children.size(), b.children.size()) << a.name.toStdString();
    for (size_t i = 0; i < a.children.size(); ++i)
        expectSameTree(a.children[i], b.children[i]);
}
} // namespace

// The quick path reads plain UTF-8 replies; whatever it does not take goes to
// QXmlStreamReader. Either way the tree is the same, and bad input fails.
TEST(ReplyReader, QuickPathAgreesWithTheGeneralReader) {
    // One body with single- and double-quoted attributes, a space before '>', every predefined
    // entity, decimal and hex character references, multibyte UTF-8, a nil element, an empty one,
    // whitespace between elements and mixed content.
    const QByteArray body =
        "<ns1:r><return xsi:type='tns:T' a=\"1\" ><s xsi:type=\"xsd:string\">a &amp; b &lt;c&gt; "
        "&quot;&apos; &#65;&#x42; caf\xc3\xa9 \xe2\x82\xac</s><n xsi:nil=\"true\"/>"
        "<e></e>\n  <m>x<k>1</k>y</m></return></ns1:r>";
    const QByteArray plain = QByteArray(Head) + body + Tail;
    // Variants the quick path may read itself or hand on: a byte-order mark, a single-quoted
    // declaration with standalone, a Latin-1 declaration, a comment and CDATA, CRLF line ends and
    // a generated reply.
    const QList<QByteArray> valid = {
        plain,
        "\xef\xbb\xbf" + plain, // a byte-order mark
        QByteArray(plain).replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                  "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>"),
        QByteArray(Head).replace("UTF-8", "ISO-8859-1") +
            "<ns1:r><return>caf\xe9</return></ns1:r>" + Tail,
        QByteArray(Head) + "<!-- note --><ns1:r><return><![CDATA[<a>]]></return></ns1:r>" + Tail,
        QByteArray(plain).replace("\n", "\r\n"),
        wire::listResponse(QStringLiteral("getTrsTalkgroups"), "Talkgroup",
                           fixtureTalkgroups(1, 16, 20), wire::writeTalkgroup),
    };
    for (const QByteArray& data : valid) {
        SCOPED_TRACE(data.left(120).toStdString());
        const SoapEnvelope quick = readEnvelope(data);
        // The false argument forces the general reader, which gives the reference tree.
        const SoapEnvelope general = readEnvelope(data, false);
        ASSERT_TRUE(general.ok) << general.error.toStdString();
        ASSERT_TRUE(quick.ok) << quick.error.toStdString();
        expectSameTree(quick.method, general.method);
    }
    // The entities and references decode to their characters, so &#65;&#x42; gives "AB".
    EXPECT_EQ(readEnvelope(plain).returned()->str(u"s"),
              QString::fromUtf8("a & b <c> \"' AB caf\xc3\xa9 \xe2\x82\xac"));

    // Each broken variant must fail, whichever path takes it.
    const QList<QByteArray> broken = {
        QByteArray(plain).replace("</e>", "</f>"),               // mismatched end tag
        QByteArray(plain).replace("&amp;", "&nbsp;"),            // unknown entity
        QByteArray(plain).replace("a=\"1\"", "a=\"1\" a=\"2\""), // attribute twice
        QByteArray(plain).replace("a=\"1\"", "a=1"),             // unquoted value
        QByteArray(plain).replace("caf\xc3\xa9", "caf\xc3"),     // invalid UTF-8
        QByteArray(plain).replace("&#65;", "&#1;"),              // a character XML forbids
        plain + "<extra/>",
        QByteArray(plain).replace("encoding", QByteArray("enc\0ding", 9)), // found by fuzzing
        QByteArray(plain).replace("version=\"1.0\"", "version=\"1.0\" foo=\"1\""),
        plain.left(plain.size() - 5),
    };
    for (const QByteArray& data : broken) {
        SCOPED_TRACE(data.toStdString());
        EXPECT_FALSE(readEnvelope(data).ok);
    }
}
