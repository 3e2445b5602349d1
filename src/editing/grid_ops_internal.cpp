/*
 * Shared helpers behind the grid operations: a missing grid is logged to the diagnostics with the
 * time, and edits mark the document modified and let one of its own grids emit contentEdited.
 * PasteChecker::put sends each pasted value through checkedPastedText, writes the accepted ones
 * and collects the refusals, so report() is called once after the puts to show them all in one
 * warning. The rest reads numbers out of cell text, matches headers without case and clips the
 * selection to data cells.
 */
#include "editing/grid_ops_internal.h"

#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/cell_edit.h"

#include <QTime>
#include <algorithm>
#include <array>
#include <charconv>

namespace uvo::gridops {

void logMissing(const EditingState& st, const char* label) {
    if (!st.ui) return;
    st.ui->diagnostic(QString::fromLatin1(label) + QLatin1Char(' ') +
                      QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void tell(const EditingState& st, const QString& text) {
    if (st.ui) st.ui->message(text);
}

namespace {
// The document counts an edit against its current bank when one of its grids
// reports edited content; this is that report for edits that left the texts
// as they were (a same-text paste, an insert among empty lines, a typed key).
void reportEdited(ScannerDocument& doc, Grid* grid) {
    // A grid the document does not own emits nothing; the cell given is 0, 0.
    const auto grids = doc.grids();
    if (std::find(grids.begin(), grids.end(), grid) != grids.end())
        Q_EMIT grid->contentEdited(0, 0);
}
} // namespace

void markEdited(const EditingState& st, Grid* grid) {
    if (!st.document) return;
    st.document->setModified(true);
    if (grid) reportEdited(*st.document, grid);
}

void markKeyTyped(const EditingState& st) {
    if (!st.document) return;
    st.document->setModified(true);
    Grid* grid = st.currentGrid;
    const auto grids = st.document->grids();
    // The current grid counts when the document owns it; otherwise the document's first grid
    // stands in, and a document without grids only gets the modified flag.
    if (std::find(grids.begin(), grids.end(), grid) == grids.end())
        grid = grids.empty() ? nullptr : grids.front();
    if (grid) reportEdited(*st.document, grid);
}

bool PasteChecker::put(int r, int c, const QString& value) {
    const QString header = g_.header(c);
    // The rules carry this line's SQ Mode value, so checkedPastedText sees it for each row.
    const CellRules rules{st_.alphaTagColumn, st_.alphaTagWidth,
                          g_.dataAt(r, QStringLiteral("SQ Mode"))};
    const PastedText checked = checkedPastedText(header, value, rules);
    if (checked.text) {
        g_.setText(r, c, *checked.text);
        return true;
    }
    // A long paste is shown by its start only; the message stays readable.
    constexpr int Shown = 20;
    QString why = QStringLiteral("too long");
    // The reason is "too long" or the refused text itself, trimmed and cut to 20 characters plus
    // an ellipsis.
    if (!checked.tooLong) {
        why = value.trimmed();
        if (why.size() > Shown) why = why.left(Shown) + QChar(0x2026);
    }
    refused_.push_back({header, r, why});
    return false;
}

void PasteChecker::report() const {
    if (refused_.empty() || !st_.ui) return;
    constexpr int Listed = 5;
    const int count = int(refused_.size());
    QStringList places;
    // At most five places are listed: seven refusals name the first five and add " and 2 more".
    for (int i = 0; i < std::min(count, Listed); ++i) {
        const Refusal& f = refused_[size_t(i)];
        places << QStringLiteral("%1 line %2 (%3)").arg(f.header).arg(f.row).arg(f.why);
    }
    QString text = count == 1 ? QStringLiteral("1 pasted value was refused: ")
                              : QStringLiteral("%1 pasted values were refused: ").arg(count);
    text += places.join(QStringLiteral(", "));
    if (count > Listed) text += QStringLiteral(" and %1 more").arg(count - Listed);
    st_.ui->message(text + QLatin1Char('.'), QString(), Icon::Warning);
}

bool needsCurrentGrid(const EditingState& st, const Grid* grid) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return false;
    }
    // The grid argument is checked before the current grid, so a missing one is logged rather than
    // shown to the user.
    if (!st.currentGrid) {
        tell(st, ClickGridFirst);
        return false;
    }
    return true;
}

double textValue(const QString& text) {
    // Called once per line when sorting, so it avoids building strings.
    std::array<char, 64> buf{};
    size_t len = 0;
    auto put = [&](char ch) {
        if (len < buf.size()) buf[len++] = ch;
    };
    const int n = int(text.size());
    auto isBlank = [](QChar ch) { return ch == u' ' || ch == u'\t'; };
    auto isDigit = [](QChar ch) { return ch >= u'0' && ch <= u'9'; };
    int i = 0;
    // Blanks are spaces and tabs; inside the number they are skipped, so " 1 234.5" reads as
    // 1234.5, and a second point stops reading, so "1.2.3" is 1.2.
    while (i < n && isBlank(text[i]))
        ++i;
    bool negative = false;
    // The sign is kept aside and applied after parsing.
    if (i < n && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    bool digits = false, point = false;
    for (; i < n; ++i) {
        const QChar ch = text[i];
        if (isBlank(ch)) continue;
        if (isDigit(ch)) {
            put(char(ch.unicode()));
            digits = true;
        } else if (ch == u'.' && !point) {
            put('.');
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    // An exponent only counts when digits follow it ("1E3"; "1E" stays 1).
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        int j = i + 1;
        const size_t mark = len;
        put('e');
        if (j < n && (text[j] == u'-' || text[j] == u'+')) put(char(text[j++].unicode()));
        const int start = j;
        while (j < n && isDigit(text[j]))
            put(char(text[j++].unicode()));
        // Without exponent digits the buffer falls back to the mark: "1E" and "1E+" are 1, while
        // "-2.5e2x" is -250.
        if (j == start) len = mark;
    }
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(buf.data(), buf.data() + len, v);
    // A buffer from_chars cannot read gives 0.
    if (ec != std::errc()) return 0.0;
    return negative ? -v : v;
}

bool headerIs(const Grid& g, int col, const char* name) {
    return g.header(col).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool isKeyColumn(const Grid& g, int col) {
    return headerIs(g, col, "index") || headerIs(g, col, "tindex");
}

DataRange selectedData(const Grid& g) {
    DataRange r;
    r.top = std::max(g.selTop(), 1);
    r.bottom = std::min(g.selBottom(), g.rows() - 1);
    r.left = std::max(g.selLeft(), 1);
    r.right = std::min(g.selRight(), g.cols() - 1);
    return r;
}

} // namespace uvo::gridops
