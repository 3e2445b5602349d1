// The transfer window against the simulated scanner on the fake port.
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "link/fake_port.h"
#include "link/link_settings.h"
#include "link/scanner_simulator.h"
#include "link/ui/com96_window.h"
#include "link/ui/port_diagnostics_window.h"
#include "session/session.h"
#include "settings/settings_store.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::link;

namespace {
// Each test gets a fresh temporary folder, settings file, session, test clock and fake port. The
// scripted interaction records every message and question the window raises, so tests can check
// the wording.
struct LinkWindow : ::testing::Test {
    QTemporaryDir dir;
    ScriptedInteraction ui;
    Session session{ui};
    SettingsStore store{dir.filePath("uvo96.ini")};
    TestClock clock;
    FakePort port{clock};
    std::unique_ptr<ScannerSimulator> scanner;

    // The window lists these two ports between a "select" entry and "Not Listed", so combo index 1
    // is /dev/ttyS0 and index 2 is /dev/ttyUSB0. Number 2 shows as "usb/com2" in the list text.
    QList<PortInfo> twoPorts() const {
        PortInfo a{1, "/dev/ttyS0", "", "", "serial8250", "", "crw-rw---- root:dialout", true};
        PortInfo b{2,          "/dev/ttyUSB0", "FT232R USB UART",         "FTDI",
                   "ftdi_sio", "0403:6001",    "crw-rw---- root:dialout", true};
        return {a, b};
    }
    std::unique_ptr<Com96Window> window(TransferPurpose purpose,
                                        ImageModel model = ImageModel::Pro96) {
        LineData image;
        ScannerDocument doc;
        doc.convgrid(0)->setText(1, 1, "154.4450");
        doc.convgrid(0)->setText(1, 2, "Fire");
        codec::createUploadImage(doc, image, model);
        SimulatorOptions o;
        o.model = model;
        o.fast = true;
        scanner = std::make_unique<ScannerSimulator>(clock, o, image);
        // The lambda reads the scanner member on every write, not once. A test that swaps in
        // another simulator after building the window therefore redirects the window's writes to
        // the new one.
        port.onWrite = [this](const QByteArray& b) { scanner->receive(b); };
        // Bytes the simulator sends are fed back into the fake port as if received. Together with
        // the line above this closes the loop between window and scanner.
        QObject::connect(scanner.get(), &ScannerSimulator::send, &port, &FakePort::feed);
        // The backups folder sits inside the temporary folder, so nothing is written outside the
        // test's own directory.
        Com96Parts parts{&port, &clock, twoPorts(), dir.filePath("backups")};
        return std::make_unique<Com96Window>(session, ui, store, purpose, nullptr, parts);
    }
    // Polls at most 500 times at 10 ms, about five seconds, and stops early once the transfer
    // ends. It never fails by itself; the expectations after it catch a transfer that is still
    // running.
    static void waitDone(Com96Window& w) {
        for (int i = 0; i < 500 && w.running(); ++i)
            QTest::qWait(10);
    }
};

QString shotsDir() {
    return qEnvironmentVariable("UVO96_SHOTS_DIR");
}
} // namespace

TEST_F(LinkWindow, DownloadReplacesTheDocumentOnce) {
    // Both models are run in the same fixture. The session's model is set to match the image, so
    // each download is decoded with the right layout.
    for (ImageModel model : {ImageModel::Pro96, ImageModel::Dts96}) {
        session.setDts96Model(model == ImageModel::Dts96);
        auto w = window(TransferPurpose::Download, model);
        // Index 2 is /dev/ttyUSB0, which the opened-device check below confirms.
        w->portList()->setCurrentIndex(2);
        int replaced = 0;
        auto c =
            QObject::connect(&session, &Session::documentReplaced, [&](const DocumentReplaced& d) {
                ++replaced;
                EXPECT_EQ(d.reason, ReplaceReason::Downloaded);
            });
        w->startDownload();
        // startDownload returns while the transfer is still under way; the work finishes inside
        // waitDone's event loop.
        EXPECT_TRUE(w->running());
        waitDone(*w);
        QObject::disconnect(c);
        EXPECT_EQ(replaced, 1);
        EXPECT_EQ(port.openedDevice, "/dev/ttyUSB0");
        EXPECT_EQ(session.document().convgrid(0)->text(1, 1), "154.4450");
        EXPECT_EQ(w->result(), QDialog::Accepted);
        // Clearing the channel makes the second model's pass prove the cell again, rather than
        // pass on data left over from the first download.
        session.document().convgrid(0)->setText(1, 1, "");
    }
}

