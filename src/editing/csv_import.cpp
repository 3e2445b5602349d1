/*
 * Turns raw file bytes and clipboard text into rows of fields for the CSV Mapper. decodeText picks
 * UTF-8 or Latin-1, and readLines cuts the text into non-empty lines without unwanted characters,
 * stopping past MaxLines. AcceptanceRules::accepts filters those lines, and splitLine breaks each
 * kept line at commas; splitClipboard is a separate path for pasted text. guessCell and
 * guessMeanings then label grid columns by writing meaning texts into header row 0. The
 * meaningTexts list must keep the order of the Meaning enum, because its positions are the enum
 * values.
 */
#include "editing/csv_import.h"

#include "document/grid.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace uvo::csv {

// Order must follow the Meaning enum: meaningText indexes this list by the enum value, and
// CsvMapper::meaning maps a header text back to a value by its position.
const QStringList& meaningTexts() {
    static const QStringList list{QStringLiteral("Unknown"),
                                  QStringLiteral("Frequency (MHz)"),
                                  QStringLiteral("Trunk ID"),
                                  QStringLiteral("Tag/Name"),
                                  QStringLiteral("Trunk On/Off"),
                                  QStringLiteral("Trunk Frequency"),
                                  QStringLiteral("LockOut"),
                                  QStringLiteral("Delay On/Off"),
                                  QStringLiteral("Delay Time (Sec.)"),
                                  QStringLiteral("Mode"),
                                  QStringLiteral("Step"),
                                  QStringLiteral("CTCSS"),
                                  QStringLiteral("DCS"),
                                  QStringLiteral("Attenuator On/Off"),
                                  QStringLiteral("Beep On/Off"),
                                  QStringLiteral("Priority"),
                                  QStringLiteral("Record On/Off"),
                                  QStringLiteral("Subtone")};
    return list;
}

QString meaningText(Meaning m) {
    // value() returns an empty string for a code outside the list instead of failing.
    return meaningTexts().value(int(m));
}

QString decodeText(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    // A UTF-8 byte-order mark is skipped so that it does not end up in the first field of the
    // first line.
    if (view.startsWith("\xEF\xBB\xBF")) view = view.sliced(3);
    // Stateless: the whole buffer is decoded at once, and any invalid sequence sets hasError,
    // after which the same bytes are read as Latin-1, which accepts every byte.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(view);
}

namespace {
bool dropped(char16_t u) {
    // Keeps 10 to 13 and 30 to 127 only; TAB (9) is dropped, so a tab inside a file line vanishes
    // rather than separating anything.
    return u < 10 || (u >= 14 && u <= 29) || u >= 128;
}
} // namespace

ReadLines readLines(const QString& text) {
    ReadLines out;
    const qsizetype n = text.size();
    const QChar* p = text.constData();
    qsizetype i = 0;
    while (i < n) {
        // One line: up to the next CR or LF. Only the first break after a
        // line stores it: CR LF, LF CR and empty lines store nothing more.
        const qsizetype start = i;
        // A line with no dropped character is copied in one mid() call; only a line that holds
        // some is rebuilt character by character.
        bool clean = true;
        while (i < n && p[i] != u'\r' && p[i] != u'\n') {
            if (dropped(p[i].unicode())) clean = false;
            ++i;
        }
        QString line;
        if (clean) {
            line = text.mid(start, i - start);
        } else {
            line.reserve(i - start);
            for (qsizetype k = start; k < i; ++k)
                if (!dropped(p[k].unicode())) line.append(p[k]);
        }
        ++i; // the break
        // Also drops a line that held nothing but dropped characters.
        if (line.isEmpty()) continue;
        out.lines.append(std::move(line));
        if (out.lines.size() > MaxLines) {
            out.tooLarge = true;
            break;
        }
    }
    return out;
}

