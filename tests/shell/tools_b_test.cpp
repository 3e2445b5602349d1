// The bank tools, the band-plan editor, the rebanding calculator, the
// Setup dialogs and the Tools programs, driven through their dialogs.
#include "document/interaction.h"
#include "editing/document_history.h"
#include "editing/ui/bank_names_dialog.h"
#include "editing/ui/grid_editor_dialog.h"
#include "editing/ui/memory_manager_dialog.h"
#include "editing/ui/reband_dialog.h"
#include "settings/settings_store.h"
#include "shell/desktop_programs.h"
#include "shell/main_window.h"
#include "shell/software_options_dialog.h"
#include "shell/splash_window.h"
#include "shell/tool_commands_b.h"
#include "widgets/grid_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "shell_test_support.h"

using namespace uvo;
using uvo::test::quietStart;

namespace {

// Fixture over a main window with a scripted interaction; doc() returns the window's own document
// so changes made through dialogs are seen directly.
class ToolsB : public ::testing::Test {
  protected:
    ScriptedInteraction ui;
    MainWindow w{&ui, quietStart()};
    ScannerDocument& doc() { return w.document(); }
    // Runs `change`, expects exactly one new undo step named `name`, and
    // that undoing it gives back the document from before.
    void expectOneStep(const QString& name, const std::function<void()>& change) {
        ScannerDocument before;
        before.copyFrom(doc());
        // Counting steps as well as reading the top name means a change that made two steps, or
        // replaced the top one, also fails.
        const int steps = w.history().count();
        change();
        EXPECT_EQ(w.history().count(), steps + 1) << name.toStdString();
        EXPECT_EQ(w.history().undoName(), QStringLiteral("Undo ") + name);
        w.session().undo();
        EXPECT_TRUE(doc().sameContent(before)) << name.toStdString();
    }
};

} // namespace

TEST(DesktopPrograms, FirstInstalledProgramStartsElseAClearMessage) {
    ScriptedInteraction ui;
    QStringList tried, started;
    // launcher builds a ProgramLauncher from two functions: one records each name tried and
    // returns a /usr/bin path only for names in installed, the other records the path started and
    // returns starts; tried and started are captured by reference and outlive every call.
    const auto launcher = [&](const QStringList& installed, bool starts) {
        return ProgramLauncher{[&, installed](const QString& n) {
                                   tried << n;
                                   return installed.contains(n) ? QStringLiteral("/usr/bin/") + n
                                                                : QString();
                               },
                               [&, starts](const QString& p) {
                                   started << p;
                                   return starts;
                               }};
    };
    // With xcalc and kcalc both installed, kcalc wins, so the order of the program's own name list
    // decides and not the installed list; only that path is started and no message is shown.
    EXPECT_EQ(
        openDesktopProgram(DesktopProgram::Calculator, ui, launcher({"xcalc", "kcalc"}, true)),
        "kcalc"); // the list's order decides
    EXPECT_EQ(started, QStringList{"/usr/bin/kcalc"});
    EXPECT_TRUE(ui.messages.empty());

    // With nothing installed the result is empty and the message joins every name for the kind
    // with ", " and ends in a full stop.
    EXPECT_EQ(openDesktopProgram(DesktopProgram::TextEditor, ui, launcher({}, true)), "");
    EXPECT_EQ(ui.lastMessage(), "No text editor program was found. Install one of these: " +
                                    desktopProgramNames(DesktopProgram::TextEditor).join(", ") +
                                    ".");
    EXPECT_TRUE(ui.lastMessage().contains("gedit"));

    // A program that is found but fails to start gives an empty result and a message naming it.
    EXPECT_EQ(openDesktopProgram(DesktopProgram::Calculator, ui, launcher({"xcalc"}, false)), "");
    EXPECT_EQ(ui.lastMessage(), "The calculator xcalc could not be started.");
}

TEST_F(ToolsB, MessagesOfUpdatesAndIcf) {
    // Both commands only show fixed texts from tooltext; the frequency set before Import ICF
    // stays, so the import changes nothing in the document.
    w.runCommand(QStringLiteral("Help"), QStringLiteral("Check for Updates"));
    EXPECT_EQ(ui.lastMessage(), tooltext::checkForUpdates());
    EXPECT_TRUE(ui.lastMessage().startsWith("UVO96 version "));
    doc().convgrid(0)->setText(1, 1, QStringLiteral("154.4450"));
    w.runCommand(QStringLiteral("File"), QStringLiteral("Import ICF"));
    EXPECT_EQ(ui.lastMessage(), tooltext::importIcf());
    EXPECT_EQ(doc().convgrid(0)->text(1, 1), "154.4450");
}

