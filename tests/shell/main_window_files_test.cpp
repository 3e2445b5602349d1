// File commands, the exit question, start-up and the remembered preferences,
// driven through the window.
#include "document/file_commands.h"
#include "document/interaction.h"
#include "editing/document_history.h"
#include "shell/main_window.h"
#include "shell/settings_panel.h"
#include "settings/settings_store.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "shell_test_support.h"

using namespace uvo;
using uvo::test::quietStart;

namespace {

// Files are written into a per-test temporary folder. The scripted interaction supplies dialog
// answers and file names, and records what was asked.
struct WindowFilesTest : ::testing::Test {
    QTemporaryDir dir;
    ScriptedInteraction ui;

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // A text file with one channel in bank 1.
    QString sampleRsf(const QString& name = QStringLiteral("home.rsf")) {
        ScannerDocument doc;
        doc.convgrid(0)->setText(1, 1, QStringLiteral("154.4450"));
        doc.convgrid(0)->setText(1, 2, QStringLiteral("Fire"));
        doc.banks().name[0] = QStringLiteral("County");
        ScriptedInteraction quiet;
        DocumentFiles files(doc, quiet);
        EXPECT_TRUE(files.saveTo(path(name)).ok);
        return path(name);
    }
};

} // namespace

TEST_F(WindowFilesTest, OpenEditSaveAndTheCaption) {
    MainWindow w(&ui, quietStart());
    const QString file = sampleRsf();
    ui.files = {file};
    // The scripted file list answers the Open dialog with the sample file.
    w.runCommand("File", "Open");
    EXPECT_EQ(w.windowTitle(), "UVO96 - home.rsf");
    EXPECT_EQ(w.document().convgrid(0)->text(1, 2), "Fire");
    EXPECT_EQ(w.findChild<QLineEdit*>("txt_bname")->text(), "County");
    EXPECT_FALSE(w.document().modified());
    // Loading a file leaves nothing to undo.
    EXPECT_EQ(w.history().count(), 0);
    EXPECT_TRUE(ui.questions.empty()); // nothing to lose yet
    // Lines stay banded as they were before the load.
    EXPECT_NE(w.document().convgrid(0)->cellBackground(1, 1),
              w.document().convgrid(0)->cellBackground(2, 1));

    Grid* g = w.document().convgrid(0);
    w.setCurrentGrid(g);
    g->select(1, 2, 1, 2);
    w.runCommand("Edit", "Delete");
    EXPECT_TRUE(w.document().modified());
    // The document has a file name from the Open, so Save writes to it directly.
    w.runCommand("File", "Save");
    EXPECT_FALSE(w.document().modified());
    EXPECT_TRUE(ui.fileFilters.size() == 1); // Save had a name: no dialog
    // Undo after saving makes the document differ from the file again.
    w.runCommand("Edit", "Undo");
    EXPECT_TRUE(w.document().modified());
    w.runCommand("Edit", "Redo");
    EXPECT_FALSE(w.document().modified());

    // A second window reading the same file sees the deleted tag, which proves Save wrote it.
    // Loading also records the path as the auto-load file.
    MainWindow again(&ui, quietStart());
    EXPECT_TRUE(again.loadFile(file));
    EXPECT_EQ(again.document().convgrid(0)->text(1, 2), "");
    EXPECT_EQ(again.option(OptionSlot::AutoLoadFile), file);
}

TEST_F(WindowFilesTest, SaveAsAlwaysAsksForAName) {
    MainWindow w(&ui, quietStart());
    ASSERT_TRUE(w.loadFile(sampleRsf()));
    ui.files = {path("copy.rsf")};
    w.runCommand("File", "Save As ");
    // One filter was recorded, which shows the dialog was shown even though the document already
    // had a name.
    EXPECT_EQ(ui.fileFilters.size(), 1);
    EXPECT_TRUE(QFile::exists(path("copy.rsf")));
    EXPECT_EQ(w.windowTitle(), "UVO96 - copy.rsf");
    // Cancelling the dialog writes nothing.
    w.runCommand("File", "Save As ");
    EXPECT_EQ(w.windowTitle(), "UVO96 - copy.rsf");
}

