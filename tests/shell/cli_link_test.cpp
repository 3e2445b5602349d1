// Download and upload from the command line against the simulated scanner on
// a pseudo-terminal (fast mode).
#include "document/image_codec.h"
#include "document/native_files.h"
#include "document/scanner_document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "cli_process.h"
#include <memory>

using namespace uvo;

namespace {
// code is -2 when the run timed out and -1 when the process crashed, as run sets it.
struct Outcome {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// sim holds the running simulator from simulate until TearDown; tests that loop call TearDown
// themselves so each pass starts a new simulator.
struct CliLink : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<QProcess> sim;

    QProcessEnvironment env() const {
        QProcessEnvironment e = uvo::test::headlessEnvironment(dir.filePath("config"));
        e.insert("HOME", dir.path()); // backups go under its Documents
        return e;
    }
    static QString program() { return uvo::test::uvo96Program(); }
    // Waits up to 60 s and keeps the stderr of a timed-out run, so a failing assertion can still
    // print it.
    Outcome run(const QStringList& args) const {
        QProcess p;
        p.setProcessEnvironment(env());
        p.start(program(), args);
        if (!p.waitForFinished(60000)) return {-2, {}, p.readAllStandardError()};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                p.readAllStandardOutput(), p.readAllStandardError()};
    }
    // Starts the simulated scanner; returns its device path.
    QString simulate(QStringList args) {
        sim = std::make_unique<QProcess>();
        sim->setProcessEnvironment(env());
        sim->start(program(), QStringList{"simulate", "--fast"} + args);
        // The simulator's first output line is its device path; an empty string comes back if 10 s
        // pass without new output before a full line has arrived.
        while (!sim->canReadLine())
            if (!sim->waitForReadyRead(10000)) return {};
        return QString::fromUtf8(sim->readLine()).trimmed();
    }
    QString path(const char* name) const { return dir.filePath(name); }
    // Writes a document with one channel, row 2 of the bank at index 3, which a round trip must
    // reproduce as the [C-CHAN] line for row 2.
    QString sample() const {
        ScannerDocument doc;
        doc.convgrid(3)->setText(2, 1, "154.4450");
        doc.convgrid(3)->setText(2, 2, "Fire");
        const QString p = path("in.rsf");
        EXPECT_TRUE(files::writeRsf(p, doc).ok);
        return p;
    }
    // An unreadable file gives an empty array, so the contains checks simply fail.
    QByteArray text(const QString& p) const {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Backups are listed from under the HOME that env() sets, sorted by name.
    QStringList backups() const {
        return QDir(dir.filePath("Documents/My Scanner Data Files/UVO96 Backups"))
            .entryList(QDir::Files, QDir::Name);
    }
    void TearDown() override {
        if (sim) {
            sim->kill();
            sim->waitForFinished();
        }
    }
};
} // namespace

// Runs the round trip once for the default model and once with --dts96; the simulator starts from
// the sample image and saves whatever it is sent to got.rsf.
TEST_F(CliLink, DownloadAndUploadBothModels) {
    for (const QStringList& model : {QStringList{}, QStringList{"--dts96"}}) {
        const QString dev =
            simulate(QStringList{"--image", sample(), "--save", path("got.rsf")} + model);
        ASSERT_TRUE(dev.startsWith("/dev/")) << dev.toStdString();
        // out.rsf from the previous pass is removed so that this download must write it again.
        QFile::remove(path("out.rsf"));
        Outcome r = run(
            QStringList{"download", dev, path("out.rsf"), "--trace", path("trace.txt")} + model);
        ASSERT_EQ(r.code, 0) << r.err.constData();
        EXPECT_TRUE(text(path("out.rsf")).contains("[C-CHAN],2,\"154.4450\",\"Fire\""));
        // The trace file must hold the "> CB" entry, which shows the exchange was recorded through
        // --trace.
        EXPECT_TRUE(text(path("trace.txt")).contains("> CB"));

        r = run(QStringList{"upload", dev, path("out.rsf")} + model);
        ASSERT_EQ(r.code, 0) << r.err.constData();
        EXPECT_EQ(r.out.trimmed(), "Upload is complete, please remove cable from scanner.");
        // got.rsf appears only once the simulator has saved it; the loop polls up to 50 times with
        // 200 ms waits, about 10 s, reading the simulator's output as it goes.
        ASSERT_TRUE(sim->waitForReadyRead(10000));
        for (int i = 0; i < 50 && !QFile::exists(path("got.rsf")); ++i)
            sim->waitForReadyRead(200);
        EXPECT_TRUE(text(path("got.rsf")).contains("[C-CHAN],2,\"154.4450\",\"Fire\""));
        QFile::remove(path("got.rsf"));
        // Killing the simulator here lets the next pass start a fresh one on a new device.
        TearDown();
    }
    // Each download and each upload leaves one backup: 2 models × (1 download + 1 upload) = 4.
    EXPECT_EQ(backups().size(), 4); // two downloads, two uploads
}

