/*
 * Drives the built uvo96 program through convert, show, check, --help and --version, each in a
 * fresh process whose settings live in the test's temporary directory. sample writes a small .rsf
 * document that the tests convert, show and check, and run hands back the exit code with both
 * output streams. Exit code 0 means success, 1 a failure while working and 2 a usage error. A
 * failure is expected as exactly one line on stderr, with nothing on stdout.
 */
#include "document/native_files.h"
#include "document/scanner_document.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "cli_process.h"

using namespace uvo;

namespace {
using Outcome = uvo::test::CliOutcome;

// Runs the built program without a display and with its own settings folder.
struct Cli : ::testing::Test {
    QTemporaryDir dir;

    Outcome run(const QStringList& args) const {
        return uvo::test::runUvo96(args, dir.filePath("config"));
    }
    QString path(const char* name) const { return dir.filePath(name); }
    // The tag in column 8 holds a comma, which show is expected to print with a semicolon in its
    // place.
    QString sample() const {
        ScannerDocument doc;
        doc.convgrid(3)->setText(2, 1, "154.4450");
        doc.convgrid(3)->setText(2, 2, "Fire");
        doc.convgrid(3)->setText(2, 8, "kept, in rsf");
        const QString p = path("in.rsf");
        EXPECT_TRUE(files::writeRsf(p, doc).ok);
        return p;
    }
};
} // namespace

TEST_F(Cli, ConvertsBetweenFormatsAndShows) {
    const QString in = sample();
    Outcome r = run({"convert", in, path("copy.rsf")});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    EXPECT_TRUE(r.err.isEmpty());
    QFile a(in), b(path("copy.rsf"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Converting .rsf to .rsf must reproduce the input byte for byte.
    EXPECT_EQ(a.readAll(), b.readAll());

    r = run({"convert", in, path("out.bin")});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    EXPECT_EQ(QFile(path("out.bin")).size(), 32744);

    r = run({"show", path("out.bin")});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // show on a .bin prints it in the .rsf text form.
    EXPECT_TRUE(r.out.startsWith("RS file V1.00 - UVO96"));
    EXPECT_TRUE(r.out.contains("[C-CHAN],2,\"154.4450\",\"Fire\""));

    r = run({"show", in});
    ASSERT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.contains("\"kept; in rsf\""));
}

TEST_F(Cli, FailuresEndInOneLineOnStderr) {
    const QString in = sample();
    QFile bad(path("bad.bin"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // 6 + 32738 = 32744 bytes is the right size with the wrong start, so the expected failure is a
    // format error rather than a size error.
    bad.write("UVO300" + QByteArray(32738, ' '));
    bad.close();
    struct Case {
        QStringList args;
        int code;
        QByteArray err;
    };
    const Case cases[] = {
        {{"show", path("bad.bin")}, 1, "uvo96: File format error\n"},
        {{"convert", path("missing.rsf"), path("x.bin")}, 1, "uvo96: Cannot open missing.rsf"},
        {{"convert", in, path("x.txt")},
         1,
         "uvo96: Cannot save x.txt: choose a name ending in .bin or .rsf.\n"},
        {{"convert", in, path("no/such/folder/x.rsf")}, 1, "uvo96: Cannot save x.rsf"},
        {{"convert", in}, 2, "uvo96 convert: expected IN and OUT"},
        {{"show"}, 2, "uvo96 show: expected one FILE"},
        {{"show", "--bogus", in}, 2, "uvo96 show: unknown option --bogus\n"},
        {{"frobnicate"}, 2, "uvo96: unknown command 'frobnicate'"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        // Prefixes are compared, since some messages continue after the file name.
        EXPECT_TRUE(r.err.startsWith(c.err)) << r.err.constData();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // No failing convert may leave x.bin behind.
    EXPECT_FALSE(QFile::exists(path("x.bin")));
}

TEST_F(Cli, MalformedLinkTableSettingIsReported) {
    const QString in = sample();
    {
        // Same settings path the program reads under XDG_CONFIG_HOME = dir/config; the block ends
        // the store before the program runs.
        SettingsStore store(dir.filePath("config/Vorel/UVO96.ini"));
        store.save(setting::linktable, "not hex");
    }
    const Outcome r = run({"show", in});
    // A bad setting is reported as one stderr line while show itself still succeeds.
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.err.startsWith("uvo96: The link table in the settings")) << r.err.constData();
    EXPECT_EQ(r.err.count('\n'), 1);
}

TEST_F(Cli, HelpAndVersion) {
    for (const QStringList& args :
         {QStringList{"--help"}, QStringList{"convert", "--help"}, QStringList{"show", "-h"}}) {
        const Outcome r = run(args);
        EXPECT_EQ(r.code, 0);
        EXPECT_TRUE(r.out.startsWith("Usage: uvo96")) << r.out.constData();
        EXPECT_TRUE(r.err.isEmpty());
    }
    EXPECT_TRUE(run({"convert", "--help"}).out.startsWith("Usage: uvo96 convert"));
    const Outcome v = run({"--version"});
    EXPECT_EQ(v.code, 0);
    EXPECT_EQ(v.out, "UVO96 1.24 build - 001 (Radioshack PRO-96/PRO-2096/DTS-96)\n");
}

TEST_F(Cli, CheckPrintsOneLinePerProblem) {
    ScannerDocument doc;
    // clear() empties the default document, so only the rows set below are checked.
    doc.clear();
    doc.convgrid(0)->setText(1, 1, "154.4450");
    const QString good = path("good.rsf");
    ASSERT_TRUE(files::writeRsf(good, doc).ok);
    Outcome r = run({"check", good});
    EXPECT_EQ(r.code, 0) << r.err.constData();
    EXPECT_TRUE(r.out.isEmpty());

    // Row 2 lies outside the bands and row 3 repeats row 1: each problem gives one stdout line,
    // with the bank counted from 1, and the exit code becomes 1.
    doc.convgrid(0)->setText(2, 1, "300.0000");
    doc.convgrid(0)->setText(3, 1, "154.4450");
    const QString bad = path("bad.rsf");
    ASSERT_TRUE(files::writeRsf(bad, doc).ok);
    r = run({"check", bad});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "Bank 1, row 2, Frequency: 300.0000 is outside the scanner's bands\n"
                     "Bank 1, row 3, Frequency: 154.4450 is also on row 1\n");

    // No file is a usage error (2); a missing file is a run-time failure (1) on one stderr line.
    r = run({"check"});
    EXPECT_EQ(r.code, 2);
    r = run({"check", path("missing.rsf")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.count('\n'), 1);
    EXPECT_EQ(run({"check", "--help"}).code, 0);
}
