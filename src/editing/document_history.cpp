/*
 * Keeps undo and redo steps as pairs of whole-document snapshots taken around each recorded
 * command. The constructor hooks the model signals of each grid to a per-grid dirty flag, so
 * capture() re-reads only flagged grids and shares the earlier GridCapture of the rest through
 * last_. record() captures before and after the command, drops any redo tail and appends a step.
 * undo() and redo() hand a snapshot to restore(), which rewrites only the grids whose captures
 * differ. After each change followSaved() compares a fresh capture with saved_ to set the
 * document's modified flag.
 */
#include "editing/document_history.h"

#include <algorithm>

namespace uvo {

// The content of one grid at capture time; its defaulted operator== compares size and every cell,
// which is how unchanged grids and false alarms are recognised.
struct DocumentHistory::GridCapture {
    int rows = 0;
    int cols = 0;
    std::vector<QString> cells; // row-major, headers and numbers included

    bool operator==(const GridCapture&) const = default;
};

DocumentHistory::DocumentHistory(ScannerDocument* document, QObject* parent)
    : QObject(parent), doc_(document) {
    grids_ = doc_->grids();
    // All grids start dirty so the first capture reads every one; last_ is still empty then, so
    // haveLast is false as well.
    dirty_.assign(grids_.size(), true);
    for (size_t i = 0; i < grids_.size(); ++i) {
        Grid* g = grids_[i];
        // Any model signal may mean changed cells or a changed size; a false
        // alarm only costs one re-read of that grid.
        auto mark = [this, i] { dirty_[i] = true; };
        connect(g, &Grid::contentEdited, this, mark);
        connect(g, &QAbstractItemModel::dataChanged, this, mark);
        connect(g, &QAbstractItemModel::headerDataChanged, this, mark);
        connect(g, &QAbstractItemModel::rowsInserted, this, mark);
        connect(g, &QAbstractItemModel::rowsRemoved, this, mark);
        connect(g, &QAbstractItemModel::columnsInserted, this, mark);
        connect(g, &QAbstractItemModel::columnsRemoved, this, mark);
        connect(g, &QAbstractItemModel::modelReset, this, mark);
    }
    // The first capture becomes the base later captures share from; when the document starts
    // unmodified it is also the saved state, otherwise saved_ stays empty and followSaved() keeps
    // the flag set until markSaved().
    last_ = capture();
    if (!doc_->modified()) saved_ = last_;
}

DocumentHistory::~DocumentHistory() = default;

// Cursors are read fresh on every call since dirty_ does not track them; grid content is shared
// from last_ when clean or when a re-read gives equal cells, and values are shared when equal. The
// result replaces last_, so each call is the base for the next.
DocumentHistory::Snapshot DocumentHistory::capture() {
    Snapshot s;
    s.grids.reserve(grids_.size());
    s.cursors.reserve(grids_.size());
    for (size_t i = 0; i < grids_.size(); ++i) {
        const Grid* g = grids_[i];
        s.cursors.push_back({g->row(), g->col(), g->rowSel(), g->colSel()});
        const bool haveLast = i < last_.grids.size();
        if (haveLast && !dirty_[i]) {
            s.grids.push_back(last_.grids[i]);
            continue;
        }
        auto c = std::make_shared<GridCapture>();
        c->rows = g->rows();
        c->cols = g->cols();
        // Cast before multiplying so the row by column product is computed in size_t.
        c->cells.reserve(static_cast<size_t>(c->rows) * c->cols);
        for (int r = 0; r < c->rows; ++r)
            for (int col = 0; col < c->cols; ++col)
                c->cells.push_back(g->text(r, col));
        // Keep sharing the old capture when the alarm was false.
        if (haveLast && *last_.grids[i] == *c)
            s.grids.push_back(last_.grids[i]);
        else
            s.grids.push_back(std::move(c));
        // Cleared only after a full re-read, so a grid is never marked clean without its cells
        // being read.
        dirty_[i] = false;
    }
    if (last_.values && *last_.values == doc_->values)
        s.values = last_.values;
    else
        s.values = std::make_shared<const DocumentValues>(doc_->values);
    last_ = s;
    return s;
}

// Pointer equality is the fast path, since captures shared through last_ are the same object; only
// differing pointers fall back to comparing cells. Cursors are ignored, so a command that only
// moves the selection gives no step.
bool DocumentHistory::same(const Snapshot& a, const Snapshot& b) {
    if (a.grids.size() != b.grids.size()) return false;
    for (size_t i = 0; i < a.grids.size(); ++i)
        if (a.grids[i] != b.grids[i] && !(*a.grids[i] == *b.grids[i])) return false;
    return a.values == b.values || *a.values == *b.values;
}

bool DocumentHistory::record(const QString& name, const std::function<void()>& command) {
    // Nested record() calls and commands run while restoring are folded into the enclosing step or
    // restore and never add a step of their own.
    if (restoring_ || depth_ > 0) {
        command();
        return false;
    }
    ++depth_;
    const Snapshot before = capture();
    command();
    const Snapshot after = capture();
    --depth_;
    // No content change: no step, but the modified flag is still re-evaluated.
    if (same(before, after)) {
        followSaved();
        return false;
    }
    // A new step discards the redo steps beyond pos_; with 5 steps and pos_ 3, two are dropped,
    // then the new one makes 4 with pos_ 4.
    steps_.erase(steps_.begin() + pos_, steps_.end());
    steps_.push_back({name, before, after});
    ++pos_;
    trim();
    followSaved();
    Q_EMIT changed();
    return true;
}

QString DocumentHistory::undoName() const {
    if (!canUndo()) return QStringLiteral("Undo");
    return QStringLiteral("Undo ") + steps_[pos_ - 1].name;
}

QString DocumentHistory::redoName() const {
    if (!canRedo()) return QStringLiteral("Redo");
    return QStringLiteral("Redo ") + steps_[pos_].name;
}

bool DocumentHistory::undo() {
    if (!canUndo() || restoring_ || depth_ > 0) return false;
    // steps_[pos_ - 1] is the last applied step; undo rewrites its before snapshot and puts the
    // cursors back where they were before the edit.
    const Step& step = steps_[pos_ - 1];
    restore(step.before, step.before);
    --pos_;
    followSaved();
    Q_EMIT changed();
    Q_EMIT restored();
    return true;
}

bool DocumentHistory::redo() {
    if (!canRedo() || restoring_ || depth_ > 0) return false;
    const Step& step = steps_[pos_];
    // Redo also takes its cursors from the before snapshot, so the user lands where the edit was
    // made rather than where it left them.
    restore(step.after, step.before);
    ++pos_;
    followSaved();
    Q_EMIT changed();
    Q_EMIT restored();
    return true;
}

// restoring_ blocks record(), undo() and redo() meanwhile. Grids whose current capture equals the
// target by pointer or value are skipped; the others are resized first, then filled cell by cell
// from the row-major capture with redraw switched off and restored after.
void DocumentHistory::restore(const Snapshot& target, const Snapshot& cursorFrom) {
    restoring_ = true;
    const Snapshot now = capture();
    restoredGrids_.clear();
    {
        ScannerDocument::LoadGuard guard(*doc_);
        for (size_t i = 0; i < grids_.size(); ++i) {
            const GridCapture& want = *target.grids[i];
            if (now.grids[i] == target.grids[i] || *now.grids[i] == want) continue;
            Grid* g = grids_[i];
            restoredGrids_.push_back(g);
            const bool was = g->redraw();
            g->setRedraw(false);
            g->setRows(want.rows);
            g->setCols(want.cols);
            for (int r = 0; r < want.rows; ++r)
                for (int c = 0; c < want.cols; ++c)
                    g->setText(r, c, want.cells[static_cast<size_t>(r) * want.cols + c]);
            g->setRedraw(was);
            // Put the user back where the edit happened.
            const Cursor& at = cursorFrom.cursors[i];
            g->select(at.row, at.col, at.rowSel, at.colSel);
        }
        if (!(now.values == target.values || *now.values == *target.values))
            doc_->values = *target.values;
    }
    // Emitted after the guard scope ends, whether or not the values changed.
    Q_EMIT doc_->valuesReset();
    // The grids written stay dirty: the next capture re-reads them and, as
    // they equal the target, goes on sharing the target's captures.
    last_.grids = target.grids;
    last_.values = target.values;
    restoring_ = false;
}

void DocumentHistory::followSaved() {
    // Modified is true when there is no saved state or the content differs from it, so undoing
    // back to the saved step clears the flag again.
    doc_->setModified(!(saved_ && same(capture(), *saved_)));
}

void DocumentHistory::markSaved() {
    saved_ = capture();
    doc_->setModified(false);
}

void DocumentHistory::clear() {
    steps_.clear();
    pos_ = 0;
    const Snapshot now = capture();
    if (doc_->modified())
        saved_.reset();
    else
        saved_ = now;
    Q_EMIT changed();
}

void DocumentHistory::setLimit(int steps) {
    // Limits below 1 become 1; changed() fires only when trim() dropped steps.
    limit_ = std::max(steps, 1);
    if (trim()) Q_EMIT changed();
}

bool DocumentHistory::trim() {
    // With limit 3, 5 steps and pos_ 4: over is 2, one redo step goes (5 - 4), then the oldest
    // step is erased and pos_ becomes 3.
    int over = int(steps_.size()) - limit_;
    if (over <= 0) return false;
    // Redo steps go first (only when the limit shrinks), then the oldest ones.
    const int redoDrop = std::min(over, int(steps_.size()) - pos_);
    steps_.resize(steps_.size() - static_cast<size_t>(redoDrop));
    over -= redoDrop;
    steps_.erase(steps_.begin(), steps_.begin() + over);
    pos_ -= over;
    return true;
}

} // namespace uvo
