// rr-serve and rr-import end to end: the built program serves the local
// endpoint in one process and imports from it in another.
#include "document/native_files.h"
#include "document/scanner_document.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "cli_process.h"

using namespace uvo;

namespace {

const QByteArray Password = "Fixture#Pass-96";

// Each test gets its own temporary directory and a fresh rr-serve process, started before the test
// and killed after it; every import run talks to that server through url.
struct RrCli : ::testing::Test {
    QTemporaryDir dir;
    QProcess server;
    QString url;

    // Config, data and home all point inside the temporary directory, so anything either process
    // writes lands there, which lets the password test scan every file afterwards.
    QProcessEnvironment env() const {
        QProcessEnvironment e = uvo::test::headlessEnvironment(dir.filePath("config"));
        e.remove("DBUS_SESSION_BUS_ADDRESS"); // no keyring: the password comes from stdin
        e.insert("XDG_DATA_HOME", dir.filePath("data"));
        e.insert("HOME", dir.path());
        return e;
    }
    void SetUp() override {
        server.setProcessEnvironment(env());
        // Port 0 leaves the choice of port to the server, and the only way to learn it is the line
        // the server prints.
        server.start(uvo::test::uvo96Program(), {"rr-serve", "--port", "0"});
        ASSERT_TRUE(server.waitForReadyRead(10000));
        const QByteArray line = server.readLine().trimmed();
        url = QString::fromUtf8(line.mid(line.indexOf("http://")));
        ASSERT_TRUE(url.endsWith("/soap2/")) << line.constData();
    }
    void TearDown() override {
        server.kill();
        server.waitForFinished(5000);
    }
    struct Outcome {
        int code = -1;
        QByteArray err;
    };
    // Runs one rr-import against the test server with the password fed on stdin; a run that takes
    // longer than 30 s returns the default Outcome, code -1 with empty stderr.
    Outcome import(const QStringList& args, const QByteArray& password = Password) const {
        QProcess p;
        p.setProcessEnvironment(env());
        p.start(uvo::test::uvo96Program(), QStringList{"rr-import", "--endpoint", url, "--user",
                                                       "uvo-tester", "--password-stdin"} +
                                               args);
        p.write(password + "\n");
        // Closing stdin right after the one line lets a program that reads to the end of input see
        // that end.
        p.closeWriteChannel();
        if (!p.waitForFinished(30000)) return {};
        return {p.exitCode(), p.readAllStandardError()};
    }
    QString path(const char* name) const { return dir.filePath(name); }
};

} // namespace

// Each import after the first reads the previous file through --into and writes a new one, so
// c.rsf ends up holding banks 2, 3 and 4, and d.bin also holds bank 5.
TEST_F(RrCli, ConventionalAndEachTrunkTypeIntoBanks) {
    auto r = import({"--bank", "2", "--subcat", "101", "--bank-name", "Sheriff", path("a.rsf")});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    r = import(
        {"--bank", "3", "--system", "1001", "--primary", "--into", path("a.rsf"), path("b.rsf")});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // A warning on stderr does not change the exit code: the import still ends with 0.
    EXPECT_EQ(r.err, "uvo96 rr-import: TG Limit reached\n");
    r = import(
        {"--bank", "4", "--system", "1002", "--afs", "--into", path("b.rsf"), path("c.rsf")});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // d.bin is only checked for existence; the assertions below read c.rsf, which this last run
    // only uses as input.
    r = import({"--bank", "5", "--system", "1004", "--site", "5", "--tg-cat", "42", "--upper",
                "--into", path("c.rsf"), path("d.bin")});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    ScannerDocument doc;
    ASSERT_TRUE(files::readRsf(path("c.rsf"), doc).ok);
    // Bank numbers on the command line count from 1 while the document counts from 0, so --bank 2
    // is name[1] and convgrid(1).
    EXPECT_EQ(doc.banks().name[1], QStringLiteral("Sheriff"));
    EXPECT_EQ(doc.convgrid(1)->text(1, 1), QStringLiteral("155.7300"));
    EXPECT_EQ(doc.convgrid(2)->text(1, 3), QStringLiteral("MOT"));
    EXPECT_EQ(doc.system(2).cmb_type, 1);
    // Row 150 of bank 3's trunk grid holds data, alongside the TG Limit warning checked above.
    EXPECT_EQ(doc.trunkgrid(2)->text(150, 2).isEmpty(), false);
    EXPECT_EQ(doc.system(3).cmb_type, 2);
    EXPECT_EQ(doc.trunkgrid(3)->text(1, 1), QStringLiteral("01-001"));
    EXPECT_EQ(doc.convgrid(3)->text(6, 1), QStringLiteral("867.5375"));
    EXPECT_TRUE(QFile::exists(path("d.bin")));
}

TEST_F(RrCli, FailuresWriteNothingAndNoFileHoldsThePassword) {
    const struct {
        QStringList args;
        QByteArray password;
        int code;
        const char* err;
    } cases[] = {
        {{"--bank", "3", "--system", "1001", path("x.rsf")},
         "Wrong-Pass-123",
         1,
         "uvo96 rr-import: FaultCode:   AUTH FaultString: Invalid Username or Password.  Make "
         "sure you are logging in with your username and not your email address.\n"},
        {{"--bank", "3", "--system", "1003", path("x.rsf")},
         Password,
         1,
         "uvo96 rr-import: trunk system type not supported by this scanner model\n"},
        {{"--bank", "11", "--subcat", "101", path("x.rsf")},
         Password,
         2,
         "uvo96 rr-import: --bank takes 1 to 10 (try --help)\n"},
        {{"--bank", "1", "--password", "abc", "--subcat", "101", path("x.rsf")},
         Password,
         2,
         nullptr},
        {{"--bank", "1", path("x.rsf")}, Password, 2, nullptr},
    };
    // Usage errors exit 2, while refusals from the server or for the scanner model exit 1; a null
    // err skips the text check but still requires the single stderr line.
    for (const auto& c : cases) {
        const auto r = import(c.args, c.password);
        EXPECT_EQ(r.code, c.code) << r.err.constData();
        if (c.err) EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
        EXPECT_FALSE(QFile::exists(path("x.rsf")));
    }
    // Subdirectories takes in config, data and the home folder, all the places env() sends the
    // program's files.
    QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray all = f.readAll();
        EXPECT_FALSE(all.contains("Wrong-Pass-123")) << f.fileName().toStdString();
        EXPECT_FALSE(all.contains(Password)) << f.fileName().toStdString();
    }
}
