// V-scanner folders: frames and checksums, and the folder commands against
// the simulated scanner on the fake port (test clock).
#include "link/folder_set.h"
#include "link/vfolder_frames.h"
#include "link_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::link;
using uvo::link::test::Bench;
using uvo::link::test::sampleImage;

namespace {
QByteArray bytes(std::initializer_list<int> b) {
    QByteArray out;
    for (int v : b)
        out += char(v);
    return out;
}

TransferResult readFolder(Bench& b, int folder) {
    return QCoro::waitFor(b.transfer.readFolder(folder, b.options(ImageModel::Pro96)));
}
TransferResult writeFolder(Bench& b, int folder, const LineData& lines) {
    return QCoro::waitFor(b.transfer.writeFolder(folder, lines, b.options(ImageModel::Pro96)));
}
TransferResult eraseFolder(Bench& b, int folder) {
    return QCoro::waitFor(b.transfer.eraseFolder(folder, b.options(ImageModel::Pro96)));
}
} // namespace

TEST(VfolderFrames, CommandsAndChecksumsMatchTheWorkedExamples) {
    // Each command frame ends with the low byte of the sum of every byte after the leading 0x02,
    // the 0x03 included. Erase of folder 10 gives 0x45 + 0x3A + 0x03 = 0x82, and read of folder 0
    // sums to 452, which leaves 0xC4.
    EXPECT_EQ(vfolder::readCommand(0),
              bytes({0x02, 0x52, 0x30, 0x00, 0x00, 0x7F, 0xC0, 0x03, 0xC4}));
    EXPECT_EQ(vfolder::writeCommand(0), bytes({0x02, 0x57, 0x30, 0x7F, 0xC0, 0x03, 0xC9}));
    EXPECT_EQ(vfolder::eraseCommand(10), bytes({0x02, 0x45, 0x3A, 0x03, 0x82}));
    // The folder byte is 0x30 plus the folder number: folder 0 gives 0x30 and folder 10 gives
    // 0x3A, in the write frame as in the erase frame.
    EXPECT_EQ(quint8(vfolder::writeCommand(10)[2]), 0x3A);

    // The image block: STX, 32704 bytes unscrambled, ETX, (sum + 3) mod 256.
    const LineData image = sampleImage(ImageModel::Pro96);
    const QByteArray block = vfolder::imageBlock(image);
    // 32707 is one STX, the 32704 data bytes, the ETX and the checksum byte.
    ASSERT_EQ(block.size(), 32707);
    EXPECT_EQ(block.mid(1, 32704), image.dataString());
    // The sum starts at 3 to count the ETX, so the loop needs to add only the data bytes.
    unsigned sum = 3;
    for (char c : image.dataString())
        sum += quint8(c);
    EXPECT_EQ(quint8(block[32705]), 0x03);
    EXPECT_EQ(quint8(block[32706]), sum % 256);
}

TEST(VfolderFrames, ReplyTextAndCodes) {
    // Each reply is checked twice: replyText prints every byte as a dash and its decimal value,
    // and lastReply looks only at the final byte. So 0x15 then 0x06 is an Ack, while 0x06 then
    // 0x15 is a Nak.
    struct Case {
        QByteArray reply;
        const char* text;
        vfolder::Reply code;
    } cases[] = {
        {{}, "", vfolder::Reply::None},
        {bytes({0x06}), "-6", vfolder::Reply::Ack},
        {bytes({0x15, 0x06}), "-21-6", vfolder::Reply::Ack},
        {bytes({0x06, 0x15}), "-6-21", vfolder::Reply::Nak},
        {bytes({0x05}), "-5", vfolder::Reply::ImageChecksumWrong},
        {bytes({0x07}), "-7", vfolder::Reply::WriteError},
        {bytes({0xFF}), "-255", vfolder::Reply::Other},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vfolder::replyText(c.reply), c.text);
        EXPECT_EQ(vfolder::lastReply(c.reply), c.code) << c.text;
    }
}

TEST(Vfolder, ReadTakesTheImageAfterTheVmodeEntry) {
    Bench b;
    b.attach(ImageModel::Pro96);
    const LineData want = sampleImage(ImageModel::Pro96);
    // The simulated scanner is loaded first, so the read has a known image to bring back for
    // folder 3.
    b.scanner->setFolder(3, want);
    const TransferResult r = readFolder(b, 3);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.message, "Ready reading V-folder, switch power off/on to exit V-folder mode.");
    EXPECT_EQ(r.lines, want);
    // 0x05 at 1.0, 1.5 and 2.0 s; the command at 2.5 s; then ACK twice.
    ASSERT_EQ(b.port.writes.size(), 6);
    // The times come from the test clock, so the 500 ms spacing is checked exactly and not within
    // a tolerance.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(b.port.writes[i].bytes, bytes({0x05}));
        EXPECT_EQ(b.port.writes[i].at, 1000 + 500 * i);
    }
    EXPECT_EQ(b.port.writes[3].bytes, vfolder::readCommand(3));
    EXPECT_EQ(b.port.writes[3].at, 2500);
    EXPECT_EQ(b.port.writes[4].bytes, bytes({0x06}));
    EXPECT_EQ(b.port.writes[5].bytes, bytes({0x06}));
    // A successful read closes the port, unlike the timeout case below, where it stays open.
    EXPECT_FALSE(b.port.isOpen());
}

