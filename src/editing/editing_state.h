#pragma once
// Editing state shared by the grid operations and the cell rules.

#include <QColor>
#include <QString>
#include <array>

namespace uvo {

class Grid;
class Interaction;
class ScannerDocument;

struct EditingState {
    Interaction* ui = nullptr;           // messages, questions, clipboard, diagnostics
    ScannerDocument* document = nullptr; // marked modified by edits (may be null)
    Grid* currentGrid = nullptr;         // the grid that last had the focus
    bool autoExtend = false;             // PRO-96: fixed banks, so off
    QString lastSortDirection;           // "^" or "v"
    int clipExtraLines = 0;              // block size of the clipboard text
    int clipExtraCols = 0;
    std::array<std::array<int, 31>, 6> rememberedWidths{};
    QString alphaTagColumn = QStringLiteral("Alpha Tag");
    int alphaTagWidth = 12;
    // Line banding: odd lines in the base colour, even ones in the band colour.
    // The window derives both from its palette, so dark themes stay readable.
    QColor baseColour = QColor(0xFF, 0xFF, 0xFF);
    QColor bandColour = QColor(0xE8, 0xF0, 0xFF);
    bool lockSpecial = false; // View, "Lock Special" (see lock_special.h)
};

} // namespace uvo
