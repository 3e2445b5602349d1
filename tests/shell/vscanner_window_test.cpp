// The V-Scanner Editor and the Backup/Restore Utility against the simulated
// scanner on the fake port (test clock).
#include "document/interaction.h"
#include "document/native_files.h"
#include "link/fake_port.h"
#include "link/folder_set.h"
#include "link/scanner_simulator.h"
#include "link/ui/backup_restore_window.h"
#include "link/ui/vscanner_window.h"
#include "link/vfolder_frames.h"
#include "settings/settings_store.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::link;

namespace {
LineData markedImage(char mark) {
    LineData d;
    codec::buildBlankImage(d);
    d.line[5][3] = mark;
    d.line[510][63] = mark;
    return d;
}

// Fixture wiring a simulated scanner to a fake port on a test clock: bytes written to the port go
// to the scanner, and the scanner's send signal feeds the port.
struct VScanner : ::testing::Test {
    QTemporaryDir dir;
    ScriptedInteraction ui;
    SettingsStore store{dir.filePath("uvo96.ini")};
    TestClock clock;
    FakePort port{clock};
    std::unique_ptr<ScannerSimulator> scanner;

    // Each call replaces the simulator, whose main image carries mark 'M'; onWrite reads scanner
    // when called, so writes always reach the newest simulator, and fault makes it fail in the
    // given way.
    void attach(SimulatorFaultSpec fault = {}) {
        SimulatorOptions o;
        o.fast = true;
        o.fault = fault;
        scanner = std::make_unique<ScannerSimulator>(clock, o, markedImage('M'));
        port.onWrite = [this](const QByteArray& b) { scanner->receive(b); };
        QObject::connect(scanner.get(), &ScannerSimulator::send, &port, &FakePort::feed);
    }
    VScannerParts parts() {
        // A single port is listed, and each window selects list index 1 before use.
        PortInfo usb{1,          "/dev/ttyUSB0", "FT232R USB UART",         "FTDI",
                     "ftdi_sio", "0403:6001",    "crw-rw---- root:dialout", true};
        return {&port, &clock, QList<PortInfo>{usb}};
    }
    std::unique_ptr<VScannerWindow> window(SimulatorFaultSpec fault = {}) {
        attach(fault);
        auto w = std::make_unique<VScannerWindow>(ui, store, nullptr, parts());
        w->portList()->setCurrentIndex(1);
        return w;
    }
    // Polls up to 1000 times at 5 ms, about 5 s at most, stopping once running() is false; it does
    // not fail on timeout, the checks after it do.
    template <typename W> static void waitDone(W& w) {
        for (int i = 0; i < 1000 && w.running(); ++i)
            QTest::qWait(5);
    }
    QString path(const char* name) const { return dir.filePath(name); }
};
} // namespace

