// The mapper's grid: loading, line removal, filter options, saving, status.
#include "document/interaction.h"
#include "editing/csv_mapper.h"
#include "editing/grid_ops.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::csv;

namespace {

// Skips column 0, which holds the line number; row 0 holds the column meanings.
QStringList dataLine(const Grid& g, int row) {
    QStringList out;
    for (int c = 1; c < g.cols(); ++c)
        out << g.text(row, c);
    return out;
}

std::vector<QStringList> allLines(const Grid& g) {
    std::vector<QStringList> out;
    for (int r = 1; r < g.rows(); ++r)
        out.push_back(dataLine(g, r));
    return out;
}

// Uses EXPECT rather than ASSERT because gtest's fatal assertions can only be used in functions
// that return void.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// ui is declared before mapper so it exists when the mapper is constructed with it; g refers to
// the grid the mapper owns.
struct Fixture {
    ScriptedInteraction ui;
    CsvMapper mapper{ui};
    Grid& g = mapper.grid();
};

} // namespace

// Quotes do not protect a comma, so "Police, Dist 2" becomes two fields and pushes FM into a fifth
// column. Shorter lines are padded with empty cells. The byte order mark and CR LF ends load the
// same as LF.
TEST(CsvImportMapper, FilesWithCrLfAndLfEndsLoadAlike) {
    QTemporaryDir dir;
    const QByteArray body =
        "Ch,Frequency,Name,Mode\n1,154.4450,Fire,NFM\n2,460.1250,\"Police, Dist 2\",FM\n";
    QByteArray crlf = body;
    crlf.replace("\n", "\r\n");
    Fixture lf, withCrLf;
    ASSERT_TRUE(lf.mapper.loadFile(writeFile(dir, QStringLiteral("lf.csv"), body)));
    ASSERT_TRUE(withCrLf.mapper.loadFile(
        writeFile(dir, QStringLiteral("crlf.csv"), "\xEF\xBB\xBF" + crlf)));
    const std::vector<QStringList> expected{{"Ch", "Frequency", "Name", "Mode", ""},
                                            {"1", "154.4450", "Fire", "NFM", ""},
                                            {"2", "460.1250", "Police", " Dist 2", "FM"}};
    EXPECT_EQ(allLines(lf.g), expected);
    EXPECT_EQ(allLines(withCrLf.g), expected);
    // Guessed from the heading line and the cells; numbered lines.
    EXPECT_EQ(dataLine(lf.g, 0),
              (QStringList{"Unknown", "Frequency (MHz)", "Unknown", "Mode", "Mode"}));
    EXPECT_EQ(lf.g.text(3, 0), QStringLiteral("3"));
    EXPECT_TRUE(lf.ui.messages.empty());

    // A ticked rule drops the heading line.
    Fixture ruled;
    // The heading line holds no frequency, so the ticked rule drops it and leaves the header row
    // plus two lines.
    ruled.mapper.rules.frequency = true;
    ASSERT_TRUE(ruled.mapper.loadFile(dir.filePath(QStringLiteral("lf.csv"))));
    EXPECT_EQ(ruled.g.rows(), 3);
    EXPECT_EQ(ruled.g.text(1, 3), QStringLiteral("Fire"));

    // A file that cannot be read leaves the grid as it was.
    EXPECT_FALSE(ruled.mapper.loadFile(dir.filePath(QStringLiteral("missing.csv"))));
    EXPECT_EQ(ruled.ui.messages.size(), 1u);
    EXPECT_EQ(ruled.g.rows(), 3);
}

// Reading stops once MaxLines + 1 lines are stored, and those lines stay in the grid; the
// subtraction of 1 discounts header row 0.
TEST(CsvImportMapper, TooLargeFileKeepsTheLinesRead) {
    QString text;
    for (int i = 1; i <= MaxLines + 10; ++i)
        text += QStringLiteral("%1,154.4450,Tag\n").arg(i);
    Fixture f;
    f.mapper.loadText(text);
    EXPECT_EQ(f.ui.lastMessage(), QStringLiteral("File too large, quiting import."));
    EXPECT_EQ(f.g.rows() - 1, MaxLines + 1);
}

