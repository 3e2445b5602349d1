/*
 * Lays out items left to right and starts a new row when the next item would pass the right edge.
 * One routine, place, both measures (for heightForWidth) and positions (for setGeometry), so the
 * height reported for a width matches the rows that are set. sizeHint describes everything in one
 * row, and minimumSize the widest single item. The layout deletes its items when it is destroyed.
 */
#include "shell/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace uvo {

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {}

FlowLayout::~FlowLayout() {
    // takeAt removes each item from the list, so the loop ends once takeAt(0) returns null on the
    // empty list.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const {
    return place(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    // As narrow as the widest item; the height then follows from heightForWidth.
    QSize size;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
        ++shown;
    }
    const QMargins m = contentsMargins();
    // For example, three shown items 40, 50 and 60 wide with spacing 6 give 150 + 2 × 6 = 162,
    // plus the left and right margins.
    width += std::max(shown - 1, 0) * spacing() + m.left() + m.right();
    return {width, height + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    place(rect, true);
}

int FlowLayout::place(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    // A negative spacing counts as no gap.
    const int gap = std::max(spacing(), 0);
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        // An item never gets less than its minimum, nor more than it asks for.
        const int w =
            std::max(std::min(item->sizeHint().width(), area.width()), item->minimumSize().width());
        const int h =
            item->hasHeightForWidth() ? item->heightForWidth(w) : item->sizeHint().height();
        // A row wraps only once it already holds an item, so an item wider than the area still
        // gets a row to itself. For example, with area x 0 and width 100, an item at x 70 that is
        // 40 wide ends at 110 > 100 and moves down.
        if (x > area.x() && x + w > area.right() + 1) {
            x = area.x();
            y += rowHeight + gap;
            rowHeight = 0;
        }
        if (apply) item->setGeometry(QRect(x, y, w, h));
        x += w + gap;
        rowHeight = std::max(rowHeight, h);
    }
    const QMargins m = contentsMargins();
    // The height is the bottom of the last row, measured from the rect's top, plus the bottom
    // margin; the top margin is already in y. With no shown items, this is the top margin plus the
    // bottom margin.
    return y + rowHeight - rect.y() + m.bottom();
}

} // namespace uvo
