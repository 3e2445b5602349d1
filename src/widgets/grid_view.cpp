/*
 * Shows a Grid model in a table view, but leaves cursor, selection and editing to the Grid and the
 * g_ editing calls. Key and mouse events become Grid calls (setCursor, setSelEnd, select) or g_
 * commands, and the grid's cursorMoved and model signals are mirrored back into the view's
 * selection model, column widths and hidden rows. Grid rows and columns count from 1, with row 0
 * as the header line and column 0 as the line numbers, while model indexes count from 0;
 * modelIndex and the ±1 offsets translate between them. Edits open in CellEditors over the cursor
 * cell, and onEditorDone commits them. The syncing_ flag keeps the two sync directions from
 * feeding each other.
 */
#include "widgets/grid_view.h"

#include "document/grid.h"
#include "document/interaction.h"
#include "editing/cell_edit.h"
#include "editing/document_history.h"
#include "editing/grid_ops.h"
#include "widgets/cell_editors.h"
#include "widgets/cell_input.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

namespace uvo {

namespace {


// Keys that only change the next key; pressing one alone must not count as input.
bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

} // namespace

// The editors are created as children of the viewport, so they scroll and clip with the cells.
GridView::GridView(QWidget* parent)
    : QTableView(parent), editors_(new CellEditors(viewport())) {
    // The grid owns cursor and selection; the view never selects on its own.
    setEditTriggers(NoEditTriggers);
    // With NoSelection, Qt never changes the selection on its own; syncFromGrid still writes the
    // grid's selection in through the selection model.
    setSelectionMode(NoSelection);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    // A row is at least Grid::DefaultHeight, and tall enough for the font plus 8 pixels: with a
    // font 15 pixels high the row gets 23 unless the default is larger.
    verticalHeader()->setDefaultSectionSize(
        std::max(Grid::DefaultHeight, fontMetrics().height() + 8));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(true);
    // The last shown column fills the view; the grid keeps that column's own
    // width, which the header also keeps as the least it shows.
    horizontalHeader()->setStretchLastSection(true);
    // The headers would select whole columns and rows; here a header click
    // sorts and a line-number click selects the line through the grid.
    disconnect(horizontalHeader(), SIGNAL(sectionPressed(int)), this, SLOT(selectColumn(int)));
    // The private _q_ slots can only be reached through the string-based SIGNAL/SLOT form, hence
    // the old syntax here.
    disconnect(horizontalHeader(), SIGNAL(sectionEntered(int)), this, SLOT(_q_selectColumn(int)));
    disconnect(verticalHeader(), SIGNAL(sectionPressed(int)), this, SLOT(selectRow(int)));
    disconnect(verticalHeader(), SIGNAL(sectionEntered(int)), this, SLOT(_q_selectRow(int)));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &GridView::onHeaderClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &GridView::onSectionResized);
    connect(verticalHeader(), &QHeaderView::sectionPressed, this, &GridView::onLinePressed);
    // Dragging down the line numbers with the left button extends the selection over whole lines,
    // up to the last column.
    connect(verticalHeader(), &QHeaderView::sectionEntered, this, [this](int section) {
        if (grid_ && QApplication::mouseButtons() & Qt::LeftButton)
            grid_->setSelEnd(section + 1, grid_->cols() - 1);
    });
    // The editor's end goes through the same path as finishEdit, which passes the EditEnd on as an
    // int.
    connect(editors_, &CellEditors::finished, this,
            [this](EditEnd how) { onEditorDone(int(how)); });
    connect(editors_, &CellEditors::status, this, &GridView::editStatus);
}

GridView::~GridView() = default;

