#include "widgets/grid_columns.h"

#include "editing/editing_state.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

namespace uvo {

namespace {
// Characters of a comment the column shows before it elides.
constexpr int CommentChars = 30;
} // namespace

int defaultColumnWidth(const QFont& font, const QString& header, const EditingState& st,
                       int fallback) {
    const QFontMetrics fm(font);
    int text = 0;
    if (header.compare(st.alphaTagColumn, Qt::CaseInsensitive) == 0 ||
        header.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
        text = fm.horizontalAdvance(QString(std::max(st.alphaTagWidth, 0), QLatin1Char('W')));
    else if (header.compare(QLatin1String("Comments"), Qt::CaseInsensitive) == 0)
        text = fm.averageCharWidth() * CommentChars;
    if (text == 0) return fallback;
    // The item delegate keeps a margin on both sides of the text, plus the
    // grid line.
    const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    return std::max(fallback, text + 2 * margin + 2);
}

} // namespace uvo