// Each fault is injected into the simulator; the download must exit 1 with one stderr line that
// starts with the case's message, and out.bin must not exist.
TEST_F(CliLink, EveryFaultFailsWithOneLineAndNoFile) {
    struct Case {
        const char* fault;
        const char* message;
    } cases[] = {
        {"corrupt:5",
         "uvo96: The download was refused: 1 of 511 lines failed their check (lines 5)."},
        {"stop:1000", "uvo96: The scanner stopped sending: 1000 of 34754 bytes arrived."},
        {"silence", "uvo96: The scanner did not answer: no byte arrived in 1 s."},
    };
    for (const Case& c : cases) {
        const QString dev = simulate({"--fault", c.fault});
        ASSERT_FALSE(dev.isEmpty());
        // --wait 1 shortens the wait for the first byte, which is why the silence message names 1
        // s.
        const Outcome r = run({"download", dev, path("out.bin"), "--wait", "1"});
        EXPECT_EQ(r.code, 1) << c.fault;
        EXPECT_TRUE(r.err.startsWith(c.message)) << r.err.constData();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
        EXPECT_FALSE(QFile::exists(path("out.bin"))) << c.fault;
        TearDown();
    }
    // Only the refused stream was kept.
    ASSERT_EQ(backups().size(), 1);
    // Of the three failures only the refused download left a backup, and its name ends in
    // -refused.p96.
    EXPECT_TRUE(backups()[0].endsWith("-refused.p96"));
}

// garbage:60 and slow are faults the download must ride out: both still end with a full 32744-byte
// image.
TEST_F(CliLink, StrayBytesAndAStallingLineStillDownload) {
    for (const char* fault : {"garbage:60", "slow"}) {
        const QString dev = simulate({"--fault", fault});
        const Outcome r = run({"download", dev, path("out.bin")});
        EXPECT_EQ(r.code, 0) << fault << r.err.constData();
        EXPECT_EQ(QFile(path("out.bin")).size(), 32744);
        // Removed so that the next fault's run must write the file fresh.
        QFile::remove(path("out.bin"));
        TearDown();
    }
}