TEST_F(ToolsB, BankNamesDialogCutsNamesAndIsOneStep) {
    expectOneStep(QStringLiteral("Bank Names"), [&] {
        BankNamesDialog d(w.session(), &w);
        ASSERT_EQ(d.txt_bname.size(), 10);
        EXPECT_EQ(d.txt_bname[0]->text(), "Bank 1");
        // keyClicks types through the edit's key filter, so the quote and comma are dropped and
        // "xyz" is appended to the existing name.
        QTest::keyClicks(d.txt_bname[1], QStringLiteral("x\"y,z"));
        EXPECT_TRUE(d.txt_bname[1]->text().endsWith("xyz")); // the text key filter
        // Stored as "Police Depar": the name is cut to its first 12 characters, the space counted.
        d.txt_bname[2]->setText(QStringLiteral("Police Department"));
        d.accept();
        EXPECT_EQ(doc().banks().name[2], "Police Depar");
        EXPECT_TRUE(doc().banks().name[1].endsWith("xyz"));
    });
    // Outside any step, fillDefaults numbers names from 0 ("Bank: 0" to "Bank: 9"), unlike the
    // "Bank 1" shown earlier.
    BankNamesDialog d(w.session(), &w);
    d.fillDefaults();
    EXPECT_EQ(d.txt_bname[0]->text(), "Bank: 0");
    EXPECT_EQ(d.txt_bname[9]->text(), "Bank: 9");
}

TEST_F(ToolsB, MemoryManagerAppliesAsOneStepAndKeepsItsOptions) {
    QTemporaryDir dir;
    // The store lives in a temporary folder, so the options the dialog saves can be read back by a
    // second dialog without touching the user's settings.
    SettingsStore store(dir.filePath(QStringLiteral("s.ini")));
    doc().convgrid(0)->setText(1, 1, QStringLiteral("154.4450"));
    doc().banks().name[0] = QStringLiteral("Fire");
    expectOneStep(QStringLiteral("Move Banks"), [&] {
        // Opened for bank 0 in "Current Bank" mode, so the From list is fixed at 0 and disabled;
        // the move then puts the frequency and the name "Fire" in bank 4, and bank 1's list entry
        // reads Empty.
        MemoryManagerDialog d(w.session(), 0, &store, &w);
        EXPECT_EQ(d.windowTitle(), "Edit Memory Banks");
        EXPECT_EQ(d.cmb_from->currentIndex(), 0);
        EXPECT_FALSE(d.cmb_from->isEnabled()); // "Current Bank"
        d.setTransfer({BankOperation::Move, BankFrequencies, true, 0, 3});
        EXPECT_TRUE(d.apply());
        EXPECT_EQ(doc().convgrid(3)->text(1, 1), "154.4450");
        EXPECT_EQ(doc().banks().name[3], "Fire");
        EXPECT_EQ(d.cmb_from->itemText(0), "Bank 1 - Fire : Empty");
    });
    // The saved options are what the second dialog starts from: Move and frequencies checked,
    // talkgroups not.
    EXPECT_EQ(store.get(setting::bankeditOpt1), "1");
    EXPECT_EQ(store.get(setting::bankeditOpt2), "1");
    EXPECT_EQ(store.get(setting::bankeditOpt3), "0");
    MemoryManagerDialog again(w.session(), 0, &store, &w);
    EXPECT_TRUE(again.opt_move->isChecked());
    EXPECT_TRUE(again.chk_freq->isChecked());
    EXPECT_FALSE(again.chk_talk->isChecked());
    // A refusal is no step.
    again.setTransfer({BankOperation::Copy, BankFrequencies, false, 2, 2});
    const int steps = w.history().count();
    EXPECT_FALSE(again.apply());
    EXPECT_EQ(ui.lastMessage(), "From and To bank are the same");
    EXPECT_EQ(w.history().count(), steps);
}

TEST_F(ToolsB, RebandDialogStartsAtTheDefaultsAndIsOneStep) {
    // The same frequency goes into banks 1 and 2 with bank 2 current; defaults 866 to 869 with
    // shift -15 move only the current bank's channel, 866.0125 - 15 = 851.0125, while bank 1 keeps
    // 866.0125, and apply rewrites the start field as "866.0000".
    for (int b : {0, 1})
        doc().convgrid(b)->setText(1, 1, QStringLiteral("866.0125"));
    w.selectBank(1);
    expectOneStep(QStringLiteral("Rebanding Calculator"), [&] {
        RebandDialog d(w.session(), w.currentBank(), nullptr, &w);
        EXPECT_EQ(d.windowTitle(), "Rebanding:");
        EXPECT_EQ(d.txt_start->text(), "866");
        EXPECT_EQ(d.txt_stop->text(), "869");
        EXPECT_EQ(d.txt_shift->text(), "-15");
        EXPECT_TRUE(d.opt_current->isChecked());
        EXPECT_EQ(d.apply().moved, 1);
        EXPECT_EQ(d.txt_start->text(), "866.0000");
        EXPECT_EQ(doc().convgrid(1)->text(1, 1), "851.0125");
        EXPECT_EQ(doc().convgrid(0)->text(1, 1), "866.0125");
    });
}

