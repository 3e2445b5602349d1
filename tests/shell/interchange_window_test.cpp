// File > Export CSV, Create HTML and Print in the window, and pictures of
// their dialogs for review (when UVO96_SHOTS_DIR names a folder).
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/html_export.h"
#include "editing/ui/csv_export_dialog.h"
#include "editing/ui/print_dialog.h"
#include "editing/ui/print_painter.h"
#include "shell/main_window.h"
#include "shell_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace uvo;

namespace {
// Returns the whole file, or an empty array when it cannot be opened, so a missing file fails the
// contains checks that follow.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs `act` on the modal dialog of type D once it is open.
template <typename D> void whenOpen(std::function<void(D*)> act) {
    // A zero-time timer fires from the event loop that the modal dialog's exec runs, so whenOpen
    // must be called before the command that opens the dialog. A failed ASSERT returns from this
    // lambda only.
    QTimer::singleShot(0, [act] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        act(d);
    });
}

struct Interchange : ::testing::Test {
    QTemporaryDir dir;
    ScriptedInteraction ui;
    MainWindow w{&ui, test::quietStart()};
    // Bank 0 holds two conventional lines, one with '<' and '>' for the HTML escaping checks and
    // one with a tone; bank 1 gets system type 1 and one talkgroup.
    Interchange() {
        ScannerDocument& doc = w.document();
        doc.banks().name[0] = "County";
        doc.convgrid(0)->setText(1, 1, "154.4450");
        doc.convgrid(0)->setText(1, 2, "Fire-Dispatch");
        doc.convgrid(0)->setText(2, 1, "460.1250");
        doc.convgrid(0)->setText(2, 2, "Police <1>");
        doc.convgrid(0)->setText(2, 4, "127.3");
        doc.banks().name[1] = "Metro 800";
        doc.system(1).cmb_type = 1;
        doc.trunkgrid(1)->setText(1, 1, "2096");
        doc.trunkgrid(1)->setText(1, 2, "Police Disp");
    }
};
} // namespace

TEST_F(Interchange, ExportCsvFromTheDialog) {
    w.selectBank(1);
    // The dialog callback is queued first because runCommand blocks inside the dialog until it
    // closes.
    whenOpen<CsvExportDialog>([](CsvExportDialog* d) {
        // The bank on screen is preselected.
        EXPECT_EQ(d->choice().bank, 1);
        d->setChoice({CsvData::Talkgroups, 0, CsvSystems::Active});
        d->accept();
    });
    // The file-dialog answer is queued before the command, and the export appends the extension to
    // a name that has none.
    ui.files.push_back(dir.filePath("tg")); // ".CSV" is added
    ASSERT_TRUE(w.runCommand("File", "Export CSV"));
    const QByteArray csv = read(dir.filePath("tg.CSV"));
    EXPECT_TRUE(csv.contains("\r\n,\"Talkgroup\",\"Alpha Tag\",\"LockOut\",\"Comments\"\r\n"));
    EXPECT_TRUE(csv.contains("\r\n1,\"2096\",\"Police Disp\",\"\",\"\"\r\n"));
    EXPECT_EQ(ui.fileFilters.value(0), "Comma Separated Files (*.csv)|*.csv");

    // Cancel in the dialog asks for no file.
    whenOpen<CsvExportDialog>([](CsvExportDialog* d) { d->reject(); });
    // Clears the queued answers and recorded filters so the second run's requests show on their
    // own.
    ui.clear();
    ASSERT_TRUE(w.runCommand("File", "Export CSV"));
    // With the dialog rejected, the command still returns true but asks for no file name.
    EXPECT_TRUE(ui.fileFilters.isEmpty());
}

TEST_F(Interchange, CreateHtmlOfTheGridOnScreen) {
    // HTML comes from the grid on screen: first the talkgroup view of bank 1, then the frequency
    // view of bank 0.
    w.selectView(View::TalkGroups);
    w.selectBank(1);
    ui.files.push_back(dir.filePath("tg.html"));
    ASSERT_TRUE(w.runCommand("File", "Create HTML"));
    EXPECT_TRUE(read(dir.filePath("tg.html")).contains(">Police Disp&nbsp;</font></td>"));
    w.selectView(View::Frequencies);
    w.selectBank(0);
    ui.files.push_back(dir.filePath("bank.html"));
    ASSERT_TRUE(w.runCommand("File", "Create HTML"));
    const QByteArray page = read(dir.filePath("bank.html"));
    EXPECT_TRUE(page.contains(">154.4450&nbsp;MHz</font></td>"));
    // Frequencies get a MHz suffix, text is HTML-escaped, and a non-breaking space follows each
    // cell value.
    EXPECT_TRUE(page.contains(">Police &lt;1&gt;&nbsp;</font></td>"));
    // A name without "." writes nothing.
    ui.files.push_back(dir.filePath("noext"));
    ASSERT_TRUE(w.runCommand("File", "Create HTML"));
    EXPECT_FALSE(QFile::exists(dir.filePath("noext")));
    // Neither a grid view nor a current grid.
    w.selectView(View::Settings);
    w.setCurrentGrid(nullptr);
    ui.clear();
    ASSERT_TRUE(w.runCommand("File", "Create HTML"));
    EXPECT_EQ(ui.lastMessage(), "html export error, please select a grid first.");
    EXPECT_TRUE(ui.fileFilters.isEmpty());
}

