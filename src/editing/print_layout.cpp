/*
 * Builds print-outs as plain text lines. printGrid turns a grid into a section by fixing one
 * character position per column from the header widths, printBank adds up to three sections per
 * non-empty bank, and printLayout collects bank, sticker and search sections in that order as the
 * choice asks. paginate then cuts the finished layout into pages without looking at the document
 * again, so the layout can be built before any page size is known.
 */
#include "editing/print_layout.h"

#include "document/grid.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"

namespace uvo {

namespace {
constexpr int FirstColumn = 7;
constexpr int ColumnGap = 2;
// A list keeps at least this many rows with its heading on a page.
constexpr int RowsWithHeading = 3;

// Places `text` at 1-based position `pos` of `line`, at least one blank
// after what the line already holds.
void place(QString& line, int pos, const QString& text) {
    if (line.size() < pos - 1)
        line += QString(pos - 1 - line.size(), QLatin1Char(' '));
    else if (!line.isEmpty())
        line += QLatin1Char(' ');
    line += text;
}

QString trimmedRight(QString s) {
    int n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    s.truncate(n);
    return s;
}

QString bankNumber(int bank) {
    return QString::number(bank + 1);
}

// A bank counts as empty only when both its channel and talkgroup grids are empty; both grids must
// exist for b.
bool bankEmpty(const ScannerDocument& doc, int bank) {
    return doc.convgrid(bank)->isEmpty() && doc.trunkgrid(bank)->isEmpty();
}

void printBank(const ScannerDocument& doc, int b, const PrintChoice& choice,
               const PrintContext& context, PrintLayout& out) {
    const QString name = doc.banks().name[b];
    const QString file = QStringLiteral("Filename: ") + context.fileName;
    // Each list appears only when it is chosen and its grid holds data; the settings list below
    // appears whenever it is chosen.
    if (choice.frequencies && !doc.convgrid(b)->isEmpty()) {
        PrintSection s = printGrid(*doc.convgrid(b), context);
        s.heading = QStringList{QStringLiteral("Bank#: ") + bankNumber(b),
                                QStringLiteral("Bankname: ") + name, file};
        out.sections.push_back(std::move(s));
    }
    const TrunkSettings& sys = doc.system(b);
    if (choice.talkgroups && !doc.trunkgrid(b)->isEmpty()) {
        PrintSection s = printGrid(*doc.trunkgrid(b), context);
        // This edition's systems have neither names nor groups of their own:
        // each bank carries one system, named as the bank.
        s.heading =
            QStringList{QStringLiteral("System: ") + name,
                        QStringLiteral("Type: ") + lists::systemTypes().value(sys.cmb_type), file};
        out.sections.push_back(std::move(s));
    }
    if (choice.bankSettings) {
        PrintSection s;
        s.heading =
            QStringList{QStringLiteral("Bank#: ") + bankNumber(b),
                        QStringLiteral("Bankname: ") + name, QStringLiteral("Bank Settings")};
        const auto row = [&](const char* label, const QString& value) {
            QString line;
            place(line, FirstColumn, QLatin1String(label));
            // Labels start at position 7 and values at position 25.
            place(line, FirstColumn + 18, value);
            s.rows << trimmedRight(line);
        };
        row("Enabled:", doc.banks().enabled[b] ? QStringLiteral("Yes") : QStringLiteral("No"));
        // Banks at or beyond ClosedFlagSlots have no closed flag and print "No".
        row("Closed:", b < limits::ClosedFlagSlots && doc.banks().closed[b] ? QStringLiteral("Yes")
                                                                            : QStringLiteral("No"));
        row("Type:", lists::systemTypes().value(sys.cmb_type));
        // Type 0 prints only the three rows above; any other type adds the four trunk rows.
        if (sys.cmb_type != 0) {
            row("Base Frequency:", sys.txt_fr);
            row("Offset:", sys.txt_off);
            row("Step:", sys.cm_step);
            row("System ID:", sys.txt_idd);
        }
        out.sections.push_back(std::move(s));
    }
}
} // namespace

// Column widths come from the headers, not the cells: headers "Frequency", "Alpha Tag" and "Mode"
// give positions 7, 18 and 32, the alpha tag counting 12 wide.
PrintSection printGrid(const Grid& grid, const PrintContext& context) {
    PrintSection s;
    std::vector<int> pos;
    int at = FirstColumn;
    for (int c = 1; c < grid.cols(); ++c) {
        pos.push_back(at);
        const QString h = grid.header(c);
        const bool alpha = h.compare(context.alphaTagColumn, Qt::CaseInsensitive) == 0;
        at += (alpha ? std::max<int>(context.alphaTagWidth, 1) : int(h.size())) + ColumnGap;
    }
    QString line;
    for (int c = 1; c < grid.cols(); ++c)
        place(line, pos[c - 1], grid.header(c));
    s.columns = trimmedRight(line);
    for (int r = 1; r < grid.rows(); ++r) {
        // Each row line starts with the grid line number instead of column 0, and empty cells are
        // skipped so that later cells keep their positions.
        line = QString::number(r);
        for (int c = 1; c < grid.cols(); ++c) {
            const QString& cell = grid.cellRef(r, c);
            if (!cell.isEmpty()) place(line, pos[c - 1], cell);
        }
        s.rows << line;
    }
    return s;
}

PrintLayout printLayout(const ScannerDocument& doc, const PrintChoice& choice,
                        const PrintContext& context) {
    PrintLayout out;
    out.title = QStringLiteral("Uvolink ") + QStringLiteral(" - ") +
                context.date.toString(QStringLiteral("MM-dd-yyyy"));
    // With One and an out-of-range bank, or with None, no bank sections are made; the other
    // sections below still follow.
    if (choice.banks == PrintBanks::All) {
        for (int b = 0; b < limits::Banks; ++b)
            if (!bankEmpty(doc, b)) printBank(doc, b, choice, context, out);
    } else if (choice.banks == PrintBanks::One && choice.bank >= 0 && choice.bank < limits::Banks) {
        if (!bankEmpty(doc, choice.bank)) printBank(doc, choice.bank, choice, context, out);
    }
    if (choice.sticker) {
        PrintSection s;
        s.heading << QStringLiteral("Banknames");
        for (int b = 0; b < limits::Banks; ++b)
            s.rows << QStringLiteral("%1: %2").arg(b).arg(doc.banks().name[b]);
        out.sections.push_back(std::move(s));
    }
    const ScannerSettings& set = doc.settings();
    if (choice.searchEdge) {
        PrintSection s;
        s.heading << QStringLiteral("Search / Edge Data");
        s.rows << QStringLiteral("Limit Search: ") + set.limitName
               << QStringLiteral("Lower Edge:   ") + set.limitLow + QStringLiteral(" MHz")
               << QStringLiteral("Upper Edge:   ") + set.limitHigh + QStringLiteral(" MHz");
        out.sections.push_back(std::move(s));
    }
    if (choice.searchRanges) {
        // The search range goes through printGrid as a one-line grid, so its columns line up like
        // a list with an alpha tag column.
        Grid limits(2, 4);
        limits.setHeaders({context.alphaTagColumn, QStringLiteral("Start Frequency"),
                           QStringLiteral("Stop Frequency")});
        limits.setText(1, 1, set.limitName);
        limits.setText(1, 2, set.limitLow);
        limits.setText(1, 3, set.limitHigh);
        PrintSection s = printGrid(limits, context);
        s.heading << QStringLiteral("Searchbanks");
        out.sections.push_back(std::move(s));
    }
    return out;
}

std::vector<QStringList> paginate(const PrintLayout& layout, int linesPerPage) {
    // Room for the title, its blank line and one list line at the least.
    linesPerPage = std::max(linesPerPage, 3);
    std::vector<QStringList> pages;
    QStringList page;
    const auto newPage = [&] {
        if (!page.isEmpty()) pages.push_back(page);
        page = QStringList{layout.title, QString()};
    };
    const auto room = [&] { return linesPerPage - int(page.size()); };
    newPage();
    for (const PrintSection& s : layout.sections) {
        QStringList head = s.heading;
        if (!s.columns.isEmpty()) head << s.columns;
        // A list needs its heading lines plus up to three rows together: a 3-line heading, a
        // column line and 10 rows want 7 lines, so on a 60-line page already holding 55 lines
        // (room 5) the list, with its blank line, moves to a new page.
        const int wanted = int(head.size()) + std::min<int>(RowsWithHeading, int(s.rows.size()));
        // A blank line between lists, unless the list starts the page.
        const int blank = page.size() > 2 ? 1 : 0;
        // A list that already starts a page never moves, even when it does not fit; its heading
        // then breaks across pages below.
        if (blank + wanted > room() && page.size() > 2) newPage();
        if (page.size() > 2) page << QString();
        for (const QString& h : head) {
            if (room() <= 0) newPage();
            page << h;
        }
        for (const QString& row : s.rows) {
            if (room() <= 0) {
                newPage();
                // The continuation lines need room: with 5 lines per page both fit, with 4 only
                // the column line, and with 3 neither.
                if (!s.heading.isEmpty() && room() > 2)
                    page << s.heading.first() + QStringLiteral(" (continued)");
                if (!s.columns.isEmpty() && room() > 1) page << s.columns;
            }
            page << row;
        }
    }
    // The last page is always added, so an empty layout still gives one page with the title and a
    // blank line.
    pages.push_back(page);
    return pages;
}

} // namespace uvo
