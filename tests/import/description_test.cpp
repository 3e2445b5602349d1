// The description parser, SelectOperation and the envelope builder.
#include "import/local_endpoint.h"
#include "import/operations.h"
#include "import/service_description.h"
#include "import/soap_node.h"

#include <gtest/gtest.h>

using namespace uvo::rr;

namespace {
// Parses the description the local endpoint serves for one base URL, so each test starts from the
// same tables.
ServiceDescription served() {
    return ParseWSDL(QString::fromUtf8(
        LocalEndpoint::serviceDescription(QStringLiteral("http://127.0.0.1:9000/soap2/"))));
}
} // namespace

TEST(Description, TablesOfTheServedDescription) {
    const ServiceDescription d = served();
    EXPECT_EQ(d.targetNamespace, QStringLiteral("http://api.radioreference.com/soap2"));
    EXPECT_EQ(d.xmlnsTns, d.targetNamespace);
    EXPECT_EQ(d.bindingStyle, QStringLiteral("rpc"));
    // The service location is the base URL with index.php appended.
    EXPECT_EQ(d.location, QStringLiteral("http://127.0.0.1:9000/soap2/index.php"));
    const SoapCall call = SelectOperation(d, int(Op::getTrsTalkgroups));
    EXPECT_TRUE(call.found);
    EXPECT_EQ(call.inputMessage, QStringLiteral("tns:getTrsTalkgroupsRequest"));
    // Five input parts match the four parameters passed in the envelope test below plus authInfo.
    ASSERT_EQ(call.inputParts.size(), 5u);
    EXPECT_EQ(call.inputParts[1].name, QStringLiteral("tgCid"));
    EXPECT_EQ(call.outputParts.at(0).name, QStringLiteral("return"));
    EXPECT_EQ(call.binding.soapAction,
              QStringLiteral("http://api.radioreference.com/soap2#getTrsTalkgroups"));
    EXPECT_EQ(call.binding.inputUse, QStringLiteral("encoded"));
    // Uncalled and out-of-range numbers find nothing.
    EXPECT_FALSE(SelectOperation(d, int(3)).found);
    EXPECT_FALSE(SelectOperation(d, 30).found);
    EXPECT_TRUE(SelectOperation(d, -1).operation.isEmpty());
}

TEST(Description, NamesWithoutThePrefixMatchNothing) {
    QString text = QString::fromUtf8(
        LocalEndpoint::serviceDescription(QStringLiteral("http://127.0.0.1:9000/soap2/")));
    // Stripping the tns: prefix from every message reference leaves a description that still
    // parses, but its operations no longer find their messages, so the lookup fails.
    text.replace(QStringLiteral("message=\"tns:"), QStringLiteral("message=\""));
    const ServiceDescription d = ParseWSDL(text);
    EXPECT_FALSE(d.empty());
    EXPECT_FALSE(SelectOperation(d, int(Op::getUserData)).found);
}

TEST(Description, NotADescription) {
    for (const char* text : {"", "<html><body>Not Found</body></html>", "<definitions", "plain"}) {
        QString why;
        // Each text yields an empty description and a non-empty reason through the out-parameter,
        // from an empty string to an unclosed tag.
        EXPECT_TRUE(ParseWSDL(QString::fromLatin1(text), &why).empty()) << text;
        EXPECT_FALSE(why.isEmpty()) << text;
    }
}

TEST(Envelope, OwnParametersThenOneAuthInfoAndAMaskForLogs) {
    const ServiceDescription d = served();
    AuthInfo auth{QStringLiteral("me"), QStringLiteral("p<w>&d")};
    const QByteArray first =
        buildEnvelope(SelectOperation(d, int(Op::getTrsTalkgroups)), d.targetNamespace,
                      {{"sid", 1001}, {"tgCid", 11}, {"tgTag", 0}, {"tgDec", 0}}, auth);
    const QByteArray second = buildEnvelope(SelectOperation(d, int(Op::getStateInfo)),
                                            d.targetNamespace, {{"stid", 41}}, auth);
    const SoapEnvelope env = readEnvelope(second);
    ASSERT_TRUE(env.ok);
    EXPECT_EQ(env.method.name, QStringLiteral("getStateInfoRequest"));
    ASSERT_EQ(env.method.children.size(), 2u);
    EXPECT_EQ(env.method.i32(u"stid"), 41);
    const SoapNode* a = env.method.child(u"authInfo");
    ASSERT_TRUE(a);
    // The password with <, > and & survives escaping and reading back unchanged.
    EXPECT_EQ(a->str(u"password"), auth.password);
    EXPECT_EQ(a->str(u"appKey"), QStringLiteral("40517296"));
    EXPECT_EQ(a->str(u"version"), QStringLiteral("9"));
    // The first call carries its four parameters and one authInfo, five children in all; the
    // second has stid and authInfo.
    EXPECT_EQ(readEnvelope(first).method.children.size(), 5u);
    const QByteArray masked = buildEnvelope(SelectOperation(d, int(Op::getStateInfo)),
                                            d.targetNamespace, {{"stid", 41}}, auth, true);
    // With the mask flag set, the escaped password no longer appears and PasswordMask takes its
    // place.
    EXPECT_FALSE(masked.contains("p&lt;w&gt;&amp;d"));
    EXPECT_TRUE(masked.contains(PasswordMask));
}
