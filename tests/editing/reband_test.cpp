#include "document/scanner_document.h"
#include "editing/reband.h"

#include <gtest/gtest.h>

using namespace uvo;

namespace {
void setFrequencies(ScannerDocument& doc, int bank, const QStringList& freqs) {
    for (int i = 0; i < freqs.size(); ++i)
        doc.convgrid(bank)->setText(i + 1, 1, freqs[i]);
}
QStringList frequencies(const ScannerDocument& doc, int bank, int n) {
    QStringList out;
    for (int r = 1; r <= n; ++r)
        out << doc.convgrid(bank)->text(r, 1);
    return out;
}
} // namespace

TEST(Reband, StartValuesMoveTheRangeBothEndsIncluded) {
    ScannerDocument doc;
    setFrequencies(doc, 0, {"866.0125", "869.0000", "869.0125", "865.9875", "", "867.5000"});
    const RebandResult r = reband(doc, RebandInput{});
    EXPECT_EQ(frequencies(doc, 0, 6),
              QStringList({"851.0125", "854.0000", "869.0125", "865.9875", "", "852.5000"}));
    EXPECT_EQ(r.moved, 3);
    // The fields are written back normalised.
    EXPECT_EQ(r.start, "866.0000");
    EXPECT_EQ(r.stop, "869.0000");
    EXPECT_EQ(r.shift, "-15");
}

// A start above the stop gives an empty range, so nothing moves.
TEST(Reband, StartAboveStopMovesNothing) {
    ScannerDocument doc;
    setFrequencies(doc, 0, {"866.0125", "867.0000"});
    RebandInput in;
    in.start = QStringLiteral("869");
    in.stop = QStringLiteral("866");
    EXPECT_EQ(reband(doc, in).moved, 0);
    EXPECT_EQ(frequencies(doc, 0, 2), QStringList({"866.0125", "867.0000"}));
}

// First only bank 4 moves from 867 to 852. Then, with all banks chosen and start 866 (stop still
// 869), the nine other banks go to 868.5, while bank 4's 852 lies outside the range.
TEST(Reband, CurrentBankOrAllBanks) {
    ScannerDocument doc;
    for (int b = 0; b < limits::Banks; ++b)
        setFrequencies(doc, b, {"867.0000"});
    RebandInput in;
    in.bank = 4;
    reband(doc, in);
    for (int b = 0; b < limits::Banks; ++b)
        EXPECT_EQ(doc.convgrid(b)->text(1, 1), b == 4 ? "852.0000" : "867.0000") << b;
    in.allBanks = true;
    in.start = QStringLiteral("866");
    in.shift = QStringLiteral("+1.5");
    EXPECT_EQ(reband(doc, in).moved, 9);
    EXPECT_EQ(doc.convgrid(0)->text(1, 1), "868.5000");
    EXPECT_EQ(doc.convgrid(4)->text(1, 1), "852.0000");
}

// Refused lines are reported with one-based bank numbers, so bank index 2 appears as "Bank 3", and
// their cells keep the old frequency.
TEST(Reband, ResultOutsideEveryBandKeepsItsFrequencyAndIsReported) {
    ScannerDocument doc;
    setFrequencies(doc, 2, {"851.0000", "860.0000"});
    RebandInput in;
    in.start = QStringLiteral("850");
    in.stop = QStringLiteral("861");
    in.shift = QStringLiteral("-100"); // 751 and 760 MHz lie in no band of the scanner
    in.bank = 2;
    const RebandResult r = reband(doc, in);
    EXPECT_EQ(r.moved, 0);
    EXPECT_EQ(r.refused, QStringList({"Bank 3 line 1: 751.0000", "Bank 3 line 2: 760.0000"}));
    EXPECT_EQ(frequencies(doc, 2, 2), QStringList({"851.0000", "860.0000"}));
}