TEST_F(Interchange, PrintDialogChoosesWhatToPrint) {
    w.selectBank(1);
    whenOpen<PrintDialog>([this](PrintDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Let's Print...");
        // Unselect all clears the three content choices, and select all turns them back on.
        d->findChild<QPushButton*>("cmd_unselectall")->click();
        PrintChoice c = d->choice();
        EXPECT_FALSE(c.frequencies || c.talkgroups || c.bankSettings);
        d->findChild<QPushButton*>("cmd_selectall")->click();
        EXPECT_TRUE(d->choice().bankSettings);
        c.banks = PrintBanks::One;
        c.bank = 1;
        c.frequencies = false;
        c.talkgroups = true;
        d->setChoice(c);
        // Only bank 1's talkgroups remain, which gives one section headed by the bank name.
        const PrintLayout layout = d->layout();
        ASSERT_EQ(layout.sections.size(), 1u);
        EXPECT_EQ(layout.sections[0].heading.first(), "System: Metro 800");
        // An empty bank: nothing to print, said, and the dialog stays.
        c.bank = 5;
        d->setChoice(c);
        // Preview refuses an empty bank with a message and leaves the dialog open, so the callback
        // goes on.
        d->findChild<QPushButton*>("cmd_preview")->click();
        EXPECT_EQ(ui.lastMessage(), "Nothing to print: the chosen banks are empty.");
        // The printed pages, as a PDF.
        c.bank = 0;
        c.frequencies = true;
        d->setChoice(c);
        QPdfWriter pdf(dir.filePath("bank.pdf"));
        // paintLayout returns the page count, and bank 0's content fits on one page.
        EXPECT_EQ(paintLayout(pdf, d->layout()), 1);
        d->reject();
    });
    ASSERT_TRUE(w.runCommand("File", "Print"));
    // The writer was destroyed when the callback ended, before this read.
    EXPECT_TRUE(read(dir.filePath("bank.pdf")).startsWith("%PDF-"));
}

TEST(Screenshots, ExportDialogPrintDialogPreviewAndWebPage) {
    const QString shots = qEnvironmentVariable("UVO96_SHOTS_DIR");
    if (shots.isEmpty()) GTEST_SKIP() << "UVO96_SHOTS_DIR not set";
    QDir().mkpath(shots);
    // Shows the widget, lets it lay out and paint for about 200 ms, then saves it as name.png; a
    // dialog shown this way is modeless, so nothing blocks.
    const auto save = [&](QWidget* widget, const char* name) {
        widget->show();
        for (int i = 0; i < 10; ++i) {
            QApplication::processEvents();
            QTest::qWait(20);
        }
        ASSERT_TRUE(widget->grab().save(QDir(shots).filePath(QString::fromLatin1(name) + ".png")));
    };
    // A document built without a window: three full lines in bank 0 and forty talkgroups in bank
    // 1, from 2016 up to 2640 in steps of 16.
    ScannerDocument doc;
    doc.banks().name[0] = "County";
    const char* rows[][8] = {{"154.4450", "Fire Dispatch", "FM", "", "", "On", "", "County fire"},
                             {"460.1250", "Police 1", "FM", "127.3", "", "", "On", ""},
                             {"121.5000", "Air Guard", "AM", "", "On", "", "", "emergency"}};
    // Grid rows and columns start at 1, so field c goes to column c + 1 and line r goes to row r +
    // 1.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            doc.convgrid(0)->setText(r + 1, c + 1, rows[r][c]);
    doc.banks().name[1] = "Metro 800";
    doc.system(1).cmb_type = 1;
    for (int r = 1; r <= 40; ++r)
        doc.trunkgrid(1)->setText(r, 1, QString::number(2000 + 16 * r));

    CsvExportDialog csv(doc, 0);
    save(&csv, "export_csv_dialog");

    ScriptedInteraction ui;
    PrintContext context;
    context.fileName = "home.rsf";
    context.date = QDate::currentDate();
    PrintDialog print(doc, context, 0, ui);
    save(&print, "print_dialog");
    // makePreview returns a new preview dialog, which the unique_ptr deletes at the end of the
    // test.
    std::unique_ptr<QPrintPreviewDialog> preview(print.makePreview());
    preview->resize(900, 800);
    save(preview.get(), "print_preview");

    // Builds the HTML for bank 0 and renders it in a text browser, which shows the page as rich
    // text.
    const auto source = htmlSourceForBank(doc, 0);
    QTextBrowser browser;
    browser.setHtml(QString::fromUtf8(htmlPage(*source)));
    browser.resize(900, 400);
    save(&browser, "html_page");
}
