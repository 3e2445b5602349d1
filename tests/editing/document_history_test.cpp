/*
 * Tests DocumentHistory, which turns each named command run through record into one undo step, but
 * only when the command leaves the ScannerDocument changed. The fixture edits cells of the first
 * conventional bank through record. The tests cover step names, undo and redo order, and the
 * modified flag measured against the saved point. They also cover the step limit, and check that
 * restoring a state notifies the views without creating steps. Each test starts from a fresh
 * document and an empty history.
 */
#include "editing/document_history.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace uvo;

namespace {

// history takes &doc and bank0 reads doc, so doc must stay declared first, because members are
// initialised in declaration order.
struct HistoryFixture : ::testing::Test {
    ScannerDocument doc;
    DocumentHistory history{&doc};
    Grid* bank0 = doc.convgrid(0);

    // The lambda captures the arguments by reference, so it is valid only while record runs it;
    // the bool is record's verdict on whether a step was added.
    bool edit(const QString& name, int r, int c, const QString& text) {
        return history.record(name, [&] { bank0->setText(r, c, text); });
    }
};

} // namespace

// An empty history shows the bare labels; once steps exist, undoName and redoName append the name
// of the step next in line.
TEST_F(HistoryFixture, StepsAreNamedAfterTheirCommands) {
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.undoName(), "Undo");
    EXPECT_EQ(history.redoName(), "Redo");

    EXPECT_TRUE(edit("Edit Cell", 1, 1, "154.4450"));
    EXPECT_TRUE(edit("Paste", 2, 1, "155.0000"));
    EXPECT_EQ(history.undoName(), "Undo Paste");

    // Undo reverts only the latest step: row 2 empties while row 1 keeps its text, and Paste moves
    // to the redo side.
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(bank0->text(2, 1), "");
    EXPECT_EQ(bank0->text(1, 1), "154.4450");
    EXPECT_EQ(history.undoName(), "Undo Edit Cell");
    EXPECT_EQ(history.redoName(), "Redo Paste");

    ASSERT_TRUE(history.undo());
    EXPECT_EQ(bank0->text(1, 1), "");
    // With nothing left to undo, undo returns false and changes nothing.
    EXPECT_FALSE(history.undo());

    ASSERT_TRUE(history.redo());
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(bank0->text(2, 1), "155.0000");
    EXPECT_FALSE(history.redo());
}

// record judges the net result of the command, not the writes it made, so a command with no net
// change returns false and leaves the history empty.
TEST_F(HistoryFixture, NoStepWhenNothingChanged) {
    EXPECT_FALSE(history.record("Copy", [] {}));
    // Writing the text a cell already holds is no change either.
    EXPECT_FALSE(edit("Edit Cell", 1, 2, ""));
    // A command that changes a cell and changes it back is no step.
    EXPECT_FALSE(history.record("Toggle", [&] {
        bank0->setText(1, 7, "On");
        bank0->setText(1, 7, "");
    }));
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(doc.modified());
}

// markSaved fixes the current state as the saved one, and modified then reports whether the
// document differs from it, whichever way undo and redo move.
TEST_F(HistoryFixture, ModifiedFlagFollowsUndoBackToTheSavedState) {
    edit("Edit Cell", 1, 1, "154.4450");
    history.markSaved();
    EXPECT_FALSE(doc.modified());

    edit("Edit Cell", 1, 1, "160.0000");
    EXPECT_TRUE(doc.modified());
    history.undo();
    EXPECT_FALSE(doc.modified()); // back at what is on disk
    history.undo();
    EXPECT_TRUE(doc.modified()); // before the save
    history.redo();
    EXPECT_FALSE(doc.modified());
    history.redo();
    EXPECT_TRUE(doc.modified());

    // Typing the saved text back by hand is the saved state too.
    edit("Edit Cell", 1, 1, "154.4450");
    EXPECT_FALSE(doc.modified());
}

// Clearing the history while the document is already modified leaves no saved state, so undoing
// back to the load point still reads as modified.
TEST_F(HistoryFixture, AfterAnUnsavedLoadNoStateCountsAsSaved) {
    doc.setModified(true); // e.g. a decoded memory image
    history.clear();
    edit("Edit Cell", 1, 1, "154.4450");
    history.undo();
    EXPECT_TRUE(doc.modified());
}