// The second line holds 20001 fields; the grid is cut to MaxColumns data columns plus the number
// column, and the earlier line survives intact.
TEST(CsvImportMapper, LinesOfThousandsOfFieldsAreCut) {
    Fixture f;
    f.mapper.loadText(QStringLiteral("1,154.4450,Tag\n") + QString(20000, QLatin1Char(',')) +
                      QStringLiteral("\n"));
    EXPECT_EQ(f.g.cols(), MaxColumns + 1);
    EXPECT_EQ(f.g.text(1, 3), QStringLiteral("Tag"));
    EXPECT_EQ(f.ui.lastMessage(), TooManyFields);
}

// With Blanks, any run of blanks separates cells, and a short line is padded. Column 3 is guessed
// as Mode from its FM cell, setMeaning writes the meaning's header text, and addColumn adds a
// column whose meaning is Unknown.
TEST(CsvImportMapper, NewFromClipboardAndColumns) {
    Fixture f;
    f.ui.clipboard = QStringLiteral("154.4450  Fire   FM\r\n460.1250 Police\r\n");
    f.mapper.loadClipboard(Separator::Blanks);
    EXPECT_EQ(allLines(f.g),
              (std::vector<QStringList>{{"154.4450", "Fire", "FM"}, {"460.1250", "Police", ""}}));
    EXPECT_EQ(f.mapper.meaning(3), Meaning::Mode);
    f.mapper.setMeaning(2, Meaning::Tag);
    EXPECT_EQ(f.g.header(2), QStringLiteral("Tag/Name"));
    EXPECT_EQ(f.mapper.meaning(2), Meaning::Tag);
    f.mapper.addColumn();
    EXPECT_EQ(f.g.cols(), 5);
    EXPECT_EQ(f.mapper.meaning(4), Meaning::Unknown);

    // Copy leaves in the clipboard format: TAB between cells, CR LF lines.
    f.g.select(1, 1, 2, 2);
    g_copy(f.mapper.editing(), &f.g);
    EXPECT_EQ(f.ui.clipboard, QStringLiteral("154.4450\tFire\r\n460.1250\tPolice"));
}