void GridView::setGrid(Grid* grid) {
    if (grid == grid_) return;
    // An open edit on the old grid is dropped without a commit before the model changes.
    editors_->close();
    if (grid_) disconnect(grid_, nullptr, this, nullptr);
    grid_ = grid;
    setModel(grid);
    // A null grid leaves the view empty, with no signals connected.
    if (!grid_) return;
    const auto relayout = [this] {
        syncLayout();
        syncFromGrid();
    };
    connect(grid_, &Grid::cursorMoved, this, &GridView::syncFromGrid);
    connect(grid_, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o) {
        if (o == Qt::Horizontal) syncLayout();
    });
    connect(grid_, &QAbstractItemModel::modelReset, this, relayout);
    connect(grid_, &QAbstractItemModel::rowsInserted, this, relayout);
    connect(grid_, &QAbstractItemModel::rowsRemoved, this, relayout);
    connect(grid_, &QAbstractItemModel::columnsInserted, this, relayout);
    connect(grid_, &QAbstractItemModel::columnsRemoved, this, relayout);
    // Clearing the pointer makes every handler see no grid, so none of them touches the destroyed
    // model.
    connect(grid_, &QObject::destroyed, this, [this] {
        grid_ = nullptr;
        editors_->close();
    });
    // Something inside QTableView moved the current cell: put the grid's back.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &GridView::syncFromGrid);
    // Brings widths, hidden lines and the cursor in line with the new grid right away.
    relayout();
}

QModelIndex GridView::modelIndex(int row, int col) const {
    // Only data cells map to an index: with rows() == 5, grid rows 1 to 4 become model rows 0 to
    // 3, and anything else gives an invalid index.
    if (!grid_ || row < 1 || col < 1 || row >= grid_->rows() || col >= grid_->cols()) return {};
    return grid_->index(row - 1, col - 1);
}

void GridView::syncLayout() {
    if (!grid_ || syncing_) return;
    // setColumnWidth emits sectionResized; the flag makes onSectionResized skip writing those
    // widths back into the grid.
    syncing_ = true;
    for (int c = 1; c < grid_->cols(); ++c) {
        const int w = grid_->colWidth(c);
        // A width of 0 in the grid means the column is hidden.
        setColumnHidden(c - 1, w == 0);
        if (w > 0 && columnWidth(c - 1) != w) setColumnWidth(c - 1, w);
    }
    for (int r = 1; r < grid_->rows(); ++r)
        setRowHidden(r - 1, grid_->rowHidden(r));
    // Hiding grid column 0 hides the line numbers.
    verticalHeader()->setVisible(!grid_->colHidden(0));
    syncing_ = false;
    // Widths may have moved the cursor cell, so the open editor is placed over it again.
    if (isEditing()) editors_->place(visualRect(currentIndex()));
}

void GridView::syncFromGrid() {
    if (!grid_ || syncing_) return;
    QItemSelectionModel* sm = selectionModel();
    if (!sm) return;
    syncing_ = true;
    const QModelIndex cur = modelIndex(grid_->row(), grid_->col());
    QItemSelection sel;
    // Clamping to 1 leaves out the header line and line numbers. A selection that lies only in the
    // header (bottom or right 0) selects nothing.
    const int top = std::max(grid_->selTop(), 1), bottom = grid_->selBottom();
    const int left = std::max(grid_->selLeft(), 1), right = grid_->selRight();
    if (bottom >= top && right >= left && bottom >= 1 && right >= 1)
        sel.select(modelIndex(top, left), modelIndex(bottom, right));
    // NoUpdate sets the current cell without touching the selection. The currentChanged this emits
    // comes back here and stops at syncing_. ClearAndSelect then replaces the selection as a
    // whole.
    sm->setCurrentIndex(cur, QItemSelectionModel::NoUpdate);
    sm->select(sel, QItemSelectionModel::ClearAndSelect);
    // While editing the view does not scroll, so the open box stays over its cell.
    if (cur.isValid() && !isEditing()) {
        // Show the moving end of the selection, so a long Shift+Down stays in view.
        const QModelIndex end = modelIndex(grid_->rowSel(), grid_->colSel());
        scrollTo(end.isValid() ? end : cur);
    }
    syncing_ = false;
}

void GridView::onSectionResized(int section, int /*oldSize*/, int newSize) {
    // The editor is placed again on every resize, even ones the sync makes itself.
    if (isEditing()) editors_->place(visualRect(currentIndex()));
    if (!grid_ || syncing_ || newSize <= 0) return;
    // The filling column changes with the view, not by the user's hand.
    if (horizontalHeader()->stretchLastSection() && section == lastShownSection()) return;
    // The user dragged a column edge: the grid keeps the width (saved widths).
    syncing_ = true;
    // Header section n is grid column n + 1.
    grid_->setColWidth(section + 1, newSize);
    syncing_ = false;
    Q_EMIT columnResized(section + 1, newSize);
}