TEST(Vfolder, WriteSendsOneLinePerTenthWithoutDriftAndIsConfirmed) {
    Bench b;
    b.attach(ImageModel::Pro96);
    const LineData image = sampleImage(ImageModel::Pro96);
    const TransferResult r = writeFolder(b, 10, image);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.message, "Upload done, switch scanner power off/on to reboot");
    EXPECT_EQ(b.scanner->folder(10), image);
    // command, STX, 511 lines, ETX + checksum (after the three 0x05).
    ASSERT_EQ(b.port.writes.size(), 3 + 1 + 1 + 511 + 1);
    // writes[5] is the first image line: indices 0 to 2 are the 0x05 bytes, 3 is the command and 4
    // is the STX. The 511 lines of 64 bytes make up the 32704 image bytes.
    const qint64 first = b.port.writes[5].at;
    for (int i = 0; i < 511; ++i)
        ASSERT_EQ(b.port.writes[5 + i].at, first + 100 * i) << i;
    // The first line goes out 2000 ms after the command, which was sent at 2500 ms.
    EXPECT_EQ(first, 2500 + 2000);
}

TEST(Vfolder, EraseBlanksTheFolder) {
    Bench b;
    b.attach(ImageModel::Pro96);
    b.scanner->setFolder(10, sampleImage(ImageModel::Pro96));
    const TransferResult r = eraseFolder(b, 10);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.message, "Erase OK");
    EXPECT_EQ(b.port.writes.back().bytes, vfolder::eraseCommand(10));
    LineData blank;
    // The expected folder is built by the same blank-image routine, so the test does not depend on
    // what a blank line holds.
    codec::buildBlankImage(blank);
    EXPECT_EQ(b.scanner->folder(10), blank);
}

// Each fault: its message, no success, the folder on the scanner unchanged.
TEST(Vfolder, EveryFaultEndsWithItsMessage) {
    const LineData image = sampleImage(ImageModel::Pro96);
    // Each case runs one operation against a scanner with one fault. A sentAtMost of 4 allows only
    // the three 0x05 bytes and the command, while 1000 allows for the image block. WrongLength
    // with 32716 and with 32718 ends in two different messages, and only the second quotes the
    // length.
    struct Case {
        SimulatorFaultSpec fault;
        char op; // r, w, e
        const char* message;
        qsizetype sentAtMost; // writes: the image block never followed a refusal
    } cases[] = {
        {{SimulatorFault::Nak, 0}, 'w', "NAK, checksum error?", 4},
        {{SimulatorFault::WriteError, 0},
         'w',
         "Write Error, check scanner is in V-scanner mode. ",
         4},
        {{SimulatorFault::ImageChecksum, 0},
         'w',
         "Upload done, Checksum NOT OK.\nUpload done, switch scanner power off/on to reboot",
         1000},
        {{SimulatorFault::NoReply, 0},
         'w',
         "The scanner did not confirm folder 2: no checksum reply came (nothing). Write it "
         "again.\nUpload done, switch scanner power off/on to reboot",
         1000},
        {{SimulatorFault::Nak, 0}, 'e', "NAK, checksum error?", 4},
        {{SimulatorFault::NoReply, 0},
         'e',
         "The scanner did not confirm the erase of folder 2 (no reply). Check scanner is in "
         "V-scanner mode.",
         4},
        {{SimulatorFault::WrongLength, 32716},
         'r',
         "Error receiving datastring, please try again.",
         4},
        {{SimulatorFault::WrongLength, 32718}, 'r', "Datastring length invalid: 32718", 4},
        {{SimulatorFault::NoReply, 0}, 'r', "Error receiving datastring, please try again.", 4},
    };
    for (const Case& c : cases) {
        Bench b;
        // A fresh Bench for each case keeps faults, port writes and clock time from carrying over
        // between cases.
        b.attach(ImageModel::Pro96, c.fault);
        // Folder 2 is filled before each run, so any fault that still changed it shows up as a
        // mismatch.
        b.scanner->setFolder(2, image);
        // Writes send an empty LineData, so even a write that reached the scanner cannot match the
        // stored image by chance.
        const TransferResult r = c.op == 'r'   ? readFolder(b, 2)
                                 : c.op == 'w' ? writeFolder(b, 2, LineData{})
                                               : eraseFolder(b, 2);
        EXPECT_FALSE(r.ok()) << c.message;
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(b.scanner->folder(2), image) << c.message;
        EXPECT_LE(b.port.writes.size(), c.sentAtMost) << c.message;
        // A failed transfer hands back no image: its first line is empty.
        EXPECT_TRUE(r.lines.line[0].isEmpty());
    }
}

