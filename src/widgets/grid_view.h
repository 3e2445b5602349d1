#pragma once
// The on-screen editor of one Grid. The Grid stays the single source of truth:
// its cursor (Row/Col) is the view's current cell and its selection runs from
// the cursor to RowSel/ColSel; the view only draws that and turns mouse and
// keys into grid operations. A click toggles on/off cells, a header click
// sorts, other cells open the in-place text box or value list; commands the
// window owns (clipboard, menu items) leave as commandRequested(caption).

#include "document/grid.h"

#include <QPersistentModelIndex>
#include <QPoint>
#include <QStringList>
#include <QTableView>
#include <functional>

class QMenu;

namespace uvo {

class CellEditors;
struct CellEditor;
class DocumentHistory;
struct EditingState;

class GridView : public QTableView {
    Q_OBJECT
  public:
    static inline const QString EditCaption = QStringLiteral("Edit  (F2)");

    explicit GridView(QWidget* parent = nullptr);
    ~GridView() override;

    void setGrid(Grid* grid);
    [[nodiscard]] Grid* grid() const { return grid_; }
    // Needed before any editing; without it the view only shows the grid.
    // (Qualified: QAbstractItemView has an enum value of the same name.)
    void setEditingState(uvo::EditingState* state) { state_ = state; }
    [[nodiscard]] uvo::EditingState* editingState() const { return state_; }
    // Cell edits, toggles, deletes and sorts become undo steps when set.
    void setHistory(DocumentHistory* history) { history_ = history; }
    // Trunk-system name grids warn about duplicate names on commit.
    void setTrunkNames(bool on) { trunkNames_ = on; }
    // Fills the pop-up menu with items carrying their captions as text (the
    // window builds it from its command table).
    void setPopupFiller(std::function<void(QMenu*)> filler) { popupFiller_ = std::move(filler); }

    // Opens the editor that fits the cursor's column ("Edit  (F2)"). A
    // non-empty `typed` replaces the cell text in the text box.
    void startEdit(const QString& typed = {});
    [[nodiscard]] bool isEditing() const;
    // Ends an open edit: commits the typed text or drops it.
    void finishEdit(bool commit);
    [[nodiscard]] CellEditors* editors() const { return editors_; }

    // The pop-up menu as shown by a right click (for the window and tests).
    QMenu* createPopupMenu(QWidget* parent);

    // Re-reads widths and hidden lines from the grid.
    void syncLayout();

  Q_SIGNALS:
    // The view got the focus: its grid is the current grid.
    void activated(uvo::Grid* grid);
    // A command the window carries out, named by its menu caption ("Copy", …).
    void commandRequested(const QString& caption);
    // Status-bar text while typing ("Length: 7/12"); "" when the edit ends.
    void editStatus(const QString& text);
    // The user dragged grid column `col` to `width` (the grid has it already).
    // The column that fills the view never reports its filled width.
    void columnResized(int col, int width);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    void syncFromGrid();
    void onSectionResized(int section, int oldSize, int newSize);
    // Logical index of the column the header stretches; -1 when none shows.
    [[nodiscard]] int lastShownSection() const;
    void onHeaderClicked(int section);
    void onLinePressed(int section);
    [[nodiscard]] QModelIndex modelIndex(int row, int col) const;
    void moveCursor(int dRow, int dCol, bool extend);
    void jumpCursor(int row, int col, bool extend);
    // First shown column from `col` going by `step`; -1 when there is none.
    [[nodiscard]] int visibleColumnFrom(int col, int step) const;
    void clickCell();
    void openEditor(const CellEditor& editor, const QString& typed);
    bool applyShortcut(const QString& key);
    void run(const QString& name, const std::function<void()>& command);
    void onEditorDone(int how);

    Grid* grid_ = nullptr;
    uvo::EditingState* state_ = nullptr;
    DocumentHistory* history_ = nullptr;
    CellEditors* editors_ = nullptr;
    std::function<void(QMenu*)> popupFiller_;
    bool trunkNames_ = false;
    bool syncing_ = false;
    // Mouse: the cell pressed and whether the press turned into a drag.
    QPersistentModelIndex pressed_;
    bool dragged_ = false;
};

} // namespace uvo
