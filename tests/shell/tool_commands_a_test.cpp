// The Options tools on the window: each one undo step, the check's list and
// its jump to the cell, and the check before a .bin save.
#include "document/file_commands.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/cell_edit.h"
#include "editing/document_history.h"
#include "editing/ui/easy_fill_dialog.h"
#include "editing/ui/enhanced_find_dialog.h"
#include "editing/ui/tool_dialogs.h"
#include "shell/main_window.h"
#include "shell_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace uvo;

namespace {
// Fixture over a main window driven by a scripted interaction, so questions, answers, file picks
// and messages go through ui's lists and not real dialogs; doc is a reference to the window's own
// document, so text set on it is what the window's commands act on.
struct Tools : ::testing::Test {
    ScriptedInteraction ui;
    MainWindow w{&ui, test::quietStart()};
    ScannerDocument& doc = w.document();

    void SetUp() override {
        // Bank 1 holds the same frequency written two ways on rows 1 and 2 so duplicate tools pair
        // them, a tag padded with blanks for the text tools, 300.0000 on row 3 which the check
        // reports as outside the bands, and "On" in column 7 here and in grid 4 row 9 for the
        // unlock tool.
        Grid* g = doc.convgrid(0);
        g->setText(1, 1, "146.5200");
        g->setText(1, 2, "repeater");
        g->setText(1, 7, "On");
        g->setText(2, 1, "146.52");
        g->setText(2, 2, " simplex ");
        g->setText(3, 1, "300.0000");
        doc.convgrid(4)->setText(9, 7, "On");
        // Clearing history after seeding leaves only the steps the test's own commands make, so
        // undoName below reflects the command just run.
        w.history().clear();
    }
    // Runs a command and checks it made exactly one undo step that undoes
    // back to the document before it.
    void oneStep(const char* menu, const char* caption, const char* step) {
        // before is an independent copy; comparing against it first proves the command changed
        // something, then after undo proves the step restored the exact prior content.
        ScannerDocument before;
        before.copyFrom(doc);
        ASSERT_TRUE(w.runCommand(menu, caption)) << caption;
        // For example step "Cleanup Grid" must give the undo name "Undo Cleanup Grid".
        EXPECT_EQ(w.history().undoName(), QStringLiteral("Undo ") + step) << caption;
        EXPECT_FALSE(doc.sameContent(before)) << caption;
        w.session().undo();
        EXPECT_TRUE(doc.sameContent(before)) << caption;
    }
    // Answers the next modal dialog with `act`.
    static void whenModal(std::function<void(QWidget*)> act) {
        // A zero-delay timer runs once the event loop turns, which happens inside the modal
        // dialog's own loop, so whenModal must be called before the command that opens the dialog;
        // if no modal widget is active then, act is never called.
        QTimer::singleShot(0, [act] {
            if (QWidget* m = QApplication::activeModalWidget()) act(m);
        });
    }
};
} // namespace

TEST_F(Tools, EachToolIsOneUndoStep) {
    // Making bank 1 current points the "Current Grid" and "In Current Bank" variants at the seeded
    // rows.
    w.setCurrentGrid(doc.convgrid(0));
    oneStep("Options", "Unlock All Channels", "Unlock All Channels");
    oneStep("Options", "Justify Alpha Tags/Current Grid/Center", "Justify Alpha Tags");
    oneStep("Options", "Justify Alpha Tags/All Grids/Left", "Justify Alpha Tags");
    oneStep("Options", "Alpha Tags/All Upper Case", "Convert Alpha Tags");
    oneStep("Options", "Cleanup Grid", "Cleanup Grid");
    // Remove Duplicates asks before deleting; the queued Yes lets it go on, and the check after it
    // pins the warning's exact wording.
    ui.answers = {Answer::Yes};
    oneStep("Options", "Remove Duplicates/In Current Bank", "Remove Duplicates");
    EXPECT_EQ(ui.questions.back().text,
              "Warning: data will be lost!\nAre you sure you want to delete this data?");

    whenModal([](QWidget* m) {
        auto* d = qobject_cast<EasyFillDialog*>(m);
        ASSERT_TRUE(d);
        // Index 2 among the dialog's line edits is taken as the "Start:" field, so this depends on
        // the order the dialog creates its edits.
        d->findChildren<QLineEdit*>()[2]->setText("146.00"); // "Start:"
        d->accept();
    });
    oneStep("Options", "Easy Fill Channels", "Easy Fill Channels");
}

TEST_F(Tools, EnhancedFindDeletesTickedDuplicatesInOneStep) {
    // The two seeded frequencies make two list entries; deleteSelected refuses with a message
    // while nothing is ticked, then after selectDups it deletes and empties the list, clearing row
    // 2 while row 1 keeps 146.5200.
    whenModal([this](QWidget* m) {
        auto* d = qobject_cast<EnhancedFindDialog*>(m);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->list()->topLevelItemCount(), 2);
        ui.answers = {Answer::Yes};
        EXPECT_FALSE(d->deleteSelected()); // nothing ticked
        EXPECT_EQ(ui.lastMessage(), "Please select at least one duplicate.");
        d->selectDups();
        EXPECT_TRUE(d->deleteSelected());
        EXPECT_EQ(d->list()->topLevelItemCount(), 0);
        d->accept();
    });
    // The deletion inside the dialog is what leaves the top undo step, named after the delete and
    // not after the find command.
    ASSERT_TRUE(w.runCommand("Options", "Find Duplicates/In Current Bank"));
    EXPECT_EQ(doc.convgrid(0)->text(2, 1), "");
    EXPECT_EQ(doc.convgrid(0)->text(1, 1), "146.5200");
    EXPECT_EQ(w.history().undoName(), "Undo Delete Selected Channels");
}