TEST(Vfolder, ACommandWithoutReplyStillSendsTheImage) {
    // Some scanners say nothing to the write command; the image goes anyway.
    Bench b;
    b.attach(ImageModel::Pro96);
    // The hook replaces the port's forwarding. Every write except the write command for folder 4
    // goes on to the simulator, so the scanner never sees that command.
    b.port.onWrite = [&b](const QByteArray& w) {
        if (w != vfolder::writeCommand(4)) b.scanner->receive(w); // the command is lost
    };
    const TransferResult r = writeFolder(b, 4, sampleImage(ImageModel::Pro96));
    // written() counts bytes, not writes: the three 0x05 bytes, the 7-byte write command and the
    // whole 32707-byte image block. The image went out although no reply to the command came.
    EXPECT_EQ(b.port.written().size(), 3 + 7 + 32707);
    EXPECT_FALSE(r.ok()); // the simulator never saw the command, so nothing confirms it
}

TEST(Vfolder, ReadTimeoutLeavesThePortOpenForAnotherTry) {
    Bench b;
    b.attach(ImageModel::Pro96, {SimulatorFault::NoReply, 0});
    const TransferResult r = readFolder(b, 0);
    EXPECT_EQ(r.message, "Error receiving datastring, please try again.");
    // After a timeout the port stays open, so another read can follow without reopening it.
    EXPECT_TRUE(b.port.isOpen());
    // The read gives up 20000 ms after the command sent at 2500 ms, on the test clock.
    EXPECT_EQ(b.clock.now(), 2500 + 20000);
}

TEST(Vfolder, StopDuringAWriteSaysTheFolderIsPartial) {
    Bench b;
    b.attach(ImageModel::Pro96);
    // The progress slot runs inside the transfer as each line is reported. Calling stop when
    // exactly 100 lines have gone out fixes the count that the message reports.
    QObject::connect(&b.transfer, &Transfer::progress, [&](const TransferProgress& p) {
        if (p.lines == 100) b.transfer.stop();
    });
    const TransferResult r = writeFolder(b, 1, sampleImage(ImageModel::Pro96));
    EXPECT_EQ(r.outcome, TransferOutcome::Stopped);
    // The message counts the lines sent before the stop out of the 511 in an image.
    EXPECT_EQ(r.message, "Stopped after 100 of 511 lines. Folder 1 now holds a partial image: "
                         "write it again before you use it.");
}