namespace {

// The number rules read the line as if everything but digits, "," and "."
// were blanks, so "154.445MHz" and "154.445 MHz" read alike; blanks inside a
// number are skipped, as the grids have always read numbers.
bool isDigit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

// A field after the first that holds a "." and reads as 25 up to below 1300.
bool hasFrequency(QStringView line) {
    const qsizetype n = line.size();
    // The first field is skipped: scanning starts after the first comma, and a line without a
    // comma never holds a frequency.
    qsizetype i = line.indexOf(u',');
    while (i >= 0 && i < n) {
        ++i; // past the comma
        // Each field gets a fresh zero-filled buffer, so the collected characters always end in a
        // terminator for strtod.
        std::array<char, 64> buf{};
        size_t len = 0;
        // Digits and the first dot are collected and everything else is ignored; a second dot
        // stops collecting, but the field is still read to its comma. So "154.445.1" reads as
        // 154.445 and " 1 5 4.4" as 154.4.
        bool point = false, stopped = false, digits = false, hasDot = false;
        for (; i < n && line[i] != u','; ++i) {
            const QChar ch = line[i];
            if (ch == u'.') hasDot = true;
            if (stopped) continue;
            if (isDigit(ch)) {
                // At most 63 characters are kept, leaving the last byte as the terminator.
                if (len < buf.size() - 1) buf[len++] = char(ch.unicode());
                digits = true;
            } else if (ch == u'.') {
                if (point) {
                    stopped = true;
                } else {
                    point = true;
                    if (len < buf.size() - 1) buf[len++] = '.';
                }
            }
        }
        // hasDot is checked apart from the collected text, so "154" without a dot never counts,
        // and a field of dots alone fails on digits.
        if (hasDot && digits) {
            const double v = std::strtod(buf.data(), nullptr);
            // 25 up to below 1300: "1299.9" passes, but "1300.0" and "24.9" do not.
            if (v >= 25 && v < 1300) return true;
        }
    }
    return false;
}

// Position of the first run of `count` digits in a row; -1 when none.
int digitRun(QStringView line, int count) {
    int run = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        run = isDigit(line[i]) ? run + 1 : 0;
        // Returns as soon as the run reaches count, so in "x12345" with count 4 the result is 1,
        // the start of "1234"; a longer run matches at its start.
        if (run == count) return int(i) - count + 1;
    }
    return -1;
}

} // namespace

bool AcceptanceRules::accepts(const QString& line) const {
    // The cheap text rules come first; with neither number rule ticked, the line is accepted
    // without any digit scan.
    if (comma && !line.contains(QLatin1Char(','))) return false;
    if (dash && !line.contains(QLatin1Char('-'))) return false;
    // The string rule is case-sensitive and is skipped while its text is empty.
    if (string && !text.isEmpty() && !line.contains(text)) return false;
    if (!frequency && !digits && !sixteen) return true;
    const QStringView copy(line);
    if (frequency && !hasFrequency(copy)) return false;
    if (digits || sixteen) {
        // digitCount is forced into 2 to 4 whatever the dialog stored; the sixteen rule alone also
        // uses it.
        const int n = std::clamp(digitCount, 2, 4);
        const int at = digitRun(copy, n);
        if (at < 0) return false;
        if (sixteen) {
            // Talkgroup numbers are multiples of 16; a run of zeros is none.
            const int value = copy.mid(at, n).toInt();
            if (value == 0 || value % 16 != 0) return false;
        }
    }
    return true;
}

namespace {
QString cleanField(QString field) {
    // Removes double quotes and every control character below 32, TAB included; the any_of test
    // avoids the copy when nothing needs removing.
    const auto unwanted = [](QChar ch) { return ch == u'"' || ch.unicode() < 32; };
    if (std::any_of(field.cbegin(), field.cend(), unwanted)) field.removeIf(unwanted);
    return field;
}
} // namespace