TEST_F(Tools, CheckListsProblemsAndGoesToTheCell) {
    // The check finds the row 2 duplicate and the row 3 out-of-band value in that order; emitting
    // the double-click signal on the second entry makes the window go to bank 1 and put the cursor
    // on row 3, column 1.
    whenModal([](QWidget* m) {
        auto* d = qobject_cast<CheckDialog*>(m);
        ASSERT_TRUE(d);
        ASSERT_EQ(d->list()->count(), 2);
        EXPECT_EQ(d->list()->item(0)->text(), "Bank 1, row 2, Frequency: 146.52 is also on row 1");
        EXPECT_EQ(d->list()->item(1)->text(),
                  "Bank 1, row 3, Frequency: 300.0000 is outside the scanner's bands");
        Q_EMIT d->list()->itemDoubleClicked(d->list()->item(1));
    });
    ASSERT_TRUE(w.runCommand("Options", "Check Bank/Channels"));
    EXPECT_EQ(w.editing().currentGrid, doc.convgrid(0));
    EXPECT_EQ(doc.convgrid(0)->row(), 3);
    EXPECT_EQ(doc.convgrid(0)->col(), 1);
}

TEST_F(Tools, LockSpecialRefusesClicksOnTheSpecialColumnsOnly) {
    // Lock Special toggles: the first run sets lockSpecial, so a click on column 7 does nothing
    // and leaves it blank while column 2 still edits; the second run clears it and the same click
    // toggles the cell.
    ASSERT_TRUE(w.runCommand("View", "Lock Special"));
    EXPECT_TRUE(w.editing().lockSpecial);
    Grid* g = doc.convgrid(0);
    EXPECT_EQ(g_cell_click(w.editing(), g, 2, 7).kind, ClickKind::Nothing); // LockOut
    EXPECT_EQ(g->text(2, 7), "");
    EXPECT_EQ(g_cell_click(w.editing(), g, 2, 2).kind, ClickKind::Edit); // Alpha Tag
    ASSERT_TRUE(w.runCommand("View", "Lock Special"));
    EXPECT_EQ(g_cell_click(w.editing(), g, 2, 7).kind, ClickKind::Toggled);
}

// The seed still has check problems, so the save asks twice: the first Yes accepts what the image
// drops, the second No declines saving anyway, so run returns false and no file is written.
TEST_F(Tools, SaveBinFileAsksWhenTheCheckFindsProblems) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.bin");
    ui.files = {path};
    // Yes to what the image drops (the blanks around " simplex "), No to the check.
    ui.answers = {Answer::Yes, Answer::No};
    EXPECT_FALSE(w.session().run(FileCommand::SaveBinFile));
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_FALSE(ui.questions.empty());
    EXPECT_TRUE(ui.questions.back().text.endsWith("Save the bin file anyway?"));

    // A sound document saves without a word.
    doc.convgrid(0)->setText(2, 1, "");
    doc.convgrid(0)->setText(3, 1, "");
    // Questions are cleared so the emptiness check covers only this second save, and the file list
    // is given again for its file choice.
    ui.questions.clear();
    ui.files = {path};
    EXPECT_TRUE(w.session().run(FileCommand::SaveBinFile));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(ui.questions.empty());
}

// Pictures of the dialogs for review; only when UVO96_SHOTS_DIR is set.
TEST(ToolShots, Dialogs) {
    // Runs only with the folder variable set; each dialog is built standalone, shown, given one
    // event pass to lay out, then grabbed and saved under its name as PNG.
    const QString out = qEnvironmentVariable("UVO96_SHOTS_DIR");
    if (out.isEmpty()) GTEST_SKIP();
    ScannerDocument doc;
    doc.clear();
    doc.convgrid(0)->setText(1, 1, "146.5200");
    doc.convgrid(0)->setText(2, 1, "146.52");
    doc.convgrid(0)->setText(3, 1, "300.0000");
    ScriptedInteraction ui;
    const auto shot = [&](QWidget& d, const char* name) {
        d.show();
        QApplication::processEvents();
        ASSERT_TRUE(d.grab().save(QDir(out).filePath(QString::fromLatin1(name) + ".png")));
    };
    EasyFillDialog fill(false, 1, 50);
    shot(fill, "tool_easy_fill");
    EasyFillDialog trunk(true, 1, 150);
    shot(trunk, "tool_easy_fill_trunk");
    AlphaTagDialog justify(AlphaTagDialog::Purpose::Justify);
    shot(justify, "tool_justify");
    AlphaTagDialog convert(AlphaTagDialog::Purpose::Convert);
    shot(convert, "tool_convert");
    FindReplaceDialog find({"Frequency", "Alpha Tag"});
    shot(find, "tool_find_replace");
    EnhancedFindDialog dups(SearchKind::DuplicatesAllBanks, ui);
    // search is replaced by a call to enhancedFind on this local document, and refresh fills the
    // list from it, so the picture shows the seeded duplicates.
    dups.search = [&](bool) { return enhancedFind(doc, SearchKind::DuplicatesAllBanks, 0); };
    dups.refresh();
    shot(dups, "tool_enhanced_find");
    // The check dialog is built from checkDocument's result for the same document, so it lists
    // that document's problems.
    CheckDialog check(checkDocument(doc));
    shot(check, "tool_check");
}
