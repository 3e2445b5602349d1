#pragma once
// The rebanding calculator: adds one shift to every channel frequency that
// lies in a range (both ends included), in one bank or in all banks, and
// normalises each result as a typed frequency would be.

#include <QString>
#include <QStringList>

namespace uvo {

class ScannerDocument;

struct RebandInput {
    QString start = QStringLiteral("866");
    QString stop = QStringLiteral("869");
    QString shift = QStringLiteral("-15");
    int bank = 0;          // the bank on screen
    bool allBanks = false; // "All Banks" instead of "Current Bank"
};

struct RebandResult {
    // The three fields as the window writes them back after "Apply".
    QString start;
    QString stop;
    QString shift;
    int moved = 0;
    // "Bank 2 line 7: 812.0000": channels whose shifted frequency lies outside
    // every band the scanner receives; they keep their old frequency.
    QStringList refused;
};

// Moves the frequencies (column "Frequency") of the chosen banks.
RebandResult reband(ScannerDocument& doc, const RebandInput& input);

} // namespace uvo