// The rows are: a title, a data line, an empty line, a line holding only "x", a data line and an
// empty line. Each case loads them into a fresh mapper, runs one removal, and compares what is
// left.
TEST(CsvImportMapper, LineRemoval) {
    const std::vector<QStringList> rows{{"Title"}, {"1", "154.4450"}, {},
                                        {"", "x"}, {"2", "155.1"},    {}};
    struct Case {
        const char* name;
        // A plain function pointer; the captureless lambdas below convert to it.
        void (*run)(CsvMapper&);
        std::vector<QStringList> left;
    };
    const Case cases[] = {
        {"selected",
         [](CsvMapper& m) {
             m.grid().select(2, 1, 4, 1);
             m.removeSelectedLines();
         },
         {{"Title", ""}, {"2", "155.1"}, {"", ""}}},
        // All data cells count, not just the first.
        {"empty",
         [](CsvMapper& m) { m.removeEmptyLines(); },
         {{"Title", ""}, {"1", "154.4450"}, {"", "x"}, {"2", "155.1"}}},
        {"without numbers",
         [](CsvMapper& m) { m.removeLinesWithoutNumbers(); },
         {{"1", "154.4450"}, {"2", "155.1"}}},
        {"everything",
         [](CsvMapper& m) {
             g_select_all(&m.grid());
             m.removeSelectedLines();
         },
         {{"", ""}}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.mapper.loadRows(rows);
        c.run(f.mapper);
        EXPECT_EQ(allLines(f.g), c.left) << c.name;
        // After any removal, column 0 is renumbered, so the last row's number equals its index.
        EXPECT_EQ(f.g.text(f.g.rows() - 1, 0), QString::number(f.g.rows() - 1)) << c.name;
    }
}

// Each case selects rows 2 to 3 in column 1 before applying the filter. Selected rows with all
// columns changes both columns of those rows only, while a single column applies to every row.
// Replace and Remove act on matching text by case ("Fm" stays). An empty search text changes
// nothing.
TEST(CsvImportMapper, FilterOptions) {
    using O = FilterOptions;
    const std::vector<QStringList> rows{{"fire disp", "Fm"}, {"police", "fm"}, {"ems", "am"}};
    struct Case {
        const char* name;
        O options;
        std::vector<QStringList> after;
    };
    const Case cases[] = {
        {"upper, selected rows, all columns",
         {O::Rows::Selected, O::Columns::All, 1, O::Action::Upper, {}, {}},
         {{"fire disp", "Fm"}, {"POLICE", "FM"}, {"EMS", "AM"}}},
        {"lower, entire rows, single column",
         {O::Rows::All, O::Columns::Single, 2, O::Action::Lower, {}, {}},
         {{"fire disp", "fm"}, {"police", "fm"}, {"ems", "am"}}},
        {"replace",
         {O::Rows::All, O::Columns::All, 1, O::Action::Replace, "fm", "NFM"},
         {{"fire disp", "Fm"}, {"police", "NFM"}, {"ems", "am"}}},
        {"remove",
         {O::Rows::All, O::Columns::Single, 1, O::Action::Remove, "i", {}},
         {{"fre dsp", "Fm"}, {"polce", "fm"}, {"ems", "am"}}},
        {"empty search text",
         {O::Rows::All, O::Columns::All, 1, O::Action::Replace, "", "x"},
         rows},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.mapper.loadRows(rows);
        f.g.select(2, 1, 3, 1);
        f.mapper.applyFilter(c.options);
        EXPECT_EQ(allLines(f.g), c.after) << c.name;
    }
    // Auto Select shows the scope.
    Fixture f;
    f.mapper.loadRows(rows);
    f.g.select(2, 1, 3, 1);
    // Selects the scope the options describe, here rows 2 to 3 of column 2; the status texts
    // report that selection.
    f.mapper.selectScope({O::Rows::Selected, O::Columns::Single, 2, O::Action::Upper, {}, {}});
    EXPECT_EQ(f.mapper.selectionText(), QStringLiteral("Selection: 2 Rows x 1 Cols"));
    EXPECT_EQ(f.mapper.cursorTexts(), (QStringList{"Row:2", "RowSel:3", "Col:2", "ColSel:2"}));
}

// saveAs takes its path from the scripted file list and adds ".csv" to a name without it. The file
// starts with a fixed first line; each data line follows, numbered, with its fields joined by
// commas and a trailing comma.
TEST(CsvImportMapper, SaveAsCsv) {
    QTemporaryDir dir;
    Fixture f;
    f.mapper.loadRows({{"154.4450", "Fire", "FM"}, {"460.1250", "Police", "FM"}});
    f.ui.files.push_back(dir.filePath(QStringLiteral("list")));
    ASSERT_TRUE(f.mapper.saveAs());
    EXPECT_EQ(f.ui.fileFilters.back(), QStringLiteral("CSV Files|*.csv"));
    QFile file(dir.filePath(QStringLiteral("list.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Lumarex,data,Vorel,The Netherlands\r\n"
                                         "1,154.4450,Fire,FM,\r\n"
                                         "2,460.1250,Police,FM,\r\n"));
    // A cancelled dialog writes nothing.
    EXPECT_FALSE(f.mapper.saveAs());

    // A cell holding a comma or a quote stays one field.
    f.g.setText(1, 2, QStringLiteral("Fire, \"Rescue\""));
    // A cell holding a comma or a quote is quoted in csvText, with its quotes doubled.
    EXPECT_EQ(f.mapper.csvText().split(QStringLiteral("\r\n"))[1],
              QStringLiteral("1,154.4450,\"Fire, \"\"Rescue\"\"\",FM,"));
}
