// Reading, accepting, splitting and guessing foreign frequency lists.
#include "document/grid.h"
#include "editing/csv_import.h"

#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::csv;

namespace {
QStringList lines(const char* text) {
    return readLines(QString::fromLatin1(text)).lines;
}
} // namespace

TEST(CsvImportRead, LineEndsControlCharactersAndTheLastLine) {
    const QStringList expected{QStringLiteral("a,1"), QStringLiteral("b,2")};
    // CR LF, bare LF, bare CR, blank lines and a missing final break read alike.
    for (const char* text : {"a,1\r\nb,2\r\n", "a,1\nb,2\n", "a,1\rb,2\r", "\r\n\r\na,1\n\n\nb,2",
                             "a,\x01\x0f"
                             "1\r\n\x1d\r\nb,2\x7f\x80\xff\r\n"}) {
        QStringList got = lines(text);
        if (got.size() == 2 && got[1].endsWith(QChar(0x7f))) got[1].chop(1); // DEL is kept
        EXPECT_EQ(got, expected) << text;
    }
    // Tabs (9) are dropped, form feed (12) and characters from 30 up are kept.
    EXPECT_EQ(lines("a\tb\x0c\x1e"), QStringList{QStringLiteral("ab\x0c\x1e")});
}

TEST(CsvImportRead, LineLimit) {
    const auto make = [](int n) {
        QString text;
        for (int i = 1; i <= n; ++i)
            text += QStringLiteral("%1,154.%2\r\n").arg(i).arg(i % 1000);
        return text;
    };
    const ReadLines full = readLines(make(MaxLines));
    EXPECT_EQ(full.lines.size(), MaxLines);
    EXPECT_FALSE(full.tooLarge);
    // Reading stops once more than the limit were stored; those stay.
    const ReadLines over = readLines(make(MaxLines + 500));
    EXPECT_TRUE(over.tooLarge);
    EXPECT_EQ(over.lines.size(), MaxLines + 1);
    EXPECT_EQ(over.lines.back(), QStringLiteral("14501,154.501"));
}

TEST(CsvImportRead, Utf8Latin1AndByteOrderMark) {
    const QString cafe = QStringLiteral("Caf\u00e9,154.4450");
    EXPECT_EQ(decodeText(QByteArray("\xEF\xBB\xBF") + cafe.toUtf8()), cafe);
    EXPECT_EQ(decodeText(cafe.toUtf8()), cafe);
    EXPECT_EQ(decodeText(cafe.toLatin1()), cafe);
    // Invalid UTF-8 after a mark: Latin-1, still without the mark.
    EXPECT_EQ(decodeText(QByteArray("\xEF\xBB\xBF") + cafe.toLatin1()), cafe);
    // The scanner shows ASCII only: the accented letter goes, whole.
    EXPECT_EQ(readLines(decodeText(cafe.toUtf8())).lines,
              QStringList{QStringLiteral("Caf,154.4450")});
}

TEST(CsvImportRules, EachTickedRuleMustHold) {
    enum Tick { Comma = 1, Freq = 2, Digits = 4, Dash = 8, String = 16, Sixteen = 32 };
    struct Case {
        const char* line;
        int ticks;
        int digitCount;
        const char* text;
        bool kept;
    };
    const Case cases[] = {
        {"no rules at all", 0, 2, "", true},
        {"no comma here", Comma, 2, "", false},
        {"a,b", Comma, 2, "", true},
        // The frequency must sit in a field after the first.
        {"146.520,FM,Calling", Freq, 2, "", false},
        {"12,146.520,FM,Calling", Freq, 2, "", true},
        {"1,24.999", Freq, 2, "", false},
        {"1,25.0", Freq, 2, "", true},
        {"1,1299.99", Freq, 2, "", true},
        {"1,1300.0", Freq, 2, "", false},
        {"1,154", Freq, 2, "", false},        // no decimal point
        {"1,154.445MHz", Freq, 2, "", true},  // letters are blanked first
        {"1,Ch 1 54.445", Freq, 2, "", true}, // blanks inside a number are skipped
        {"1,-154.445", Freq, 2, "", true},    // the dash is blanked too
        {"x 9 y", Digits, 2, "", false},
        {"x 99 y", Digits, 2, "", true},
        {"x 9.9 y", Digits, 2, "", false},
        {"x 999 y", Digits, 4, "", false},
        {"x 9999 y", Digits, 4, "", true},
        {"no dash", Dash, 2, "", false},
        {"a - b", Dash, 2, "", true},
        {"Fire Dispatch", String, 2, "Fire", true},
        {"fire dispatch", String, 2, "Fire", false},
        {"anything", String, 2, "", true}, // an empty text is ignored
        // 4096 passes with four digits; with two the first run (40) is tested.
        {"TG 4096", Sixteen, 4, "", true},
        {"TG 4096", Sixteen | Digits, 4, "", true},
        {"TG 4096", Sixteen | Digits, 2, "", false},
        {"TG 4096", Sixteen, 3, "", false},
        {"TG 0000", Sixteen, 4, "", false}, // no talkgroup is 0
        {"TG 48", Sixteen, 2, "", true},
        {"TG none", Sixteen, 2, "", false},
        // Only the first run counts: 1250 in the frequency is found before 2128.
        {"1,460.1250,TG 2128", Comma | Freq | Sixteen, 4, "", false},
        {"1,460.125,TG 2128", Comma | Freq | Sixteen, 4, "", true},
    };
    for (const Case& c : cases) {
        AcceptanceRules rules;
        rules.comma = c.ticks & Comma;
        rules.frequency = c.ticks & Freq;
        rules.digits = c.ticks & Digits;
        rules.dash = c.ticks & Dash;
        rules.string = c.ticks & String;
        rules.sixteen = c.ticks & Sixteen;
        rules.digitCount = c.digitCount;
        rules.text = QString::fromLatin1(c.text);
        EXPECT_EQ(rules.accepts(QString::fromLatin1(c.line)), c.kept) << c.line;
    }
}