TEST_F(LinkWindow, AFailedDownloadLeavesTheDocumentAlone) {
    auto w = window(TransferPurpose::Download);
    scanner = std::make_unique<ScannerSimulator>(
        clock,
        SimulatorOptions{
            ImageModel::Pro96, records::defaultLinkTable(), true, {SimulatorFault::Corrupt, 9}},
        LineData{});
    // The old simulator's connection died with it, so the new one's send signal has to be wired to
    // the port again.
    QObject::connect(scanner.get(), &ScannerSimulator::send, &port, &FakePort::feed);
    w->portList()->setCurrentIndex(1);
    w->startDownload();
    waitDone(*w);
    EXPECT_TRUE(ui.lastMessage().startsWith(
        "The download was refused: 1 of 511 lines failed their check (lines 9)."));
    EXPECT_EQ(session.document().convgrid(0)->text(1, 1), "");
    EXPECT_NE(w->result(), QDialog::Accepted);
}

TEST_F(LinkWindow, UploadSendsTheDocumentAndSaysSoOnlyWhenDone) {
    session.document().convgrid(2)->setText(1, 1, "460.1250");
    auto w = window(TransferPurpose::Upload);
    LineData got;
    QObject::connect(scanner.get(), &ScannerSimulator::uploaded,
                     [&](const UploadReport&, const LineData& d) { got = d; });
    w->portList()->setCurrentIndex(2);
    w->startUpload();
    waitDone(*w);
    EXPECT_EQ(ui.lastMessage(), "Upload is complete, please remove cable from scanner.");
    ScannerDocument back;
    codec::decodeImage(got, back);
    EXPECT_EQ(back.convgrid(2)->text(1, 1), "460.1250");
}

TEST_F(LinkWindow, PortChoiceMessagesAndSettings) {
    auto w = window(TransferPurpose::Download);
    // Index 0 is the "select" prompt, 1 and 2 are the listed ports, and 3 is "Not Listed".
    EXPECT_EQ(w->portList()->count(), 4); // select, two ports, Not Listed
    EXPECT_EQ(w->portList()->itemText(2), "usb/com2  /dev/ttyUSB0  FT232R USB UART");
    w->portList()->setCurrentIndex(0);
    w->startDownload();
    EXPECT_EQ(ui.lastMessage(), "Please select USB port");
    w->portList()->setCurrentIndex(3);
    w->startDownload();
    EXPECT_EQ(ui.lastMessage(),
              "UVO96 only supports ports 1-16.\rOpen the Port Diagnostics window to assign a port "
              "number in 1-16 range.\r\rSee UVO96 user manual for more details.");
    // Both refused choices stop before the port is touched: no bytes are written and no open
    // happens.
    EXPECT_TRUE(port.writes.isEmpty());
    EXPECT_EQ(port.opens, 0);

    // A typed device (the simulator's pty) is remembered and comes back.
    w->devicePath()->setText("/dev/pts/7");
    // Ticking the DTS box and closing writes the model to the store as "1" and also switches the
    // session's model.
    w->dts96Box()->setChecked(true);
    w->close();
    EXPECT_EQ(store.get(link::setting::usbdevice), "/dev/pts/7");
    EXPECT_EQ(store.get(uvo::setting::model), "1");
    EXPECT_TRUE(session.dts96Model());
    // A new window reads the stored device back. A stored path not in the list selects "Not
    // Listed" and fills the path box.
    auto again = window(TransferPurpose::Download);
    EXPECT_EQ(again->portList()->currentText(), "Not Listed");
    EXPECT_EQ(again->devicePath()->text(), "/dev/pts/7");
    EXPECT_TRUE(again->dts96Box()->isChecked());

    // A listed device is stored by position, number and path.
    again->portList()->setCurrentIndex(2);
    again->close();
    // Both keys read 2 because the second port's list position and its port number are both 2.
    EXPECT_EQ(store.get(uvo::setting::usbport), "2");
    EXPECT_EQ(store.get(uvo::setting::usbport2), "2");
    EXPECT_EQ(store.get(link::setting::usbdevice), "/dev/ttyUSB0");
}

