/*
 * Keeps a strip of combo boxes, one per data column of the view's grid, lined up with the view's
 * horizontal header sections. sync() grows or shrinks the boxes to the column count and sets each
 * to its column header's position in csv::meaningTexts(). place() recomputes their geometry
 * whenever the header resizes, the view scrolls horizontally, the line-number header changes or
 * the strip itself resizes. A user's pick is re-emitted as meaningChosen(column, index), and the
 * syncing_ flag keeps sync()'s own changes from being reported.
 */
#include "editing/ui/csv_mapper_header.h"

#include "editing/csv_import.h"
#include "widgets/grid_view.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>

namespace uvo {

CsvMapperHeader::CsvMapperHeader(GridView& view, QWidget* parent) : QWidget(parent), view_(view) {
    // A throwaway combo box is made only to learn the preferred height, which fixes the strip's
    // height.
    QComboBox probe;
    setFixedHeight(probe.sizeHint().height());
    QHeaderView* header = view_.horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, &CsvMapperHeader::place);
    connect(header, &QHeaderView::geometriesChanged, this, &CsvMapperHeader::place);
    connect(view_.horizontalScrollBar(), &QScrollBar::valueChanged, this, &CsvMapperHeader::place);
    connect(view_.verticalHeader(), &QHeaderView::geometriesChanged, this, &CsvMapperHeader::place);
}

QComboBox* CsvMapperHeader::combo(int col) const {
    // Grid column 0 has no box, so column col maps to combos_[col - 1]. Anything outside 1..size
    // gives null.
    return col >= 1 && col <= int(combos_.size()) ? combos_[size_t(col - 1)] : nullptr;
}

void CsvMapperHeader::sync() {
    const Grid* grid = view_.grid();
    // There is one box per grid column except column 0. No grid means no boxes, and all boxes are
    // deleted.
    const int cols = grid ? grid->cols() - 1 : 0;
    syncing_ = true;
    while (int(combos_.size()) > cols) {
        delete combos_.back();
        combos_.pop_back();
    }
    while (int(combos_.size()) < cols) {
        auto* box = new QComboBox(this);
        const int col = int(combos_.size()) + 1;
        box->setObjectName(QStringLiteral("cmb_meaning%1").arg(col));
        box->addItems(csv::meaningTexts());
        box->setMaxVisibleItems(18);
        connect(box, &QComboBox::activated, this, [this, col](int code) {
            if (!syncing_) Q_EMIT meaningChosen(col, code);
        });
        combos_.push_back(box);
    }
    for (int c = 1; c <= cols; ++c) {
        // A header that is no meaning (typed over) shows as "Unknown".
        const int code = int(csv::meaningTexts().indexOf(grid->header(c)));
        // A header missing from the list makes indexOf return -1, which is raised to index 0 here.
        combos_[size_t(c - 1)]->setCurrentIndex(std::max(code, 0));
    }
    syncing_ = false;
    place();
}

void CsvMapperHeader::place() {
    const QHeaderView* header = view_.horizontalHeader();
    // The strip starts where the view does: skip the frame and the line numbers.
    const int origin = view_.frameWidth() + view_.verticalHeader()->width();
    const int right = origin + view_.viewport()->width();
    for (size_t i = 0; i < combos_.size(); ++i) {
        QComboBox* box = combos_[i];
        // Box i belongs to grid column i + 1 but takes the position of header section i.
        const int logical = int(i);
        const int x = origin + header->sectionViewportPosition(logical);
        const int w = header->sectionSize(logical);
        // Hidden, zero-width or fully scrolled-out sections get no box. For example, x = origin -
        // 80 with w = 60 ends at origin - 20, so the box is hidden.
        if (header->isSectionHidden(logical) || w <= 0 || x >= right || x + w <= origin) {
            box->hide();
            continue;
        }
        // Clipped at the view's edges so a half-shown column's box does not
        // stick out over the line numbers.
        const int left = std::max(x, origin), end = std::min(x + w, right);
        box->setGeometry(left, 0, end - left, height());
        box->show();
    }
}

// Resizing the strip recomputes every box against the view's current geometry.
void CsvMapperHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

} // namespace uvo