TEST_F(VScanner, ReadingFolder3AndSendingItToFolder5MovesItUnchanged) {
    auto w = window();
    scanner->setFolder(3, markedImage('3'));
    // The name has no dot, so ".bin" is added and the data lands in folder3.bin.
    ui.files.push_back(path("folder3")); // no dot: ".bin" is added
    w->readFolder(3);
    waitDone(*w);
    EXPECT_EQ(w->statusText()->text(), "Ready, data was saved in: " + path("folder3.bin"));
    QFile saved(path("folder3.bin"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray body = saved.readAll();
    // The saved file is 32744 bytes, and from byte 40 on it equals the image's data string.
    ASSERT_EQ(body.size(), 32744);
    EXPECT_EQ(body.mid(40), markedImage('3').dataString());

    // Sending the saved file to folder 5 puts the identical image there, and the port's written
    // bytes hold the image block built from it.
    ui.files.push_back(path("folder3.bin"));
    w->sendFolder(5);
    waitDone(*w);
    EXPECT_EQ(ui.lastMessage(), "Upload OK, Checksum OK.");
    EXPECT_EQ(w->statusText()->text(), "Upload done, checksum ok.");
    EXPECT_EQ(scanner->folder(5), markedImage('3'));
    EXPECT_TRUE(port.written().contains(vfolder::imageBlock(markedImage('3'))));
}

TEST_F(VScanner, ABadFileOrNoFolderSendsNothing) {
    auto w = window();
    // Only the first 20000 bytes are written, so the size check rejects the file and nothing is
    // sent.
    QFile bad(path("bad.bin"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(files::binBytes(markedImage('x')).left(20000));
    bad.close();
    ui.files.push_back(bad.fileName());
    w->sendFolder(2);
    EXPECT_EQ(ui.lastMessage(),
              "bad.bin is not a binary image file: it holds 20000 bytes, not 32744. Nothing was "
              "sent.");
    // Folder "None": every operation asks for a folder before the port opens.
    w->folderList()->setCurrentIndex(0);
    w->erase();
    EXPECT_EQ(ui.lastMessage(), "Please select a V-scanner folder.");
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(port.opens, 0);
    EXPECT_TRUE(port.writes.isEmpty());
}

// The first erase, answered No, asks once and never opens the port; the second, answered Yes,
// writes the erase command for folder 10 last and changes that folder.
TEST_F(VScanner, EraseAsksFirst) {
    auto w = window();
    scanner->setFolder(10, markedImage('T'));
    ui.answers.push_back(Answer::No);
    w->eraseFolder(10);
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].text,
              "Warning: All data in selected V scanner folder: . (10) will be lost!\rContinue?");
    EXPECT_EQ(ui.questions[0].title, "Warning");
    EXPECT_EQ(port.opens, 0);

    ui.answers.push_back(Answer::Yes);
    w->eraseFolder(10);
    waitDone(*w);
    EXPECT_EQ(ui.lastMessage(), "Erase OK");
    EXPECT_EQ(port.writes.back().bytes, vfolder::eraseCommand(10));
    EXPECT_NE(scanner->folder(10), markedImage('T'));
}

TEST_F(VScanner, FaultsGiveTheirMessagesAndNoFile) {
    // Each case gives a fault, the operation ('r' reads, 's' sends), the expected message and
    // status, where a null status skips that check.
    struct Case {
        SimulatorFaultSpec fault;
        char op;
        const char* message;
        const char* status;
    } cases[] = {
        {{SimulatorFault::ImageChecksum, 0},
         's',
         "Upload OK, Checksum NOT OK.",
         "Upload done, checksum NOT ok."},
        {{SimulatorFault::Nak, 0}, 's', "NAK, checksum error?", nullptr},
        {{SimulatorFault::WrongLength, 100},
         'r',
         "Error receiving datastring, please try again.",
         "Comms TimeOut"},
    };
    // in.bin is written once and each case gets a fresh window and simulator; afterwards out.bin
    // must not exist and folder 1 must not hold the in.bin image, so no failed transfer leaves
    // data behind.
    ASSERT_TRUE(files::writeBin(path("in.bin"), markedImage('i')).ok);
    for (const Case& c : cases) {
        auto w = window(c.fault);
        ui.files.push_back(path(c.op == 'r' ? "out.bin" : "in.bin"));
        if (c.op == 'r')
            w->readFolder(1);
        else
            w->sendFolder(1);
        waitDone(*w);
        EXPECT_EQ(ui.lastMessage(), c.message);
        if (c.status) {
            EXPECT_EQ(w->statusText()->text(), c.status);
        }
        EXPECT_FALSE(QFile::exists(path("out.bin")));
        EXPECT_NE(scanner->folder(1), markedImage('i'));
    }
}

TEST_F(VScanner, BackupUtilityMakesASetAndRestoresIt) {
    attach();
    // Each folder gets its own mark 'a'+n; the backup then makes a set folder holding 12 files.
    for (int n = 0; n < vfolder::FolderCount; ++n)
        scanner->setFolder(n, markedImage(char('a' + n)));
    BackupRestoreWindow w(ui, store, nullptr, parts(), path("sets"));
    w.portList()->setCurrentIndex(1);
    w.backUp();
    waitDone(w);
    ASSERT_FALSE(w.lastSet().isEmpty()) << ui.lastMessage().toStdString();
    EXPECT_EQ(QDir(w.lastSet()).entryList(QDir::Files).size(), 12);

    // Into a blank scanner, after the warning.
    attach();
    LineData blank;
    codec::buildBlankImage(blank);
    for (int n = 0; n < vfolder::FolderCount; ++n)
        scanner->setFolder(n, blank);
    ui.files.push_back(QDir(w.lastSet()).filePath("V3.bin"));
    ui.answers.push_back(Answer::Yes);
    w.restore();
    waitDone(w);
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_TRUE(ui.questions[0].text.startsWith(
        "Warning: All data in the main memory, V folder 0, V folder 1,"));
    EXPECT_EQ(ui.lastMessage(),
              "12 images of the set written. Switch scanner power off/on to reboot.");
    for (int n = 0; n < vfolder::FolderCount; ++n)
        EXPECT_EQ(scanner->folder(n), markedImage(char('a' + n))) << n;
    EXPECT_EQ(scanner->image(), markedImage('M'));
}

// Screenshots for review; only with UVO96_SHOTS_DIR set.
TEST_F(VScanner, Screenshots) {
    // Runs only with the folder variable set; each window is shown, given 50 ms to draw, then
    // grabbed to a PNG.
    const QString shots = qEnvironmentVariable("UVO96_SHOTS_DIR");
    if (shots.isEmpty()) GTEST_SKIP() << "UVO96_SHOTS_DIR not set";
    auto w = window();
    w->show();
    QTest::qWait(50);
    ASSERT_TRUE(w->grab().save(QDir(shots).filePath("vscanner-editor.png")));
    BackupRestoreWindow b(ui, store, nullptr, parts(), path("sets"));
    b.portList()->setCurrentIndex(1);
    b.show();
    QTest::qWait(50);
    ASSERT_TRUE(b.grab().save(QDir(shots).filePath("backup-restore.png")));
}