TEST_F(ToolsB, BandPlanEditorWritesBackOnlyOnOk) {
    // Bank index 2 is band plan 3; the first dialog loads the reband table and is rejected, so the
    // plan keeps "0" and the document stays unmodified.
    w.selectBank(2);
    {
        GridEditorDialog d(w.session(), w.currentBank(), &w);
        d.model().loadRebandTable();
        d.reject();
    }
    EXPECT_EQ(doc().bandPlan(2).at(1, 1), "0"); // Cancel writes nothing
    EXPECT_FALSE(doc().modified());
    expectOneStep(QStringLiteral("Editor: Band Plan 3"), [&] {
        GridEditorDialog d(w.session(), w.currentBank(), &w);
        EXPECT_EQ(d.windowTitle(), "Editor: Band Plan 3");
        d.model().loadRebandTable();
        // From cursor (1,1), Shift Down then accept leaves "440" at row 2, column 1; nextCell(-1)
        // from column 1 is expected to land on row 1, column 5.
        d.model().grid()->setCursor(1, 1);
        d.runCommand(QStringLiteral("Shift Down"));
        d.nextCell(-1);
        EXPECT_EQ(d.model().grid()->row(), 1);
        EXPECT_EQ(d.model().grid()->col(), 5);
        d.accept();
        EXPECT_EQ(doc().bandPlan(2).at(2, 1), "440");
    });
}

TEST_F(ToolsB, SoftwareOptionsFillTheOptionSlots) {
    // Accept writes the slots as strings: a checked box gives "1", the unchecked autoload gives ""
    // and not "0", and the folder's trailing blank is trimmed.
    SoftwareOptionsDialog d(w.session(), &w);
    d.chk_datafolder->setChecked(true);
    d.txt_datafolder->setText(QStringLiteral("/data/scanner "));
    d.chk_autoload->setChecked(false);
    d.chk_virtual->setChecked(true);
    d.cmb_service->setCurrentText(QStringLiteral("MARINE"));
    d.accept();
    EXPECT_EQ(w.option(OptionSlot::UseDataFolder), "1");
    EXPECT_EQ(w.option(OptionSlot::DataFolder), "/data/scanner");
    EXPECT_EQ(w.option(OptionSlot::AutoLoad), "");
    EXPECT_EQ(w.option(OptionSlot::OpenVirtualControl), "1");
    EXPECT_EQ(w.option(OptionSlot::DefaultServiceType), "MARINE");
}

// Pictures of the dialogs for review (scripts/screenshots.sh).
TEST(Screenshots, ToolDialogs) {
    // Creates the output folder if needed; each dialog is shown, given about 100 ms in five waits
    // to lay out, grabbed, saved and closed, and the memory manager here has no settings store.
    const QString out = qEnvironmentVariable("UVO96_SHOTS_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "UVO96_SHOTS_DIR not set";
    QDir().mkpath(out);
    ScriptedInteraction ui;
    MainWindow w(&ui, quietStart());
    w.document().convgrid(0)->setText(1, 1, QStringLiteral("154.4450"));
    w.document().banks().name[0] = QStringLiteral("County");
    const auto shot = [&](QWidget& d, const char* name) {
        d.show();
        for (int i = 0; i < 5; ++i)
            QTest::qWait(20);
        EXPECT_TRUE(d.grab().save(QDir(out).filePath(QString::fromLatin1(name) + ".png")));
        d.close();
    };
    MemoryManagerDialog mm(w.session(), 0, nullptr, &w);
    shot(mm, "tool_memory_manager");
    BankNamesDialog bn(w.session(), &w);
    shot(bn, "tool_bank_names");
    RebandDialog rb(w.session(), 0, nullptr, &w);
    shot(rb, "tool_reband");
    GridEditorDialog ge(w.session(), 0, &w);
    shot(ge, "tool_band_plan_editor");
    SoftwareOptionsDialog so(w.session(), &w);
    shot(so, "tool_software_options");
    SplashWindow splash;
    shot(splash, "tool_splash");
}
