#pragma once
// "Check Bank/Channels": everything the memory image cannot hold or the
// scanner would not take, found before the scanner sees the data. Each
// problem names its bank (or trunk system), line and column so the window can
// go to the cell. The same check runs before an upload and before a .bin
// save, where it stays silent when all is well.
//
// What is checked, per line that holds data:
//   channels    frequency outside the bands or off the channel raster (the
//               scanner would get another channel); alpha tag longer than 12
//               or with characters the image drops; a mode the image has no
//               code for (it would become AM); a PL/DPL value that does not fit
//               the mode (a DCS code outside DCS mode, a CTCSS tone in DCS
//               mode, a value in neither list: the image stores no tone);
//               a frequency that a Motorola system's band plan cannot reach;
//               a frequency already on an earlier line of the same bank.
//   talkgroups  an ID out of range for the system type (Motorola 0 - 65535
//               decimal; EDACS 0 - 2047 or aa-ffs); alpha tag as above.

#include <QString>
#include <QStringList>
#include <vector>

namespace uvo {

class Interaction;
class ScannerDocument;

enum class CheckedGrid { Channels, Talkgroups };

struct CheckProblem {
    CheckedGrid grid = CheckedGrid::Channels;
    int bank = 0;   // bank or trunk system, 0..9
    int row = 0;    // grid line 1..
    QString column; // header of the cell
    QString text;   // what is wrong
    // "Bank 2, row 5, Frequency: 300.0000 is outside the scanner's bands"
    [[nodiscard]] QString line() const;
};

[[nodiscard]] std::vector<CheckProblem> checkDocument(const ScannerDocument& doc);
[[nodiscard]] QStringList checkLines(const std::vector<CheckProblem>& problems);

// Why the check runs: the question names the step it stands before.
enum class CheckStep { Upload, SaveBinFile };
// Runs the check before an upload or a .bin save. Says nothing and returns
// true when there is no problem; otherwise lists them (the first 20 and a
// count of the rest) and asks whether to go on. True = go on.
[[nodiscard]] bool checkBeforeStep(const ScannerDocument& doc, Interaction& ui, CheckStep step);
// For the upload command of the scanner link.
[[nodiscard]] inline bool checkBeforeUpload(const ScannerDocument& doc, Interaction& ui) {
    return checkBeforeStep(doc, ui, CheckStep::Upload);
}

} // namespace uvo
