/*
 * Tests of the bank transfer tools: copy, move and swap of a bank's frequencies, talkgroups and
 * trunk settings, their refusals, undo as one history step, the text of a bank list entry and the
 * fitting of bank names.
 */
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/bank_tools.h"
#include "editing/document_history.h"

#include <gtest/gtest.h>

using namespace uvo;

namespace {

// Puts one mark of each kind in a bank (a channel, a talkgroup, a trunk type and id, a band plan
// cell and a name), so a transfer can be traced kind by kind.
void fillBank(ScannerDocument& doc, int bank, const QString& freq, const QString& tg) {
    doc.convgrid(bank)->setText(1, 1, freq);
    doc.convgrid(bank)->setText(1, 2, QStringLiteral("Tag %1").arg(bank));
    doc.trunkgrid(bank)->setText(3, 1, tg);
    doc.system(bank).cmb_type = 1;
    doc.system(bank).txt_idd = QStringLiteral("ID%1").arg(bank);
    doc.bandPlan(bank).set(1, 1, QStringLiteral("1%1").arg(bank));
    doc.banks().name[bank] = QStringLiteral("Name %1").arg(bank);
}

constexpr unsigned AllData = BankFrequencies | BankTalkgroups | BankTrunkSettings;

} // namespace

TEST(BankTools, RefusalsChangeNothing) {
    ScannerDocument doc;
    fillBank(doc, 0, "154.4450", "100");
    ScannerDocument before;
    // before keeps the content as it was, for sameContent to compare against.
    before.copyFrom(doc);
    ScriptedInteraction ui;
    EXPECT_EQ(applyBankTransfer(doc, {BankOperation::Move, AllData, true, 2, 2}, &ui),
              BankTransferResult::SameBank);
    EXPECT_EQ(ui.lastMessage(), "From and To bank are the same");
    EXPECT_EQ(applyBankTransfer(doc, {BankOperation::Copy, NoBankData, true, 0, 1}, &ui),
              BankTransferResult::NoData);
    EXPECT_EQ(ui.lastMessage(), "Please select data to copy");
    EXPECT_TRUE(doc.sameContent(before));
}

TEST(BankTools, SwapTwiceRestoresBothBanksWithNames) {
    ScannerDocument doc;
    fillBank(doc, 0, "154.4450", "100");
    fillBank(doc, 1, "460.1250", "200");
    // Bank 1 gets a different trunk type, so the swap of system settings is visible.
    doc.system(1).cmb_type = 2;
    ScannerDocument before;
    before.copyFrom(doc);
    const BankTransfer swap{BankOperation::Swap, AllData, true, 0, 1};
    ASSERT_EQ(applyBankTransfer(doc, swap, nullptr), BankTransferResult::Done);
    EXPECT_EQ(doc.convgrid(0)->text(1, 1), "460.1250");
    EXPECT_EQ(doc.trunkgrid(1)->text(3, 1), "100");
    EXPECT_EQ(doc.system(0).cmb_type, 2);
    // The band plan and the name travel with the bank: bank 0 now holds bank 1's plan cell "11"
    // and its name.
    EXPECT_EQ(doc.bandPlan(0).at(1, 1), "11");
    EXPECT_EQ(doc.banks().name[0], "Name 1");
    EXPECT_FALSE(doc.sameContent(before));
    applyBankTransfer(doc, swap, nullptr);
    EXPECT_TRUE(doc.sameContent(before));
}

