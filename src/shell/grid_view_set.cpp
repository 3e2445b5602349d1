#include "shell/grid_view_set.h"

#include "document/scanner_document.h"
#include "session/session.h"
#include "widgets/grid_view.h"

namespace uvo {

GridViewSet::GridViewSet(Session& session, QObject* parent) : QObject(parent), session_(session) {}

GridView* GridViewSet::create(Grid* grid, const QString& name, QWidget* parent) {
    auto* view = new GridView(parent);
    view->setObjectName(name);
    view->setGrid(grid);
    view->setEditingState(&session_.editing());
    view->setHistory(&session_.history());
    view->setPopupFiller(filler_);
    connect(view, &GridView::activated, this, &GridViewSet::activated);
    connect(view, &GridView::commandRequested, this, [this, view](const QString& caption) {
        Q_EMIT commandRequested(view->grid(), caption);
    });
    connect(view, &GridView::editStatus, this, &GridViewSet::editStatus);
    // Only widths the user dragged: the width the last column stretches to
    // fill the view is the view's, not the grid's.
    connect(view, &GridView::columnResized, this,
            [this, grid](int col, int width) { shareWidth(grid, col, width); });
    views_.push_back(view);
    return view;
}

// The banks share their column widths: a column dragged in one bank is as
// wide in the others.
void GridViewSet::shareWidth(const Grid* from, int col, int width) {
    if (sharing_ || width <= 0) return;
    sharing_ = true;
    ScannerDocument& doc = session_.document();
    bool channel = false;
    for (int b = 0; b < limits::Banks; ++b)
        channel = channel || doc.convgrid(b) == from;
    for (int b = 0; b < limits::Banks; ++b) {
        Grid* other = channel ? doc.convgrid(b) : doc.trunkgrid(b);
        if (other != from) other->setColWidth(col, width);
    }
    syncAll();
    sharing_ = false;
}

GridView* GridViewSet::viewOf(const Grid* grid) const {
    for (GridView* v : views_)
        if (v->grid() == grid) return v;
    return nullptr;
}

Grid* GridViewSet::gridOf(QWidget* w) const {
    for (; w; w = w->parentWidget())
        if (auto* v = qobject_cast<GridView*>(w)) return v->grid();
    return nullptr;
}

void GridViewSet::syncAll() {
    for (GridView* v : views_)
        v->syncLayout();
}

} // namespace uvo
