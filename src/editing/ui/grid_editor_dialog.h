#pragma once
// The "Editor:" window: one short table of the document (here a system's band
// plan) in a grid of its own, with the grid commands of the Edit menu, and
// "Load Reband Table". OK writes the table back as one undo step.

#include "editing/editing_state.h"
#include "editing/grid_editor_model.h"

#include <QDialog>
#include <QStringList>

class QMenuBar;

namespace uvo {

class GridView;
class Session;

class GridEditorDialog : public QDialog {
    Q_OBJECT
  public:
    GridEditorDialog(Session& session, int system, QWidget* parent = nullptr);

    [[nodiscard]] GridEditorModel& model() { return model_; }
    [[nodiscard]] GridView* view() const { return view_; }
    // The commands of the Edit menu and the grid pop-up, by caption.
    [[nodiscard]] static const QStringList& commandCaptions();
    void runCommand(const QString& caption);
    // Cursor to the next or previous cell (the arrow buttons).
    void nextCell(int step);
    // OK: bewaar as one undo step named after the window.
    void accept() override;

  private:
    Session& session_;
    GridEditorModel model_;
    EditingState state_;
    GridView* view_ = nullptr;
};

} // namespace uvo
