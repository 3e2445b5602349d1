/*
 * Drives DocumentFiles, which pairs a ScannerDocument with a ScriptedInteraction, through the
 * load, open, new, save, save-as and exit commands. Each test checks the document's cells, its
 * modified flag, the caption and title, and the questions, messages and file filters the
 * interaction recorded. Answers, file choices and opt-outs are queued on ui before a command runs.
 * When no file is queued, the dialog gives no name and the command acts as if it were cancelled.
 * ui.clear() is called between steps so that counts such as questions.size() cover only the step
 * under test.
 */
#include "document/file_commands.h"
#include "document/interaction.h"
#include "document/native_files.h"
#include "document/scanner_document.h"
#include "files_fixture.h"
#include "files_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;

namespace {
// Members are built in declaration order, so doc and ui already exist when files is constructed
// from them.
struct Commands : ::testing::Test {
    QTemporaryDir dir;
    ScannerDocument doc;
    ScriptedInteraction ui;
    DocumentFiles files{doc, ui};

    // All files live in the temporary directory, which is removed with the fixture.
    QString path(const char* name) const { return dir.filePath(name); }
    // Puts a value in bank 0, row 1. The tests use it to make the document modified and, after a
    // load, to see whether the old content was replaced or merged.
    void edit() { doc.convgrid(0)->setText(1, 1, "146.5200"); }
    // A saved document with one channel in bank 1.
    QString savedRsf(const char* name = "home.rsf") {
        // Built in its own document so that the fixture's doc stays empty and unmodified. Column 8
        // of bank 1, row 4 carries the marker text that later checks look for.
        ScannerDocument other;
        other.convgrid(1)->setText(4, 1, "155.5500");
        other.convgrid(1)->setText(4, 8, "from file");
        const QString p = path(name);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(files::writeRsf(p, other).ok);
        return p;
    }
    static QByteArray bytes(const QString& p) {
        QFile f(p);
        // A file that cannot be opened reads as an empty array, so a later contains() or equality
        // check fails rather than crashing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
} // namespace

TEST_F(Commands, CaptionFollowsTheCurrentFile) {
    QString shown;
    // shown keeps the last emitted caption, so the check below proves the signal fired with the
    // new text and not only that caption() changed.
    QObject::connect(&files, &DocumentFiles::captionChanged, [&](const QString& c) { shown = c; });
    EXPECT_EQ(files.caption(), "UVO96");
    ASSERT_TRUE(files.laad_file(savedRsf()).ok);
    EXPECT_EQ(files.caption(), "UVO96 - home.rsf");
    EXPECT_EQ(files.title(), "home.rsf");
    EXPECT_EQ(shown, "UVO96 - home.rsf");
    // Starting a new document drops the path, and the caption falls back to the bare "UVO96".
    ASSERT_TRUE(files.newDocument());
    EXPECT_EQ(files.caption(), "UVO96");
    EXPECT_TRUE(files.path().isEmpty());
}

TEST_F(Commands, LoadDispatchesOnTheSuffix) {
    const QString rsf = savedRsf();
    ASSERT_TRUE(QFile::copy(rsf, path("UPPER.RSF")));
    ASSERT_TRUE(QFile::copy(rsf, path("twice.bin.rsf")));
    // Suffix matching ignores case and looks only at the last suffix, so "twice.bin.rsf" is read
    // as text. Each pass edits first, showing that a load replaces the document and leaves it
    // unmodified.
    for (const char* name : {"home.rsf", "UPPER.RSF", "twice.bin.rsf"}) {
        edit();
        ASSERT_TRUE(files.laad_file(path(name)).ok) << name;
        EXPECT_EQ(doc.convgrid(1)->text(4, 8), "from file") << name;
        EXPECT_EQ(doc.convgrid(0)->text(1, 1), "") << name; // replaced, not merged
        EXPECT_FALSE(doc.modified());
    }
    // A binary image decodes and counts as unsaved.
    const QString bin = path("img.BIN");
    // The .BIN suffix makes saveTo write a binary image. Loading it back leaves the document
    // modified, unlike an .rsf load.
    ASSERT_TRUE(files.saveTo(bin).ok);
    ASSERT_TRUE(files.laad_file(bin).ok);
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(files.title(), "img.BIN");

    ui.clear();
    // A failed load with an unknown suffix names only the file name in its message and keeps the
    // previous title.
    const FileResult r = files.laad_file(path("notes.txt"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(ui.lastMessage(), "Unknown file type: notes.txt (open a .bin, .rsf or .p96 file).");
    EXPECT_EQ(files.title(), "img.BIN");
}

TEST_F(Commands, BrokenBinaryFileLeavesEverythingAsItWas) {
    ASSERT_TRUE(files.laad_file(savedRsf()).ok);
    edit();
    const QString bad = path("other.bin");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The 19 header bytes plus 32725 spaces give 32744 bytes, the same size as a saved .bin. Only
    // the header is wrong, and that produces the plain "File format error" checked at the end.
    f.write("UVO300 1.22 build 4" + QByteArray(32725, ' '));
    f.close();
    const QString shortFile = path("short.bin");
    QFile s(shortFile);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    // 5 + 2000 = 2005 bytes: the header text, but far too short for an image.
    s.write("UVO96" + QByteArray(2000, ' '));
    s.close();
    // Wrong header, too short, and two missing files. Each must show exactly one message and leave
    // the cells, the modified flag and the title from the last good load.
    for (const QString& p : {bad, shortFile, path("missing.bin"), path("missing.p96")}) {
        ui.clear();
        EXPECT_FALSE(files.laad_file(p).ok);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(doc.convgrid(0)->text(1, 1), "146.5200");
        EXPECT_EQ(doc.convgrid(1)->text(4, 8), "from file");
        EXPECT_TRUE(doc.modified());
        EXPECT_EQ(files.title(), "home.rsf");
    }
    ui.clear();
    EXPECT_FALSE(files.laad_file(bad).ok);
    EXPECT_EQ(ui.lastMessage(), "File format error");
}

TEST_F(Commands, TextFileThatStopsKeepsWhatWasReadButIsNotAdopted) {
    const QString p = path("half.rsf");
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The fourth record, "[C-BANK],1", lacks the name and flag, which gives error 9. Records
    // before it are applied and the one after it is not, so bank 3 keeps its default name.
    f.write("RS file V1.00 - x\r\n[C-BANK],0,\"First\",1\r\n[C-CHAN],1,\"146.0000\"\r\n"
            "[C-BANK],1\r\n[C-BANK],2,\"Never\",1\r\n");
    f.close();
    EXPECT_FALSE(files.laad_file(p).ok);
    EXPECT_EQ(ui.lastMessage(), "File format error. Are you using the latest version? Data: "
                                "[C-BANK],1 Error: 9");
    EXPECT_EQ(doc.banks().name[0], "First");
    EXPECT_EQ(doc.convgrid(0)->text(1, 1), "146.0000");
    EXPECT_EQ(doc.banks().name[2], "Bank 3");
    EXPECT_TRUE(doc.modified());
    // A partly read file is not adopted as the current path, and the document stays modified.
    EXPECT_TRUE(files.path().isEmpty());
    // So Save asks for a name instead of overwriting the rest of that file.
    EXPECT_FALSE(files.save());
    EXPECT_EQ(ui.fileFilters.size(), 1u);
    EXPECT_TRUE(bytes(p).contains("Never"));
}

TEST_F(Commands, NewAsksWhenModified) {
    // Unmodified: no question.
    EXPECT_TRUE(files.newDocument());
    EXPECT_TRUE(ui.questions.empty());

    struct Case {
        Answer answer;
        QString chosen; // the Save As dialog's answer
        bool cleared;
    };
    // Cancel keeps everything. No clears without saving. Yes with a cancelled Save As keeps the
    // data. Yes with a name saves first and then clears.
    const Case cases[] = {
        {Answer::Cancel, {}, false},
        {Answer::No, {}, true},
        {Answer::Yes, {}, false}, // Save As cancelled: nothing is lost
        {Answer::Yes, "saved.rsf", true},
    };
    for (const Case& c : cases) {
        edit();
        ui.clear();
        ui.answers = {c.answer};
        // path takes a const char*; the temporary from toUtf8 lives until the end of the full
        // expression.
        if (!c.chosen.isEmpty()) ui.files = {path(c.chosen.toUtf8())};
        EXPECT_EQ(files.newDocument(), c.cleared);
        ASSERT_EQ(ui.questions.size(), 1u);
        EXPECT_EQ(ui.questions[0].text,
                  "This will clear your data.\nIf not saved, data is lost!\nSave data?");
        EXPECT_EQ(ui.questions[0].title, "Warning");
        EXPECT_EQ(doc.convgrid(0)->text(1, 1).isEmpty(), c.cleared);
        EXPECT_EQ(doc.modified(), !c.cleared);
    }
    // The last case wrote saved.rsf before clearing, so the file holds the edit, while the cleared
    // document is back to default bank names.
    ScannerDocument saved;
    ASSERT_TRUE(files::readRsf(path("saved.rsf"), saved).ok);
    EXPECT_EQ(saved.convgrid(0)->text(1, 1), "146.5200");
    EXPECT_EQ(doc.banks().name[0], "Bank 1");
}

TEST_F(Commands, OpenAsksThenOffersTheEditionsFilter) {
    const QString p = savedRsf();
    edit();
    // Open asks with "table" where New says "data". Cancel stops before any file dialog, which is
    // why fileFilters stays empty.
    ui.answers = {Answer::Cancel};
    EXPECT_FALSE(files.open());
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].text,
              "This will clear your table.\nIf not saved, data is lost!\nSave data?");
    EXPECT_EQ(ui.questions[0].title, "Warning");
    EXPECT_TRUE(ui.fileFilters.isEmpty());
    EXPECT_EQ(doc.convgrid(0)->text(1, 1), "146.5200");

    // No, then the dialog is cancelled: still nothing lost.
    ui.clear();
    ui.answers = {Answer::No};
    EXPECT_FALSE(files.open());
    // The filter list is description|pattern pairs joined by "|". Each dialog shown appends one
    // entry.
    EXPECT_EQ(ui.fileFilters, QStringList{"All UVO96 Files|*.bin;*.rsf;*.p96|UVO96 Binary Files|"
                                          "*.bin|RS CSV Data Files|*.rsf|PRO-96 Download "
                                          "Files|*.p96|All Files|*.*"});
    EXPECT_EQ(doc.convgrid(0)->text(1, 1), "146.5200");

    ui.clear();
    ui.answers = {Answer::No};
    ui.files = {p};
    // No skips saving, the queued file is loaded, and the edit in bank 0 is gone.
    EXPECT_TRUE(files.open());
    EXPECT_EQ(doc.convgrid(1)->text(4, 8), "from file");
    EXPECT_EQ(doc.convgrid(0)->text(1, 1), "");
    EXPECT_EQ(files.caption(), "UVO96 - home.rsf");

    ui.clear();
    ui.files = {p};
    // Only the filter narrows to binary images; the queued .rsf still loads and the command
    // returns true.
    EXPECT_TRUE(files.openBinFile()); // unmodified: no question
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(ui.fileFilters, QStringList{"UVO96 Binary Files|*.bin|All Files|*.*"});
}

TEST_F(Commands, ExitQuestion) {
    // An unmodified document exits without a question.
    EXPECT_TRUE(files.confirmExit());
    EXPECT_TRUE(ui.questions.empty());
    edit();
    ui.answers = {Answer::Cancel};
    EXPECT_FALSE(files.confirmExit());
    EXPECT_EQ(ui.questions.back().text, "Data is not saved, Save now?");
    EXPECT_EQ(ui.questions.back().title, "Save File?");
    ui.answers = {Answer::No};
    EXPECT_TRUE(files.confirmExit());
    // Yes with no name queued leaves the Save As dialog without a file, so the exit is refused and
    // the data stays unsaved.
    ui.answers = {Answer::Yes}; // no name and the dialog cancelled: stay open
    EXPECT_FALSE(files.confirmExit());
    EXPECT_TRUE(doc.modified());
    ui.answers = {Answer::Yes};
    ui.files = {path("exit.rsf")};
    EXPECT_TRUE(files.confirmExit());
    EXPECT_FALSE(doc.modified());
    EXPECT_TRUE(QFile::exists(path("exit.rsf")));
}

TEST_F(Commands, SaveUsesTheCurrentNameAndSaveAsAlwaysAsks) {
    edit();
    ui.files = {path("first.rsf")};
    // The first Save has no path, so a dialog appears, and the count of filters shown goes to 1.
    EXPECT_TRUE(files.save()); // no name yet: the dialog
    EXPECT_EQ(ui.fileFilters.size(), 1);
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(files.caption(), "UVO96 - first.rsf");
    doc.convgrid(0)->setText(2, 1, "147.0000");
    // With a current name Save writes straight to it; the dialog count stays at 1.
    EXPECT_TRUE(files.save()); // the current name, no dialog
    EXPECT_EQ(ui.fileFilters.size(), 1);
    EXPECT_TRUE(bytes(path("first.rsf")).contains("147.0000"));
    ui.files = {path("second.bin")};
    EXPECT_TRUE(files.saveAs());
    EXPECT_EQ(ui.fileFilters.size(), 2);
    // 32744 bytes is the size every test here expects of a binary image.
    EXPECT_EQ(QFile(path("second.bin")).size(), 32744);
    EXPECT_EQ(files.caption(), "UVO96 - second.bin");

    // A name this program cannot write says so and changes nothing.
    doc.setModified(true);
    ui.files = {path("third.txt")};
    EXPECT_FALSE(files.saveAs());
    EXPECT_EQ(ui.lastMessage(), "Cannot save third.txt: choose a name ending in .bin or .rsf.");
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(files.caption(), "UVO96 - second.bin");

    // Save Bin File writes an image whatever name is typed.
    ui.files = {path("image")};
    // The typed name "image" has no suffix and the file lands as image.bin.
    EXPECT_TRUE(files.saveBinFile());
    EXPECT_EQ(QFile(path("image.bin")).size(), 32744);
}

TEST_F(Commands, FailedSaveKeepsThePreviousFileAndTheModifiedFlag) {
    const QString rsf = savedRsf("keep.rsf");
    const QString bin = path("keep.bin");
    QFile b(bin);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("old image");
    b.close();
    const QByteArray before = bytes(rsf);
    ASSERT_TRUE(files.laad_file(rsf).ok);
    // The loaded file carries a comment a binary image cannot hold. Turning the warning off keeps
    // the Save As to .bin from stopping at a question.
    files.setWarnBinLoss(false); // the file's comment would be lost; not asked here
    edit();
    {
        fixture::LockedFolder lock(dir.path());
        // LockedFolder makes the directory unwritable only while it is in scope. Platforms where
        // that cannot be done skip the test.
        if (!lock.locked()) GTEST_SKIP() << "cannot make a folder unwritable here";
        ui.clear();
        EXPECT_FALSE(files.save());
        // The message starts with the file name and then a reason, which is not checked here.
        EXPECT_TRUE(ui.lastMessage().startsWith("Cannot save keep.rsf: "));
        ui.files = {bin};
        EXPECT_FALSE(files.saveAs());
        EXPECT_TRUE(ui.lastMessage().startsWith("Cannot save keep.bin: "));
        EXPECT_EQ(files.saveTo(bin).ok, false);
    }
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(files.title(), "keep.rsf");
    // A failed save leaves both existing files byte for byte as they were.
    EXPECT_EQ(bytes(rsf), before);
    EXPECT_EQ(bytes(bin), "old image");
}

TEST_F(Commands, P96ImportDecodesAndSaveThenAsksForAName) {
    ScannerDocument source;
    source.convgrid(0)->setText(1, 1, "154.4450");
    LineData lines;
    // The line data that createUploadImage builds from the source is written as a .p96 scrambled
    // with the same link table that files will use to read it.
    codec::createUploadImage(source, lines);
    const QString p96 = path("scan.p96");
    QFile f(p96);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fixture::p96Stream(lines, files.linkTable()));
    f.close();