TEST_F(WindowFilesTest, ABrokenFileLeavesTheDocumentAsItWas) {
    MainWindow w(&ui, quietStart());
    ASSERT_TRUE(w.loadFile(sampleRsf()));
    QFile bad(path("broken.bin"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A 32744-byte file of 40 'Z' bytes followed by zeros, which Open Bin File refuses as a format
    // error.
    bad.write(QByteArray(40, 'Z') + QByteArray(32704, '\0'));
    bad.close();
    // Clearing the record makes the last-message check below refer to this open only.
    ui.clear();
    ui.files = {path("broken.bin")};
    w.runCommand("File", "Open Bin File");
    EXPECT_EQ(ui.lastMessage(), "File format error");
    EXPECT_EQ(w.document().convgrid(0)->text(1, 2), "Fire");
    EXPECT_EQ(w.windowTitle(), "UVO96 - home.rsf");
    EXPECT_FALSE(w.document().modified());
}

TEST_F(WindowFilesTest, NewAndOpenAskBeforeUnsavedDataIsLost) {
    MainWindow w(&ui, quietStart());
    ASSERT_TRUE(w.loadFile(sampleRsf()));
    w.document().convgrid(0)->setText(2, 1, QStringLiteral("155.0000"));
    // Cancel stops New entirely, and the unsaved line stays.
    ui.answers = {Answer::Cancel};
    w.runCommand("File", "New");
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].text,
              "This will clear your data.\nIf not saved, data is lost!\nSave data?");
    EXPECT_EQ(ui.questions[0].title, "Warning");
    EXPECT_EQ(w.document().convgrid(0)->text(2, 1), "155.0000");

    // No discards the unsaved line without saving, and the Open goes ahead. The question text for
    // Open says "table" where New says "data".
    ui.answers = {Answer::No};
    ui.files = {path("home.rsf")};
    w.runCommand("File", "Open");
    EXPECT_EQ(ui.questions.back().text,
              "This will clear your table.\nIf not saved, data is lost!\nSave data?");
    EXPECT_EQ(w.document().convgrid(0)->text(2, 1), "");

    w.document().convgrid(0)->setText(2, 1, QStringLiteral("155.0000"));
    ui.answers = {Answer::No};
    w.runCommand("File", "New");
    EXPECT_TRUE(w.document().convgrid(0)->isEmpty());
    EXPECT_EQ(w.windowTitle(), "UVO96");
    // New restores default bank names, for example "Bank 4" at index 3.
    EXPECT_EQ(w.document().banks().name[3], "Bank 4");
}

TEST_F(WindowFilesTest, ClosingWithUnsavedChangesAsksYesNoCancel) {
    const QString file = sampleRsf();
    MainWindow w(&ui, quietStart());
    w.show();
    ASSERT_TRUE(w.loadFile(file));
    Grid* g = w.document().convgrid(0);
    g->setText(1, 2, QStringLiteral("Changed"));

    // Cancel makes close return false and keeps the window shown.
    ui.answers = {Answer::Cancel};
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ui.questions.back().text, "Data is not saved, Save now?");
    EXPECT_EQ(ui.questions.back().title, "Save File?");

    // Yes saves to the loaded file before closing. A separate window then reads the file to check
    // it.
    ui.answers = {Answer::Yes};
    EXPECT_TRUE(w.close());
    MainWindow check(&ui, quietStart());
    ASSERT_TRUE(check.loadFile(file));
    EXPECT_EQ(check.document().convgrid(0)->text(1, 2), "Changed");

    MainWindow other(&ui, quietStart());
    other.show();
    ASSERT_TRUE(other.loadFile(file));
    other.document().convgrid(0)->setText(1, 2, QStringLiteral("Dropped"));
    // No closes without writing, so the file still holds "Changed" rather than "Dropped".
    ui.answers = {Answer::No};
    EXPECT_TRUE(other.close());
    ASSERT_TRUE(check.loadFile(file));
    EXPECT_EQ(check.document().convgrid(0)->text(1, 2), "Changed");

    // Unchanged: no question at all.
    const size_t asked = ui.questions.size();
    MainWindow clean(&ui, quietStart());
    clean.show();
    EXPECT_TRUE(clean.close());
    EXPECT_EQ(ui.questions.size(), asked);
}

