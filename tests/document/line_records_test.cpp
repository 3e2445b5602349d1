/*
 * Tests of the line record codec. A LineLength-byte line is scrambled with a LinkTable into a
 * record of one marker byte, the scrambled bytes and three check bytes A, B and X. Parsing gives
 * the line back or refuses with a reason. A walk finds records in a stream that may start with
 * junk or end mid-record. The table's hex text form is tested last.
 */
#include "document/line_records.h"

#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::records;

namespace {
// Lines whose scrambled bytes hold markers too, so the walk meets false ones.
QByteArray sampleLine(int i) {
    // Line i depends only on i, so sampleLine(i) can be rebuilt as the expected value after a
    // round trip.
    QByteArray l(LineLength, '\0');
    for (int j = 0; j < LineLength; ++j)
        l[j] = char((i * 53 + j * 29 + (i * j) % 7) & 0xff);
    return l;
}

QByteArray streamOf(int lines, const QByteArray& lead = "\x07\x07\x07") {
    QByteArray s = lead;
    for (int i = 0; i < lines; ++i)
        s += buildRecord(sampleLine(i), defaultLinkTable());
    return s;
}

QList<QByteArray> sampleLines(int n) {
    QList<QByteArray> out;
    for (int i = 0; i < n; ++i)
        out << sampleLine(i);
    return out;
}
} // namespace

TEST(LineRecords, BuildScramblesWithTheTableAndTheCheckBytes) {
    const LinkTable& k = defaultLinkTable();
    // All zero: A and X are 0, so the bytes on the wire are the table itself.
    const QByteArray zero = buildRecord(QByteArray(LineLength, '\0'), k);
    // A record is the marker, LineLength data bytes and A, B and X, which is why offsets 65, 66
    // and 67 are A, B and X in the parse test.
    ASSERT_EQ(zero.size(), RecordLength);
    EXPECT_EQ(quint8(zero[0]), 0x55);
    for (int j = 0; j < LineLength; ++j)
        EXPECT_EQ(quint8(zero[1 + j]), k[j]) << j;
    EXPECT_EQ(zero.right(3), QByteArray(3, '\0'));

    // Sum 300 (4 + 128 + 168), XOR 0x2C: A = 0x2C, B = 1, X = 0x2C, and as
    // A ^ X = 0 every byte is combined with the table only.
    QByteArray line(LineLength, '\0');
    line[0] = char(4);
    line[10] = char(128);
    line[63] = char(168);
    // A is the low byte of the sum (300 - 256 = 44 = 0x2C), B the high byte (1), and X the XOR of
    // all bytes (4 ^ 128 ^ 168 = 0x2C).
    EXPECT_EQ(checkBytes(line), (CheckBytes{0x2C, 0x01, 0x2C}));
    const QByteArray r = buildRecord(line, k);
    EXPECT_EQ(r.right(3), QByteArray("\x2C\x01\x2C"));
    for (int j = 0; j < LineLength; ++j)
        EXPECT_EQ(quint8(r[1 + j]), quint8(line[j]) ^ k[j]) << j;

    // A line of the wrong length still gives a whole record (padded with
    // blanks like the .bin writer, or cut).
    EXPECT_EQ(buildRecord("short", k), buildRecord(QByteArray("short").leftJustified(64), k));
    EXPECT_EQ(buildRecord(line + "tail", k), r);
}

TEST(LineRecords, ParseGivesTheLineBackOrRefusesWithAReason) {
    const LinkTable& k = defaultLinkTable();
    for (int i : {0, 1, 200, 510}) {
        const ParsedRecord p = parseRecord(buildRecord(sampleLine(i), k) + "next", k);
        ASSERT_TRUE(p.ok()) << i;
        EXPECT_EQ(p.line, sampleLine(i));
    }
    const QByteArray good = buildRecord(sampleLine(7), k);
    LinkTable other = k;
    // Changing one table entry unscrambles byte 5 differently, so the check bytes no longer match;
    // a wrong key shows up as BadCheck, not as an error of its own.
    other[5] ^= 0x40;
    const auto flipped = [&](int at) {
        QByteArray b = good;
        b[at] = char(b[at] ^ 0x01);
        return b;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        LinkTable key;
        RecordError error;
    };
    const Case cases[] = {
        {"data byte", flipped(20), k, RecordError::BadCheck},
        {"A", flipped(65), k, RecordError::BadCheck},
        {"B", flipped(66), k, RecordError::BadCheck},
        {"X", flipped(67), k, RecordError::BadCheck},
        {"other key", good, other, RecordError::BadCheck},
        {"marker", flipped(0), k, RecordError::NoMarker},
        {"cut", good.left(RecordLength - 1), k, RecordError::Short},
    };
    // Whichever byte is hit, a refusal gives an empty line and a non-empty reason.
    for (const Case& c : cases) {
        const ParsedRecord p = parseRecord(c.bytes, c.key);
        EXPECT_EQ(p.error, c.error) << c.what;
        EXPECT_TRUE(p.line.isEmpty()) << c.what;
        EXPECT_FALSE(errorText(p.error).isEmpty()) << c.what;
    }
}

