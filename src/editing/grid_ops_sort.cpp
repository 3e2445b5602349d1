// Sorting by a header click and row banding.
#include "editing/grid_ops.h"
#include "editing/grid_ops_internal.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace uvo {

using namespace gridops;

// Headers in the list below sort by value; any other header, compared without regard to case,
// sorts as text, so "frequency" gives false and "Alpha Tag" gives true.
bool g_sort_as_text(const QString& header) {
    static const QStringList numeric = {
        QStringLiteral("Volume Offset"),   QStringLiteral("LCN"),
        QStringLiteral("NumberTag"),       QStringLiteral("Talkgroup"),
        QStringLiteral("Frequency"),       QStringLiteral("CTCSS/DCS"),
        QStringLiteral("HitCount"),        QStringLiteral("Delay Time"),
        QStringLiteral("Scan Lists"),      QStringLiteral("Object-ID"),
        QStringLiteral("SQ Code"),         QStringLiteral("Talkgroup ID"),
        QStringLiteral("Start Frequency"), QStringLiteral("Stop Frequency"),
    };
    return !numeric.contains(header, Qt::CaseInsensitive);
}

namespace {

// Sorts the non-empty lines; empty lines keep their order at the end in
// either direction, so a short list stays at the top of the grid.
template <typename Key, typename Less>
std::vector<int> sortedLines(const Grid& g, int column, Key key, Less less, bool ascending) {
    using K = decltype(key(QString()));
    struct Line {
        K key;
        int row;
    };
    std::vector<Line> filled;
    std::vector<int> empty;
    filled.reserve(g.rows());
    // Row 0 holds the headers and never moves; each other row goes to one of two lists, empty rows
    // keeping their grid order.
    for (int r = 1; r < g.rows(); ++r) {
        if (g.isLineEmpty(r))
            empty.push_back(r);
        else
            filled.push_back({key(g.text(r, column)), r});
    }
    // Descending swaps the arguments instead of reversing the result, so rows with equal keys keep
    // their grid order in either direction.
    if (ascending)
        std::stable_sort(filled.begin(), filled.end(),
                         [&](const Line& a, const Line& b) { return less(a.key, b.key); });
    else
        std::stable_sort(filled.begin(), filled.end(),
                         [&](const Line& a, const Line& b) { return less(b.key, a.key); });
    std::vector<int> order;
    order.reserve(g.rows() - 1);
    for (const Line& l : filled)
        order.push_back(l.row);
    order.insert(order.end(), empty.begin(), empty.end());
    return order;
}

} // namespace

void g_sort_column(EditingState& st, Grid* grid, int column, bool asText) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return;
    }
    // Column 0 cannot be sorted, and a grid with only its header row has nothing to sort.
    if (column < 1 || column >= grid->cols() || grid->rows() < 2) return;
    // The direction alternates per call through the shared state: after "^" comes a descending
    // sort stored as "v"; any other stored value gives ascending and stores "^".
    const bool ascending = st.lastSortDirection != QLatin1String("^");
    st.lastSortDirection = ascending ? QStringLiteral("^") : QStringLiteral("v");

    std::vector<int> order;
    // Text keys are case-folded, so "abc" and "ABC" tie and keep their order.
    if (asText)
        order = sortedLines(
            *grid, column, [](const QString& s) { return s.toCaseFolded(); },
            [](const QString& a, const QString& b) { return a < b; }, ascending);
    else
        order = sortedLines(
            *grid, column, [](const QString& s) { return textValue(s); },
            [](double a, double b) { return a < b; }, ascending);
    {
        const RedrawOff off(*grid);
        grid->rearrangeLines(1, order);
    }
    // Banding runs after the redraw guard is released; it recolours rows by their new positions
    // but leaves column 0 as it is.
    g_band_rows(st, grid, false);
}

void g_band_rows(EditingState& st, Grid* grid, bool number) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return;
    }
    if (grid->rows() < 2) return;
    const SavedCursor saved(*grid);
    const RedrawOff off(*grid);
    for (int r = 1; r < grid->rows(); ++r) {
        // Row 1 takes the base colour, row 2 the band colour, and so on alternately; with number
        // set, column 0 is rewritten as 1, 2, 3 down the grid.
        grid->setRowBackground(r, r % 2 == 1 ? st.baseColour : st.bandColour);
        if (number) grid->setText(r, 0, QString::number(r));
    }
    saved.restore(*grid);
}

} // namespace uvo
