// Fill down, numbered series, case changes, alignment and alpha tags from
// frequencies or talkgroups.
#include "editing/grid_ops.h"
#include "editing/grid_ops_internal.h"

#include <cmath>
#include <optional>

namespace uvo {

using namespace gridops;

void g_fill_down(EditingState& st, Grid* grid) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return;
    }
    const DataRange sel = selectedData(*grid);
    if (sel.empty()) return;
    const SavedCursor saved(*grid);
    {
        const RedrawOff off(*grid);
        for (int c = sel.left; c <= sel.right; ++c) {
            // Hidden columns, the key columns and Object_ID are never filled.
            if (grid->colHidden(c) || isKeyColumn(*grid, c) || headerIs(*grid, c, "Object_ID"))
                continue;
            // The first visible line of the selection is the source; hidden lines below it are
            // neither read nor overwritten.
            int r = sel.top;
            while (r <= sel.bottom && grid->rowHidden(r))
                ++r;
            if (r > sel.bottom) continue;
            const QString value = grid->text(r, c);
            for (++r; r <= sel.bottom; ++r)
                if (!grid->rowHidden(r)) grid->setText(r, c, value);
        }
    }
    saved.restore(*grid);
    // The edit is counted even when every cell already held the value.
    markEdited(st, grid);
}

namespace {
QString formatNumber(double v) {
    // A value within 1e-9 of a whole number below 9e15 prints as an integer, so 2.9999999999 gives
    // "3"; other values keep 15 significant digits.
    if (std::abs(v - std::round(v)) < 1e-9 && std::abs(v) < 9e15)
        return QString::number(static_cast<qint64>(std::llround(v)));
    return QString::number(v, 'g', 15);
}
} // namespace

void g_fill_series(EditingState& st, Grid* grid) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return;
    }
    const DataRange sel = selectedData(*grid);
    // Only a single-column selection is numbered.
    if (sel.empty() || sel.left != sel.right) return;
    const int c = sel.left;
    const RedrawOff off(*grid);
    if (grid->text(sel.top, c).isEmpty()) grid->setText(sel.top, c, QStringLiteral("1"));

    const QString first = grid->text(sel.top, c);
    double step = 1;
    // The step is the rise from the first cell to the one below when that rise is positive, else
    // 1: "10" over "15" steps by 5, "10" over "8" by 1.
    if (sel.top + 1 < grid->rows()) {
        const double a = textValue(first), b = textValue(grid->text(sel.top + 1, c));
        if (b > a) step = b - a;
    }

    QString base = first;
    while (base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    int digits = 0;
    // Up to six trailing ASCII digits, after trailing blanks are dropped, form the number; a text
    // with none ends the fill, while an empty first cell has already become "1".
    while (digits < 6 && digits < base.size() && base[base.size() - 1 - digits].isDigit() &&
           base[base.size() - 1 - digits].unicode() < 128)
        ++digits;
    if (digits == 0) return;
    const QString prefix = base.left(base.size() - digits);
    const double start = base.right(digits).toDouble();
    // "CH 05" with step 1 gives "CH 6", "CH 7": the prefix is kept but leading zeros are not, and
    // hidden lines are numbered too.
    for (int r = sel.top + 1, k = 1; r <= sel.bottom; ++r, ++k)
        grid->setText(r, c, prefix + formatNumber(start + k * step));
}

namespace {

// Everything is lowered first, then each character at the start or after a blank is raised: "NEW
// yORK" becomes "New York".
QString properCase(const QString& s) {
    QString out = s.toLower();
    bool wordStart = true;
    for (QChar& ch : out) {
        if (ch.isSpace()) {
            wordStart = true;
        } else {
            if (wordStart) ch = ch.toUpper();
            wordStart = false;
        }
    }
    return out;
}

// Every run of two or more blanks becomes one blank.
QString squeezeBlanks(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (QChar ch : s) {
        // Only the plain space is squeezed; a tab between two spaces keeps both of them.
        if (ch == u' ' && out.endsWith(QLatin1Char(' '))) continue;
        out += ch;
    }
    return out;
}

// Modes 0 to 3 are upper, lower, proper case and squeezed blanks; any other mode gives no value
// and leaves the cell alone.
std::optional<QString> recased(const QString& s, int mode) {
    switch (mode) {
    case 0:
        return s.toUpper();
    case 1:
        return s.toLower();
    case 2:
        return properCase(s);
    case 3:
        return squeezeBlanks(s);
    default:
        return std::nullopt;
    }
}

void recase(Grid& g, int top, int bottom, int left, int right, int mode) {
    if (mode < 0 || mode > 3) return;
    const RedrawOff off(g);
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            if (auto v = recased(g.text(r, c), mode)) g.setText(r, c, *v);
}

} // namespace

