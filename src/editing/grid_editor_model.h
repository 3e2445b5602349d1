#pragma once
// The table behind the "Editor:" window: a short table of the document copied
// into a grid of its own, edited there with the usual grid operations, and
// written back only when the window is accepted. This edition edits the band
// plan of a trunk system here (its other short tables have views of their
// own).

#include "document/band_plans.h"
#include "document/grid.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace uvo {

class Interaction;
class ScannerDocument;

class GridEditorModel {
  public:
    // The band plan of system `system` (0..9).
    GridEditorModel(ScannerDocument& doc, int system);

    [[nodiscard]] Grid* grid() const { return grid_.get(); }
    [[nodiscard]] int system() const { return system_; }
    // "Editor: Band Plan 2"
    [[nodiscard]] QString caption() const;

    // Lays out the columns ("Lo Chan:" … "Step:" and the hidden "hiddenindex").
    void setup_grid();
    // Fills the grid from the document.
    void vulgrid();
    // Writes the grid back into the document (the caller makes it one undo
    // step); true when the document changed. A line without "Lo Chan:" is an
    // empty plan row; a missing value takes the plan row's reset value.
    bool bewaar();
    // "Load Reband Table": the grid holds the six preset lines and nothing else.
    void loadRebandTable();

    // "Paste Frequencies" into the "Base:" column from the cursor line down.
    // More than MaxPastedFrequencies values are refused with "Warning: you can
    // only paste 32 frequencies" and nothing is written. Returns how many
    // were written.
    static constexpr int MaxPastedFrequencies = 32;
    int pasteFrequencies(const QString& clipboard, Interaction* ui);

    [[nodiscard]] static const QStringList& columns();
    // The preset lines of "Load Reband Table", columns as columns().
    [[nodiscard]] static const std::array<QStringList, bandplan::PlanRows>& rebandTable();

  private:
    ScannerDocument& doc_;
    int system_;
    std::unique_ptr<Grid> grid_;
};

} // namespace uvo
