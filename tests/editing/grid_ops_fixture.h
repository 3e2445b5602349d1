#pragma once
// Small grids for the grid operation tests: headers, then lines of values.

#include "document/grid.h"
#include "document/interaction.h"
#include "editing/editing_state.h"
#include "editing/grid_ops.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace uvo::test {

// A grid with `headers` as columns 1.., `lines` data lines, numbered.
inline std::unique_ptr<Grid> makeGrid(const QStringList& headers, int lines,
                                      const std::vector<QStringList>& values = {}) {
    auto g = std::make_unique<Grid>(lines + 1, int(headers.size()) + 1);
    g->setHeaders(headers);
    g->numberRows();
    for (int r = 0; r < int(values.size()); ++r)
        for (int c = 0; c < int(values[r].size()); ++c)
            g->setText(r + 1, c + 1, values[r][c]);
    g->setCursor(1, 1);
    return g;
}

// Column `col` of lines 1.. as a list.
inline QStringList column(const Grid& g, int col) {
    QStringList out;
    for (int r = 1; r < g.rows(); ++r)
        out << g.text(r, col);
    return out;
}

// Line `row`, columns 1.. as a list.
inline QStringList line(const Grid& g, int row) {
    QStringList out;
    for (int c = 1; c < g.cols(); ++c)
        out << g.text(row, c);
    return out;
}

// Counts content edits so tests can tell "nothing changed" from "changed".
struct EditCounter {
    int edits = 0;
    explicit EditCounter(Grid& g) {
        QObject::connect(&g, &Grid::contentEdited, [this](int, int) { ++edits; });
    }
};

class GridOps : public ::testing::Test {
  protected:
    GridOps() { st.ui = &ui; }
    ScriptedInteraction ui;
    EditingState st;
};

} // namespace uvo::test