// Recording after an undo discards the undone step: the count is 2 (edit "1" and Delete), and two
// undos empty both cells.
TEST_F(HistoryFixture, ANewStepClearsRedo) {
    edit("Edit Cell", 1, 1, "1");
    edit("Edit Cell", 1, 1, "2");
    history.undo();
    EXPECT_TRUE(history.canRedo());
    edit("Delete", 3, 1, "x");
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.count(), 2);
    history.undo();
    history.undo();
    EXPECT_EQ(bank0->text(1, 1), "");
    EXPECT_EQ(bank0->text(3, 1), "");
}

// One step covers any document data, not only cell text: bank names, system settings, the row
// count and the cursor all come back. Undo also tells the views: one valuesReset from the
// document, cell changes from the grid, and the growth from 20 back to 151 rows as a single
// rowsInserted.
TEST_F(HistoryFixture, RestoresValuesRowCountsAndCursorAndTellsTheViews) {
    Grid* tg = doc.trunkgrid(4);
    tg->setCursor(7, 2);
    ASSERT_TRUE(history.record("Import", [&] {
        doc.banks().name[3] = "Police";
        doc.system(4).cmb_type = 2;
        tg->setText(7, 2, "Dispatch");
        tg->setRows(20);
        tg->setCursor(1, 1);
    }));

    // The spies are attached after recording, so they count only signals sent by the undo.
    QSignalSpy reset(&doc, &ScannerDocument::valuesReset);
    QSignalSpy cells(tg, &QAbstractItemModel::dataChanged);
    QSignalSpy rows(tg, &QAbstractItemModel::rowsInserted);
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(doc.banks().name[3], "Bank 4");
    EXPECT_EQ(doc.system(4).cmb_type, 0);
    EXPECT_EQ(tg->rows(), 151);
    EXPECT_EQ(tg->text(7, 2), "");
    EXPECT_EQ(tg->text(150, 0), "150"); // line numbers come back with the rows
    EXPECT_EQ(tg->row(), 7);
    EXPECT_EQ(tg->col(), 2);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_GE(cells.count(), 1);
    EXPECT_EQ(rows.count(), 1);

    ASSERT_TRUE(history.redo());
    EXPECT_EQ(tg->rows(), 20);
    EXPECT_EQ(tg->text(7, 2), "Dispatch");
    EXPECT_EQ(doc.system(4).cmb_type, 2);
}

// An inner record run during an outer one folds into the outer step and itself returns false. A
// record fired by a signal while undo restores cells adds no step and leaves redo available.
TEST_F(HistoryFixture, RestoringCreatesNoStepsAndNestedRecordsMakeOneStep) {
    ASSERT_TRUE(history.record("Fill Down", [&] {
        bank0->setText(1, 2, "A");
        EXPECT_FALSE(edit("Edit Cell", 2, 2, "A"));
    }));
    EXPECT_EQ(history.count(), 1);
    // Something reacting to the restored cells records: it must not add a step.
    QObject::connect(bank0, &Grid::contentEdited, &history,
                     [&] { edit("Edit Cell", 5, 5, "late"); });
    history.undo();
    EXPECT_EQ(history.count(), 1);
    EXPECT_TRUE(history.canRedo());
    EXPECT_EQ(bank0->text(2, 2), "");
}

// With a limit of 3, recording steps 1 to 5 keeps only steps 3 to 5.
TEST_F(HistoryFixture, TheLimitDropsTheOldestSteps) {
    history.setLimit(3);
    for (int i = 1; i <= 5; ++i)
        edit(QString("Step %1").arg(i), 1, 1, QString::number(i));
    EXPECT_EQ(history.count(), 3);
    while (history.undo()) {
    }
    EXPECT_EQ(bank0->text(1, 1), "2"); // steps 1 and 2 are gone; undo stops at step 3's start
    // The empty start state went with the dropped steps, so no reachable state matches it.
    EXPECT_TRUE(doc.modified());

    // Lowering the limit drops redo steps before undo steps.
    history.redo();
    // After one redo, undo holds step 3 and redo holds steps 4 and 5; a limit of 1 removes both
    // redo steps, and step 3 stays.
    history.setLimit(1);
    EXPECT_EQ(history.count(), 1);
    EXPECT_EQ(history.undoName(), "Undo Step 3");
    EXPECT_FALSE(history.canRedo());
}

TEST_F(HistoryFixture, EditsOutsideTheHistoryAreKeptByTheNextStep) {
    bank0->setText(4, 1, "outside"); // e.g. a command that forgot to record
    // The outside write becomes part of this step's starting state, so undoing the step cannot
    // remove it.
    edit("Edit Cell", 1, 1, "x");
    history.undo();
    EXPECT_EQ(bank0->text(4, 1), "outside");
    EXPECT_EQ(bank0->text(1, 1), "");
}
