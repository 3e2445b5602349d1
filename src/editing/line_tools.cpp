/*
 * Whole-column commands on a grid. Frequency paste runs in two steps: parseFrequencyPaste extracts
 * normalised frequencies from clipboard text, and writeFrequencyColumn feeds them through a
 * PasteChecker into column 1. The two talkgroup conversions share one template that walks the
 * Talkgroup column with a test for cells already in the target form and a conversion that may
 * fail. Each command first checks for a grid, logging through gridops when there is none, and
 * marks the document modified through the shared state when it changes something.
 */
#include "editing/line_tools.h"

#include "document/edacs.h"
#include "document/grid.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"
#include "editing/formatters.h"
#include "editing/grid_ops_internal.h"

#include <QRegularExpression>
#include <optional>

namespace uvo {

namespace {

void markModified(EditingState& st) {
    if (st.document) st.document->setModified(true);
}

bool checkGrid(EditingState& st, Grid* grid) {
    if (grid) return true;
    gridops::logMissing(st, gridops::DefaultLabel);
    return false;
}

// One to five digits with a value of at most 65535: "007" passes as 7, while "70000" and "12a" do
// not.
bool isDecimalId(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^\\d{1,5}$"));
    return re.match(text).hasMatch() && text.toInt() <= 65535;
}

void reportSkipped(EditingState& st, int skipped) {
    if (skipped > 0 && st.ui)
        st.ui->message(QStringLiteral("%1 talkgroup(s) could not be converted and were left as "
                                      "they are.")
                           .arg(skipped),
                       QString(), Icon::Warning);
}

} // namespace

// Control characters, the range from "!" to "-" and "/" become blanks; NUL and every code from ":"
// up, letters included, are dropped without a break, so "Ch1:146.52" becomes the single word
// "1146.52". Blanks, "." and digits stay.
QStringList parseFrequencyPaste(const QString& clipboard) {
    QString text;
    text.reserve(clipboard.size() + 1);
    for (QChar c : clipboard) {
        const char16_t u = c.unicode();
        if ((u >= 1 && u <= 31) || (u >= 33 && u <= 45) || u == '/')
            text += QLatin1Char(' ');
        else if (u == 0 || u >= 58)
            continue;
        else
            text += c;
    }
    text += QLatin1Char(' ');
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);

    QStringList out;
    for (const QString& w : words) {
        // Words without a decimal point, such as channel numbers, are skipped before formatting,
        // as are words that formatFrequency refuses.
        if (!w.contains(QLatin1Char('.')) || basicVal(w) <= 0) continue;
        const auto f = formatFrequency(w.trimmed());
        if (f && basicVal(*f) > 25) out << *f;
    }
    return out;
}

int writeFrequencyColumn(EditingState& st, Grid* grid, const QStringList& frequencies) {
    if (!checkGrid(st, grid)) return 0;
    // A cursor on the header row or before it starts writing at row 1.
    int row = std::max(grid->row(), 1);
    int written = 0;
    // Column 1 may be another grid's first column: its own checks decide.
    gridops::PasteChecker checker(st, *grid);
    for (const QString& f : frequencies) {
        if (row >= grid->rows()) break;
        // The row advances even when the checker refuses a value, so that row keeps its content
        // and the next frequency goes below it.
        if (checker.put(row++, 1, f)) ++written;
    }
    if (written > 0) markModified(st);
    checker.report();
    return written;
}

int g_paste_frequencies(EditingState& st, Grid* grid) {
    if (!checkGrid(st, grid)) return 0;
    // Without a user interface there is no clipboard to read, so nothing is written.
    if (!st.ui) return 0;
    return writeFrequencyColumn(st, grid, parseFrequencyPaste(st.ui->clipboardText()));
}

namespace {
// Rewrites every talkgroup cell that `convert` turns into another form; cells
// already in the target form are left alone, cells it cannot convert are
// counted and reported.
template <typename AlreadyConverted, typename Convert>
ConvertResult convertTalkgroups(EditingState& st, Grid* grid, AlreadyConverted done,
                                Convert convert) {
    ConvertResult result;
    if (!checkGrid(st, grid)) return result;
    const int col = grid->colnum(QStringLiteral("Talkgroup"));
    // A grid without a Talkgroup column is left unchanged and reports nothing.
    if (col < 0) return result;
    for (int r = 1; r < grid->rows(); ++r) {
        // Cells are trimmed before the test, so a converted cell is written back without its
        // surrounding blanks.
        const QString cell = grid->text(r, col).trimmed();
        if (cell.isEmpty() || done(cell)) continue;
        if (const std::optional<QString> converted = convert(cell)) {
            grid->setText(r, col, *converted);
            ++result.converted;
        } else {
            ++result.skipped;
        }
    }
    if (result.converted > 0) markModified(st);
    reportSkipped(st, result.skipped);
    return result;
}
} // namespace

ConvertResult g_convert_decimal(EditingState& st, Grid* grid) {
    return convertTalkgroups(
        st, grid, [](const QString& cell) { return isDecimalId(cell); },
        [](const QString& cell) -> std::optional<QString> {
            if (const auto word = edacs::fromAfs(cell)) return QString::number(*word);
            return std::nullopt;
        });
}

ConvertResult g_convert_afs(EditingState& st, Grid* grid) {
    return convertTalkgroups(
        st, grid, [](const QString& cell) { return edacs::fromAfs(cell).has_value(); },
        [](const QString& cell) -> std::optional<QString> {
            // The aa-ffs form holds IDs up to 2047; larger ones would be mangled.
            if (isDecimalId(cell) && cell.toInt() <= 2047) return edacs::toAfs(cell.toInt());
            return std::nullopt;
        });
}

void g_split_comments(EditingState& st, Grid* grid) {
    if (!checkGrid(st, grid)) return;
    const int col = grid->colnum(lists::CommentsHeader);
    if (col < 0) return;
    // The document is marked modified before any cell is looked at, even when no cell holds a
    // comma.
    markModified(st);
    for (int r = 1; r < grid->rows(); ++r) {
        const QString cell = grid->text(r, col);
        if (!cell.contains(QLatin1Char(','))) continue;
        const QStringList parts = cell.split(QLatin1Char(','));
        // Parts overwrite whatever the columns to the right held: "a, b, c" in column 5 of a
        // 7-column grid puts "a" in 5, "b" in 6 and drops "c".
        for (int k = 0; k < parts.size() && col + k < grid->cols(); ++k)
            grid->setText(r, col + k, parts[k].trimmed());
    }
}

QString shortcutsOverview() {
    return QStringList{QStringLiteral("You can use these shortcuts in the grid editor:"),
                       QStringLiteral(" 0 = Off"),
                       QStringLiteral(" 1 = On"),
                       QStringLiteral(" F = Off"),
                       QStringLiteral(" N = On"),
                       QStringLiteral(" C = CTCSS"),
                       QStringLiteral(" D = DCS"),
                       QStringLiteral(" P = P25"),
                       QStringLiteral(" A = AM"),
                       QStringLiteral(" F = FM")}
        .join(QLatin1Char('\n'));
}

} // namespace uvo
