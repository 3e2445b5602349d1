/*
 * Runs downloads and uploads through Bench, which wires a fake port, the Transfer and a simulated
 * scanner on a test clock. The tests check the bytes written and their times, line control,
 * outcomes, messages and backup files. Times are test-clock milliseconds, so the timing
 * expectations are exact. Faults injected into the simulator cover garbled, slow, refused,
 * stopped, silent and failed transfers, and the last test checks how many files the backups folder
 * keeps.
 */
#include "link/backups.h"
#include "link_fixture.h"

#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::link;
using uvo::link::test::Bench;
using uvo::link::test::sampleImage;

namespace {
// Lists the file names in the bench's backups folder, sorted by name.
QStringList backupFiles(const Bench& b) {
    return QDir(b.backups.path()).entryList(QDir::Files, QDir::Name);
}
} // namespace

TEST(Download, TakesTheWholeImageForEitherModel) {
    for (ImageModel model : {ImageModel::Pro96, ImageModel::Dts96}) {
        Bench b;
        b.attach(model);
        const TransferResult r = b.download(model);
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
        const LineData want = sampleImage(model);
        for (int i = 0; i < codec::lineCount(model); ++i)
            ASSERT_EQ(r.lines.line[i], want.line[i]) << i;
        if (model == ImageModel::Dts96) {
            EXPECT_TRUE(r.lines.line[510].isEmpty());
        }
        // The request goes out once, a second after the port opened.
        ASSERT_EQ(b.port.writes.size(), 1);
        EXPECT_EQ(b.port.writes[0].bytes, QByteArray(1, '\xCB'));
        EXPECT_EQ(b.port.writes[0].at, 1000);
        EXPECT_FALSE(b.port.isOpen());
        // The image is kept in the backups folder before anyone decodes it.
        ASSERT_EQ(backupFiles(b).size(), 1);
        EXPECT_TRUE(backupFiles(b)[0].endsWith(model == ImageModel::Dts96 ? "-download-dts96.bin"
                                                                          : "-download.bin"));
    }
}

TEST(Download, LineControlFollowsTheModel) {
    struct Case {
        ImageModel model;
        bool dtrBox, rtsBox, dtr, rts;
    } cases[] = {
        {ImageModel::Pro96, false, true, true, false}, // the boxes are the DTS-96's only
        {ImageModel::Dts96, true, false, true, false},
        {ImageModel::Dts96, false, true, false, true},
    };
    // Pro96 ignores the boxes and always gets DTR on and RTS off; for Dts96 the two lines follow
    // the boxes.
    for (const Case& c : cases) {
        Bench b;
        b.attach(c.model);
        TransferOptions o = b.options(c.model);
        o.dtr = c.dtrBox;
        o.rts = c.rtsBox;
        ASSERT_TRUE(QCoro::waitFor(b.transfer.download(o)).ok());
        EXPECT_EQ(b.port.dtr, c.dtr);
        EXPECT_EQ(b.port.rts, c.rts);
    }
}

// Garbage bytes and slow sending still succeed and keep a plain download backup; a corrupt record
// refuses the image and keeps the stream as a refused file named in the message; a stop after
// 20000 bytes keeps nothing.
TEST(Download, EveryFaultEndsWithItsMessageAndNoImage) {
    struct Case {
        SimulatorFaultSpec fault;
        bool ok;
        QString message;
        const char* kept; // the backup left behind
    } cases[] = {
        {{SimulatorFault::Garbage, 40}, true, "", "-download.bin"},
        {{SimulatorFault::Slow, 0}, true, "", "-download.bin"},
        {{SimulatorFault::Corrupt, 100},
         false,
         "The download was refused: 1 of 511 lines failed their check (lines 100). The document "
         "is unchanged.",
         "-refused.p96"},
        {{SimulatorFault::StopAfter, 20000},
         false,
         "The scanner stopped sending: 20000 of 34754 bytes arrived. The document is unchanged.",
         nullptr},
    };
    for (const Case& c : cases) {
        Bench b;
        b.attach(ImageModel::Pro96, c.fault);
        const TransferResult r = b.download(ImageModel::Pro96);
        EXPECT_EQ(r.ok(), c.ok) << r.message.toStdString();
        EXPECT_TRUE(c.message.isEmpty() ? r.message.isEmpty() : r.message.startsWith(c.message))
            << r.message.toStdString();
        if (!c.ok) {
            // A failed download returns an empty LineData, so nothing partial can reach the
            // document.
            EXPECT_EQ(r.lines, LineData{});
        }
        const QStringList kept = backupFiles(b);
        if (c.kept) {
            ASSERT_EQ(kept.size(), 1) << r.message.toStdString();
            EXPECT_TRUE(kept[0].endsWith(c.kept));
            // Successful cases skip the path check.
            EXPECT_TRUE(r.message.contains(r.backup) || c.ok);
        } else {
            EXPECT_TRUE(kept.isEmpty());
        }
    }
}

