/*
 * Tests cover CSV export. csvBlock builds one grid's text: a title line with the export date, a
 * quoted header line, an empty line, and numbered, quoted data lines, each ending in CR LF.
 * csvGrids chooses which document grids are exported, exportCsv writes them all into one file, and
 * export_csv_sub creates or appends a single block. Failures are reported as messages on a
 * ScriptedInteraction, and csvFileName turns the dialog's answer into the path used.
 */
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/csv_export.h"
#include "grid_ops_fixture.h"
#include "qstring_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;
using test::makeGrid;

namespace {
// A fixed date keeps the title line identical on every run.
const QDate Day(2024, 3, 7);

// Returns a marker instead of empty bytes when the file cannot be opened, so a comparison cannot
// pass by accident.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

// Data lines begin with an unquoted row number and the header line with an empty field. An empty
// grid line still yields a numbered line of empty quoted fields.
TEST(CsvExport, BlockLayoutLineByLine) {
    auto g = makeGrid({"Frequency", "Alpha-Tag", "Mode"}, 3,
                      {{"154.4450", "Fire-1", "FM"}, {}, {"-5", "say \"hi\"", ""}});
    EXPECT_EQ(csvBlock(*g, true, "UVO96", Day),
              "UVO96,Export Date: 03-07-2024\r\n"
              ",\"Frequency\",\"Alpha-Tag\",\"Mode\"\r\n" // headers keep their hyphen
              "\r\n"
              "1,\"154.4450\",\"Fire_1\",\"FM\"\r\n"
              "2,\"\",\"\",\"\"\r\n"                   // empty line: empty fields
              "3,\"_5\",\"say \"\"hi\"\"\",\"\"\r\n"); // quotes doubled, "-" to "_"
    // A further block starts with a line holding one blank.
    EXPECT_TRUE(csvBlock(*g, false, "UVO96", Day).startsWith(" \r\n,\"Frequency\""));
}

TEST(CsvExport, EdgeCasesOfABlock) {
    // Only the header row: title, header line, empty line.
    Grid headerOnly(1, 3);
    headerOnly.setHeaders({"A", "B"});
    EXPECT_EQ(csvBlock(headerOnly, true, "UVO96", Day),
              "UVO96,Export Date: 03-07-2024\r\n,\"A\",\"B\"\r\n\r\n");
    // Hidden columns are exported; a column limit of 2 drops the last column.
    auto g = makeGrid({"A", "B"}, 1, {{"x", "y"}});
    // Width 0 hides column 2, but hidden columns are still exported.
    g->setColWidth(2, 0);
    EXPECT_TRUE(csvBlock(*g, true, "UVO96", Day).endsWith("1,\"x\",\"y\"\r\n"));
    EXPECT_TRUE(csvBlock(*g, true, "UVO96", Day, 2).endsWith(",\"A\"\r\n\r\n1,\"x\"\r\n"));
    // Text beyond Latin-1 is written as UTF-8.
    auto u = makeGrid({"A"}, 1, {{QString::fromUtf8("Zürich €")}});
    // The expected bytes are the UTF-8 forms of the accented letter and the euro sign.
    EXPECT_TRUE(csvBlock(*u, true, "UVO96", Day).endsWith("1,\"Z\xc3\xbcrich \xe2\x82\xac\"\r\n"));
}

TEST(CsvExport, ChoicesSelectGridsInFileOrder) {
    ScannerDocument doc;
    // Names each returned grid B<i> for conventional bank i or S<i> for trunk system i, so both
    // the choice of grids and their order are compared.
    const auto ids = [&](const std::vector<const Grid*>& grids) {
        QStringList out;
        for (const Grid* g : grids)
            for (int i = 0; i < limits::Banks; ++i) {
                if (g == doc.convgrid(i)) out << QStringLiteral("B%1").arg(i);
                if (g == doc.trunkgrid(i)) out << QStringLiteral("S%1").arg(i);
            }
        return out.join(' ');
    };
    struct Case {
        CsvChoice choice;
        const char* grids;
    } cases[] = {
        {{CsvData::Frequencies, 4}, "B4"},
        {{CsvData::Frequencies, -1}, "B0 B1 B2 B3 B4 B5 B6 B7 B8 B9"},
        {{CsvData::Talkgroups, 0, CsvSystems::One, 7}, "S7"},
        {{CsvData::Talkgroups, 0, CsvSystems::Active, 7}, "S2"},
        {{CsvData::Talkgroups, 0, CsvSystems::All}, "S0 S1 S2 S3 S4 S5 S6 S7 S8 S9"},
        {{CsvData::AllData}, "B0 B1 B2 B3 B4 B5 B6 B7 B8 B9 S0 S1 S2 S3 S4 S5 S6 S7 S8 S9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(csvGrids(doc, c.choice, 2)), c.grids);
}

TEST(CsvExport, WritesFilesAndAppendsBlocks) {
    QTemporaryDir dir;
    ScriptedInteraction ui;
    ScannerDocument doc;
    doc.convgrid(0)->setText(1, 1, "146.5200");
    doc.convgrid(1)->setText(1, 1, "462.5625");
    const QString path = dir.filePath("all.csv");
    { // an existing file is overwritten
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old content that must go\r\n");
    }
    // The ten banks give one block with the title and nine further blocks, each opened by a line
    // holding one blank; hence the count of 9.
    ASSERT_TRUE(exportCsv(csvGrids(doc, {CsvData::Frequencies, -1}, 0), path, ui, Day));
    const QByteArray all = readAll(path);
    EXPECT_TRUE(all.startsWith("UVO96,Export Date: 03-07-2024\r\n,\"Frequency\""));
    EXPECT_FALSE(all.contains("old content"));
    EXPECT_EQ(all.count("\r\n \r\n,\"Frequency\""), 9); // nine further blocks
    EXPECT_TRUE(all.contains("1,\"462.5625\""));

    // The writer itself: 0 creates, 1 appends a further block.
    const QString two = dir.filePath("two.csv");
    ASSERT_TRUE(export_csv_sub(*doc.convgrid(0), two, 1, 0, ui, Day));
    ASSERT_TRUE(export_csv_sub(*doc.convgrid(1), two, 1, 1, ui, Day));
    EXPECT_EQ(readAll(two), csvBlock(*doc.convgrid(0), true, "UVO96", Day) +
                                csvBlock(*doc.convgrid(1), false, "UVO96", Day));
    EXPECT_TRUE(ui.messages.empty());
}

// A path in a missing folder fails with the access message and creates no file. A folder with the
// file's name fails with the sub-writer's message and its error text. An empty name or the
// placeholder returns false without any message.
TEST(CsvExport, FailureLeavesTheFileAndSaysWhy) {
    QTemporaryDir dir;
    ScriptedInteraction ui;
    auto g = makeGrid({"A"}, 1, {{"x"}});
    // A file that cannot be opened, and one that is a folder.
    EXPECT_FALSE(exportCsv({g.get()}, dir.filePath("missing/a.csv"), ui, Day));
    EXPECT_EQ(ui.lastMessage(), "No access to file or file used by other software");
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.csv"));
    EXPECT_FALSE(exportCsv({g.get()}, dir.filePath("taken.csv"), ui, Day));
    EXPECT_TRUE(ui.lastMessage().startsWith("Problem in export csv sub: "))
        << qPrintable(ui.lastMessage());
    EXPECT_TRUE(ui.lastMessage().contains(" Err = "));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/a.csv")));
    // Cancel, or the dialog's placeholder name, writes nothing and says nothing.
    ui.clear();
    EXPECT_FALSE(exportCsv({g.get()}, "", ui, Day));
    EXPECT_FALSE(exportCsv({g.get()}, "*.csv", ui, Day));
    EXPECT_TRUE(ui.messages.empty());
}

// Empty text and the placeholder mean cancel and give "". A name ending in .csv in any case is
// kept; any other name gets ".CSV" appended, even after another extension.
TEST(CsvExport, FileNameFromTheDialog) {
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"*.csv", ""},
                                                         {"/t/a.csv", "/t/a.csv"},
                                                         {"/t/a.CSV", "/t/a.CSV"},
                                                         {"/t/a", "/t/a.CSV"},
                                                         {"/t/a.txt", "/t/a.txt.CSV"}};
    for (const auto& [in, want] : cases)
        EXPECT_EQ(csvFileName(in), want) << in;
}