TEST(CsvImportSplit, FieldsAtEveryComma) {
    struct Case {
        const char* line;
        QStringList fields;
    };
    const Case cases[] = {
        // Quotes do not protect a comma; they go.
        {"\"Fire, Rescue\",154.445", {"Fire", " Rescue", "154.445"}},
        {"1,154.445,fm,Fire", {"1", "154.445", "FM", "Fire"}},
        {"1,121.5,am,Air,Wfm,", {"1", "121.5", "AM", "Air", "Wfm", ""}},
        {"1,2,WFM,ON,OFF", {"1", "2", "WFM", "On", "Off"}},
        {"a,\"\"\"b\"\"\"", {"a", "b"}},
        {"single", {"single"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitLine(QString::fromLatin1(c.line)), c.fields) << c.line;
}

TEST(CsvImportSplit, ClipboardSeparators) {
    const QString text =
        QStringLiteral("  154.4450   Fire\tDisp  FM\r\n\r\n \t \n460.1250\t\tPolice");
    EXPECT_EQ(
        splitClipboard(text, Separator::Blanks),
        (std::vector<QStringList>{{"154.4450", "Fire", "Disp", "FM"}, {"460.1250", "Police"}}));
    EXPECT_EQ(
        splitClipboard(text, Separator::Tab),
        (std::vector<QStringList>{{"  154.4450   Fire", "Disp  FM"}, {"460.1250", "", "Police"}}));
    EXPECT_EQ(splitClipboard(QStringLiteral("a;\"b\";c\nd"), Separator::Semicolon),
              (std::vector<QStringList>{{"a", "b", "c"}, {"d"}}));
    EXPECT_EQ(splitClipboard(QStringLiteral("a,b"), Separator::Comma),
              (std::vector<QStringList>{{"a", "b"}}));
}

TEST(CsvImportGuess, TelltalesInTheFirstTwentyLines) {
    struct Case {
        const char* cell;
        Meaning meaning;
    };
    const Case cells[] = {
        {"Frequency", Meaning::Frequency},
        {"RX FREQ", Meaning::Frequency},
        {"Output (MHz)", Meaning::Frequency},
        {"tgid", Meaning::TrunkId},
        {"Talkgroup ID", Meaning::TrunkId},
        {"DPL", Meaning::Subtone},
        {"TSQL", Meaning::Subtone},
        {"NFM", Meaning::Mode},
        {"Mode", Meaning::Mode},
        {"ATT", Meaning::AttenuatorOnOff},
        {"ALERTS", Meaning::Step}, // it holds "TS"
        {"SKIP", Meaning::LockOut},
        {"frequency", Meaning::Unknown},
        {"Fire Disp", Meaning::Unknown},
    };
    for (const Case& c : cells)
        EXPECT_EQ(guessCell(QString::fromLatin1(c.cell)), c.meaning) << c.cell;

    // Column 1: header line; 2: NFM in every line; 3: the hit only on line 21;
    // 4: a meaning chosen before stays when nothing matches.
    Grid g(22, 5);
    g.setText(1, 1, QStringLiteral("Frequency"));
    for (int r = 1; r < 22; ++r)
        g.setText(r, 2, QStringLiteral("NFM"));
    g.setText(21, 3, QStringLiteral("SKIP"));
    g.setText(0, 4, meaningText(Meaning::Tag));
    guessMeanings(g);
    EXPECT_EQ(g.header(1), QStringLiteral("Frequency (MHz)"));
    EXPECT_EQ(g.header(2), QStringLiteral("Mode"));
    EXPECT_EQ(g.header(3), QString());
    EXPECT_EQ(g.header(4), QStringLiteral("Tag/Name"));
}