TEST_F(WindowFilesTest, ExitFromTheMenuRunsTheExitQuestion) {
    MainWindow w(&ui, quietStart());
    w.show();
    w.document().convgrid(0)->setText(1, 1, QStringLiteral("155.0000"));
    ui.answers = {Answer::Cancel};
    // The Exit menu item goes through the same unsaved-data question as closing: Cancel keeps the
    // window shown, and No closes it.
    w.runCommand("File", "Exit");
    EXPECT_TRUE(w.isVisible());
    ui.answers = {Answer::No};
    w.runCommand("File", "Exit");
    EXPECT_FALSE(w.isVisible());
}

TEST_F(WindowFilesTest, PreferencesSurviveARestart) {
    StartupOptions o;
    o.settingsFile = path("uvo96.ini");
    o.createFolders = false;
    // Auto-load is off, so the restart below starts empty and only the stored preferences are
    // checked.
    o.autoLoad = false;
    {
        MainWindow w(&ui, o);
        w.show();
        w.settingsPanel()->chk_dts96->click();
        w.runCommand("Browser", "Browser");
        w.runCommand("View", "Standard");
        w.setOption(OptionSlot::DefaultServiceType, QStringLiteral("Public Safety"));
        w.resize(900, 650);
        w.document().convgrid(0)->setColWidth(2, 140);
        EXPECT_TRUE(w.close());
    }
    SettingsStore store(path("uvo96.ini"));
    EXPECT_TRUE(store.dts96Model());
    EXPECT_EQ(store.get(setting::browser_show), "False");
    // The default service type is stored as optie7 in the options section.
    EXPECT_EQ(store.GetSetting("optie7", "x", "options"), "Public Safety");
    {
        MainWindow w(&ui, o);
        EXPECT_TRUE(w.dtsModel());
        EXPECT_TRUE(w.settingsPanel()->chk_dts96->isChecked());
        EXPECT_FALSE(w.findAction("Browser", "Browser")->isChecked());
        EXPECT_TRUE(w.findAction("View", "Standard")->isChecked());
        EXPECT_EQ(w.option(OptionSlot::DefaultServiceType), "Public Safety");
        EXPECT_EQ(w.size(), QSize(900, 650));
        // The width was set on bank 0's grid but is read back from bank 4's, so the stored column
        // width applies to every bank.
        EXPECT_EQ(w.document().convgrid(4)->colWidth(2), 140);
        EXPECT_EQ(w.document().convgrid(0)->colWidth(8), 0); // hidden by "Standard"
    }
}

TEST_F(WindowFilesTest, AutoLoadOpensTheLastFileOnceTheWindowIsUp) {
    const QString file = sampleRsf();
    {
        SettingsStore store(path("uvo96.ini"));
        store.SaveSetting("optie4", "1", "options");
        store.SaveSetting("optie5", file, "options");
    }
    StartupOptions o;
    o.settingsFile = path("uvo96.ini");
    o.createFolders = false;
    MainWindow w(&ui, o);
    EXPECT_TRUE(ui.statuses.contains("WAIT: Auto Loading File."));
    EXPECT_TRUE(w.findAction("File", "AutoLoad Last File")->isChecked());
    EXPECT_TRUE(w.document().convgrid(0)->isEmpty()); // not before it shows
    w.show();
    // The load happens only after the window is shown, so this waits up to 2000 ms for the grid to
    // fill.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.document().convgrid(0)->isEmpty(); }, 2000));
    EXPECT_EQ(w.windowTitle(), "UVO96 - home.rsf");

    // The menu item turns it off.
    w.runCommand("File", "AutoLoad Last File");
    EXPECT_EQ(w.option(OptionSlot::AutoLoad), "");
}

TEST_F(WindowFilesTest, DataFoldersAreCreatedUnderTheDocumentsFolder) {
    StartupOptions o = quietStart();
    o.createFolders = true;
    o.documentsFolder = path("Documents");
    MainWindow w(&ui, o);
    EXPECT_TRUE(QDir(path("Documents/My Scanner Data Files/UVO96")).exists());
    EXPECT_TRUE(QDir(path("Documents/vorel/UVO96")).exists());
}
