// The client end to end against the local endpoint on an ephemeral port:
// log-in and walking the database, faults, HTTP errors, time-out, cancel,
// the transport rule, and that no file the client writes holds the password.
#include "document/interaction.h"
#include "import/database.h"
#include "import/local_endpoint.h"
#include "import/password_store.h"
#include "import/soap_client.h"

#include <QCoroTask>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::rr;

namespace {

// Members are built in declaration order, so ui exists before client takes it and client exists
// before db. The endpoint listens on an ephemeral port, and a zero result fails the test.
// Credentials come from fixtureData, and all files go under the temporary dir. Debug is on so that
// a log is written.
struct Fixture {
    QTemporaryDir dir;
    LocalEndpoint endpoint;
    ScriptedInteraction ui;
    SoapClient client{ui};
    Database db{client};
    Fixture() {
        EXPECT_NE(endpoint.listen(0), 0);
        ClientSettings& s = client.settings();
        s.endpoint = endpoint.baseUrl();
        s.DBaseIndex = 1;
        s.auth.username = fixtureData().username;
        s.auth.password = fixtureData().password;
        s.dataFolder = dir.filePath("data");
        s.logFile = dir.filePath("docs/soaplog.txt");
        // Only the log's folder is made here. The data folder is left to the client, which writes
        // Local.wsdl into it during InitSoap.
        QDir().mkpath(dir.filePath("docs"));
        s.debug = true;
    }
};

// Everything under `folder`, concatenated.
QByteArray allFiles(const QString& folder) {
    QByteArray all;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly)) all += f.readAll();
    }
    return all;
}

} // namespace

// Walks the database in order: description, user data, lookups, country 1 (three states) and
// country 2 (none), then state, county, subcategory frequencies and zip code. It finishes with the
// four system types, each holding one talkgroup list per category. The Motorola lists total 170,
// and no message is shown to the user along the way.
TEST(Client, LogInAndWalkTheDatabase) {
    Fixture f;
    ASSERT_TRUE(QCoro::waitFor(f.client.InitSoap()));
    EXPECT_TRUE(QFile::exists(f.dir.filePath("data/Local.wsdl")));
    const auto user = QCoro::waitFor(f.db.getUserData());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->subExpireDate, QStringLiteral("12-31-2030"));
    ASSERT_TRUE(QCoro::waitFor(f.db.loadLookups()));
    EXPECT_EQ(f.db.lookups().typeName(8), QStringLiteral("Project 25"));
    EXPECT_EQ(f.db.lookups().flavorName(2, 2), QStringLiteral("Narrowband"));
    const auto country = QCoro::waitFor(f.db.getCountryInfo(1));
    ASSERT_TRUE(country);
    ASSERT_EQ(country->stateList.size(), 3u);
    EXPECT_TRUE(QCoro::waitFor(f.db.getCountryInfo(2))->stateList.empty());
    const auto state = QCoro::waitFor(f.db.getStateInfo(fixture::Oregon));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->trsList.size(), 5u);
    const auto county = QCoro::waitFor(f.db.getCountyInfo(fixture::Lane));
    ASSERT_TRUE(county);
    EXPECT_EQ(county->cats.at(0).subcats.at(1).scName, QStringLiteral("Police; City"));
    const auto freqs = QCoro::waitFor(f.db.getSubcatFreqs(fixture::SheriffSubcat));
    ASSERT_TRUE(freqs);
    EXPECT_EQ(freqs->size(), 5u);
    const auto zip = QCoro::waitFor(f.db.getZipcodeInfo(97401));
    EXPECT_EQ(zip->city, QStringLiteral("Eugene"));
    for (int sid : {fixture::Motorola, fixture::Edacs, fixture::Ltr, fixture::P25}) {
        const auto sys = QCoro::waitFor(f.db.getSystem(sid));
        ASSERT_TRUE(sys) << sid;
        EXPECT_FALSE(sys->sites.empty());
        EXPECT_EQ(sys->talkgroups.size(), sys->cats.size());
    }
    const auto mot = QCoro::waitFor(f.db.getSystem(fixture::Motorola));
    EXPECT_EQ(mot->cats[2].tgCname, QStringLiteral("All"));
    size_t tgs = 0;
    for (const auto& c : mot->talkgroups)
        tgs += c.size();
    EXPECT_EQ(tgs, 170u);
    EXPECT_TRUE(f.ui.messages.empty());
}

