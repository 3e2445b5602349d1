/*
 * Turns grids into the spreadsheet export. csvGrids picks the grids a CsvChoice names, and
 * csvBlock renders one grid as a block of text. export_csv_sub and exportCsv hand those bytes to
 * writeExportFile and report a failure through tell. Only a block built as first carries the title
 * line with program name and date; blocks appended later by export_csv_sub, and every block after
 * the first in exportCsv, start with a one-blank line. Both writers refuse an empty name or the
 * bare filter pattern before any file is touched.
 */
#include "editing/csv_export.h"

#include "document/edition.h"
#include "document/grid.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/export_file.h"

namespace uvo {

namespace {
const QString Crlf = QStringLiteral("\r\n");

// Writes the separating comma as well as the field, so each column adds one comma to the line; the
// text a"b becomes ,"a""b".
void appendQuoted(QString& line, const QString& text) {
    line += QLatin1String(",\"");
    if (text.contains(QLatin1Char('"'))) {
        QString doubled = text;
        doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
        line += doubled;
    } else {
        line += text;
    }
    line += QLatin1Char('"');
}

// Turns a write result into the caller's bool: an access failure shows the fixed NoAccess text,
// and any other failure shows the writer's error and code.
bool tell(const ExportFileResult& r, Interaction& ui) {
    if (r.ok) return true;
    if (r.accessDenied)
        ui.message(csv::NoAccess);
    else
        ui.message(
            QStringLiteral("Problem in export csv sub: %1 Err = %2").arg(r.error).arg(r.code));
    return false;
}

// Falls back to the product name when the current edition sets no program name.
QString appName() {
    const QString name = edition::current().programName;
    return name.isEmpty() ? edition::ProductName : name;
}
} // namespace

std::vector<const Grid*> csvGrids(const ScannerDocument& doc, const CsvChoice& choice,
                                  int activeSystem) {
    std::vector<const Grid*> grids;
    // A chosen bank (0 or above) adds only its grid, and only when convgrid returns one; otherwise
    // all limits::Banks grids are pushed in bank order.
    const auto banks = [&] {
        if (choice.bank >= 0) {
            if (const Grid* g = doc.convgrid(choice.bank)) grids.push_back(g);
            return;
        }
        for (int b = 0; b < limits::Banks; ++b)
            grids.push_back(doc.convgrid(b));
    };
    const auto systems = [&](CsvSystems which) {
        // Active takes the caller's on-screen system and One takes the choice's system; either
        // adds at most one grid.
        const int one = which == CsvSystems::Active ? activeSystem : choice.system;
        if (which != CsvSystems::All) {
            if (const Grid* g = doc.trunkgrid(one)) grids.push_back(g);
            return;
        }
        for (int s = 0; s < limits::Systems; ++s)
            grids.push_back(doc.trunkgrid(s));
    };
    switch (choice.data) {
    case CsvData::Frequencies:
        banks();
        break;
    case CsvData::Talkgroups:
        systems(choice.systems);
        break;
    // All Data ignores the bank and systems choices: every bank, then every trunk system.
    case CsvData::AllData:
        for (int b = 0; b < limits::Banks; ++b)
            grids.push_back(doc.convgrid(b));
        systems(CsvSystems::All);
        break;
    }
    return grids;
}

QByteArray csvBlock(const Grid& grid, bool first, const QString& app, const QDate& date,
                    int columnLimit) {
    // Column 0 is never written. With the default columnLimit 1 and a grid of 8 columns, last is 7
    // and columns 1 to 7 are exported.
    const int last = grid.cols() - columnLimit;
    QString text;
    // Rough guess of twelve characters per cell, so the text need not grow again and again.
    text.reserve(grid.rows() * (last + 1) * 12);
    text +=
        first ? app + QStringLiteral(",Export Date: ") + date.toString(QStringLiteral("MM-dd-yyyy"))
              : QStringLiteral(" ");
    text += Crlf;
    for (int c = 1; c <= last; ++c)
        appendQuoted(text, grid.header(c));
    text += Crlf;
    text += Crlf;
    QString line;
    // Row 0 holds the headers, so data starts at row 1, and its number r goes unquoted in front of
    // the quoted cells.
    for (int r = 1; r < grid.rows(); ++r) {
        line = QString::number(r);
        for (int c = 1; c <= last; ++c)
            appendQuoted(line, grid.cellRef(r, c));
        // Applied to the whole built line, so a dash in any cell of the line becomes an
        // underscore.
        line.replace(QLatin1Char('-'), QLatin1Char('_'));
        text += line;
        text += Crlf;
    }
    return text.toUtf8();
}

bool export_csv_sub(const Grid& grid, const QString& fileName, int columnLimit, int append,
                    Interaction& ui, const QDate& date) {
    if (fileName.isEmpty() || fileName == QLatin1String("*.csv")) return false;
    // Only the value 1 appends, and an appended block is not first, so it gets the one-blank line
    // instead of name and date.
    const bool adding = append == 1;
    return tell(writeExportFile(fileName, csvBlock(grid, !adding, appName(), date, columnLimit),
                                adding ? ExportWrite::Append : ExportWrite::Replace),
                ui);
}

bool exportCsv(const std::vector<const Grid*>& grids, const QString& fileName, Interaction& ui,
               const QDate& date) {
    if (fileName.isEmpty() || fileName == QLatin1String("*.csv")) return false;
    QByteArray bytes;
    const QString app = appName();
    for (size_t i = 0; i < grids.size(); ++i)
        bytes += csvBlock(*grids[i], i == 0, app, date);
    return tell(writeExportFile(fileName, bytes), ui);
}

QString csvFileName(const QString& chosen) {
    if (chosen.isEmpty() || chosen == QLatin1String("*.csv")) return {};
    // Either spelling of the extension is enough, anywhere in the name, so "list.csv.bak" is
    // returned as it is.
    if (chosen.contains(QLatin1String(".CSV")) || chosen.contains(QLatin1String(".csv")))
        return chosen;
    return chosen + QStringLiteral(".CSV");
}

} // namespace uvo
