/*
 * Covers the .rsf text format: rsfText and writeRsf write a version line and then comma-separated
 * records tagged "[...]", ending in CR LF, and parseRsf and readRsf read them back into a
 * ScannerDocument. The tests check a full round trip of every field, record order and exact text,
 * comma escaping, names holding place markers, where closed flags go, error codes on a bad record
 * with the records before it kept, older Latin-1 files with unknown records, refusal of non-rsf
 * input, and shortening of long error lines. With a ScriptedInteraction, reading reports each bank
 * it opens as a status and ends with "Load Ok." on success.
 */
#include "document/interaction.h"
#include "document/native_files.h"
#include "document/scanner_document.h"
#include "files_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;

#if Q_PROCESSOR_WORDSIZE == 8
// A new field in the document must get a record in the text file (writer,
// reader and the list in rsf_records.h) and a value in fillFullDocument, or
// saving loses it. These sizes make the build point there.
static_assert(sizeof(ScannerSettings) == 472, "new settings field: add it to the .rsf records");
static_assert(sizeof(TrunkSettings) == 152, "new trunk field: add it to the .rsf records");
static_assert(sizeof(DocumentValues) == 64856, "new document value: add it to the .rsf records");
#endif

namespace {
// The version line that parseRsf needs first; the text after "RS file V1.00 - " is not checked
// here.
const QByteArray Head = "RS file V1.00 - test\r\n";

QStringList tagsOf(const QByteArray& text) {
    QStringList tags;
    // Skips the version line and takes the text before the first comma as the tag.
    // removeDuplicates keeps first occurrences, so the list follows writing order.
    for (const QByteArray& l : text.split('\n').mid(1))
        if (!l.isEmpty()) tags << QString::fromUtf8(l.left(l.indexOf(',')));
    tags.removeDuplicates();
    return tags;
}
} // namespace

TEST(RsfFile, FullDocumentRoundTripsEveryField) {
    ScannerDocument doc;
    fixture::fillFullDocument(doc);
    doc.setModified(true);
    QTemporaryDir dir;
    const QString path = dir.filePath("full.rsf");
    ASSERT_TRUE(files::writeRsf(path, doc).ok);

    ScannerDocument back;
    // Set beforehand, so the check below shows a good read clears the flag.
    back.setModified(true);
    ScriptedInteraction ui;
    const FileResult r = files::readRsf(path, back, &ui);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(back.values == doc.values);
    EXPECT_TRUE(back.sameContent(doc));
    EXPECT_FALSE(back.modified());
    EXPECT_TRUE(ui.statuses.contains("Open bank: 9"));
    EXPECT_TRUE(ui.statuses.contains("Open T bank: 9"));
    EXPECT_EQ(ui.statuses.last(), "Load Ok.");
}