TEST(BankTools, CopyAndMoveOnlyTheTickedKinds) {
    ScannerDocument doc;
    fillBank(doc, 3, "154.4450", "100");
    // Copy frequencies only: talkgroups, system and name of the target stay.
    applyBankTransfer(doc, {BankOperation::Copy, BankFrequencies, false, 3, 4}, nullptr);
    EXPECT_EQ(doc.convgrid(4)->text(1, 1), "154.4450");
    EXPECT_EQ(doc.convgrid(4)->text(1, 0), "1"); // line numbers come along
    EXPECT_EQ(doc.trunkgrid(4)->text(3, 1), "");
    EXPECT_EQ(doc.system(4).cmb_type, 0);
    EXPECT_EQ(doc.banks().name[4], "Bank 5");
    EXPECT_EQ(doc.convgrid(3)->text(1, 1), "154.4450"); // copy keeps the source

    // Move everything into an empty bank: the source shows as empty.
    EXPECT_EQ(bankListEntry(doc, 7), "Bank 8 - Bank 8 : Empty");
    // The entry gives the bank number from 1, the name, /Mot for trunk type 1 and the channel and
    // talkgroup counts, or Empty.
    EXPECT_EQ(bankListEntry(doc, 3), "Bank 4 - Name 3 /Mot : 1 channels, 1 talkgroups");
    applyBankTransfer(doc, {BankOperation::Move, AllData, true, 3, 7}, nullptr);
    EXPECT_EQ(bankListEntry(doc, 3), "Bank 4 - Name 3 : Empty");
    EXPECT_EQ(bankListEntry(doc, 7), "Bank 8 - Name 3 /Mot : 1 channels, 1 talkgroups");
    EXPECT_EQ(doc.system(7).txt_idd, "ID3");
    // The move resets the source's trunk settings to defaults, its band plan to that of a new
    // document, and its grid row to 1.
    EXPECT_EQ(doc.system(3), TrunkSettings{});
    ScannerDocument fresh;
    EXPECT_EQ(doc.bandPlan(3), fresh.bandPlan(3)); // back to the new document's plan
    EXPECT_EQ(doc.convgrid(3)->row(), 1);
}

TEST(BankTools, OneUndoStepRestoresBothBanks) {
    ScannerDocument doc;
    fillBank(doc, 0, "154.4450", "100");
    DocumentHistory history(&doc);
    ScannerDocument before;
    before.copyFrom(doc);
    // Everything done inside the lambda becomes one step named Move Banks, and a single undo
    // reverses it for source and target together.
    EXPECT_TRUE(history.record(QStringLiteral("Move Banks"), [&] {
        applyBankTransfer(doc, {BankOperation::Move, AllData, true, 0, 5}, nullptr);
    }));
    EXPECT_EQ(history.count(), 1);
    EXPECT_EQ(history.undoName(), "Undo Move Banks");
    history.undo();
    EXPECT_TRUE(doc.sameContent(before));
}

TEST(BankTools, BankNamesAreCutThenTrimmed) {
    // The name is cut to 12 characters first, giving "A very long ", and then trimmed, so the
    // trailing blank goes.
    EXPECT_EQ(fitBankName(QStringLiteral("A very long bank name"), 12), "A very long");
    EXPECT_EQ(fitBankName(QStringLiteral("  Fire  "), 12), "Fire");
    const QStringList d = defaultBankNames();
    ASSERT_EQ(d.size(), 21);
    // The checked entries read "Bank: n", except "Bank 10" at index 10 and Dummy at 20.
    EXPECT_EQ(d[0], "Bank: 0");
    EXPECT_EQ(d[9], "Bank: 9");
    EXPECT_EQ(d[10], "Bank 10");
    EXPECT_EQ(d[19], "Bank: 19");
    EXPECT_EQ(d[20], "Dummy");

    ScannerDocument doc;
    EXPECT_TRUE(
        setBankNames(doc, {QStringLiteral("Police Department"), QStringLiteral(" Air ")}, 12));
    EXPECT_EQ(doc.banks().name[0], "Police Depar");
    EXPECT_EQ(doc.banks().name[1], "Air");
    // Names are set from bank 0 in list order; banks past the list keep their names.
    EXPECT_EQ(doc.banks().name[2], "Bank 3");
    // The fitted name equals the one already stored, and setBankNames answers false.
    EXPECT_FALSE(setBankNames(doc, {QStringLiteral("Police Depar")}, 12));
}
