// The CSV Mapper window: File > "Import CSV", its controls, its placement, and
// a list from another program going through it into a bank.
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/ui/csv_mapper_header.h"
#include "editing/ui/csv_mapper_window.h"
#include "settings/settings_store.h"
#include "shell/csv_commands.h"
#include "shell/main_window.h"
#include "shell_test_support.h"
#include "widgets/grid_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;

namespace {

// Runs the menu command through the main window and returns the mapper it created as a child, or
// null if no such child is found.
CsvMapperWindow* openMapper(MainWindow& w) {
    EXPECT_TRUE(w.runCommand(QStringLiteral("File"), QStringLiteral("Import CSV")));
    return w.findChild<CsvMapperWindow*>();
}

// Fails the test, naming the box, when no check box has that object name; otherwise it ticks the
// box.
void tick(CsvMapperWindow& m, const char* box) {
    auto* b = m.findChild<QCheckBox*>(QString::fromLatin1(box));
    ASSERT_NE(b, nullptr) << box;
    b->setChecked(true);
}

// A channel list as a frequency manager writes it: byte-order mark, a title
// and a heading line, every field quoted, CR LF ends; 14,500 lines in all.
QByteArray foreignList(int lines) {
    QByteArray out = "\xEF\xBB\xBF\"Channel list exported by FreqMan 2.1\"\r\n"
                     "\"Ch\",\"Frequency\",\"Name\",\"Mode\",\"Tone\"\r\n";
    for (int i = 1; i <= lines - 2; ++i) {
        const QString freq = QString::number(151.0 + (i % 800) * 0.0125, 'f', 4);
        const QString name =
            i == 3 ? QStringLiteral("Caf\u00e9 %1").arg(i) : QStringLiteral("Unit %1").arg(i);
        out += QStringLiteral("\"%1\",\"%2\",\"%3\",\"FM\",\"127.3\"\r\n")
                   .arg(i)
                   .arg(freq, name)
                   .toUtf8();
    }
    return out;
}

} // namespace

TEST(CsvMapperWindow, ListFromAnotherProgramIntoABank) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("freqman.csv"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(foreignList(csv::MaxLines));
    }
    ScriptedInteraction ui;
    MainWindow w(&ui, test::quietStart());
    CsvMapperWindow* m = openMapper(w);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("CSV Mapper: Import And Modify CSV Files .104"));
    // A second "Import CSV" brings the same window forward.
    EXPECT_EQ(showCsvMapper(w), m);

    tick(*m, "chk_comma");
    tick(*m, "chk_frequency");
    ui.files.push_back(path);
    ASSERT_TRUE(m->runCommand(QStringLiteral("Open")));
    EXPECT_EQ(ui.fileFilters.back(), csv::OpenFilter);
    EXPECT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();
    Grid& g = m->mapper().grid();
    // Grid row 0 is the heading, so rows() - 1 counts the kept lines; the six columns are the line
    // number in column 0 and the five fields.
    ASSERT_EQ(g.rows() - 1, csv::MaxLines - 2); // title and heading lines fail the rules
    ASSERT_EQ(g.cols(), 6);
    EXPECT_EQ(g.text(3, 3), QStringLiteral("Caf 3"));

    // The guessed meaning shows over its column; the user chooses the others.
    CsvMapperHeader* strip = m->meaningStrip();
    // combo(n) sits over grid column n. The meaning of column 4 is guessed from the data, while
    // column 2 is set by hand, and its activated signal is emitted as a user's pick would emit it.
    ASSERT_NE(strip->combo(4), nullptr);
    EXPECT_EQ(strip->combo(4)->currentText(), QStringLiteral("Mode"));
    strip->combo(2)->setCurrentIndex(int(csv::Meaning::Frequency));
    Q_EMIT strip->combo(2)->activated(int(csv::Meaning::Frequency));
    EXPECT_EQ(g.header(2), QStringLiteral("Frequency (MHz)"));

    // Frequency, name, mode and tone of every line leave through the clipboard...
    g.select(1, 2, g.rows() - 1, 5);
    ASSERT_TRUE(m->runCommand(QStringLiteral("Copy")));
    EXPECT_TRUE(
        ui.clipboard.startsWith(QStringLiteral("151.0125\tUnit 1\tFM\t127.3\r\n151.0250\tUnit 2")));
    // Lines are joined by CR LF with none after the last, so MaxLines - 2 lines give MaxLines - 3
    // line ends.
    EXPECT_EQ(ui.clipboard.count(QStringLiteral("\r\n")), csv::MaxLines - 3);

    // ... and land in bank 1, which keeps its 50 lines.
    Grid* bank = w.document().convgrid(0);
    // Paste goes to the current grid at its cursor; row 1, column 1 is the first channel's
    // frequency cell.
    w.setCurrentGrid(bank);
    bank->setCursor(1, 1);
    ASSERT_TRUE(w.runCommand(QStringLiteral("Edit"), QStringLiteral("Paste")));
    EXPECT_TRUE(ui.messages.empty()) << ui.lastMessage().toStdString();
    ASSERT_EQ(bank->rows(), 51);
    EXPECT_EQ(bank->dataAt(1, QStringLiteral("Frequency")), QStringLiteral("151.0125"));
    EXPECT_EQ(bank->dataAt(3, QStringLiteral("Alpha Tag")), QStringLiteral("Caf 3"));
    EXPECT_EQ(bank->dataAt(50, QStringLiteral("Frequency")), QStringLiteral("151.6250"));
    EXPECT_EQ(bank->dataAt(50, QStringLiteral("Alpha Tag")), QStringLiteral("Unit 50"));
    EXPECT_EQ(bank->dataAt(50, QStringLiteral("Mode")), QStringLiteral("FM"));
    EXPECT_EQ(bank->dataAt(50, QStringLiteral("PL/DPL")), QStringLiteral("127.3"));
    EXPECT_TRUE(w.document().modified());
}