TEST(LineRecords, WalkFindsTheSameLinesWhateverPrecedesThem) {
    const QList<QByteArray> want = sampleLines(40);
    // The three bytes before the first record, one more junk byte, and junk
    // that holds markers itself.
    for (const QByteArray& lead : {QByteArray(), QByteArray("\x07"), QByteArray("\x07\x07\x07\x07"),
                                   QByteArray("\x55\x55\x01\x55", 4), QByteArray(200, '\x55')}) {
        // With 200 marker bytes in front, the walk must pass every false start before the first
        // real record and still consume the whole stream.
        const QByteArray s = streamOf(40, lead);
        const Walk w = walkRecords(s, defaultLinkTable());
        EXPECT_EQ(w.lines, want) << lead.toHex().toStdString();
        EXPECT_EQ(w.consumed, s.size());
    }
}

TEST(LineRecords, WalkSkipsADamagedRecordAndPicksUpAgain) {
    QByteArray s = streamOf(10);
    // Offset 3 skips the lead and 4 * RecordLength skips four records, so byte 30 of the fifth
    // record, a data byte, is flipped.
    s[3 + 4 * RecordLength + 30] = char(s[3 + 4 * RecordLength + 30] ^ 0x10);
    const Walk w = walkRecords(s, defaultLinkTable());
    QList<QByteArray> want = sampleLines(10);
    want.removeAt(4);
    EXPECT_EQ(w.lines, want);
    EXPECT_GE(w.refused, 1);
    // refusedAfter is 4, the number of lines accepted before the damaged record; refused may be
    // above 1, since the walk can also refuse false markers inside that record.
    EXPECT_EQ(w.refusedAfter, 4);
}

TEST(LineRecords, WalkOverAGrowingBufferKeepsIncompleteRecords) {
    const QByteArray s = streamOf(30);
    for (int chunk : {1, 5, 67, 68, 69, 500}) {
        QByteArray buffer;
        QList<QByteArray> got;
        for (qsizetype at = 0; at < s.size(); at += chunk) {
            buffer += s.mid(at, chunk);
            // A record cut at the buffer's end is neither consumed nor refused and waits for the
            // next chunk; chunks of 67, 68 and 69 bytes sit one below, at and one above the record
            // length.
            const Walk w = walkRecords(buffer, defaultLinkTable());
            got += w.lines;
            EXPECT_EQ(w.refused, 0);
            buffer.remove(0, w.consumed);
        }
        EXPECT_EQ(got, sampleLines(30)) << chunk;
        EXPECT_TRUE(buffer.isEmpty()) << chunk;
    }
    // A cap on the lines leaves the rest for later.
    const Walk w = walkRecords(s, defaultLinkTable(), 12);
    EXPECT_EQ(w.lines.size(), 12);
    EXPECT_EQ(w.consumed, 3 + 12 * RecordLength);
}

TEST(LinkTable, ParsesExactly128HexDigits) {
    LinkTable t = defaultLinkTable();
    const QString text = linkTableText(t);
    EXPECT_EQ(text.size(), 128);
    LinkTable parsed{};
    ASSERT_TRUE(
        parseLinkTable(QStringLiteral(" ") + text.toLower() + QStringLiteral("\n"), parsed));
    EXPECT_EQ(parsed, defaultLinkTable());

    // Refused in turn: 126 digits, 130 digits, a non-hex last digit, a blank in place of the 65th
    // digit, an empty text and a sign in front.
    const QString bad[] = {text.left(126),
                           text + QStringLiteral("00"),
                           text.left(127) + QStringLiteral("g"),
                           text.left(64) + QStringLiteral(" ") + text.mid(65),
                           QString(),
                           QStringLiteral("+") + text.mid(1)};
    for (const QString& b : bad) {
        LinkTable out = {};
        EXPECT_FALSE(parseLinkTable(b, out)) << b.toStdString();
        // A refused text leaves the output as it was.
        EXPECT_EQ(out, LinkTable{});
    }
}