TEST(Download, RefusedStreamIsKeptWhole) {
    Bench b;
    b.attach(ImageModel::Pro96, {SimulatorFault::Corrupt, 3});
    const TransferResult r = b.download(ImageModel::Pro96);
    QFile f(r.backup);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_GE(f.size(), 34751); // at least up to the end of the last record
    // The three lead bytes before the records are kept too, so the file holds the stream from its
    // first byte.
    EXPECT_EQ(f.readAll().left(3), QByteArray("\x00\xA0\x0F", 3));
}

TEST(Download, WaitsForTheScannerUntilStopped) {
    Bench b;
    b.attach(ImageModel::Pro96, {SimulatorFault::Silence, 0});
    QString status;
    QObject::connect(&b.transfer, &Transfer::status, [&](const QString& s) { status = s; });
    QTimer::singleShot(50, [&] {
        // Long past any silence limit: nothing has arrived yet, so it waits on.
        b.clock.advance(60000);
        // Both timers run in real time and fire while waitFor runs the event loop; the stop comes
        // 50 ms after the clock jump.
        QTimer::singleShot(50, [&] { b.transfer.stop(); });
    });
    const TransferResult r = b.download(ImageModel::Pro96);
    EXPECT_EQ(r.outcome, TransferOutcome::Stopped);
    EXPECT_EQ(status, "Waiting for the scanner to send…");
    EXPECT_EQ(r.message, "Download stopped: 0 of 34754 bytes arrived. The document is unchanged.");
    EXPECT_FALSE(b.port.isOpen());
}

TEST(Transfer, PortThatWillNotOpenSendsNothing) {
    Bench b;
    b.port.openError = 2;
    TransferResult r = b.download(ImageModel::Pro96);
    EXPECT_EQ(r.outcome, TransferOutcome::NotOpened);
    // The download message carries the port's error code 2; the upload message does not.
    EXPECT_EQ(r.message, "Communication error:2, check USB port selection");
    r = b.upload(sampleImage(ImageModel::Pro96), ImageModel::Pro96);
    EXPECT_EQ(r.message, "Communication error, check USB port selection");
    EXPECT_TRUE(b.port.writes.isEmpty());
    EXPECT_TRUE(backupFiles(b).isEmpty());
}

