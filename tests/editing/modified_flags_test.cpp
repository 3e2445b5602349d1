// The operations that change lines and cells mark the document modified, and
// the current bank changed when they work on one of the document's grids,
// even where the texts came out as they were.
#include "document/scanner_document.h"
#include "editing/cell_edit.h"
#include "grid_ops_fixture.h"

#include <functional>

using namespace uvo;
using namespace uvo::test;

namespace {

constexpr int CurrentBank = 3;

struct ModifiedFlags : GridOps {
    ScannerDocument doc;
    ModifiedFlags() { st.document = &doc; }
    void resetFlags() {
        doc.setCurrentBank(CurrentBank);
        doc.setModified(false);
        doc.clearBankChanged();
    }
};

struct Case {
    const char* name;
    std::function<void(EditingState&, Grid*)> run;
};

// Each case leaves the texts of an empty grid (or of line 2 holding
// "154.4450") as they were, so only the operation itself can set the flags.
std::vector<Case> operations(ScriptedInteraction& ui) {
    return {
        {"paste",
         [&ui](EditingState& st, Grid* g) {
             ui.clipboard = "154.4450";
             g->setCursor(2, 1);
             g_paste(st, g);
         }},
        {"insert",
         [](EditingState& st, Grid* g) {
             g->setCursor(4, 1);
             g_insert_line(st, g);
         }},
        {"cut",
         [&ui](EditingState& st, Grid* g) {
             ui.clipboard.clear();
             g->select(4, 1, 5, 2);
             g_cut(st, g);
         }},
        {"remove line",
         [](EditingState& st, Grid* g) {
             g->setCursor(4, 1);
             (void)g_remove_line(st, g, nullptr);
         }},
        {"fill down",
         [](EditingState& st, Grid* g) {
             g->select(4, 1, 6, 2);
             g_fill_down(st, g);
         }},
    };
}

} // namespace

TEST_F(ModifiedFlags, LineAndClipboardOperationsMarkTheDocumentAndTheCurrentBank) {
    for (const Case& c : operations(ui)) {
        SCOPED_TRACE(c.name);
        // A grid of the document: modified and the current bank changed.
        doc.clear();
        Grid* own = doc.convgrid(CurrentBank);
        own->setText(2, 1, "154.4450");
        st.currentGrid = own;
        resetFlags();
        c.run(st, own);
        EXPECT_TRUE(doc.modified());
        EXPECT_TRUE(doc.bankChanged(CurrentBank));

        // A grid of a tool window: the document is modified all the same,
        // but no bank is.
        auto other = makeGrid({"Frequency", "Alpha Tag"}, 8, {{}, {"154.4450"}});
        st.currentGrid = other.get();
        resetFlags();
        c.run(st, other.get());
        EXPECT_TRUE(doc.modified());
        EXPECT_FALSE(doc.bankChanged(CurrentBank));
    }
}

TEST_F(ModifiedFlags, AKeyThatPassesTheFilterMarksTheCurrentBank) {
    for (Grid* focus : {doc.convgrid(0), static_cast<Grid*>(nullptr)}) {
        st.currentGrid = focus;
        resetFlags();
        EXPECT_EQ(g_filter_key(st, KeyFilter::Text, '"'), 0);
        EXPECT_FALSE(doc.modified());
        EXPECT_FALSE(doc.bankChanged(CurrentBank));
        EXPECT_EQ(g_filter_key(st, KeyFilter::Text, 'a'), 'a');
        EXPECT_TRUE(doc.modified());
        EXPECT_TRUE(doc.bankChanged(CurrentBank));
    }
}
