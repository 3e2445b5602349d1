/*
 * Renders one grid as an HTML page. The two source builders fill an HtmlSource from a bank's
 * channel grid or a trunk system's talkgroup grid, and htmlPage turns it into a heading, a
 * file-name and date table and the grid table. The builders set the grid, the names and today's
 * date; fileName, groupName and autoExtend stay at their defaults for the caller to fill before
 * htmlPage runs. Every text from the document passes through htmlEscaped on its way into the page,
 * and htmlProposedName gives the save dialog its suggestion.
 */
#include "editing/html_export.h"

#include "document/edition.h"
#include "document/grid.h"
#include "document/scanner_document.h"

#include <QFileInfo>
#include <QStringList>

namespace uvo {

namespace {
// Every data cell opens with this string and closes with DataCellEnd, or with FrequencyCellEnd to
// append the unit.
const QString DataCellStart = QStringLiteral(
    "<td nowrap align=\"Right\"><font size=\"2\" face=\"Arial,Helvetica\" color=\"#000000\">");
const QString DataCellEnd = QStringLiteral("&nbsp;</font></td>");
const QString FrequencyCellEnd = QStringLiteral("&nbsp;MHz</font></td>");
const QString HeaderCellStart = QStringLiteral(
    "<th nowrap bgcolor=\"#404070\"><font size=\"2\" face=\"Arial,Helvetica\" color=\"#FFFFFF\">");
const QString InfoCellStart = QStringLiteral("<td><font size=\"2\" face=\"Arial,Helvetica\">");

QString headerCell(const QString& text) {
    return HeaderCellStart + QStringLiteral("<b>") + htmlEscaped(text) +
           QStringLiteral("</b>&nbsp;</font></th>");
}

// Plain text for the window title; it is escaped together with the product name where it is used.
QString heading(const HtmlSource& s) {
    if (!s.autoExtend) return s.bankName;
    QString h = QStringLiteral("System:") + s.systemName;
    if (!s.groupName.isEmpty()) h += QStringLiteral(" Group:") + s.groupName;
    return h;
}
} // namespace

// Only these four characters are replaced; everything else, single quotes included, is copied as
// is. For example a<b & "c" becomes a&lt;b &amp; &quot;c&quot;.
QString htmlEscaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        default:
            out += ch;
        }
    }
    return out;
}

std::optional<HtmlSource> htmlSourceForBank(const ScannerDocument& doc, int bank) {
    const Grid* g = doc.convgrid(bank);
    // A null grid is the only failure; the bank name is read from the table only after the grid
    // was found.
    if (!g) return std::nullopt;
    HtmlSource s;
    s.grid = g;
    s.frequencyGrid = true;
    s.bankName = doc.banks().name[bank];
    s.date = QDate::currentDate();
    return s;
}

std::optional<HtmlSource> htmlSourceForSystem(const ScannerDocument& doc, int system) {
    const Grid* g = doc.trunkgrid(system);
    // frequencyGrid stays false here, so talkgroup cells never get the MHz suffix.
    if (!g) return std::nullopt;
    HtmlSource s;
    s.grid = g;
    // Each bank carries its own trunk system, named as the bank.
    s.bankName = doc.banks().name[system];
    s.systemName = s.bankName;
    s.date = QDate::currentDate();
    return s;
}

QByteArray htmlPage(const HtmlSource& s) {
    QStringList p;
    const QString title = edition::ProductName + QStringLiteral(" - ") + heading(s);
    p << QStringLiteral("<html>") << QStringLiteral("<head>")
      << QStringLiteral("<title>") + htmlEscaped(title) + QStringLiteral("</title>")
      << QStringLiteral("</head>");
    p << QStringLiteral("<body bgcolor=\"#FFFFFF\">")
      << QStringLiteral("<font face=\"Arial,Helvetica\" size=\"12\">");
    if (!s.autoExtend) {
        p << QStringLiteral("<b>") + htmlEscaped(s.bankName) + QStringLiteral("</b>");
    } else {
        p << QStringLiteral("<b>System:") + htmlEscaped(s.systemName) + QStringLiteral("</b>");
        if (!s.groupName.isEmpty())
            p << QStringLiteral("<b>Group:") + htmlEscaped(s.groupName) + QStringLiteral("</b>");
    }
    p << QStringLiteral("</font>") << QStringLiteral("<br><br>")
      << QStringLiteral("<!-- HEADER -->");
    p << QStringLiteral("<table border=\"0\" cellspacing=\"1\" cellpadding=\"0\">");
    // The label is a fixed ASCII literal and goes in unescaped; only the value passes through
    // htmlEscaped.
    const auto infoRow = [&](const char* label, const QString& value) {
        p << QStringLiteral("<tr>")
          << InfoCellStart + QStringLiteral("<b>") + QLatin1String(label) +
                 QStringLiteral("</b></font></td>")
          << InfoCellStart + QStringLiteral("&nbsp;") + htmlEscaped(value) +
                 QStringLiteral("</font></td>")
          << QStringLiteral("</tr>");
    };
    infoRow("Filename:", s.fileName);
    infoRow("Date:", s.date.toString(QStringLiteral("MM-dd-yyyy")));
    p << QStringLiteral("</table>") << QStringLiteral("<br>");

    p << QStringLiteral("<!-- Grid header -->")
      << QStringLiteral("<table border=\"0\" cellspacing=\"2\" cellpadding=\"2\">")
      << QStringLiteral("<tr>") << headerCell(QStringLiteral("#"));
    const Grid* g = s.grid;
    // Column 0 is left out and replaced by the row number in the "#" column; a grid with 20
    // columns shows columns 1 to 12, and without a grid neither header cells nor rows appear.
    const int lastCol = g ? std::min(g->cols() - 1, html::MaxColumns) : 0;
    for (int c = 1; c <= lastCol; ++c)
        p << headerCell(g->header(c));
    p << QStringLiteral("</tr>");

    p << QStringLiteral("<!-- Data -->");
    for (int r = 1; g && r < g->rows(); ++r) {
        p << QStringLiteral("<tr bgcolor=\"#EEEEFF\">");
        p << DataCellStart + QString::number(r) + DataCellEnd;
        for (int c = 1; c <= lastCol; ++c) {
            const QString& cell = g->cellRef(r, c);
            // Only column 1 of a channel grid gets "MHz", and only when it holds text, so an empty
            // frequency cell stays blank.
            const bool mhz = s.frequencyGrid && c == 1 && !cell.isEmpty();
            p << DataCellStart + htmlEscaped(cell) + (mhz ? FrequencyCellEnd : DataCellEnd);
        }
        p << QStringLiteral("</tr>");
    }
    p << QStringLiteral("</table>") << QStringLiteral("<hr>") << QStringLiteral("</body>")
      << QStringLiteral("</html>");
    return (p.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QString htmlProposedName(const QString& documentPath, bool frequencyGrid) {
    const QFileInfo info(documentPath);
    // completeBaseName drops only the last extension: "list.v2.ss" gives
    // "list.v2_frequencies.html"; an empty path falls back to the product name.
    const QString base = documentPath.isEmpty() ? edition::ProductName : info.completeBaseName();
    return base + (frequencyGrid ? QStringLiteral("_frequencies.html")
                                 : QStringLiteral("_talkgroups.html"));
}

} // namespace uvo
