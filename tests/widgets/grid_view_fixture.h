#pragma once
// A grid view over the first channel bank of a document, shown and focused,
// with scripted user interaction: what the grid view tests start from.

#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/document_history.h"
#include "editing/editing_state.h"
#include "widgets/cell_editors.h"
#include "widgets/grid_view.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace uvo::test {

// Channel grid columns.
constexpr int Freq = 1, Tag = 2, Mode = 3, LockOut = 7, Comments = 8;

struct GridViewFixture : ::testing::Test {
    ScriptedInteraction ui;
    ScannerDocument doc;
    EditingState st;
    DocumentHistory history{&doc};
    GridView view;
    Grid* grid = doc.convgrid(0);

    void SetUp() override {
        st.ui = &ui;
        st.document = &doc;
        view.setEditingState(&st);
        view.setHistory(&history);
        view.setGrid(grid);
        view.resize(900, 400);
        view.show();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        view.setFocus();
    }

    QRect cellRect(int r, int c) const { return view.visualRect(grid->index(r - 1, c - 1)); }
    void click(int r, int c) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cellRect(r, c).center());
    }
    QLineEdit* box() const { return view.editors()->textBox(); }
};

// Lets the event loop run until `done` holds (at most a second).
template <typename F> bool eventually(F done) {
    return QTest::qWaitFor(done, 1000);
}

} // namespace uvo::test
