#pragma once
// Reading foreign frequency lists for the CSV Mapper: the file's bytes become
// text lines (with the reader's character rules and line limit), the lines
// the user's acceptance rules keep are split at commas into columns, and the
// columns' meanings are guessed from their first cells. Everything here is
// pure; CsvMapper puts the result into its grid.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace uvo {

class Grid;

namespace csv {

// The meanings offered over every column; the position is the meaning's code.
enum class Meaning {
    Unknown,
    Frequency,
    TrunkId,
    Tag,
    TrunkOnOff,
    TrunkFrequency,
    LockOut,
    DelayOnOff,
    DelayTime,
    Mode,
    Step,
    Ctcss,
    Dcs,
    AttenuatorOnOff,
    BeepOnOff,
    Priority,
    RecordOnOff,
    Subtone,
};
[[nodiscard]] const QStringList& meaningTexts();
[[nodiscard]] QString meaningText(Meaning m);

// More lines than this stop the reading with FileTooLarge.
inline constexpr int MaxLines = 14500;
inline const QString FileTooLarge = QStringLiteral("File too large, quiting import.");

// The file's text: UTF-8 when the bytes are valid UTF-8, else Latin-1; a
// byte-order mark is dropped.
[[nodiscard]] QString decodeText(const QByteArray& bytes);

struct ReadLines {
    QStringList lines;
    bool tooLarge = false; // stopped after more than MaxLines lines
};
// Splits text into lines: control characters below 10 and from 14 to 29 and
// everything from 128 up are dropped (the scanner shows ASCII only); CR and
// LF end a line; empty lines are not kept. A last line without a line end is
// kept too, so a file whose writer left off the final break loses nothing.
[[nodiscard]] ReadLines readLines(const QString& text);

// The six acceptance rules; a line is kept when every ticked rule holds.
struct AcceptanceRules {
    bool comma = false;     // "Line must have at least one comma"
    bool frequency = false; // "Line must include a frequency"
    bool digits = false;    // "Line must include a number of at least" N "digits."
    bool dash = false;      // "Line must include a dash"
    bool string = false;    // "Line must include following string:" text
    bool sixteen = false;   // "Line must include a number dividable by 16"
    int digitCount = 2;     // 2, 3 or 4
    QString text;           // the string rule's text; ignored while empty

    [[nodiscard]] bool any() const {
        return comma || frequency || digits || dash || string || sixteen;
    }
    [[nodiscard]] bool accepts(const QString& line) const;
};

// The line's fields: the usual mode and on/off spellings fixed
// (",fm," → ",FM," …), split at every comma (quotes do not protect one),
// each field without double quotes and control characters.
[[nodiscard]] QStringList splitLine(const QString& line);

// How "New From Clipboard" separates fields.
enum class Separator { Blanks, Tab, Comma, Semicolon };
[[nodiscard]] const QStringList& separatorTexts();
// Clipboard text to rows: split at line breaks (empty lines dropped) and each
// line at the separator; Blanks takes runs of blanks and TABs as one break.
[[nodiscard]] std::vector<QStringList> splitClipboard(const QString& text, Separator sep);

// Sets the header (row 0) of every data column whose lines 1 to 20 hold one
// of the telltale texts; other columns keep their meaning.
void guessMeanings(Grid& grid);
// The guess for one cell; Unknown when nothing matches.
[[nodiscard]] Meaning guessCell(const QString& cell);

} // namespace csv
} // namespace uvo
