#include "editing/reband.h"

#include "document/scanner_document.h"
#include "editing/formatters.h"

#include <cmath>

namespace uvo {

RebandResult reband(ScannerDocument& doc, const RebandInput& in) {
    RebandResult out;
    // The range ends need not be receivable channels themselves (869 is just
    // past the 800 MHz band), so they take the plan-base form without the
    // band check. A field that is no frequency at all reads as 0.
    const auto field = [](const QString& typed) {
        return formatFrequency(typed, FrequencyUse::PlanBase).value_or(QStringLiteral("0.0000"));
    };
    out.start = field(in.start);
    out.stop = field(in.stop);
    const double shift = basicVal(in.shift);
    out.shift = QString::number(std::isfinite(shift) ? shift : 0.0, 'g', 12);
    const double start = basicVal(out.start);
    const double stop = basicVal(out.stop);
    const double by = basicVal(out.shift);

    const int first = in.allBanks ? 0 : in.bank;
    const int last = in.allBanks ? limits::Banks - 1 : in.bank;
    for (int b = first; b <= last; ++b) {
        Grid* g = doc.convgrid(b);
        if (!g) continue;
        const int col = g->colnum(QStringLiteral("Frequency"));
        if (col < 1) continue;
        for (int r = 1; r < g->rows(); ++r) {
            const double v = basicVal(g->text(r, col));
            if (v == 0 || v < start || v > stop) continue;
            const QString moved = QString::number(v + by, 'f', 6);
            const std::optional<QString> f = formatFrequency(moved);
            if (!f) {
                out.refused << QStringLiteral("Bank %1 line %2: %3")
                                   .arg(b + 1)
                                   .arg(r)
                                   .arg(QString::number(v + by, 'f', 4));
                continue;
            }
            g->setText(r, col, *f);
            ++out.moved;
        }
    }
    return out;
}

} // namespace uvo
