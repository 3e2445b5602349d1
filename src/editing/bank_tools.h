#pragma once
// Whole-bank tools: the memory manager (copy, move or swap a bank's
// frequencies, talkgroups and trunk settings into another bank) and the bank
// names of "Setup Banks:". A bank b of this edition is channel grid b,
// talkgroup grid b, trunk system b with its band plan, and bank name b.

#include <QString>
#include <QStringList>

namespace uvo {

class Grid;
class Interaction;
class ScannerDocument;

// With `reset` the target is first cut to one cell and cleared; it then takes
// the source's size and every cell, header row and line numbers included.
// Cells are written one by one, so views keep their column widths.
void g_copy_grid(const Grid* source, Grid* target, bool reset);
// Empties every data cell and puts the cursor on line 1, column 1.
void g_clear_grid(Grid* grid);

enum class BankOperation { Copy = 0, Move = 1, Swap = 2 };

// The kinds of data the memory manager carries ("Data:" check boxes).
enum BankData : unsigned {
    NoBankData = 0,
    BankFrequencies = 1,
    BankTalkgroups = 2,
    BankTrunkSettings = 4, // system type, fleet map, IDs and the band plan
};

struct BankTransfer {
    BankOperation operation = BankOperation::Copy;
    unsigned data = NoBankData;
    bool includeBankTag = false;
    int from = 0; // "&Load Bank:"
    int to = 1;   // "&Save Bank:"
};

enum class BankTransferResult { Done, SameBank, NoData, BadBank };

// Applies the memory manager's "Apply". Refusals ("From and To bank are the
// same", "Please select data to copy") are told through `ui` and change
// nothing. The caller wraps it in one undo step.
BankTransferResult applyBankTransfer(ScannerDocument& doc, const BankTransfer& transfer,
                                     Interaction* ui);

// "Bank 1 - Police /Mot : 12 channels, 40 talkgroups"; an empty bank reads
// "… : Empty".
[[nodiscard]] QString bankListEntry(const ScannerDocument& doc, int bank);

// The names of the default button of "Setup Banks:": "Bank: 0" … "Bank: 9",
// "Bank 10", "Bank: 11" … "Bank: 19" and "Dummy" (21 boxes).
[[nodiscard]] QStringList defaultBankNames();
// A typed bank name as it is kept: cut to `width`, then trimmed.
[[nodiscard]] QString fitBankName(const QString& typed, int width);
// Writes names[0..] into the bank table (each fitted); true when any changed.
bool setBankNames(ScannerDocument& doc, const QStringList& names, int width);

} // namespace uvo
