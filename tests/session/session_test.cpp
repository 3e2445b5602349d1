// The session reports a replaced document once, whatever replaced it, and
// keeps the switches and option slots the windows and the link share.
#include "document/file_commands.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/document_history.h"
#include "session/session.h"
#include "settings/settings_store.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;

namespace {
// Each test gets a fresh session built on a scripted interaction, a reference to the document that
// session owns, and a spy that records every documentReplaced emission in order.
struct SessionTest : ::testing::Test {
    QTemporaryDir dir;
    ScriptedInteraction ui;
    Session session{ui};
    ScannerDocument& doc = session.document();
    QSignalSpy replaced{&session, &Session::documentReplaced};

    ReplaceReason lastReason() const {
        // The signal's first argument carries a DocumentReplaced value; this reads the reason of
        // the most recent one.
        return replaced.last().at(0).value<DocumentReplaced>().reason;
    }
};
} // namespace

TEST_F(SessionTest, OpeningAFileReportsOneReplacementAndStartsANewHistory) {
    doc.convgrid(0)->setText(1, 1, "154.4450");
    const QString path = dir.filePath("one.rsf");
    // The file is saved before the recorded edit, so loading it must drop that edit's value again.
    ASSERT_TRUE(session.files().saveTo(path).ok);
    session.record("Edit", [&] { doc.convgrid(0)->setText(2, 1, "155.1000"); });
    ASSERT_EQ(session.history().count(), 1);

    ASSERT_TRUE(session.loadFile(path));
    ASSERT_EQ(replaced.size(), 1);
    // Loading discards the undo history and stores the path in the AutoLoadFile slot.
    EXPECT_EQ(session.history().count(), 0);
    EXPECT_EQ(session.option(OptionSlot::AutoLoadFile), path);
    EXPECT_EQ(doc.convgrid(0)->text(2, 1), "");
    // A file that cannot be read replaces nothing.
    EXPECT_FALSE(session.loadFile(dir.filePath("missing.rsf")));
    EXPECT_EQ(replaced.size(), 1);
}

TEST_F(SessionTest, UndoNamesTheStepAndTheGridsItRewrote) {
    Grid* g = doc.trunkgrid(3);
    session.record("Fill Down", [&] { g->setText(1, 1, "100"); });
    ASSERT_TRUE(session.undo());
    ASSERT_EQ(replaced.size(), 1);
    // The undo report names the recorded step and lists only the grid that step changed.
    const auto what = replaced.last().at(0).value<DocumentReplaced>();
    EXPECT_EQ(what.reason, ReplaceReason::Undo);
    EXPECT_EQ(what.stepName, "Fill Down");
    ASSERT_EQ(what.grids.size(), 1u);
    EXPECT_EQ(what.grids.front(), g);
    ASSERT_TRUE(session.redo());
    EXPECT_EQ(lastReason(), ReplaceReason::Redo);
    // A second redo has nothing left to redo: it returns false and emits no signal.
    EXPECT_FALSE(session.redo());
    EXPECT_EQ(replaced.size(), 2);
}

TEST_F(SessionTest, AFillFromOutsideIsOneReplacementAndAResetInsideAStepKeepsTheHistory) {
    session.record("Edit", [&] { doc.convgrid(0)->setText(1, 1, "154.4450"); });
    // A replacement from outside a step empties the history, so the edit recorded just before is
    // gone.
    session.replaceDocument(ReplaceReason::Downloaded, [&] {
        ScannerDocument other;
        doc.copyFrom(other);
    });
    ASSERT_EQ(replaced.size(), 1);
    EXPECT_EQ(lastReason(), ReplaceReason::Downloaded);
    EXPECT_EQ(session.history().count(), 0);

    // Copying inside a recorded step reports ValuesReset but keeps the step as one history entry.
    session.record("Import", [&] {
        ScannerDocument other;
        other.banks().name[0] = "Fire";
        doc.copyFrom(other);
    });
    EXPECT_EQ(lastReason(), ReplaceReason::ValuesReset);
    EXPECT_EQ(session.history().count(), 1);
}

TEST_F(SessionTest, SwitchesAndOptionSlotsRoundTripThroughTheStore) {
    QSignalSpy dts(&session, &Session::dts96ModelChanged);
    SettingsStore store(dir.filePath("UVO96.ini"));
    // A fresh store gives the slot defaults, and loading them emits no dts96ModelChanged.
    session.loadSettings(store);
    EXPECT_EQ(session.option(OptionSlot::Reserved), "test");
    EXPECT_TRUE(session.optionOn(OptionSlot::UseDataFolder));
    EXPECT_FALSE(session.dts96Model());
    EXPECT_EQ(dts.size(), 0);

    session.setDts96Model(true);
    // Setting the same value a second time emits nothing more.
    session.setDts96Model(true);
    EXPECT_EQ(dts.size(), 1);
    EXPECT_EQ(session.linkModel(), ImageModel::Dts96);
    session.setOption(OptionSlot::AutoLoad, "1");
    session.saveSettings(store);

    Session again(ui);
    again.loadSettings(store);
    EXPECT_TRUE(again.dts96Model());
    EXPECT_TRUE(again.optionOn(OptionSlot::AutoLoad));
    // The AutoLoad slot is stored under the key optie4 in the options section.
    EXPECT_EQ(store.GetSetting("optie4", "x", "options"), "1");
}

TEST_F(SessionTest, NotBeingAskedAgainBeforeALossyBinSaveIsRemembered) {
    EXPECT_TRUE(session.files().warnBinLoss());
    // Declining the warning sets the NoBinLossWarning slot, which then turns warnBinLoss off.
    Q_EMIT session.files().warnBinLossDeclined();
    EXPECT_TRUE(session.optionOn(OptionSlot::NoBinLossWarning));
    EXPECT_FALSE(session.files().warnBinLoss());
    // Read back from the store at the next start.
    Session again(ui);
    again.setOption(OptionSlot::NoBinLossWarning, "1");
    EXPECT_FALSE(again.files().warnBinLoss());
}