TEST(ProductId, ShowsTheFirstTenBytesAfterThePrompt) {
    Bench b;
    QStringList prompts;
    // The reply bytes are fed only after the prompt is shown, as a scanner would answer after the
    // user acts: first 12 bytes, then 10 more.
    QObject::connect(&b.transfer, &Transfer::prompt, [&](const QString& t) {
        prompts << t;
        b.port.feed(QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C", 12));
        b.port.feed(QByteArray(10, 'A'));
    });
    TransferOptions o = b.options(ImageModel::Pro96);
    const TransferResult r = QCoro::waitFor(b.transfer.readProductId(o));
    EXPECT_EQ(prompts, QStringList{"click ok and then on scanner press up , 1"});
    // Only the first ten bytes received are formatted, each as a dash and its decimal value, while
    // r.reply keeps all 22.
    EXPECT_EQ(r.message, "-1-2-3-4-5-6-7-8-9-10");
    EXPECT_EQ(r.reply.size(), 22);
    EXPECT_FALSE(b.port.isOpen());

    // Nothing comes: after 10 s an empty answer; a port that will not open.
    Bench quiet;
    const TransferResult none = QCoro::waitFor(quiet.transfer.readProductId(o));
    EXPECT_EQ(none.message, "");
    // The quiet bench never replies: the clock ends at 500 ms plus a 10000 ms wait.
    EXPECT_EQ(quiet.clock.now(), 500 + 10000);
    Bench closed;
    // openError makes the fake port refuse to open, and its code appears in the message.
    closed.port.openError = 2;
    EXPECT_EQ(QCoro::waitFor(closed.transfer.readProductId(o)).message,
              "Communication error:2, check USB port selection");
}

TEST(FolderFiles, OnlyAWholeBinaryImageFileIsSent) {
    QTemporaryDir dir;
    const LineData image = sampleImage(ImageModel::Pro96);
    const QString good = dir.filePath("good.bin");
    ASSERT_TRUE(files::writeBin(good, image).ok);
    LineData got;
    ASSERT_TRUE(readFolderFile(good, got).ok);
    EXPECT_EQ(got, image);

    // whole is the complete 32744-byte file. Each case damages it in one way: one byte short, one
    // byte long, or its first 40 bytes overwritten.
    QByteArray whole = files::binBytes(image);
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"short.bin", whole.left(32743),
         "short.bin is not a binary image file: it holds 32743 bytes, not 32744. Nothing was "
         "sent."},
        {"long.bin", whole + "t",
         "long.bin is not a binary image file: it holds 32745 bytes, not 32744. Nothing was sent."},
        {"other.bin", QByteArray(40, 'x') + whole.mid(40),
         "other.bin: File format error. Nothing was sent."},
    };
    for (const Case& c : cases) {
        QFile f(dir.filePath(c.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        // untouched starts as the good image, so the test can show that a rejected file leaves the
        // target as it was.
        LineData untouched = image;
        const FileResult r = readFolderFile(f.fileName(), untouched);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(untouched, image);
    }
    // ".bin" is added only when the file name has no extension of its own. The dot in the
    // directory "/a.b" does not count, an existing ".dat" is kept, and an empty path stays empty.
    EXPECT_EQ(withBinExtension("/a.b/folder3"), "/a.b/folder3.bin");
    EXPECT_EQ(withBinExtension("/a/folder3.dat"), "/a/folder3.dat");
    EXPECT_EQ(withBinExtension(""), "");
}

TEST(FolderSet, BackupThenRestoreMovesEveryFolderAndTheMainMemory) {
    Bench b;
    b.attach(ImageModel::Pro96);
    for (int n = 0; n < vfolder::FolderCount; ++n) {
        LineData l = sampleImage(ImageModel::Pro96);
        // Giving each folder a different first byte makes any mix-up between folders fail the
        // comparisons below.
        l.line[0][0] = char('A' + n);
        b.scanner->setFolder(n, l);
    }
    FolderSet set;
    QStringList steps;
    // The callback gets the step number, the step count and a name. The 12 steps are the main
    // memory and V folders 0 to 10.
    const TransferResult r = QCoro::waitFor(readWholeSet(
        b.transfer, b.options(ImageModel::Pro96), set, [&](int n, int of, const QString& what) {
            steps << QStringLiteral("%1/%2 %3").arg(n).arg(of).arg(what);
        }));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(set.count(), 12);
    EXPECT_EQ(steps.first(), "1/12 Main memory");
    EXPECT_EQ(steps.last(), "12/12 V Folder 10");
    // The main memory is the bench's default sample image, unlike the folders, which were changed
    // above.
    EXPECT_EQ(*set.main, sampleImage(ImageModel::Pro96));

    QTemporaryDir disk;
    // The folder name ends with the edition, "Set", the date as year-month-day and the time as six
    // digits.
    const QString where = datedSetFolder(disk.path(), QDateTime(QDate(2026, 12, 13), QTime(4, 52)));
    EXPECT_TRUE(where.endsWith("/UVO96 Set 2026-12-13 045200"));
    ASSERT_TRUE(writeFolderSet(where, set).ok);
    FolderSet back;
    ASSERT_TRUE(readFolderSet(where, back).ok);

    // Into a blank scanner: every folder and the main memory arrive.
    Bench blank;
    LineData empty;
    codec::buildBlankImage(empty);
    // The third argument gives this scanner a blank main memory, so the restore has to write all
    // of it back.
    blank.attach(ImageModel::Pro96, {}, &empty);
    const TransferResult w =
        QCoro::waitFor(writeWholeSet(blank.transfer, blank.options(ImageModel::Pro96), back));
    ASSERT_TRUE(w.ok()) << w.message.toStdString();
    for (int n = 0; n < vfolder::FolderCount; ++n)
        EXPECT_EQ(blank.scanner->folder(n), *set.folders[n]) << n;
    EXPECT_EQ(blank.scanner->image(), *set.main);
}

TEST(FolderSet, AFailedStepNamesItselfAndWritesNothing) {
    Bench b;
    // With NoReply the read of the first V folder fails, and the error is prefixed with that
    // step's name.
    b.attach(ImageModel::Pro96, {SimulatorFault::NoReply, 0});
    FolderSet set;
    const TransferResult r =
        QCoro::waitFor(readWholeSet(b.transfer, b.options(ImageModel::Pro96), set));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.message, "V Folder 0: Error receiving datastring, please try again.");
    // A failed backup leaves the set with no images at all, not even those read before the
    // failure.
    EXPECT_EQ(set.count(), 0);

    QTemporaryDir empty;
    // An empty directory is not accepted as a saved set.
    EXPECT_FALSE(readFolderSet(empty.path(), set).ok);
}