TEST_F(LinkWindow, Dts96BoxHidesTheFolderControls) {
    auto w = window(TransferPurpose::Upload);
    w->show();
    auto* folder = w->findChild<QRadioButton*>(QString(), Qt::FindChildrenRecursively);
    QList<QRadioButton*> options = w->findChildren<QRadioButton*>();
    // Exactly two radio buttons are expected; the second is the folder choice that the DTS box
    // hides.
    ASSERT_EQ(options.size(), 2);
    EXPECT_TRUE(options[1]->isVisible());
    w->dts96Box()->setChecked(true);
    EXPECT_FALSE(options[1]->isVisible());
    // Hiding the folder choice leaves the first option selected, so a hidden option can never be
    // the active one.
    EXPECT_TRUE(options[0]->isChecked());
    EXPECT_TRUE(w->turboloadBox()->isVisible());
    (void)folder;
}

TEST_F(LinkWindow, FolderReadReplacesTheDocumentOnlyWhenComplete) {
    auto w = window(TransferPurpose::Download);
    ScannerDocument doc;
    doc.convgrid(4)->setText(1, 1, "453.2500");
    LineData folder;
    codec::createUploadImage(doc, folder);
    // The folder list shows folder n at index n+1. Folder 10 is therefore picked below with index
    // 11, and index 4 later stands for folder 3.
    scanner->setFolder(10, folder);
    w->portList()->setCurrentIndex(2);
    w->folderOption()->setChecked(true);
    // No folder chosen, then no port: nothing opened.
    w->startDownload();
    EXPECT_EQ(ui.lastMessage(), "Please select a V-scanner folder.");
    w->folderList()->setCurrentIndex(11);
    w->portList()->setCurrentIndex(0);
    w->startDownload();
    EXPECT_EQ(ui.lastMessage(), "Please select USB port.");
    EXPECT_EQ(port.opens, 0);

    w->portList()->setCurrentIndex(2);
    int replaced = 0;
    QObject::connect(&session, &Session::documentReplaced, [&](const DocumentReplaced& d) {
        ++replaced;
        EXPECT_EQ(d.reason, ReplaceReason::FolderRead);
    });
    w->startDownload();
    waitDone(*w);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(session.document().convgrid(4)->text(1, 1), "453.2500");
    EXPECT_EQ(ui.lastMessage(),
              "Ready reading V-folder, switch power off/on to exit V-folder mode.");
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

TEST_F(LinkWindow, FolderReadTimeoutKeepsWindowPortAndDocument) {
    session.document().convgrid(0)->setText(1, 1, "151.0000");
    auto w = window(TransferPurpose::Download);
    // This simulator replies with a wrong-length fault. The folder read times out instead of
    // completing, and the session's document keeps its earlier value.
    scanner =
        std::make_unique<ScannerSimulator>(clock,
                                           SimulatorOptions{ImageModel::Pro96,
                                                            records::defaultLinkTable(),
                                                            true,
                                                            {SimulatorFault::WrongLength, 30000}},
                                           LineData{});
    port.onWrite = [this](const QByteArray& b) { scanner->receive(b); };
    QObject::connect(scanner.get(), &ScannerSimulator::send, &port, &FakePort::feed);
    w->portList()->setCurrentIndex(2);
    w->folderOption()->setChecked(true);
    w->folderList()->setCurrentIndex(1);
    w->startDownload();
    waitDone(*w);
    EXPECT_EQ(ui.lastMessage(), "Error receiving datastring, please try again.");
    EXPECT_EQ(w->statusText()->text(), "Comms TimeOut");
    // A timed-out folder read leaves the port open; only closing the window closes it.
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(session.document().convgrid(0)->text(1, 1), "151.0000");
    EXPECT_NE(w->result(), QDialog::Accepted);
    w->close();
    EXPECT_FALSE(port.isOpen());
}

TEST_F(LinkWindow, FolderWriteSendsTheDocument) {
    session.document().convgrid(2)->setText(1, 1, "460.1250");
    auto w = window(TransferPurpose::Upload);
    w->portList()->setCurrentIndex(2);
    w->folderOption()->setChecked(true);
    w->folderList()->setCurrentIndex(4); // folder 3
    w->startUpload();
    waitDone(*w);
    EXPECT_EQ(ui.lastMessage(), "Upload done, switch scanner power off/on to reboot");
    ScannerDocument back;
    codec::decodeImage(scanner->folder(3), back);
    EXPECT_EQ(back.convgrid(2)->text(1, 1), "460.1250");
}

TEST_F(LinkWindow, ArrowMarksOpenThePortDiagnostics) {
    auto w = window(TransferPurpose::Download);
    w->show();
    for (const char* name : {"lbl_arrow_port", "lbl_arrow_dts"}) {
        auto* arrow = w->findChild<QLabel*>(name);
        ASSERT_TRUE(arrow) << name;
        const int before = int(w->findChildren<PortDiagnosticsWindow*>().size());
        QTest::mouseDClick(arrow, Qt::LeftButton);
        EXPECT_EQ(w->findChildren<PortDiagnosticsWindow*>().size(), before + 1) << name;
    }
}

TEST_F(LinkWindow, ProductIdProbeShowsWhatTheScannerSent) {
    auto w = window(TransferPurpose::Download);
    // With no write handler, nothing the window sends reaches a simulator, and the reply is fed in
    // by hand below.
    port.onWrite = nullptr;
    w->portList()->setCurrentIndex(2);
    w->readProductId();
    // What the scanner sends once the user pressed its keys.
    port.feed(QByteArray("\x10\x20\x30\x40\x50\x60\x70\x80\x90\xA0\xB0\xC0 extra bytes", 23));
    waitDone(*w);
    EXPECT_EQ(ui.lastMessage(), "-16-32-48-64-80-96-112-128-144-160");
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(w->result(), QDialog::Rejected);
    // Two messages in order: the prompt before waiting, then the values read.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "click ok and then on scanner press up , 1");
}

// Screenshots for review; only with UVO96_SHOTS_DIR set.
TEST_F(LinkWindow, Screenshots) {
    // Without the environment variable the test is skipped, so normal runs never write images.
    if (shotsDir().isEmpty()) GTEST_SKIP() << "UVO96_SHOTS_DIR not set";
    auto save = [](QWidget* w, const char* name) {
        w->show();
        QTest::qWait(50);
        ASSERT_TRUE(w->grab().save(QDir(shotsDir()).filePath(name)));
    };
    auto down = window(TransferPurpose::Download);
    down->portList()->setCurrentIndex(2);
    save(down.get(), "transfer-download.png");
    auto up = window(TransferPurpose::Upload);
    up->portList()->setCurrentIndex(2);
    save(up.get(), "transfer-upload.png");
    // In progress: stop the upload half way and grab before the message.
    bool grabbed = false;
    QObject::connect(&port, &FakePort::readyRead, [] {});
    QMetaObject::Connection c;
    up->startUpload();
    // Polls in 1 ms steps for at most 2000 tries until the progress line mentions the 511-line
    // count, then grabs once.
    for (int i = 0; i < 2000 && !grabbed; ++i) {
        QTest::qWait(1);
        if (up->progressText()->text().contains(" 250 of 511 lines") ||
            up->progressText()->text().contains("of 511 lines")) {
            save(up.get(), "transfer-progress.png");
            grabbed = true;
        }
    }
    // Stopping and then waiting keeps the upload from running on while the next windows are built.
    up->stop();
    waitDone(*up);
    PortDiagnosticsWindow diag;
    save(&diag, "port-diagnostics.png");
    // A folder read under way.
    auto folder = window(TransferPurpose::Download);
    folder->portList()->setCurrentIndex(2);
    folder->folderOption()->setChecked(true);
    folder->folderList()->setCurrentIndex(4);
    save(folder.get(), "transfer-folder.png");
    folder->startDownload();
    // Waits until the folder read reports progress against its 32717-byte total, or gives up after
    // 2000 tries and grabs anyway.
    for (int i = 0; i < 2000 && !folder->progressText()->text().contains("of 32717 bytes"); ++i)
        QTest::qWait(1);
    save(folder.get(), "transfer-folder-progress.png");
    folder->stop();
    waitDone(*folder);
}