// Exit 2 marks a usage error caught before any port is opened; exit 1 marks a failure at run time,
// such as a port that cannot be opened.
TEST_F(CliLink, UsageAndPortErrors) {
    struct Case {
        QStringList args;
        int code;
        const char* err;
    } cases[] = {
        {{"download", "/dev/x"}, 2, "uvo96 download: expected PORT and OUT"},
        {{"download", "/dev/x", "out.txt"}, 2, "uvo96 download: OUT must be a .bin or .rsf file"},
        {{"upload", "/dev/x", "in.rsf", "--fast"}, 2, "uvo96 upload: unknown option --fast"},
        {{"simulate", "--fault", "loud"}, 2, "uvo96 simulate: unknown fault loud"},
        {{"download", "/nonexistent/tty", "out.bin"},
         1,
         "uvo96: Communication error:1, check USB port selection"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        // Only the start of stderr is compared, so a message may carry more text after it.
        EXPECT_TRUE(r.err.startsWith(c.err)) << r.err.constData();
    }
    // Every subcommand's --help exits 0 and prints its own usage line on stdout.
    for (const char* cmd : {"ports", "download", "upload", "simulate"}) {
        const Outcome r = run({cmd, "--help"});
        EXPECT_EQ(r.code, 0);
        EXPECT_TRUE(r.out.startsWith(QByteArray("Usage: uvo96 ") + cmd));
    }
    // Listing ports succeeds with code 0 even with no simulator running.
    EXPECT_EQ(run({"ports"}).code, 0);
}

// Seeds folder 3 with an image holding one frequency, reads it back, erases it, reads it again,
// then backs up all folders into a set directory.
TEST_F(CliLink, VfolderReadEraseAndBackupAgainstTheSimulator) {
    // Folder 3 of the simulator comes from a .bin in its folders directory.
    QDir().mkpath(path("sim"));
    ScannerDocument doc;
    doc.convgrid(6)->setText(1, 1, "462.5500");
    LineData image;
    // The document is turned into a binary image and saved as V3.bin in the directory the
    // simulator is given for its folders.
    codec::createUploadImage(doc, image);
    ASSERT_TRUE(files::writeBin(QDir(path("sim")).filePath("V3.bin"), image).ok);
    const QString dev = simulate({"--folders", path("sim")});
    ASSERT_TRUE(dev.startsWith("/dev/")) << dev.toStdString();

    Outcome r = run({"vfolder", "read", dev, "3", path("three.rsf")});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    EXPECT_TRUE(text(path("three.rsf")).contains("\"462.5500\""));

    r = run({"vfolder", "erase", dev, "3", "--yes"});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    EXPECT_EQ(r.out.trimmed(), "Erase OK: folder 3");
    r = run({"vfolder", "read", dev, "3", path("erased.bin")});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // After the erase the image must differ from the seeded one from byte 40 on; the first 40
    // bytes are left out of the comparison.
    EXPECT_NE(text(path("erased.bin")).mid(40), files::binBytes(image).mid(40));

    r = run({"vfolder", "backup", dev, path("sets")});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // The backup prints on stdout the path of the set directory it created, and that set must hold
    // 12 files.
    const QString set = QString::fromUtf8(r.out.trimmed());
    EXPECT_TRUE(set.startsWith(path("sets") + "/UVO96 Set ")) << set.toStdString();
    EXPECT_EQ(QDir(set).entryList(QDir::Files).size(), 12);
}

// short.bin holds 100 bytes, and the write case below is refused for that size, not for its port
// /dev/x.
TEST_F(CliLink, VfolderFailuresAndUsage) {
    QFile shortFile(path("short.bin"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray(100, 'x'));
    shortFile.close();
    struct Case {
        QStringList args;
        int code;
        const char* err;
    } cases[] = {
        {{"vfolder", "erase", "/dev/x", "3"},
         2,
         "uvo96 vfolder: erase overwrites the scanner's data: give --yes"},
        {{"vfolder", "restore", "/dev/x", "dir"},
         2,
         "uvo96 vfolder: restore overwrites the scanner's data: give --yes"},
        {{"vfolder", "read", "/dev/x", "11", "o.bin"},
         2,
         "uvo96 vfolder: N must be a folder from 0 to 10"},
        {{"vfolder", "read", "/dev/x", "1", "o.txt"},
         2,
         "uvo96 vfolder: OUT must be a .bin or .rsf file"},
        {{"vfolder", "copy", "/dev/x"},
         2,
         "uvo96 vfolder: expected read, write, erase, backup or restore"},
        {{"vfolder", "write", "/dev/x", "1", path("short.bin")},
         1,
         "uvo96: short.bin is not a binary image file: it holds 100 bytes, not 32744."},
        {{"vfolder", "restore", "/dev/x", path("none"), "--yes"}, 1, "uvo96: "},
        {{"vfolder", "read", "/nonexistent/tty", "1", path("o.bin")},
         1,
         "uvo96: Communication error, check USB port selection"},
    };
    // Every case, usage or run-time, must end in exactly one stderr line.
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith(c.err)) << r.err.constData();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    }
    // None of the read cases may have created o.bin.
    EXPECT_FALSE(QFile::exists(path("o.bin")));

    // A scanner that refuses: one line, no file.
    const QString dev = simulate({"--fault", "length:32718"});
    // The length:32718 fault makes the simulator's answer fail with the invalid length error, and
    // still no o.bin is written.
    const Outcome r = run({"vfolder", "read", dev, "0", path("o.bin")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.trimmed(), "uvo96: Datastring length invalid: 32718");
    EXPECT_FALSE(QFile::exists(path("o.bin")));
    EXPECT_EQ(run({"vfolder", "--help"}).code, 0);
}