// InitSoap succeeds even with a wrong password. The failure surfaces on the first call as an AUTH
// fault, shown as code and string. The test also logs a line holding the password on purpose, so
// the check proves it was masked as PW:********.
TEST(Client, WrongPasswordIsTheAuthFaultAndNoFileHoldsAPassword) {
    Fixture f;
    const QString wrong = QStringLiteral("Wrong-Secret-4711");
    f.client.settings().auth.password = wrong;
    ASSERT_TRUE(QCoro::waitFor(f.client.InitSoap()));
    f.client.SoapLog(QStringLiteral("Login uvo-tester ") + wrong);
    EXPECT_FALSE(QCoro::waitFor(f.db.getUserData()));
    EXPECT_EQ(f.db.last().status, CallStatus::Fault);
    EXPECT_EQ(f.db.last().fault.code, QStringLiteral("AUTH"));
    EXPECT_EQ(f.ui.lastMessage(),
              QStringLiteral("FaultCode:   AUTH\nFaultString: Invalid Username or Password.  Make "
                             "sure you are logging in with your username and not your email "
                             "address."));
    const QByteArray written = allFiles(f.dir.path());
    EXPECT_TRUE(written.contains("PW:********"));
    EXPECT_TRUE(written.contains("SET_HTTP ERROR PW:"));
    EXPECT_FALSE(written.contains(wrong.toUtf8()));
}

// With debug off, InitSoap creates no log. SoapLog with debug on creates one, and SoapLog with the
// delete flag removes it and tells the user.
TEST(Client, DebugOffWritesNoLogAndDeletingTellsTheUser) {
    Fixture f;
    f.client.settings().debug = false;
    ASSERT_TRUE(QCoro::waitFor(f.client.InitSoap()));
    EXPECT_FALSE(QFile::exists(f.client.settings().logFile));
    f.client.settings().debug = true;
    f.client.SoapLog(QStringLiteral("x"));
    EXPECT_TRUE(QFile::exists(f.client.settings().logFile));
    f.client.SoapLog({}, true);
    EXPECT_FALSE(QFile::exists(f.client.settings().logFile));
    EXPECT_EQ(f.ui.lastMessage(), QStringLiteral("Log file deleted."));
}