TEST(RsfFile, RecordsComeInWritingOrderWithCrLf) {
    ScannerDocument doc;
    doc.convgrid(0)->setText(3, 1, "146.5200");
    doc.trunkgrid(0)->setText(1, 1, "1234");
    const QByteArray text = files::rsfText(doc);
    EXPECT_TRUE(text.startsWith("RS file V1.00 - "));
    // Equal counts mean every line feed is part of a CR LF pair.
    EXPECT_EQ(text.count("\r\n"), text.count('\n'));
    const QStringList tags = tagsOf(text);
    const QStringList expected{
        "[MDL]",      "[UVO]",      "[NUMBANKS]",  "[NUMCHAN]", "[HASFLAGS]",   "[C-BANK]",
        "[C-CHAN]",   "[T-BANK]",   "[T-SYS]",     "[T-PLAN]",  "[X-PLANFREQ]", "[T-CHAN]",
        "[SETTINGS]", "[SR-MAR]",   "[SR-CB]",     "[SR-FRS]",  "[SR-3]",       "[SR-4]",
        "[SR-5]",     "[SR-6]",     "[SR-7]",      "[STALK-1]", "[STALK-2]",    "[LIMIT]",
        "[OMS]",      "[X-FREQ3]",  "[X-NUMERIC]", "[X-WORD]",  "[X-TEXT2]",    "[X-TONE]",
        "[X-PRIO]",   "[X-CHECK6]", "[X-CLOSED]",  "[X-DTS]"};
    EXPECT_EQ(tags, expected);
    // Row 3 is written with its frequency and seven empty quoted cells. HASFLAGS holds eight True
    // and five False.
    EXPECT_TRUE(text.contains("\r\n[MDL],x2a\r\n[UVO],UVO96\r\n[NUMBANKS],10\r\n[NUMCHAN],50\r\n"
                              "[HASFLAGS],True,True,True,True,True,True,True,True,False,False,"
                              "False,False,False\r\n[C-BANK],0,\"Bank 1\",1\r\n"
                              "[C-CHAN],3,\"146.5200\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));
    EXPECT_TRUE(text.contains("\r\n[SETTINGS],0\r\n[SR-MAR]," + QByteArray(60, '2') + "\r\n"));
    EXPECT_TRUE(
        text.contains("\r\n[SR-6],4,255,0\r\n[SR-7],4,255,0\r\n[STALK-1],0,255,0\r\n"
                      "[STALK-2],0,255,0\r\n[LIMIT],0,144.000,146.000,\"Search Limit\"\r\n"));
    // Six plan rows per system.
    EXPECT_EQ(text.count("[T-PLAN],"), 60);
}

TEST(RsfFile, CommaInACellIsWrittenAndReadAsSemicolon) {
    ScannerDocument doc;
    doc.convgrid(2)->setText(1, 1, "155.1000");
    // Commas become semicolons on writing; the inner quotes are written unchanged, not doubled.
    doc.convgrid(2)->setText(1, 8, "north, south \"gate\"");
    doc.banks().name[2] = "A,B";
    const QByteArray text = files::rsfText(doc);
    EXPECT_TRUE(text.contains("\"north; south \"gate\"\""));
    ScannerDocument back;
    ASSERT_TRUE(files::parseRsf(text, back).ok);
    EXPECT_EQ(back.convgrid(2)->text(1, 8), "north; south \"gate\"");
    EXPECT_EQ(back.banks().name[2], "A;B");
}

TEST(RsfFile, NamesThatLookLikePlaceMarkersSurvive) {
    ScannerDocument doc;
    // QString::arg would substitute strings like these; the checks show they are written and read
    // back as typed.
    doc.banks().name[0] = "Fire %1 %2";
    doc.banks().enabled[0] = 0;
    doc.banks().name[12] = "%3%4 hidden";
    const QByteArray text = files::rsfText(doc);
    EXPECT_TRUE(text.contains("[C-BANK],0,\"Fire %1 %2\",0\r\n"));
    EXPECT_TRUE(text.contains("[T-BANK],0,\"Fire %1 %2\",0\r\n"));
    ScannerDocument back;
    ASSERT_TRUE(files::parseRsf(text, back).ok);
    EXPECT_EQ(back.banks().name[0], "Fire %1 %2");
    EXPECT_EQ(back.banks().enabled[0], 0);
    EXPECT_EQ(back.banks().name[12], "%3%4 hidden");
}

TEST(RsfFile, ClosedFlagsTravelOutsideTheBankRecord) {
    ScannerDocument doc;
    doc.banks().closed[1] = 1;
    doc.banks().closed[9] = 1;
    const QByteArray text = files::rsfText(doc);
    // "[C-BANK]" holds number, name and enabled flag, nothing more.
    int banks = 0;
    for (const QByteArray& l : text.split('\n')) {
        if (!l.startsWith("[C-BANK],")) continue;
        // Tag, number, name and enabled flag split into exactly 4 fields; the name has no comma,
        // because commas are written as semicolons.
        EXPECT_EQ(l.trimmed().split(',').size(), 4) << l.toStdString();
        ++banks;
    }
    EXPECT_EQ(banks, limits::Banks);
    // One flag per bank in bank order: banks 1 and 9 are closed.
    EXPECT_TRUE(text.contains("\r\n[X-CLOSED],0,1,0,0,0,0,0,0,0,1\r\n"));
    ScannerDocument back;
    ASSERT_TRUE(files::parseRsf(text, back).ok);
    EXPECT_TRUE(back.banks() == doc.banks());

    // Files of earlier versions carry the flag as a fourth value.
    ScannerDocument old;
    // Older records carry a fifth value, which sets the closed flag of that bank.
    ASSERT_TRUE(files::parseRsf(Head + "[C-BANK],0,\"A\",1,1\r\n[C-BANK],4,\"B\",0,0\r\n"
                                       "[C-BANK],5,\"C\",1,1\r\n",
                                old)
                    .ok);
    EXPECT_EQ(old.banks().closed[0], 1);
    EXPECT_EQ(old.banks().closed[4], 0);
    EXPECT_EQ(old.banks().closed[5], 1);
    EXPECT_EQ(old.banks().enabled[4], 0);
    // A bad flag in the new record stops the load like any other bad value.
    ScannerDocument bad;
    // Three flags where the writer puts ten, which gives error 9.
    const FileResult r = files::parseRsf(Head + "[X-CLOSED],0,1,0\r\n", bad);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.endsWith(" Error: 9")) << r.error.toStdString();
}

TEST(RsfFile, RowsWithTextButNoFrequencyAreKept) {
    ScannerDocument doc;
    // A row holding only a comment is written and read back, although it has no frequency.
    doc.convgrid(0)->setText(7, 8, "comment without a channel");
    ScannerDocument back;
    ASSERT_TRUE(files::parseRsf(files::rsfText(doc), back).ok);
    EXPECT_TRUE(back.sameContent(doc));
}

TEST(RsfFile, BadRecordStopsTheLoadKeepingWhatWasRead) {
    struct Case {
        QByteArray record;
        int error;
    };
    // Codes seen here: 9 for a missing value or a bank, row or talkgroup out of range; 13 for text
    // where a number is expected; 6 for a value the field cannot take, such as 70000, type 7 or a
    // 2-digit marine string.
    const Case cases[] = {
        {"[C-BANK],1,\"x\"", 9},         // too few values
        {"[C-BANK],10,\"x\",1", 9},      // no bank 10
        {"[C-CHAN],51,\"146.0000\"", 9}, // no row 51
        {"[C-CHAN],0,\"146.0000\"", 9},
        {"[C-CHAN],x,\"146.0000\"", 13},
        {"[C-CHAN],4", 9},
        {"[T-SYS],0,1,\"a\"", 9},
        {"[T-SYS],0,7,\"\",\"0 0 0 0 0 0 0 0\",\"\",\"\",\"\",\"\",\"0\",\"0\",\"0\",\"0\","
         "\"0\",\"0\",\"0\"",
         6}, // no type 7
        {"[T-CHAN],151,\"1\"", 9},
        {"[SR-3],4,255", 9},
        {"[SR-4],4,70000,0", 6},
        {"[SR-MAR],12", 6},
        {"[SR-CB],abc", 13},
        {"[X-PRIO],1,maybe,0", 13},
        {"[LIMIT],0,144.0", 9},
    };
    for (const Case& c : cases) {
        ScannerDocument doc;
        ScriptedInteraction ui;
        // A good bank and channel, then the bad record, then a bank record that must not be
        // applied; partial reports that something was read.
        const QByteArray text = Head +
                                "[C-BANK],0,\"Kept\",1\r\n[C-CHAN],1,\"146.5200\",\"Tag\"\r\n" +
                                c.record + "\r\n[C-BANK],1,\"Not read\",1\r\n";
        const FileResult r = files::parseRsf(text, doc, &ui);
        EXPECT_FALSE(r.ok) << c.record.constData();
        EXPECT_TRUE(r.partial);
        EXPECT_EQ(r.error, "File format error. Are you using the latest version? Data: " +
                               QString::fromUtf8(c.record) + " Error: " + QString::number(c.error))
            << c.record.constData();
        EXPECT_EQ(doc.banks().name[0], "Kept");
        EXPECT_EQ(doc.convgrid(0)->text(1, 2), "Tag");
        EXPECT_EQ(doc.banks().name[1], "Bank 2");
        EXPECT_TRUE(doc.modified());
        EXPECT_FALSE(ui.statuses.contains("Load Ok."));
    }
}

TEST(RsfFile, OlderFilesReadAsLatin1AndUnknownRecordsAreSkipped) {
    // \xfc read as Latin-1 gives "Zürich", "True" counts as 1, [FIPS] and the extra ninth cell are
    // ignored, a bare LF ends a line, and the last record has no line end. [T-CHAN] fills the T
    // bank opened just before it.
    QByteArray text = Head + "[MDL],x2a\r\n[FIPS],1,2,3\r\n[C-BANK],0,\"Z\xfc"
                             "rich\",True\r\n[C-CHAN],2,\"146.5200\",\"A\",\"FM\",\"\",\"\","
                             "\"\",\"\",\"\",\"extra cell\"\n[T-BANK],3\r\n[T-CHAN],5,\"100\"";
    ScannerDocument doc;
    ScriptedInteraction ui;
    ASSERT_TRUE(files::parseRsf(text, doc, &ui).ok);
    EXPECT_EQ(doc.banks().name[0], QString::fromUtf8("Zürich"));
    EXPECT_EQ(doc.banks().enabled[0], 1);
    EXPECT_EQ(doc.convgrid(0)->text(2, 2), "A");
    EXPECT_EQ(doc.trunkgrid(3)->text(5, 1), "100");
    EXPECT_EQ(ui.statuses, QStringList({"Open bank: 0", "Open T bank: 3", "Load Ok."}));
}

TEST(RsfFile, SomethingThatIsNotAnRsfFileIsRefusedUnchanged) {
    // Empty input, a single line, lines without a version line, and 5000 zero bytes. None is
    // partial, and the document stays unmodified.
    for (const QByteArray& junk : {QByteArray(), QByteArray("just one line"),
                                   QByteArray("a\r\nb\r\nc,d\r\n"), QByteArray(5000, '\0')}) {
        ScannerDocument doc;
        const FileResult r = files::parseRsf(junk, doc);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.partial);
        EXPECT_TRUE(r.error.startsWith("File format error"));
        EXPECT_FALSE(doc.modified());
    }
}

TEST(RsfFile, OverlongBadLineIsShownShortened) {
    ScannerDocument doc;
    // A 100000-digit value is cut to under 400 characters, with "..." before the error code.
    const QByteArray text = Head + "[C-CHAN]," + QByteArray(100000, '9');
    const FileResult r = files::parseRsf(text, doc);
    ASSERT_FALSE(r.ok);
    EXPECT_LT(r.error.size(), 400);
    EXPECT_TRUE(r.error.endsWith("... Error: 9"));
}
