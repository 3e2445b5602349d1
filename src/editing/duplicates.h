#pragma once
// "Enhanced Find:": whole-document searches whose results the user ticks and
// then deletes or unlocks: duplicate frequencies (in the current bank or all
// banks, optionally only where the subtones match too), duplicate talkgroups
// and the locked-out channels.

#include <QString>
#include <vector>

namespace uvo {

class ScannerDocument;
class Grid;

enum class SearchKind {
    DuplicatesCurrentBank,
    DuplicatesAllBanks,
    // A frequency counts as a duplicate only when its subtone matches too:
    // one repeater heard under two tones is two channels on purpose.
    DuplicatesCurrentBankSubtone,
    DuplicatesAllBanksSubtone,
    DuplicateTalkgroupsCurrentSystem,
    DuplicateTalkgroupsAllSystems,
    LockedOut,
};

enum class FoundGrid { Channels, Talkgroups };

// One row of the result list; `bank`, `grid` and `row` reach the channel.
struct FoundRow {
    FoundGrid grid = FoundGrid::Channels;
    int bank = 0; // bank or trunk system, 0..9
    int row = 0;  // grid line
    QString data; // frequency or talkgroup
    QString subtone;
    QString alphaTag;
    QString location;       // "1 / Police"
    bool duplicate = false; // a later occurrence ("DUP")
    bool ticked = false;
    // The hidden key of the row: "CONV-<bank>-<row>" or "TRG-<system>-<row>".
    [[nodiscard]] QString key() const;
    // The texts of the visible columns; the duplicate mark is "DUP".
    [[nodiscard]] QString mark() const;
};

[[nodiscard]] bool isDuplicateSearch(SearchKind kind);
[[nodiscard]] bool isTalkgroupSearch(SearchKind kind);

// Runs a search. `current` is the bank (or trunk system) on screen. Rows come
// in document order; each group of equal values lists its first line and its
// later ones (marked duplicate). Empty and zero values are never duplicates.
[[nodiscard]] std::vector<FoundRow> enhancedFind(const ScannerDocument& doc, SearchKind kind,
                                                 int current);

// "Select Dups": ticks exactly the rows marked duplicate.
void selectDups(std::vector<FoundRow>& rows);
void selectAll(std::vector<FoundRow>& rows, bool on);
[[nodiscard]] int tickedCount(const std::vector<FoundRow>& rows);

// Empties the whole line of every ticked row (the line stays in place).
// Returns how many lines were emptied.
int deleteTicked(ScannerDocument& doc, const std::vector<FoundRow>& rows);
// Empties the "LockOut" cell of every ticked row.
int unlockTicked(ScannerDocument& doc, const std::vector<FoundRow>& rows);
// "Unlock All Channels": empties every "LockOut" cell of the channel grids.
int unlockAllChannels(ScannerDocument& doc);

// The grid a row lives in.
[[nodiscard]] Grid* foundGrid(const ScannerDocument& doc, const FoundRow& row);

} // namespace uvo
