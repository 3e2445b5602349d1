#pragma once
// The grid views of the window's pages: one per channel grid and one per
// talkgroup grid, wired to the session (editing state, undo), sharing their
// column widths within a kind, and reporting focus and commands.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QMenu;
class QWidget;

namespace uvo {

class Grid;
class GridView;
class Session;

class GridViewSet : public QObject {
    Q_OBJECT
  public:
    explicit GridViewSet(Session& session, QObject* parent = nullptr);

    // Fills every view's pop-up menu; set before the views are made.
    void setPopupFiller(std::function<void(QMenu*)> filler) { filler_ = std::move(filler); }
    GridView* create(Grid* grid, const QString& name, QWidget* parent);

    [[nodiscard]] GridView* viewOf(const Grid* grid) const;
    // The grid of the view that holds `w` (or is it), else null.
    [[nodiscard]] Grid* gridOf(QWidget* w) const;
    // Re-reads widths and hidden lines from the grids.
    void syncAll();

  Q_SIGNALS:
    void activated(uvo::Grid* grid);
    void commandRequested(uvo::Grid* grid, const QString& caption);
    void editStatus(const QString& text);

  private:
    void shareWidth(const Grid* from, int col, int width);

    Session& session_;
    std::function<void(QMenu*)> filler_;
    std::vector<GridView*> views_;
    bool sharing_ = false;
};

} // namespace uvo
