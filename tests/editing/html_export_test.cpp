/*
 * Checks that htmlPage renders an HtmlSource (a grid plus bank, system, group, file name and date
 * texts) as an HTML page with CRLF line ends. It also checks that htmlSourceForBank and
 * htmlSourceForSystem build such sources from a ScannerDocument. Most tests fill an HtmlSource by
 * hand, render it, and compare either exact line ranges from pageLines or single substrings. The
 * line ranges are fixed offsets into the page, so any change to the header markup shifts every
 * later mid() index.
 */
#include "document/scanner_document.h"
#include "editing/html_export.h"
#include "grid_ops_fixture.h"
#include "qstring_print.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace uvo;
using test::makeGrid;

namespace {
// Renders the page and checks that every line ends in CRLF with no bare LF. Because the page ends
// in CRLF, the split leaves a final empty entry, which is the trailing "" in the expected lists.
QStringList pageLines(const HtmlSource& s) {
    const QString page = QString::fromUtf8(htmlPage(s));
    EXPECT_TRUE(page.endsWith("\r\n"));
    EXPECT_FALSE(page.contains(QRegularExpression("[^\r]\n")));
    return page.split("\r\n");
}
} // namespace

// The second grid line has no frequency. Only the filled frequency cell gets the MHz suffix; the
// empty one ends with the plain non-breaking-space cell end.
TEST(HtmlExport, PageOfAFrequencyGrid) {
    auto g = makeGrid({"Frequency", "Alpha Tag"}, 2, {{"154.4450", "Fire"}, {"", "no freq"}});
    HtmlSource s;
    s.grid = g.get();
    s.frequencyGrid = true;
    s.bankName = "County";
    s.fileName = "home.rsf";
    // The header table shows this date month first, with dashes, as the expected "Date:" row
    // shows.
    s.date = QDate(2024, 3, 7);
    const QStringList p = pageLines(s);
    // The first 12 lines are the page skeleton: the title built from the bank name, the bold bank
    // name, and the opening of the file/date table.
    const QStringList head = p.mid(0, 12);
    EXPECT_EQ(head, (QStringList{
                        "<html>", "<head>", "<title>UVO96 - County</title>", "</head>",
                        "<body bgcolor=\"#FFFFFF\">", "<font face=\"Arial,Helvetica\" size=\"12\">",
                        "<b>County</b>", "</font>", "<br><br>", "<!-- HEADER -->",
                        "<table border=\"0\" cellspacing=\"1\" cellpadding=\"0\">", "<tr>"}));
    const QString info = "<td><font size=\"2\" face=\"Arial,Helvetica\">";
    EXPECT_EQ(
        p.mid(12, 9),
        (QStringList{info + "<b>Filename:</b></font></td>", info + "&nbsp;home.rsf</font></td>",
                     "</tr>", "<tr>", info + "<b>Date:</b></font></td>",
                     info + "&nbsp;03-07-2024</font></td>", "</tr>", "</table>", "<br>"}));
    const QString th = "<th nowrap bgcolor=\"#404070\"><font size=\"2\" face=\"Arial,Helvetica\" "
                       "color=\"#FFFFFF\"><b>";
    const QString td = "<td nowrap align=\"Right\"><font size=\"2\" face=\"Arial,Helvetica\" "
                       "color=\"#000000\">";
    EXPECT_EQ(p.mid(21),
              (QStringList{"<!-- Grid header -->",
                           "<table border=\"0\" cellspacing=\"2\" cellpadding=\"2\">", "<tr>",
                           th + "#</b>&nbsp;</font></th>", th + "Frequency</b>&nbsp;</font></th>",
                           th + "Alpha Tag</b>&nbsp;</font></th>", "</tr>", "<!-- Data -->",
                           "<tr bgcolor=\"#EEEEFF\">", td + "1&nbsp;</font></td>",
                           td + "154.4450&nbsp;MHz</font></td>", td + "Fire&nbsp;</font></td>",
                           "</tr>", "<tr bgcolor=\"#EEEEFF\">", td + "2&nbsp;</font></td>",
                           // no frequency: the plain cell end
                           td + "&nbsp;</font></td>", td + "no freq&nbsp;</font></td>", "</tr>",
                           "</table>", "<hr>", "</body>", "</html>", ""}));
}

// With 15 headers only "#" and the first 12 columns are exported, so C13 to C15 never appear.
TEST(HtmlExport, TalkgroupsHeadingsAndColumnLimit) {
    // 15 columns: "#" and columns 1 to 12 only.
    QStringList headers;
    for (int c = 1; c <= 15; ++c)
        headers << QStringLiteral("C%1").arg(c);
    auto g = makeGrid(headers, 1, {{"100"}});
    HtmlSource s;
    s.grid = g.get();
    s.bankName = "Metro";
    s.systemName = "Metro";
    const QString page = QString::fromUtf8(htmlPage(s));
    // Thirteen heading cells are "#" plus C1 through C12.
    EXPECT_EQ(page.count("<th "), 13);
    EXPECT_TRUE(page.contains("<b>C12</b>"));
    EXPECT_FALSE(page.contains("<b>C13</b>"));
    EXPECT_FALSE(page.contains("MHz")); // not a frequency grid
    // Grids of variable length head the page with system and group.
    s.autoExtend = true;
    s.groupName = "Fire";
    const QStringList p = pageLines(s);
    EXPECT_EQ(p.mid(6, 3), (QStringList{"<b>System:Metro</b>", "<b>Group:Fire</b>", "</font>"}));
}

// Markup characters <, >, & and " coming from a cell, a header, the bank name or the file name all
// come out as entities, including inside the title.
TEST(HtmlExport, EveryDocumentTextIsEscaped) {
    auto g = makeGrid({"A<b>"}, 1, {{"<script>alert(\"x&y\")</script>"}});
    HtmlSource s;
    s.grid = g.get();
    s.bankName = "<i>bank</i>";
    s.fileName = "a&b\".rsf";
    const QString page = QString::fromUtf8(htmlPage(s));
    EXPECT_FALSE(page.contains("<script>"));
    EXPECT_FALSE(page.contains("<i>"));
    EXPECT_TRUE(page.contains("&lt;script&gt;alert(&quot;x&amp;y&quot;)&lt;/script&gt;&nbsp;"));
    EXPECT_TRUE(page.contains("<b>A&lt;b&gt;</b>"));
    EXPECT_TRUE(page.contains("<b>&lt;i&gt;bank&lt;/i&gt;</b>"));
    EXPECT_TRUE(page.contains("<title>UVO96 - &lt;i&gt;bank&lt;/i&gt;</title>"));
    EXPECT_TRUE(page.contains("&nbsp;a&amp;b&quot;.rsf</font>"));
}

// A bank source uses the conventional grid and counts as a frequency grid; a system source uses
// the trunk grid and does not. Index 10 (one past the last bank) and -1 both give an empty result.
TEST(HtmlExport, SourcesFromTheDocument) {
    ScannerDocument doc;
    doc.banks().name[3] = "Airport";
    const auto bank = htmlSourceForBank(doc, 3);
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->grid, doc.convgrid(3));
    EXPECT_TRUE(bank->frequencyGrid);
    EXPECT_EQ(bank->bankName, "Airport");
    const auto system = htmlSourceForSystem(doc, 3);
    ASSERT_TRUE(system);
    EXPECT_EQ(system->grid, doc.trunkgrid(3));
    EXPECT_FALSE(system->frequencyGrid);
    EXPECT_FALSE(htmlSourceForBank(doc, 10));
    EXPECT_FALSE(htmlSourceForSystem(doc, -1));
}
