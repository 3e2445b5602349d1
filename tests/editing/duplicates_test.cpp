/*
 * Tests the duplicate and lock-out searches of enhancedFind and the actions that work on ticked
 * results. SetUp clears the document and writes conventional lines with the frequency in column 1,
 * the tone in column 4 and the lock-out in column 7. keys() turns results into location keys and
 * stars the rows flagged as duplicates. Each expected list therefore shows the first occurrence
 * unstarred and the later matches starred.
 */
#include "document/scanner_document.h"
#include "editing/duplicates.h"

#include <gtest/gtest.h>

using namespace uvo;

namespace {
struct Dups : ::testing::Test {
    ScannerDocument doc;
    void SetUp() override {
        doc.clear();
        set(0, 1, "146.52", "67.0");
        set(0, 2, "146.5200", "88.5");
        set(0, 3, ""); // empty lines never match
        set(0, 4, "");
        set(0, 5, "155.0000", {});
        set(2, 7, "146.5200", "67.0");
        doc.convgrid(0)->setText(5, 7, "On");
        doc.convgrid(2)->setText(7, 7, "on");
    }
    // The tone defaults to empty, which writes an empty column 4 for that row.
    void set(int b, int r, const QString& f, const QString& tone = {}) {
        doc.convgrid(b)->setText(r, 1, f);
        doc.convgrid(b)->setText(r, 4, tone);
    }
    static QStringList keys(const std::vector<FoundRow>& rows) {
        QStringList out;
        for (const FoundRow& f : rows)
            out << f.key() + (f.duplicate ? "*" : "");
        return out;
    }
};
} // namespace

// 146.52 and 146.5200 match, so frequencies compare by value, not by text. Without the subtone,
// bank 0 rows 1 and 2 pair, and bank 2 row 7 joins when all banks are searched. With the subtone,
// only the two 67.0 lines pair, and the current bank holds no such pair.
TEST_F(Dups, ScopesAndSubtoneMatching) {
    EXPECT_EQ(keys(enhancedFind(doc, SearchKind::DuplicatesCurrentBank, 0)),
              (QStringList{"CONV-0-1", "CONV-0-2*"}));
    EXPECT_EQ(keys(enhancedFind(doc, SearchKind::DuplicatesAllBanks, 0)),
              (QStringList{"CONV-0-1", "CONV-0-2*", "CONV-2-7*"}));
    // With the subtone only equal tones are duplicates.
    EXPECT_EQ(keys(enhancedFind(doc, SearchKind::DuplicatesAllBanksSubtone, 0)),
              (QStringList{"CONV-0-1", "CONV-2-7*"}));
    EXPECT_TRUE(enhancedFind(doc, SearchKind::DuplicatesCurrentBankSubtone, 0).empty());
    const auto rows = enhancedFind(doc, SearchKind::DuplicatesAllBanks, 0);
    // rows[2] is bank 2 row 7; its location is one-based and carries the bank name.
    EXPECT_EQ(rows[2].location, "3 / Bank 3");
    EXPECT_EQ(rows[2].subtone, "67.0");
    EXPECT_EQ(rows[1].mark(), "DUP");
}

// selectDups ticks only the starred rows. Deleting them blanks every cell of those lines but keeps
// 51 rows in the grid. Bank 2 row 7 was one of them, so its lock-out no longer shows up.
TEST_F(Dups, DeleteEmptiesLinesInPlaceAndUnlockClearsLockOut) {
    auto rows = enhancedFind(doc, SearchKind::DuplicatesAllBanks, 0);
    selectDups(rows);
    EXPECT_EQ(tickedCount(rows), 2);
    EXPECT_EQ(deleteTicked(doc, rows), 2);
    EXPECT_EQ(doc.convgrid(0)->text(1, 1), "146.52");
    EXPECT_EQ(doc.convgrid(0)->text(2, 1), "");
    EXPECT_EQ(doc.convgrid(0)->text(2, 4), "");
    EXPECT_EQ(doc.convgrid(0)->rows(), 51);
    EXPECT_EQ(doc.convgrid(0)->text(5, 1), "155.0000"); // later lines did not move

    auto locked = enhancedFind(doc, SearchKind::LockedOut, 0);
    EXPECT_EQ(keys(locked), (QStringList{"CONV-0-5"})); // bank 2's line is gone
    selectAll(locked, true);
    EXPECT_EQ(unlockTicked(doc, locked), 1);
    EXPECT_EQ(doc.convgrid(0)->text(5, 7), "");

    // Both the "On" and the "Off" cell count toward the result, which gives 2 once bank 0 row 5
    // has been unlocked.
    doc.convgrid(4)->setText(1, 7, "On");
    doc.convgrid(9)->setText(50, 7, "Off");
    EXPECT_EQ(unlockAllChannels(doc), 2);
}

// Talkgroup IDs compare as numbers, so the agency-fleet form in row 1 and the decimal in row 3
// pair up, while rows 4 and 5 yield no result.
TEST_F(Dups, TalkgroupsCompareByValueInEitherForm) {
    doc.trunkgrid(1)->setText(1, 1, "00-011"); // ID 9
    doc.trunkgrid(1)->setText(3, 1, "9");
    doc.trunkgrid(1)->setText(4, 1, "0"); // ID 0 is an empty row to the scanner
    doc.trunkgrid(1)->setText(5, 1, "00-000");
    EXPECT_EQ(keys(enhancedFind(doc, SearchKind::DuplicateTalkgroupsCurrentSystem, 1)),
              (QStringList{"TRG-1-1", "TRG-1-3*"}));
}