// Walks the header in visual order from the right and returns the logical index of the first shown
// section, or -1 when all are hidden.
int GridView::lastShownSection() const {
    const QHeaderView* header = horizontalHeader();
    for (int v = header->count() - 1; v >= 0; --v)
        if (!header->isSectionHidden(header->logicalIndex(v))) return header->logicalIndex(v);
    return -1;
}

// Without a history the command runs at once; with one it is handed to history_->record under
// `name`.
void GridView::run(const QString& name, const std::function<void()>& command) {
    if (history_)
        history_->record(name, command);
    else
        command();
}

// --- keyboard ---

void GridView::moveCursor(int dRow, int dCol, bool extend) {
    // When extending, the step starts from the selection's moving end, not from the cursor.
    const int fromRow = extend ? grid_->rowSel() : grid_->row();
    const int fromCol = extend ? grid_->colSel() : grid_->col();
    int r = fromRow, c = fromCol;
    // Step over hidden lines and columns; stay put when nothing visible is there.
    if (dRow != 0) {
        // Searches in the step's direction for the next shown line: from row 3 going down with
        // rows 4 and 5 hidden, r becomes 6. If nothing is shown before the edge, r stays at 3.
        for (int t = fromRow + dRow; t >= 1 && t < grid_->rows(); t += dRow)
            if (!grid_->rowHidden(t)) {
                r = t;
                break;
            }
    }
    if (dCol != 0) {
        for (int t = fromCol + dCol; t >= 1 && t < grid_->cols(); t += dCol)
            if (!grid_->colHidden(t)) {
                c = t;
                break;
            }
    }
    jumpCursor(r, c, extend);
}

// The first shown column from `col` onward in `step` direction, or -1 when there is none before
// the edge.
int GridView::visibleColumnFrom(int col, int step) const {
    for (; col >= 1 && col < grid_->cols(); col += step)
        if (!grid_->colHidden(col)) return col;
    return -1;
}