QStringList splitLine(const QString& line) {
    QString l = line;
    static const std::array<std::pair<const char*, const char*>, 5> fixes{
        {{",fm,", ",FM,"}, {",am,", ",AM,"}, {",wfm,", ",WFM,"}, {",OFF", ",Off"}, {",ON", ",On"}}};
    for (const auto& [from, to] : fixes)
        l.replace(QLatin1String(from), QLatin1String(to));
    QStringList fields = l.split(QLatin1Char(','));
    for (QString& f : fields)
        f = cleanField(std::move(f));
    return fields;
}

const QStringList& separatorTexts() {
    static const QStringList list{QStringLiteral("Blanks"), QStringLiteral("TAB"),
                                  QStringLiteral("Comma"), QStringLiteral("Semicolon")};
    return list;
}

std::vector<QStringList> splitClipboard(const QString& text, Separator sep) {
    // CR LF is tried first, so it counts as one break; a lone CR or a lone LF also ends a line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    static const QRegularExpression blanks(QStringLiteral("[ \t]+"));
    std::vector<QStringList> rows;
    for (const QString& line : text.split(lineBreak)) {
        // Lines of only blanks or TABs are dropped; the other lines keep their blanks unless
        // Blanks splits at them.
        if (line.trimmed().isEmpty()) continue;
        QStringList fields;
        switch (sep) {
        case Separator::Blanks:
            // SkipEmptyParts removes the empty field that leading blanks would make; the other
            // separators keep empty fields, so the columns stay aligned.
            fields = line.split(blanks, Qt::SkipEmptyParts);
            break;
        case Separator::Tab:
            fields = line.split(QLatin1Char('\t'));
            break;
        case Separator::Comma:
            fields = line.split(QLatin1Char(','));
            break;
        case Separator::Semicolon:
            fields = line.split(QLatin1Char(';'));
            break;
        }
        for (QString& f : fields)
            f = cleanField(std::move(f));
        rows.push_back(std::move(fields));
    }
    return rows;
}

Meaning guessCell(const QString& cell) {
    // Tried in this order, exact case, anywhere in the cell.
    static const std::array<std::pair<const char*, Meaning>, 18> telltales{{
        {"FREQ", Meaning::Frequency},
        {"Frequency", Meaning::Frequency},
        {"(MHz)", Meaning::Frequency},
        {"tgid", Meaning::TrunkId},
        {"ID", Meaning::TrunkId},
        {"DPL", Meaning::Subtone},
        {"PL", Meaning::Subtone},
        {"CSQ", Meaning::Subtone},
        {"TSQL", Meaning::Subtone},
        {"TONE", Meaning::Subtone},
        {"AM", Meaning::Mode},
        {"FM", Meaning::Mode},
        {"NFM", Meaning::Mode},
        {"WFM", Meaning::Mode},
        {"Mode", Meaning::Mode},
        {"ATT", Meaning::AttenuatorOnOff},
        {"TS", Meaning::Step},
        {"SKIP", Meaning::LockOut},
    }};
    // The first match wins, so order matters: "TSQL" is tried before "TS" and gives Subtone, not
    // Step, and "NFM" is already taken by "FM".
    for (const auto& [text, meaning] : telltales)
        if (cell.contains(QLatin1String(text))) return meaning;
    return Meaning::Unknown;
}

void guessMeanings(Grid& grid) {
    // Looks at data rows 1 to 20 at most, fewer in a shorter grid; row 0 is the header being set.
    const int lastRow = std::min(20, grid.rows() - 1);
    for (int c = 1; c < grid.cols(); ++c) {
        for (int r = 1; r <= lastRow; ++r) {
            const Meaning m = guessCell(grid.cellRef(r, c));
            if (m == Meaning::Unknown) continue;
            // The first matching row decides and later rows are not read; a column with no match
            // keeps its old header.
            grid.setText(0, c, meaningText(m));
            break;
        }
    }
}

} // namespace uvo::csv
