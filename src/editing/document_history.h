#pragma once
// Undo and redo of document edits by whole-document snapshots.
//
// Every edit runs through record(): the document is captured before and after
// the command and a step is kept only when something changed. A capture only
// re-reads the grids that reported a change since the last capture; the others
// share the previous capture, so a snapshot costs little more than the cells
// that actually changed (QString copies are reference counts).
//
// The document's modified flag follows the history: it is false exactly when
// the current content equals the content last marked as saved.

#include "document/scanner_document.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace uvo {

class DocumentHistory : public QObject {
    Q_OBJECT
  public:
    static constexpr int DefaultLimit = 100;

    explicit DocumentHistory(ScannerDocument* document, QObject* parent = nullptr);
    ~DocumentHistory() override;

    // Runs `command` and keeps it as one step named `name` when the document
    // changed. Returns true when a step was added. Inside another record() or
    // while a step is being restored the command just runs.
    bool record(const QString& name, const std::function<void()>& command);

    [[nodiscard]] bool canUndo() const { return pos_ > 0; }
    [[nodiscard]] bool canRedo() const { return pos_ < int(steps_.size()); }
    // Menu captions: "Undo Paste", "Redo Edit Cell"; plain "Undo"/"Redo" when
    // there is nothing to undo or redo.
    [[nodiscard]] QString undoName() const;
    [[nodiscard]] QString redoName() const;
    [[nodiscard]] int count() const { return int(steps_.size()); }

    // Return false when there is nothing to undo or redo.
    bool undo();
    bool redo();

    // The current content is what is on disk now (after Save).
    void markSaved();
    // Forgets every step (after New, Open, a download). When the document is
    // unmodified its content becomes the saved state; otherwise there is none.
    void clear();

    void setLimit(int steps);
    [[nodiscard]] int limit() const { return limit_; }

    [[nodiscard]] ScannerDocument* document() const { return doc_; }
    // The grids the last undo or redo rewrote, in document order.
    [[nodiscard]] const std::vector<Grid*>& restoredGrids() const { return restoredGrids_; }

  Q_SIGNALS:
    // Steps were added, undone, redone or dropped (menu captions may change).
    void changed();
    // Undo or redo rewrote the document; views may want to re-band.
    void restored();

  private:
    struct GridCapture;
    struct Cursor {
        int row, col, rowSel, colSel;
    };
    struct Snapshot {
        std::vector<std::shared_ptr<const GridCapture>> grids;
        std::vector<Cursor> cursors; // not content: where the user was
        std::shared_ptr<const DocumentValues> values;
    };
    struct Step {
        QString name;
        Snapshot before;
        Snapshot after;
    };

    Snapshot capture();
    void restore(const Snapshot& target, const Snapshot& cursorFrom);
    [[nodiscard]] static bool same(const Snapshot& a, const Snapshot& b);
    void followSaved();
    bool trim();

    ScannerDocument* doc_;
    std::vector<Grid*> grids_;
    std::vector<bool> dirty_;
    Snapshot last_; // the most recent capture, shared by the next one
    std::vector<Step> steps_;
    int pos_ = 0; // steps applied
    std::optional<Snapshot> saved_;
    int limit_ = DefaultLimit;
    std::vector<Grid*> restoredGrids_;
    int depth_ = 0;
    bool restoring_ = false;
};

} // namespace uvo