void GridView::jumpCursor(int row, int col, bool extend) {
    // Clamps to the data cells. The max with 1 keeps the range valid when the grid has only its
    // header: with rows() == 1, every row becomes 1. Also, PageDown from row 10 with a page of 20
    // and rows() == 25 lands on 24.
    row = std::clamp(row, 1, std::max(grid_->rows() - 1, 1));
    col = std::clamp(col, 1, std::max(grid_->cols() - 1, 1));
    if (extend)
        grid_->setSelEnd(row, col);
    else
        grid_->setCursor(row, col);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    // Without at least one data row and column there is nothing to move over, so the table view's
    // default applies.
    if (!grid_ || grid_->rows() < 2 || grid_->cols() < 2) {
        QTableView::keyPressEvent(event);
        return;
    }
    // A modifier pressed in the open edit box (Shift for a capital) comes
    // here unhandled; it must not end the edit.
    if (isModifierKey(event->key())) {
        event->ignore();
        return;
    }
    // Any other key commits an open edit first, so the key acts on the grid as it is after the
    // commit.
    if (isEditing()) finishEdit(true);
    if (event->matches(QKeySequence::Copy)) {
        Q_EMIT commandRequested(QStringLiteral("Copy"));
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        Q_EMIT commandRequested(QStringLiteral("Cut"));
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        Q_EMIT commandRequested(QStringLiteral("Paste"));
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        // Select All covers every data cell, leaving out the header line and the line numbers.
        grid_->select(1, 1, grid_->rows() - 1, grid_->cols() - 1);
        return;
    }
    const auto mods = event->modifiers();
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    // A page is one row fewer than the rows that fit: a 460-pixel viewport with 23-pixel rows
    // gives 20 − 1 = 19. The max guards against a zero row height.
    const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(0)) - 1);
    switch (event->key()) {
    case Qt::Key_Up:
        moveCursor(-1, 0, shift);
        return;
    case Qt::Key_Down:
        moveCursor(1, 0, shift);
        return;
    case Qt::Key_Left:
        moveCursor(0, -1, shift);
        return;
    case Qt::Key_Right:
        moveCursor(0, 1, shift);
        return;
    case Qt::Key_PageUp:
        jumpCursor((shift ? grid_->rowSel() : grid_->row()) - page,
                   shift ? grid_->colSel() : grid_->col(), shift);
        return;
    case Qt::Key_PageDown:
        jumpCursor((shift ? grid_->rowSel() : grid_->row()) + page,
                   shift ? grid_->colSel() : grid_->col(), shift);
        return;
    case Qt::Key_Home:
        // Home goes to column 1, and with Ctrl to row 1 as well; End goes to the last column, and
        // with Ctrl to the last row.
        jumpCursor(ctrl ? 1 : (shift ? grid_->rowSel() : grid_->row()), 1, shift);
        return;
    case Qt::Key_End:
        jumpCursor(ctrl ? grid_->rows() - 1 : (shift ? grid_->rowSel() : grid_->row()),
                   grid_->cols() - 1, shift);
        return;
    case Qt::Key_Tab:
        // At the last shown column Tab leaves the grid, so keyboard users get
        // out (hidden columns at the end would otherwise hold them here).
        if (!state_ || visibleColumnFrom(grid_->col() + 1, +1) < 0) {
            event->ignore();
            return;
        }
        g_move_right(*state_, grid_);
        return;
    case Qt::Key_Backtab:
        // At the first shown column, Shift+Tab leaves the grid the same way.
        if (visibleColumnFrom(grid_->col() - 1, -1) < 0) {
            event->ignore();
            return;
        }
        moveCursor(0, -1, false);
        return;
    case Qt::Key_F2:
        startEdit();
        return;
    // The keyboard's click: toggles an on/off cell, opens the editor elsewhere.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        clickCell();
        return;
    case Qt::Key_Delete:
        // Delete runs through run() so that it is recorded under "Delete" when there is a history.
        if (state_) run(QStringLiteral("Delete"), [this] { g_delete_cells(*state_, grid_); });
        return;
    case Qt::Key_F10:
        // Shift+F10 sends a keyboard context-menu event. Because its reason is not Mouse,
        // contextMenuEvent places the menu at the current cell's bottom-left.
        if (shift) {
            const QRect cell = visualRect(currentIndex());
            QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, cell.center(),
                                        viewport()->mapToGlobal(cell.center()));
            contextMenuEvent(&menuEvent);
            return;
        }
        break;
    default:
        break;
    }
    const QString text = event->text();
    // A printable key without Ctrl or Alt is tried as a shortcut first; otherwise it starts an
    // edit with that key as the first character.
    if (!ctrl && !(mods & Qt::AltModifier) && !text.isEmpty() && text.at(0).isPrint()) {
        if (applyShortcut(text)) return;
        // A toggle column has no editor: a key that is no shortcut there only beeps.
        if (toggleKind(grid_->header(grid_->col())) != ToggleKind::None) {
            if (state_ && state_->ui) state_->ui->beep();
            return;
        }
        startEdit(text);
        return;
    }
    // Keys not handled here go on to the parent widget.
    event->ignore();
}

// `applied` is set from inside the command to what g_apply_shortcut returns. It stays false with
// no editing state.
bool GridView::applyShortcut(const QString& key) {
    if (!state_) return false;
    bool applied = false;
    run(QStringLiteral("Edit Cell"),
        [&] { applied = g_apply_shortcut(*state_, grid_, key.at(0).unicode()); });
    return applied;
}

// --- mouse ---