TEST(Upload, RecordsLeaveOnAFixedGridAndArriveIntact) {
    struct Case {
        ImageModel model;
        bool turbo;
        qint64 pace;
        QByteArray start;
    } cases[] = {
        {ImageModel::Pro96, true, 50, QByteArray("\x55\x69\xA5\x98\xC3", 5)},
        {ImageModel::Pro96, false, 200, QByteArray("\x55\x69\xA5\x98\xC3", 5)},
        {ImageModel::Dts96, true, 50, QByteArray("\x55\x05\x05\xCD\xAB", 5)},
    };
    for (const Case& c : cases) {
        Bench b;
        b.attach(c.model);
        std::optional<UploadReport> report;
        LineData got;
        QObject::connect(b.scanner.get(), &ScannerSimulator::uploaded,
                         [&](const UploadReport& r, const LineData& d) {
                             report = r;
                             got = d;
                         });
        LineData image;
        codec::buildBlankImage(image, c.model);
        image.line[7] = QByteArray(64, 'x');
        const TransferResult r = b.upload(image, c.model, c.turbo);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.message, "Upload is complete, please remove cable from scanner.");
        const int n = codec::lineCount(c.model);
        ASSERT_EQ(b.port.writes.size(), n + 1);
        EXPECT_EQ(b.port.writes[0].bytes, c.start);
        EXPECT_EQ(b.port.writes[0].at, 1000);
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(b.port.writes[i + 1].at, 1500 + i * c.pace) << i;
        ASSERT_TRUE(report && report->complete);
        EXPECT_EQ(report->records, n);
        EXPECT_EQ(report->badRecords, 0);
        EXPECT_EQ(got, image);
        // Kept before the first byte left.
        ASSERT_EQ(backupFiles(b).size(), 1);
        EXPECT_TRUE(backupFiles(b)[0].contains("-upload"));
    }
}

TEST(Upload, ARecordThatLeftLateKeepsTheFullPaceToTheNext) {
    Bench b;
    QObject::connect(&b.transfer, &Transfer::progress, [&](const TransferProgress& p) {
        if (p.lines == 11) b.clock.advance(80); // record 11 leaves 30 ms late
    });
    ASSERT_TRUE(b.upload(sampleImage(ImageModel::Pro96), ImageModel::Pro96).ok());
    // Maps a record index to its write, skipping the start command at index 0.
    const auto at = [&](int record) { return b.port.writes[record + 1].at; };
    EXPECT_EQ(at(10), 1500 + 10 * 50);
    EXPECT_EQ(at(11), at(10) + 80);
    EXPECT_EQ(at(12), at(11) + 50); // not 20 ms after its late neighbour
    // No gap between neighbouring records is shorter than the 50 ms pace.
    for (int i = 1; i < 511; ++i)
        ASSERT_GE(at(i) - at(i - 1), 50) << i;
}

TEST(Upload, StopOrAPulledCableIsNeverReportedAsComplete) {
    {
        Bench b;
        QObject::connect(&b.transfer, &Transfer::progress, [&](const TransferProgress& p) {
            // Stopping during the progress report for 101 lines still counts those 101 records, so
            // 102 writes leave in all.
            if (p.lines == 101) b.transfer.stop();
        });
        const TransferResult r = b.upload(sampleImage(ImageModel::Pro96), ImageModel::Pro96);
        EXPECT_EQ(r.outcome, TransferOutcome::Stopped);
        EXPECT_EQ(r.recordsSent, 101);
        EXPECT_EQ(b.port.writes.size(), 102); // start command and records 0 to 100
        EXPECT_EQ(r.message, "Upload stopped after 101 of 511 records. The scanner now holds a "
                             "partial image: upload again before you use it.");
    }
    {
        Bench b;
        b.port.failAfterWrites = 41; // start command and 40 records
        const TransferResult r = b.upload(sampleImage(ImageModel::Pro96), ImageModel::Pro96);
        EXPECT_EQ(r.outcome, TransferOutcome::Failed);
        EXPECT_EQ(r.recordsSent, 40);
        EXPECT_TRUE(r.message.startsWith("Write error after 40 of 511 records"))
            << r.message.toStdString();
        // The port is closed after a write failure as well.
        EXPECT_FALSE(b.port.isOpen());
    }
}

TEST(Backups, KeepTheNewestFifty) {
    QTemporaryDir dir;
    LineData d;
    codec::buildBlankImage(d);
    // 55 image backups plus one raw backup make 56 files, of which BackupsKept remain; the raw
    // one, saved last, is also last by name and survives.
    for (int i = 0; i < 55; ++i)
        ASSERT_FALSE(
            saveImageBackup(dir.path(), BackupKind::Downloaded, d, ImageModel::Pro96).isEmpty());
    const QString last = saveRawBackup(dir.path(), "raw");
    const QStringList left = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left.size(), BackupsKept);
    EXPECT_TRUE(last.endsWith(left.last()));
}