void g_change_case(EditingState& st, Grid* grid, int mode) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return;
    }
    // Works on the whole alpha tag column, every data line; when no such column is found nothing
    // is done.
    const int c = grid->colnum(st.alphaTagColumn);
    if (c < 1) return;
    recase(*grid, 1, grid->rows() - 1, c, c, mode);
}

void g_change_case_selection(EditingState& st, Grid* grid, int mode) {
    if (!grid) {
        logMissing(st, DefaultLabel);
        return;
    }
    const DataRange sel = selectedData(*grid);
    if (sel.empty()) return;
    recase(*grid, sel.top, sel.bottom, sel.left, sel.right, mode);
}

void g_align_text(EditingState& st, Grid* grid, const QString& header, int mode) {
    if (!grid) {
        logMissing(st, "g_align_text no_invoer");
        return;
    }
    if (mode < 0 || mode > 2) return;
    const int c = grid->colnum(header.isEmpty() ? st.alphaTagColumn : header);
    if (c < 1) return;
    const int width = std::max(st.alphaTagWidth, 0);
    const RedrawOff off(*grid);
    for (int r = 1; r < grid->rows(); ++r) {
        // Each tag is cut to the tag width before trimming, then padded on the left: with width
        // 16, "POLICE" gets 5 blanks centred (mode 1), 10 right aligned (mode 2), none in mode 0.
        const QString v = grid->text(r, c).left(width).trimmed();
        // An empty tag stays empty rather than becoming a row of blanks.
        if (v.isEmpty()) {
            grid->setText(r, c, v);
            continue;
        }
        const int pad = mode == 1   ? (width - int(v.size())) / 2
                        : mode == 2 ? width - int(v.size())
                                    : 0;
        grid->setText(r, c, QString(std::max(pad, 0), QLatin1Char(' ')) + v);
    }
}

void g_copy_alpha(EditingState& st, Grid* grid) {
    if (!grid) {
        logMissing(st, "g_copy_alpha no_invoer");
        return;
    }
    const int tag = grid->colnum(st.alphaTagColumn);
    if (tag < 1) return;
    const int freq = grid->colnum(QStringLiteral("Frequency"));
    const int tg = grid->colnum(QStringLiteral("Talkgroup"));
    const int start = grid->colnum(QStringLiteral("Start Frequency"));
    const int stop = grid->colnum(QStringLiteral("Stop Frequency"));
    const RedrawOff off(*grid);
    for (int r = 1; r < grid->rows(); ++r) {
        // Only empty tags are filled, from the first source present: frequency, then talkgroup,
        // then the start and stop of a range.
        if (!grid->text(r, tag).isEmpty()) continue;
        if (freq > 0 && !grid->text(r, freq).isEmpty()) {
            grid->setText(r, tag, grid->text(r, freq) + QStringLiteral("MHz"));
        } else if (tg > 0 && !grid->text(r, tg).isEmpty()) {
            grid->setText(r, tag, QStringLiteral("ID:") + grid->text(r, tg));
        } else if (start > 0 && stop > 0) {
            const QString a = grid->text(r, start), b = grid->text(r, stop);
            // A line without a range gets no tag (a lone "-" would be noise).
            if (a.isEmpty() && b.isEmpty()) continue;
            // Each range end is cut to five characters, so 851.0125 to 869.9875 becomes
            // "851.0-869.9".
            grid->setText(r, tag, a.left(5) + QLatin1Char('-') + b.left(5));
        }
    }
}

} // namespace uvo
