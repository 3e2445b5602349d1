#include "editing/csv_import.h"

#include "document/grid.h"
#include "editing/grid_ops_internal.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace uvo::csv {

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
    return meaningTexts().value(int(m));
}

QString decodeText(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(view);
}

ReadLines readLines(const QString& text) {
    ReadLines out;
    QString line;
    const auto store = [&] {
        out.lines.append(line);
        line = QString();
        if (out.lines.size() > MaxLines) out.tooLarge = true;
    };
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == u'\r' || u == u'\n') {
            // Only the first break after a line stores it: CR LF, LF CR and
            // empty lines store nothing more.
            if (!line.isEmpty()) {
                store();
                if (out.tooLarge) return out;
            }
            continue;
        }
        if (u < 10 || (u >= 14 && u <= 29) || u >= 128) continue;
        line.append(ch);
    }
    if (!line.isEmpty()) store();
    return out;
}

namespace {

// The line with everything but digits, "," and "." blanked: the number rules
// look at this copy, so "154.445MHz" and "154.445 MHz" read alike.
QString numberCopy(const QString& line) {
    QString copy = line;
    for (QChar& ch : copy) {
        const char16_t u = ch.unicode();
        if ((u >= u'0' && u <= u'9') || u == u',' || u == u'.') continue;
        ch = u' ';
    }
    return copy;
}

bool hasFrequency(const QString& copy) {
    const QStringList fields = copy.split(QLatin1Char(','));
    for (int i = 1; i < fields.size(); ++i) {
        if (!fields[i].contains(QLatin1Char('.'))) continue;
        const double v = gridops::textValue(fields[i]);
        if (v >= 25 && v < 1300) return true;
    }
    return false;
}

// Position of the first run of `count` digits in a row; -1 when none.
int digitRun(const QString& copy, int count) {
    int run = 0;
    for (int i = 0; i < copy.size(); ++i) {
        const QChar ch = copy[i];
        run = (ch >= u'0' && ch <= u'9') ? run + 1 : 0;
        if (run == count) return i - count + 1;
    }
    return -1;
}

} // namespace

bool AcceptanceRules::accepts(const QString& line) const {
    if (comma && !line.contains(QLatin1Char(','))) return false;
    if (dash && !line.contains(QLatin1Char('-'))) return false;
    if (string && !text.isEmpty() && !line.contains(text)) return false;
    if (!frequency && !digits && !sixteen) return true;
    const QString copy = numberCopy(line);
    if (frequency && !hasFrequency(copy)) return false;
    if (digits || sixteen) {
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
    field.removeIf([](QChar ch) { return ch == u'"' || ch.unicode() < 32; });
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
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    static const QRegularExpression blanks(QStringLiteral("[ \t]+"));
    std::vector<QStringList> rows;
    for (const QString& line : text.split(lineBreak)) {
        if (line.trimmed().isEmpty()) continue;
        QStringList fields;
        switch (sep) {
        case Separator::Blanks:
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
    for (const auto& [text, meaning] : telltales)
        if (cell.contains(QLatin1String(text))) return meaning;
    return Meaning::Unknown;
}

void guessMeanings(Grid& grid) {
    const int lastRow = std::min(20, grid.rows() - 1);
    for (int c = 1; c < grid.cols(); ++c) {
        for (int r = 1; r <= lastRow; ++r) {
            const Meaning m = guessCell(grid.cellRef(r, c));
            if (m == Meaning::Unknown) continue;
            grid.setText(0, c, meaningText(m));
            break;
        }
    }
}

} // namespace uvo::csv
