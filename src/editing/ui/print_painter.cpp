/*
 * Lays a PrintLayout out on a paged device as fixed-pitch text: the font shrinks so the widest
 * line fits the page width, the page height sets how many lines paginate puts on each page, and
 * each page gets a "Page n of m" foot at its bottom right.
 */
#include "editing/ui/print_painter.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace uvo {

namespace {
// The text shrinks to fit the widest line across the page, down to this.
constexpr double SmallestPoints = 6.0;
// Lines kept free at the foot of a page for the page number.
constexpr int FootLines = 2;

// Counts characters, not pixels: with a fixed-pitch font every character has the same advance, so
// the longest string sets the width.
int widestLine(const PrintLayout& layout) {
    qsizetype widest = layout.title.size();
    for (const PrintSection& s : layout.sections) {
        for (const QString& h : s.heading)
            widest = std::max(widest, h.size());
        widest = std::max(widest, s.columns.size());
        for (const QString& r : s.rows)
            widest = std::max(widest, r.size());
    }
    return int(widest);
}
} // namespace

QFont printFont(double pointSize) {
    QFont f(print::FontFamily);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    // When the named family resolves to a proportional font, the system fixed font replaces it;
    // the size is set afterwards so either font gets the requested points.
    if (!QFontInfo(f).fixedPitch()) f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(pointSize);
    return f;
}

int paintLayout(QPagedPaintDevice& device, const PrintLayout& layout) {
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    QFont font = printFont();
    const double pageWidth = device.width();
    const double pageHeight = device.height();
    {
        const QFontMetricsF fm(font, &device);
        // Example: an 'M' 60 units wide and a widest line of 100 characters need 6000; on a page
        // 4800 wide, 10 points becomes 10*4800/6000 = 8, never below 6. The max with 1 keeps an
        // empty layout from needing zero.
        const double needed =
            fm.horizontalAdvance(QLatin1Char('M')) * std::max(widestLine(layout), 1);
        if (needed > pageWidth)
            font.setPointSizeF(std::max(SmallestPoints, font.pointSizeF() * pageWidth / needed));
    }
    painter.setFont(font);
    const QFontMetricsF fm(font, &device);
    const double lineHeight = fm.lineSpacing();
    // Example: a page 6600 high at 100 per line holds 66 lines, less 2 for the foot, so 64; at
    // least 1.
    const int linesPerPage = std::max(1, int(pageHeight / lineHeight) - FootLines);
    const std::vector<QStringList> pages = paginate(layout, linesPerPage);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage()) {
            painter.end();
            return 0;
        }
        double y = fm.ascent();
        for (const QString& line : pages[i]) {
            painter.drawText(QPointF(0, y), line);
            y += lineHeight;
        }
        const QString foot = QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size());
        painter.drawText(QPointF(pageWidth - fm.horizontalAdvance(foot), pageHeight - fm.descent()),
                         foot);
    }
    return painter.end() ? int(pages.size()) : 0;
}

} // namespace uvo