    ASSERT_TRUE(files.laad_file(p96).ok);
    EXPECT_EQ(doc.convgrid(0)->text(1, 1), "154.4450");
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(files.caption(), "UVO96 - scan.p96");
    // lineData() exposes the decoded lines, so the import can be compared line for line.
    EXPECT_EQ(files.lineData(), lines);
    // A .p96 is not something Save writes: it asks for a name.
    ui.files = {path("scan.rsf")};
    // The document came from a .p96, which Save does not write, so one dialog appears and scan.rsf
    // is written instead.
    EXPECT_TRUE(files.save());
    EXPECT_EQ(ui.fileFilters.size(), 1);
    // 34754 bytes, still the original download, so the .p96 was not overwritten.
    EXPECT_EQ(bytes(p96).size(), 34754);

    // With a link table that does not fit, nothing is loaded.
    records::LinkTable other = files.linkTable();
    other[0] ^= 1;
    files.setLinkTable(other);
    doc.convgrid(0)->setText(1, 1, "");
    EXPECT_FALSE(files.laad_file(p96).ok);
    EXPECT_EQ(doc.convgrid(0)->text(1, 1), "");
}

TEST_F(Commands, BinaryImageRoundTripsWhatTheImageHolds) {
    ScannerDocument source;
    const char* rows[][7] = {
        {"154.4450", "Fire Main", "FM", "", "On", "", ""},
        {"29.2400", "Ten metres", "AM", "", "", "On", "On"},
        {"851.0125", "Tone", "CTCSS", "67.0", "", "", ""},
        {"462.5625", "Coded", "DCS", "023", "On", "On", "On"},
    };
    // Row r goes to bank r*3, row r+5: banks 0, 3, 6 and 9, rows 5 to 8, each with one of FM, AM,
    // CTCSS and DCS.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 7; ++c)
            source.convgrid(r * 3)->setText(r + 5, c + 1, rows[r][c]);
    // Row 50 of bank 9 and talkgroup 150 of system 2 sit at the ends of their grids.
    source.convgrid(9)->setText(50, 1, "1240.0000");
    source.convgrid(9)->setText(50, 3, "FM");
    source.system(2).cmb_type = 1;
    source.trunkgrid(2)->setText(1, 1, "2000");
    source.trunkgrid(2)->setText(1, 2, "Dispatch");
    source.trunkgrid(2)->setText(150, 1, "65000");
    source.trunkgrid(2)->setText(150, 3, "On");

    DocumentFiles sourceFiles(source, ui);
    const QString p = path("image.bin");
    ASSERT_TRUE(sourceFiles.saveTo(p).ok);
    // Saving as a binary image through saveTo clears the source's modified flag.
    EXPECT_FALSE(source.modified());
    ASSERT_TRUE(files.laad_file(p).ok);
    // Both DocumentFiles hold the same line data: the saved image decodes back to the lines it was
    // encoded from.
    EXPECT_EQ(files.lineData(), sourceFiles.lineData());
    EXPECT_TRUE(doc.modified());
    // Every channel cell in columns 1 to 7 of every bank must match, so a mismatch in the image
    // layout shows up at its bank, row and column.
    for (int b = 0; b < limits::Banks; ++b)
        for (int r = 1; r <= limits::ChannelsPerBank; ++r)
            for (int c = 1; c <= 7; ++c)
                EXPECT_EQ(doc.convgrid(b)->text(r, c), source.convgrid(b)->text(r, c))
                    << b << "/" << r << "/" << c;
    for (int r = 1; r <= limits::TalkgroupsPerSystem; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(doc.trunkgrid(2)->text(r, c), source.trunkgrid(2)->text(r, c)) << r;
    EXPECT_EQ(doc.system(2).cmb_type, 1);
}

TEST_F(Commands, BinaryFileLayoutDoesNotDependOnTheDts96Switch) {
    // A .bin always holds the PRO-96 image whatever model the window is set
    // to: it once read a DCS tone as empty and band plans as 8224.
    doc.convgrid(0)->setText(1, 1, "462.5625");
    doc.convgrid(0)->setText(1, 3, "DCS");
    doc.convgrid(0)->setText(1, 4, "023");
    // Applies plan 5 to system 3 and then changes one cell, so the check covers an edited plan and
    // not only a preset.
    doc.applyBandPlan(3, 5);
    doc.bandPlan(3).set(2, 1, "120");
    const QString p = path("dcs.bin");
    ASSERT_TRUE(files.saveTo(p).ok);
    // The file is the PRO-96 image with the ordinary header.
    EXPECT_TRUE(bytes(p) == files::binHeader() + codec::encodeImage(doc));

    ScannerDocument back;
    DocumentFiles backFiles(back, ui);
    ASSERT_TRUE(backFiles.laad_file(p).ok);
    EXPECT_EQ(back.convgrid(0)->text(1, 4), "023");
    for (int r = 1; r <= bandplan::PlanRows; ++r)
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(back.bandPlan(3).at(r, c), doc.bandPlan(3).at(r, c)) << r << "/" << c;
    const QByteArray first = bytes(p);
    ASSERT_TRUE(backFiles.saveTo(p).ok);
    // Loading and saving again gives identical bytes, so reading and writing use one layout.
    EXPECT_TRUE(bytes(p) == first);
}

TEST_F(Commands, LossyBinarySaveWarnsOncePerDocument) {
    int declined = 0;
    QObject::connect(&files, &DocumentFiles::warnBinLossDeclined, [&] { ++declined; });
    const QString bin = path("lossy.bin");
    // Removing the target before each save lets QFile::exists tell whether that save wrote
    // anything.
    const auto target = [&] {
        ui.files = {bin};
        QFile::remove(bin);
    };
    // Nothing to lose: no question.
    edit();
    target();
    // Nothing the image cannot hold yet, so no question.
    EXPECT_TRUE(files.saveBinFile());
    EXPECT_TRUE(ui.questions.empty());

    // Comments in three channels and two bank names the image cannot hold.
    for (int r = 1; r <= 3; ++r)
        doc.convgrid(0)->setText(r, 8, "note");
    doc.banks().name[1] = "Fire";
    doc.banks().name[4] = "Air";
    // Stop: nothing written, and the next save asks again.
    target();
    ui.answers = {Answer::No};
    EXPECT_FALSE(files.saveBinFile());
    EXPECT_FALSE(QFile::exists(bin));
    ASSERT_EQ(ui.questions.size(), 1u);
    // The counts come from the document: comments in rows 1 to 3 give "3 channels", and names in
    // banks 1 and 4 give "2 bank names".
    EXPECT_EQ(ui.questions[0].text,
              "A binary image cannot hold everything in this document.\n"
              "It would lose comments in 3 channels, 2 bank names.\n"
              "These are kept only in .rsf files.\n\nSave the binary image anyway?");
    EXPECT_EQ(ui.questions[0].title, "Save Bin File");
    // Go on: written, and not asked again for this document, by any command.
    target();
    ui.answers = {Answer::Yes};
    EXPECT_TRUE(files.saveBinFile());
    EXPECT_TRUE(QFile::exists(bin));
    target();
    EXPECT_TRUE(files.saveBinFile());
    ui.files = {path("again.bin")};
    EXPECT_TRUE(files.saveAs());
    // Only two questions in all: the No and the Yes above. The two saves after Yes, including the
    // Save As, asked nothing.
    EXPECT_EQ(ui.questions.size(), 2u);

    // A new document is asked about again; "Don't ask again" is honoured
    // (the save stops on No, and nothing is asked after it).
    const QString rsf = savedRsf();
    // A No is queued for the load in case it asks. The loaded file has a channel comment, so there
    // is something to lose again.
    ui.answers = {Answer::No};
    ASSERT_TRUE(files.laad_file(rsf).ok);
    ui.clear();
    target();
    ui.answers = {Answer::No};
    // No with the opt-out box ticked stops this save, turns warnBinLoss off and emits
    // warnBinLossDeclined once.
    ui.optOuts = {true};
    EXPECT_FALSE(files.saveBinFile());
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_FALSE(files.warnBinLoss());
    EXPECT_EQ(declined, 1);
    target();
    // With the warning off, the next binary save writes without asking.
    EXPECT_TRUE(files.saveBinFile());
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(declined, 1);
}

TEST(FileDialogs, StartInTheLastFolderElseTheDataFolder) {
    QTemporaryDir dir;
    const QString data = dir.filePath("My Scanner Data Files/UVO96");
    const QString last = dir.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(data));
    ASSERT_TRUE(QDir().mkpath(last));
    const QString gone = dir.filePath("removed");
    struct Case {
        QString lastUsed, dataFolder, want;
    };
    const Case cases[] = {
        {QString(), data, data}, // first dialog of the session
        {last, data, last},      // the folder used last wins
        {gone, data, data},      // ... while it still exists
        {QString(), gone, QDir::homePath()},
        {QString(), QString(), QDir::homePath()},
    };
    // Expected result: the last folder if it still exists, else the data folder if it exists, else
    // the home folder. An empty or removed path counts as absent.
    for (const Case& c : cases)
        EXPECT_EQ(fileDialogStartFolder(c.lastUsed, c.dataFolder), c.want)
            << c.lastUsed.toStdString() << " / " << c.dataFolder.toStdString();
}