void GridView::mousePressEvent(QMouseEvent* event) {
    if (!grid_) return;
    // Clicking into the grid leaves an open edit the same way as Tab leaves it:
    // what was typed is kept.
    finishEdit(true);
    // A press also commits any open edit. The previous press state is reset so that a press
    // outside the cells leaves nothing for move or release to act on.
    const QModelIndex idx = indexAt(event->position().toPoint());
    pressed_ = QPersistentModelIndex();
    dragged_ = false;
    if (!idx.isValid()) return;
    const int r = idx.row() + 1, c = idx.column() + 1;
    // A right click inside the selection keeps it, so the menu acts on the whole selection.
    if (event->button() == Qt::RightButton) {
        // A right click outside the selection moves the cursor there first.
        const bool inside = r >= grid_->selTop() && r <= grid_->selBottom() &&
                            c >= grid_->selLeft() && c <= grid_->selRight();
        if (!inside) grid_->setCursor(r, c);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    // Shift+click extends the selection and counts as a drag, so the release does not also click
    // the cell.
    if (event->modifiers() & Qt::ShiftModifier) {
        grid_->setSelEnd(r, c);
        dragged_ = true;
    } else {
        grid_->setCursor(r, c);
    }
    pressed_ = idx;
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    if (!grid_ || !pressed_.isValid() || !(event->buttons() & Qt::LeftButton)) return;
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (!idx.isValid()) return;
    // Once the pointer leaves the pressed cell the press stays a drag, even if it comes back.
    if (idx != pressed_) dragged_ = true;
    if (dragged_) grid_->setSelEnd(idx.row() + 1, idx.column() + 1);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a left release over the same cell as the press, with no drag in between.
    const bool click = grid_ && event->button() == Qt::LeftButton && pressed_.isValid() &&
                       !dragged_ && indexAt(event->position().toPoint()) == pressed_;
    pressed_ = QPersistentModelIndex();
    if (click) clickCell();
}

// Going through mousePressEvent sets pressed_, so the release that follows counts as a click
// again.
void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A quick second click is another click (three clicks on an on/off cell
    // give On, Off, On however fast they come).
    mousePressEvent(event);
}

// The cell click runs as a recorded "Toggle" command; when it asks for an editor, the editor opens
// with no typed key.
void GridView::clickCell() {
    if (!grid_ || !state_) return;
    ClickAction action;
    const int r = grid_->row(), c = grid_->col();
    run(QStringLiteral("Toggle"), [&] { action = g_cell_click(*state_, grid_, r, c); });
    if (action.kind == ClickKind::Edit) openEditor(action.editor, {});
}

// A header click sorts by handing row 0 of that column to g_cell_click, under a wait cursor.
void GridView::onHeaderClicked(int section) {
    if (!grid_ || !state_) return;
    finishEdit(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    run(QStringLiteral("Sort"), [&] { g_cell_click(*state_, grid_, 0, section + 1); });
    QApplication::restoreOverrideCursor();
}

// A line-number press selects that line's data cells; with Shift it extends the selection to the
// line's last column.
void GridView::onLinePressed(int section) {
    if (!grid_) return;
    finishEdit(true);
    const int r = section + 1;
    if (QApplication::keyboardModifiers() & Qt::ShiftModifier)
        grid_->setSelEnd(r, grid_->cols() - 1);
    else
        grid_->select(r, 1, r, grid_->cols() - 1);
}

// --- editing ---

bool GridView::edit(const QModelIndex&, EditTrigger, QEvent*) {
    // The item-view editors are not used; see startEdit().
    return false;
}

bool GridView::isEditing() const {
    return editors_->isOpen();
}

// Commits any open edit first, and opens nothing unless the cursor is on a data cell.
void GridView::startEdit(const QString& typed) {
    if (!grid_ || !state_) return;
    if (isEditing()) finishEdit(true);
    if (!modelIndex(grid_->row(), grid_->col()).isValid()) return;
    openEditor(g_edit_start(*state_, grid_), typed);
}

void GridView::openEditor(const CellEditor& editor, const QString& typed) {
    const int r = grid_->row(), c = grid_->col();
    const QModelIndex idx = modelIndex(r, c);
    if (!idx.isValid()) return;
    scrollTo(idx);
    const QRect cell = visualRect(idx);
    switch (editor.kind) {
    case EditorKind::TextBox: {
        const CellInput input = cellInputFor(grid_->header(c), editor, *state_);
        // `input` is captured by value, so the filter keeps the column's rules for as long as the
        // box holds it.
        auto filter = [this, input](int code) { return filterCellKey(*state_, input, code); };
        QString start = grid_->text(r, c);
        if (!typed.isEmpty()) {
            // The key that started the edit goes through the filter like any other.
            const int code = filter(typed.at(0).unicode());
            if (code == 0) return;
            // The box starts with the filter's result, not with the key as typed.
            start = QString(QChar(code));
        }
        editors_->openText(cell, start, !typed.isEmpty(), filter, input.maxLength,
                           input.showLength);
        break;
    }
    case EditorKind::ValueList:
        editors_->openList(cell, editor.entries, grid_->text(r, c));
        break;
    // A cell with no editor of its own opens nothing.
    case EditorKind::NotDefined:
        break;
    }
}

// A commit goes through onEditorDone as a plain Commit, so a refused value is not kept open there.
void GridView::finishEdit(bool commit) {
    if (!isEditing()) return;
    if (commit)
        onEditorDone(int(EditEnd::Commit));
    else
        editors_->close();
}

void GridView::onEditorDone(int how) {
    const auto end = EditEnd(how);
    // With no grid, no state or nothing open, the editors are only hidden.
    if (!grid_ || !state_ || !editors_->isOpen()) {
        editors_->close();
        return;
    }
    const bool list = editors_->isListOpen();
    // The value list always counts as having focus. Focus goes back to the view only if an editor
    // held it, so focus the user moved elsewhere stays there.
    const bool hadFocus = QApplication::focusWidget() == editors_->textBox() ||
                          QApplication::focusWidget() == editors_->valueList() || list;
    if (end == EditEnd::Cancel) {
        editors_->close();
        if (hadFocus) setFocus(Qt::OtherFocusReason);
        return;
    }
    // The value is read before the commit, so it stays available for the refusal text.
    const QString value = editors_->value();
    CommitOutcome outcome = CommitOutcome::NoCell;
    run(QStringLiteral("Edit Cell"),
        [&] { outcome = g_commit_cell(*state_, grid_, value, trunkNames_); });
    // A refused value keeps the box open for a fix when the user is still
    // there, with the reason at the cell (the beep and status line came with it).
    if (outcome == CommitOutcome::Refused && !list && end != EditEnd::Commit) {
        editors_->showRefusal(refusalText(grid_->header(grid_->col()), value));
        return;
    }
    editors_->close();
    if (hadFocus) setFocus(Qt::OtherFocusReason);
    // Tab moves right and Enter moves to the next cell, only after the box has closed.
    if (end == EditEnd::CommitRight)
        g_move_right(*state_, grid_);
    else if (end == EditEnd::CommitNext)
        g_next_cell(*state_, grid_);
}

// --- menu, focus, geometry ---

bool GridView::viewportEvent(QEvent* event) {
    // Only tooltips are handled here; every other event goes to the table view.
    if (event->type() != QEvent::ToolTip || !grid_) return QTableView::viewportEvent(event);
    // A cell too narrow for its text shows the whole text as a tip.
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex idx = indexAt(help->pos());
    const QString text = idx.data(Qt::DisplayRole).toString();
    const QRect cell = visualRect(idx);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // The tip shows when the text is wider than the cell less its margins: with a 100-pixel cell
    // and a margin of 3, text over 94 pixels. Returning true keeps the table view's own tip away.
    if (!text.isEmpty() && fontMetrics().horizontalAdvance(text) > cell.width() - 2 * margin)
        QToolTip::showText(help->globalPos(), text, viewport(), cell);
    else
        QToolTip::hideText();
    return true;
}

// popupFiller_ fills the menu. Separators and submenu entries get no connection here; the entry
// titled EditCaption opens the editor, and every other entry is passed on by its caption.
QMenu* GridView::createPopupMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    if (popupFiller_) popupFiller_(menu);
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->menu()) continue;
        const QString caption = action->text();
        connect(action, &QAction::triggered, this, [this, caption] {
            if (caption == EditCaption)
                startEdit();
            else
                Q_EMIT commandRequested(caption);
        });
    }
    return menu;
}

void GridView::contextMenuEvent(QContextMenuEvent* event) {
    if (!grid_) return;
    // The current edit is committed before the menu acts on the grid. A menu opened from the
    // keyboard appears at the current cell's bottom-left, or at the viewport's corner when there
    // is no valid cell.
    finishEdit(true);
    QPoint at = event->globalPos();
    if (event->reason() != QContextMenuEvent::Mouse) {
        const QRect cell = visualRect(currentIndex());
        at = viewport()->mapToGlobal(cell.isValid() ? cell.bottomLeft() : QPoint(0, 0));
    }
    QMenu* menu = createPopupMenu(this);
    // The menu deletes itself when it closes, so each opening builds a fresh one.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
    event->accept();
}

void GridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (!grid_) return;
    // Marks this view's grid as the one the editing state works on and tells listeners it became
    // active.
    if (state_) state_->currentGrid = grid_;
    Q_EMIT activated(grid_);
}

void GridView::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Scrolling moves the cells under a fixed editor, so the editor is placed over the cursor cell
    // again.
    if (isEditing()) editors_->place(visualRect(currentIndex()));
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // A resize can move the cursor cell, so an open editor follows it.
    if (isEditing()) editors_->place(visualRect(currentIndex()));
}

} // namespace uvo