// Covers four failures on the same fixture: a 404 for the description, a port nobody listens on,
// and a reply of the wrong operation served from a file named after the operation and its id. The
// fourth is a truncated reply, which gives BadReply without any message.
TEST(Client, HttpErrorsAreNotParsed) {
    Fixture f;
    // No description at that path: 404.
    f.client.settings().endpoint = f.endpoint.baseUrl() + QStringLiteral("nothing/");
    EXPECT_FALSE(QCoro::waitFor(f.client.InitSoap()));
    EXPECT_EQ(f.ui.lastMessage(),
              QStringLiteral("Error, can't load WSDL site, check firewall settings"));
    EXPECT_FALSE(f.client.initialised());
    // Nobody listening.
    QTcpServer closed;
    // Listening and then closing gives a local port that is known to have no listener.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    f.ui.clear();
    f.client.settings().endpoint = QStringLiteral("http://127.0.0.1:%1/soap2/").arg(port);
    EXPECT_FALSE(QCoro::waitFor(f.client.InitSoap()));
    ASSERT_GE(f.ui.messages.size(), 2u);
    EXPECT_EQ(f.ui.messages[0].text, QStringLiteral("Error, Can not connect to server."));
    // A reply of another operation's shape fails the response check.
    f.ui.clear();
    f.client.settings().endpoint = f.endpoint.baseUrl();
    ASSERT_TRUE(QCoro::waitFor(f.client.InitSoap()));
    QDir().mkpath(f.dir.filePath("replies"));
    f.endpoint.setDataFolder(f.dir.filePath("replies"));
    QFile odd(f.dir.filePath("replies/getStateInfo-41.xml"));
    ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
    odd.write(QByteArrayLiteral("<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://"
                                "schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body><ns1:"
                                "getCountyInfoResponse xmlns:ns1=\"x\"><return/></ns1:"
                                "getCountyInfoResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>"));
    odd.close();
    EXPECT_FALSE(QCoro::waitFor(f.db.getStateInfo(41)));
    EXPECT_EQ(f.ui.lastMessage(),
              QStringLiteral("Unexpected Return:getCountyInfoResponse - getStateInfo"));
    // A truncated reply is no answer, without a message.
    f.ui.clear();
    QFile cut(f.dir.filePath("replies/getCountyInfo-2001.xml"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // An envelope cut off mid-tag is appended after the endpoint's answer body, so the reply
    // cannot be parsed.
    cut.write(f.endpoint.answer(QByteArray()).body + "<SOAP-ENV:Envelope><SOAP-ENV:Bo");
    cut.close();
    EXPECT_FALSE(QCoro::waitFor(f.db.getCountyInfo(2001)));
    EXPECT_EQ(f.db.last().status, CallStatus::BadReply);
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(Client, MalformedRequestGets500WithEmptyBody) {
    LocalEndpoint e;
    const LocalEndpoint::Reply r = e.answer("<not-soap/>");
    EXPECT_EQ(r.status, 500);
    EXPECT_TRUE(r.body.isEmpty());
}

// The silent server accepts connections but never answers. A 300 ms time-out gives the time-out
// message well within 5 seconds. The second part sets a 30 s time-out and cancels after 100 ms,
// which must end the call as Cancelled, quickly and without any message.
TEST(Client, TimeOutAndCancel) {
    // A server that accepts and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    ScriptedInteraction ui;
    SoapClient client(ui);
    QTemporaryDir dir;
    client.settings().dataFolder = dir.path();
    client.settings().endpoint =
        QStringLiteral("http://127.0.0.1:%1/soap2/").arg(silent.serverPort());
    client.settings().timeoutMs = 300;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(QCoro::waitFor(client.InitSoap()));
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(ui.messages.at(0).text, QStringLiteral("Unexpected HTTP TimeOut"));

    ui.clear();
    client.settings().timeoutMs = 30000;
    QTimer::singleShot(100, &client, [&client] { client.cancel(); });
    clock.restart();
    const CallResult r = QCoro::waitFor(client.call(Op::getUserData, {}));
    EXPECT_EQ(r.status, CallStatus::Cancelled);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(Client, PlainHttpOnlyToLoopback) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {{"https://api.radioreference.com/soap2/", true},
                 {"http://127.0.0.1:9000/soap2/", true},
                 {"http://localhost:9000/soap2/", true},
                 {"http://[::1]:9000/soap2/", true},
                 {"http://api.radioreference.com/soap2/", false},
                 {"http://192.168.1.5/soap2/", false},
                 {"ftp://127.0.0.1/soap2/", false}};
    for (const auto& c : cases)
        EXPECT_EQ(transportAllowed(QUrl(QString::fromLatin1(c.url))), c.allowed) << c.url;
    ScriptedInteraction ui;
    SoapClient client(ui);
    client.settings().endpoint = QStringLiteral("http://api.radioreference.com/soap2/");
    EXPECT_FALSE(QCoro::waitFor(client.InitSoap()));
    EXPECT_EQ(client.lastAnswer(), QByteArray());
}

// Without a keyring on the session bus, reading and writing must fail within 2 seconds before the
// test skips. With one, a password is written, read back and deleted.
TEST(Keyring, RoundTripWhenAvailableAndFastFailureWithout) {
    QElapsedTimer clock;
    clock.start();
    if (!keyringAvailable()) {
        EXPECT_FALSE(QCoro::waitFor(readPassword(QStringLiteral("uvo-tester"))));
        EXPECT_FALSE(
            QCoro::waitFor(writePassword(QStringLiteral("uvo-tester"), QStringLiteral("x"))));
        EXPECT_LT(clock.elapsed(), 2000);
        GTEST_SKIP() << "no keyring on the session bus";
    }
    const QString user = QStringLiteral("uvo-keyring-test");
    ASSERT_TRUE(QCoro::waitFor(writePassword(user, QStringLiteral("Kr-Secret-1"))));
    EXPECT_EQ(QCoro::waitFor(readPassword(user)).value_or(QString()),
              QStringLiteral("Kr-Secret-1"));
    EXPECT_TRUE(QCoro::waitFor(deletePassword(user)));
}