TEST(CsvMapperWindow, ControlsAndStatusBar) {
    ScriptedInteraction ui;
    CsvMapperWindow m(ui, QString());
    tick(m, "chk_digits");
    tick(m, "chk_sixteen");
    // Index 2 of the digit-count list stands for four digits, as the check on digitCount confirms.
    m.findChild<QComboBox*>(QStringLiteral("cmb_digits"))->setCurrentIndex(2);
    const csv::AcceptanceRules r = m.rulesFromBoxes();
    EXPECT_TRUE(r.digits && r.sixteen && !r.comma && !r.frequency);
    EXPECT_EQ(r.digitCount, 4);

    ui.clipboard = QStringLiteral("2096 Police\r\n2128 Fire\r\n2160 EMS");
    ASSERT_TRUE(m.runCommand(QStringLiteral("New From Clipboard")));
    Grid& g = m.mapper().grid();
    // Three clipboard lines plus the heading row.
    EXPECT_EQ(g.rows(), 4);
    g.select(1, 2, 3, 2);
    const auto labels = m.statusBar()->findChildren<QLabel*>();
    QStringList texts;
    for (const QLabel* l : labels)
        texts << l->text();
    // The status bar labels are read in child order: Row and Col give the first row and column of
    // the selection, and RowSel and ColSel give the last.
    EXPECT_EQ(texts, (QStringList{"Selection: 3 Rows x 1 Cols", "Row:1", "RowSel:3", "Col:2",
                                  "ColSel:2"}));

    // Paste here is plain: no scanner cell checks, the lines grow for a block.
    ui.clipboard = QStringLiteral("a\tb\r\nc\td\r\ne\tf\r\n");
    // Three clipboard lines starting at row 3 need rows 3 to 5, so the grid grows from 4 to 6
    // rows, and column 0 numbers each new row.
    g.setCursor(3, 1);
    ASSERT_TRUE(m.runCommand(QStringLiteral("Paste")));
    EXPECT_EQ(g.rows(), 6);
    EXPECT_EQ(g.text(5, 2), QStringLiteral("f"));
    EXPECT_EQ(g.text(5, 0), QStringLiteral("5"));

    ASSERT_TRUE(m.runCommand(QStringLiteral("Add Column")));
    // The new column comes after the two filled ones, as column 3, and it gets no guessed meaning.
    EXPECT_EQ(m.meaningStrip()->combo(3)->currentText(), QStringLiteral("Unknown"));
    // An unknown command name returns false.
    EXPECT_FALSE(m.runCommand(QStringLiteral("No Such Command")));
}

TEST(CsvMapperWindow, PlacementKeptInTheCsvSection) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("uvo96.ini"));
    ScriptedInteraction ui;
    {
        // Constructed with an empty settings file, the window takes its default size; twips
        // convert at 15 per pixel, so 11640 x 8100 twips is 776 x 540 pixels.
        CsvMapperWindow m(ui, ini);
        // Defaults: 11640 x 8100 twips.
        EXPECT_EQ(m.size(), QSize(776, 540));
        m.show();
        m.setGeometry(60, 75, 900, 600);
        // Closing writes the geometry to the settings file, and 900 x 600 pixels is stored as
        // 13500 x 9000 twips.
        m.close();
    }
    {
        SettingsStore store(ini);
        EXPECT_EQ(store.get(setting::csvwidth), QStringLiteral("13500"));
        EXPECT_EQ(store.get(setting::csvheight), QStringLiteral("9000"));
    }
    // A new window reading the same file restores the saved size.
    CsvMapperWindow again(ui, ini);
    EXPECT_EQ(again.size(), QSize(900, 600));
}
