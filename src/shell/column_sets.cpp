/*
 * Decides which grid columns show for the current column set. A column is hidden by setting its
 * width to 0, and its earlier width is kept in a hash keyed by grid kind and column index. apply()
 * walks each bank's channel and talkgroup grids and then asks the view set to sync. setSet and
 * autoResize both end by calling apply(), so the hash and the grids stay in step.
 */
#include "shell/column_sets.h"

#include "document/scanner_document.h"
#include "editing/grid_ops.h"
#include "session/session.h"
#include "shell/grid_view_set.h"

#include <QApplication>
#include <QFontMetrics>

namespace uvo {

namespace {
// Columns the "Standard" set leaves out.
const QStringList& standardHidden() {
    // Matched case-insensitively against the grid headers in apply().
    static const QStringList hidden{"Attenuator", "Delay", "Comments"};
    return hidden;
}

// Channel column 3 gives "c3" and talkgroup column 3 gives "t3". The same column index shares one
// key across all banks.
QString widthKey(bool channel, int column) {
    return QString(channel ? u'c' : u't') + QString::number(column);
}
} // namespace

ColumnSets::ColumnSets(Session& session, GridViewSet& views) : session_(session), views_(views) {}

void ColumnSets::setSet(const QString& set) {
    // Any other name, including an empty one, becomes "Expert", which hides nothing.
    set_ = set == QLatin1String("Standard") || set == QLatin1String("Custom")
               ? set
               : QStringLiteral("Expert");
    apply();
}

// Does not re-apply. The new defaults take effect at the next apply(), and only for columns
// without a remembered width.
void ColumnSets::setDefaultWidths(int channel, int talkgroup) {
    channelWidth_ = channel;
    talkgroupWidth_ = talkgroup;
}

int ColumnSets::hiddenWidth(bool channel, int column) const {
    // Gives 0 when no width has been remembered for that key.
    return hiddenWidths_.value(widthKey(channel, column));
}

void ColumnSets::apply() {
    const QStringList hidden = set_ == QLatin1String("Standard") ? standardHidden()
                               : set_ == QLatin1String("Custom") ? customHidden_
                                                                 : QStringList();
    // A hidden column remembers its width for when it shows again.
    const auto apply = [&](Grid* g, bool channel, int defaultWidth) {
        // Starts at column 1, so column 0 is never hidden or restored here.
        for (int c = 1; c < g->cols(); ++c) {
            const QString key = widthKey(channel, c);
            const bool hide = hidden.contains(g->header(c), Qt::CaseInsensitive);
            // Only a column still wider than 0 has its width stored, so applying twice does not
            // overwrite the remembered width with 0.
            if (hide && g->colWidth(c) > 0) {
                hiddenWidths_[key] = g->colWidth(c);
                g->setColWidth(c, 0);
            }
            // A shown column at width 0 gets its remembered width, or else the default. For
            // example, "c5" remembered as 120 restores to 120; with nothing remembered it gets
            // channelWidth_ (80 unless changed).
            if (!hide && g->colWidth(c) == 0)
                g->setColWidth(c, hiddenWidths_.value(key, defaultWidth));
        }
    };
    ScannerDocument& doc = session_.document();
    for (int b = 0; b < limits::Banks; ++b) {
        apply(doc.convgrid(b), true, channelWidth_);
        apply(doc.trunkgrid(b), false, talkgroupWidth_);
    }
    views_.syncAll();
}

void ColumnSets::autoResize() {
    const auto measure = [](const QString& text) {
        return QFontMetrics(QApplication::font()).horizontalAdvance(text);
    };
    for (Grid* g : session_.document().grids())
        g_autofit(session_.editing(), g, -1, -1, measure);
    apply();
}

} // namespace uvo
