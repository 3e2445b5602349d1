// The export commands end to end: the built program, no display.
#include "document/native_files.h"
#include "document/scanner_document.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "cli_process.h"

using namespace uvo;

namespace {
using Outcome = uvo::test::CliOutcome;

// Each test has its own temporary directory, and the program's config is kept in a subfolder of
// it, so runs never use the user's own settings.
struct CliExport : ::testing::Test {
    QTemporaryDir dir;

    Outcome run(const QStringList& args) const {
        return uvo::test::runUvo96(args, dir.filePath("config"));
    }
    QString path(const char* name) const { return dir.filePath(name); }
    QByteArray read(const char* name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Bank 4 with a channel, bank 6's system with a talkgroup.
    QString sample() const {
        ScannerDocument doc;
        // The angle brackets here and the quotes below test HTML escaping and the doubling of
        // quotes in CSV.
        doc.banks().name[3] = "Fire <Co>";
        doc.convgrid(3)->setText(2, 1, "154.4450");
        doc.convgrid(3)->setText(2, 2, "Fire-1");
        // Index 5 is bank 6 on the command line, as index 3 is bank 4.
        doc.banks().name[5] = "Metro";
        doc.system(5).cmb_type = 1;
        doc.trunkgrid(5)->setText(1, 1, "2096");
        doc.trunkgrid(5)->setText(1, 2, "Police \"A\"");
        const QString p = path("in.rsf");
        EXPECT_TRUE(files::writeRsf(p, doc).ok);
        return p;
    }
    // The export header writes the date as month-day-year, so the expected text uses today's date
    // in that form.
    static QByteArray today() { return QDate::currentDate().toString("MM-dd-yyyy").toLatin1(); }
};
} // namespace

TEST_F(CliExport, ExportCsv) {
    const QString in = sample();
    Outcome r = run({"export-csv", in, path("bank.csv"), "--bank", "4"});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // A successful export prints nothing on either stream.
    EXPECT_TRUE(r.err.isEmpty() && r.out.isEmpty());
    const QByteArray bank = read("bank.csv");
    EXPECT_TRUE(
        bank.startsWith("UVO96,Export Date: " + today() + "\r\n,\"Frequency\",\"Alpha Tag\""));
    // The dash in the alpha tag becomes an underscore in the CSV.
    EXPECT_TRUE(bank.contains("\r\n2,\"154.4450\",\"Fire_1\",\"\""));
    // The 50 channel rows plus three more line breaks.
    EXPECT_EQ(bank.count("\r\n"), 3 + 50);

    r = run({"export-csv", in, path("all.csv")}); // all banks by default
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // Nine blank separator lines between the ten banks of the full export.
    EXPECT_EQ(read("all.csv").count("\r\n \r\n"), 9);

    r = run({"export-csv", in, path("tg.csv"), "--talkgroups", "6"});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // The quotes inside the talkgroup name are doubled inside the quoted field.
    EXPECT_TRUE(read("tg.csv").contains("\r\n1,\"2096\",\"Police \"\"A\"\"\",\"\",\"\"\r\n"));
    r = run({"export-csv", in, path("systems.csv"), "--all-systems"});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // --all-systems writes one talkgroup header for each of the ten systems.
    EXPECT_EQ(read("systems.csv").count(",\"Talkgroup\","), 10);
}

TEST_F(CliExport, Html) {
    const QString in = sample();
    Outcome r = run({"html", in, path("bank.html"), "--bank", "4"});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    const QByteArray page = read("bank.html");
    EXPECT_TRUE(page.startsWith("<html>\r\n<head>\r\n"));
    // The bank name's angle brackets are escaped, and the input file's name appears on the page.
    EXPECT_TRUE(page.contains("<b>Fire &lt;Co&gt;</b>\r\n"));
    EXPECT_TRUE(page.contains("&nbsp;in.rsf</font></td>"));
    EXPECT_TRUE(page.contains(">154.4450&nbsp;MHz</font></td>"));
    r = run({"html", in, path("tg.html"), "--talkgroups", "6"});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    EXPECT_TRUE(read("tg.html").contains(">Police &quot;A&quot;&nbsp;</font></td>"));
}

TEST_F(CliExport, PrintToPdf) {
    const QString in = sample();
    Outcome r = run({"print", in, path("all.pdf")});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    EXPECT_TRUE(r.err.isEmpty());
    const QByteArray pdf = read("all.pdf");
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // trimmed allows whitespace after the end marker.
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // Bank 4's 50 channels, then the 150 talkgroups of bank 6's system.
    EXPECT_GE(pdf.count("/Type /Page\n"), 3);
    r = run({"print", in, path("sticker.pdf"), "--sticker", "--search"});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    EXPECT_TRUE(read("sticker.pdf").startsWith("%PDF-"));
}

TEST_F(CliExport, FailuresWriteNoFile) {
    const QString in = sample();
    // Usage errors exit with 2 and failures at run time with 1. Every message is a single line on
    // stderr, and only its start is compared.
    struct Case {
        QStringList args;
        int code;
        const char* err;
    } cases[] = {
        {{"export-csv", path("missing.rsf"), path("x.csv")}, 1, "uvo96: Cannot open missing.rsf"},
        {{"export-csv", in, path("no/such/x.csv")},
         1,
         "uvo96: No access to file or file used by other software\n"},
        {{"export-csv", in, path("x.csv"), "--bank", "11"},
         2,
         "uvo96 export-csv: --bank needs a number from 1 to 10"},
        {{"export-csv", in, path("x.csv"), "--bank", "1", "--all-systems"},
         2,
         "uvo96 export-csv: choose one of"},
        {{"export-csv", in}, 2, "uvo96 export-csv: expected FILE and OUT"},
        {{"html", in, path("x.html")}, 2, "uvo96 html: choose one of --bank and --talkgroups"},
        {{"html", in, path("x.html"), "--all-banks"}, 2, "uvo96 html: unknown option --all-banks"},
        {{"html", in, path("no/such/x.html"), "--bank", "1"}, 1, "uvo96: cannot write"},
        {{"print", in, path("x.pdf"), "--bank", "1"},
         1,
         "uvo96: Nothing to print: the chosen banks are empty.\n"},
        {{"print", in, path("x.pdf"), "--bank", "2", "--all-banks"},
         2,
         "uvo96 print: choose one of --bank and --all-banks"},
        {{"print", in, path("no/such/x.pdf")}, 1, "uvo96: cannot write"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith(c.err)) << r.err.constData();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    }
    // No failing case leaves an output file behind.
    for (const char* f : {"x.csv", "x.html", "x.pdf"})
        EXPECT_FALSE(QFile::exists(path(f))) << f;
}

TEST_F(CliExport, Help) {
    for (const char* command : {"export-csv", "html", "print"}) {
        // --help exits with 0 and prints its usage on stdout, not stderr.
        const Outcome r = run({command, "--help"});
        EXPECT_EQ(r.code, 0);
        EXPECT_TRUE(r.out.startsWith("Usage: uvo96 " + QByteArray(command))) << r.out.constData();
    }
}
