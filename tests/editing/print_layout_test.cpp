#include "document/scanner_document.h"
#include "editing/print_layout.h"
#include "grid_ops_fixture.h"
#include "qstring_print.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace uvo;
using test::makeGrid;

namespace {
PrintContext context() {
    PrintContext c;
    c.fileName = "home.rsf";
    c.date = QDate(2024, 3, 7);
    return c;
}

QStringList headings(const PrintLayout& l) {
    QStringList out;
    for (const PrintSection& s : l.sections)
        out << s.heading.join(" | ");
    return out;
}
} // namespace

TEST(PrintLayout, ColumnsStandAtTheirPositions) {
    auto g = makeGrid({"Frequency", "Alpha Tag", "Mode", "Delay"}, 3,
                      {{"154.4450", "Fire Dispatch", "FM/P25", "On"}, {}, {"1.0", "", "AM"}});
    const PrintSection s = printGrid(*g, context());
    // Frequency at 7, Alpha Tag at 7+9+2, Mode 12 further (alpha tag width) +2, Delay at 32+4+2.
    EXPECT_EQ(s.columns, "      Frequency  Alpha Tag     Mode  Delay");
    // A value longer than its column pushes the rest on by one blank.
    EXPECT_EQ(s.rows.join('\n'), "1     154.4450   Fire Dispatch FM/P25 On\n"
                                 "2\n"
                                 "3     1.0" +
                                     QString(22, ' ') + "AM"); // Mode at 32
}

TEST(PrintLayout, BanksListsAndEmptyBanks) {
    ScannerDocument doc;
    doc.convgrid(0)->setText(1, 1, "154.4450");
    doc.banks().name[0] = "County";
    doc.trunkgrid(2)->setText(1, 1, "2096"); // bank 3: talkgroups only
    doc.banks().name[2] = "Metro";
    doc.system(2).cmb_type = 1;
    PrintChoice all; // all banks, frequencies and talkgroups
    PrintLayout l = printLayout(doc, all, context());
    EXPECT_EQ(l.title, "Uvolink  - 03-07-2024");
    EXPECT_EQ(headings(l), (QStringList{"Bank#: 1 | Bankname: County | Filename: home.rsf",
                                        "System: Metro | Type: Motorola | Filename: home.rsf"}));
    EXPECT_EQ(l.sections[0].rows.size(), 50); // one line per grid line

    PrintChoice one;
    one.banks = PrintBanks::One;
    one.bank = 2;
    one.frequencies = one.talkgroups = false;
    one.bankSettings = true;
    l = printLayout(doc, one, context());
    ASSERT_EQ(l.sections.size(), 1u);
    EXPECT_EQ(l.sections[0].heading.last(), "Bank Settings");
    EXPECT_TRUE(l.sections[0].rows.contains("      Type:             Motorola"));

    // An empty bank prints nothing; there is then nothing to print at all.
    one.bank = 5;
    one.frequencies = one.talkgroups = true;
    EXPECT_TRUE(printLayout(doc, one, context()).empty());
}

TEST(PrintLayout, StickerAndSearchRanges) {
    ScannerDocument doc;
    doc.banks().name[9] = "Marine";
    PrintChoice c;
    c.banks = PrintBanks::None;
    c.sticker = true;
    c.searchRanges = true;
    const PrintLayout l = printLayout(doc, c, context());
    ASSERT_EQ(l.sections.size(), 2u);
    EXPECT_EQ(l.sections[0].rows.first(), "0: Bank 1");
    EXPECT_EQ(l.sections[0].rows.last(), "9: Marine");
    EXPECT_EQ(l.sections[1].heading, QStringList{"Searchbanks"});
    EXPECT_EQ(l.sections[1].rows.join('\n'), "1     Search Limit  144.000          146.000");
}

TEST(PrintLayout, PageBreaks) {
    PrintLayout l;
    l.title = "T";
    const auto section = [](const char* name, int rows) {
        PrintSection s;
        s.heading << QString::fromLatin1(name);
        s.columns = "cols";
        for (int i = 1; i <= rows; ++i)
            s.rows << QStringLiteral("%1%2").arg(name).arg(i);
        return s;
    };
    l.sections = {section("a", 3), section("b", 6)};
    // 10 lines a page: "b" does not fit with 3 rows after "a" and moves on;
    // its rest goes on under a continued heading and the column line.
    const auto pages = paginate(l, 10);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], (QStringList{"T", "", "a", "cols", "a1", "a2", "a3"}));
    EXPECT_EQ(pages[1], (QStringList{"T", "", "b", "cols", "b1", "b2", "b3", "b4", "b5", "b6"}));
    l.sections.push_back(section("c", 12));
    const auto more = paginate(l, 10);
    ASSERT_EQ(more.size(), 4u);
    EXPECT_EQ(more[2].mid(0, 5), (QStringList{"T", "", "c", "cols", "c1"}));
    EXPECT_EQ(more[3].mid(0, 5), (QStringList{"T", "", "c (continued)", "cols", "c7"}));
    // Every line is on exactly one page, and no page is too long.
    int lines = 0;
    for (const QStringList& p : more) {
        EXPECT_LE(p.size(), 10);
        lines += int(p.filter(QRegularExpression("^[abc]\\d+$")).size());
    }
    EXPECT_EQ(lines, 3 + 6 + 12);
}
