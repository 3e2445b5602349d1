// Byte encodings, the factory image and the channel, talkgroup and settings
// fields of the PRO-96 memory image.

#include "codec_fixture.h"
#include "document/image_codec.h"
#include "document/image_fields.h"
#include "document/interaction.h"
#include "document/scanner_document.h"

#include <functional>
#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::codec;

namespace {

// Values above 127 wrap into char, so 200 or 255 can be written directly.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out += char(v);
    return out;
}
// Positions are 1-based as in the image layout, so at(img, 1, n) is the first n bytes.
QByteArray at(const QByteArray& img, int pos, int n) {
    return img.mid(pos - 1, n);
}
// The byte is read unsigned, so 255 compares as 255 rather than -1.
int byteAt(const QByteArray& img, int pos) {
    return uchar(img[pos - 1]);
}

// One channel row, in grid column order 1 to 7.
struct Channel {
    QString freq, tag, mode, tone, att, delay, lockout;
};
// Writes the seven cells of one row of a bank's grid and leaves column 8 and beyond alone.
void setChannel(ScannerDocument& doc, int bank, int row, const Channel& c) {
    Grid* g = doc.convgrid(bank);
    const QString cells[] = {c.freq, c.tag, c.mode, c.tone, c.att, c.delay, c.lockout};
    for (int i = 0; i < 7; ++i)
        g->setText(row, i + 1, cells[i]);
}

} // namespace

TEST(CodecEncodings, TextToValue) {
    // One unit is 250 Hz: 154.445 MHz × 4000 = 617780, and 851.00625 × 4000 = 3404025.
    EXPECT_EQ(frequencyUnits(u"154.445"), 617780u);
    EXPECT_EQ(frequencyUnits(u"851.00625"), 3404025u);
    EXPECT_EQ(frequencyUnits(u"0.000125"), 1u); // half a unit rounds up
    // 0.0001 MHz is 0.4 unit and rounds down to 0.
    EXPECT_EQ(frequencyUnits(u"0.0001"), 0u);
    EXPECT_EQ(frequencyUnits(u""), 0u);
    EXPECT_EQ(frequencyUnits(u" 25 MHz"), 100000u); // the leading number counts
    // 99999 MHz exceeds three bytes and saturates at 0xFFFFFF.
    EXPECT_EQ(frequencyUnits(u"99999"), 0xFFFFFFu);
    EXPECT_EQ(wordValue(u"65535"), 65535);
    // Word values clamp to 0..65535, and text without a number gives 0.
    EXPECT_EQ(wordValue(u"70000"), 65535);
    EXPECT_EQ(wordValue(u"-3"), 0);
    EXPECT_EQ(wordValue(u"abc"), 0);
    // Steps use the same four units per kHz, so 12.50 kHz gives 50.
    EXPECT_EQ(stepValue(u"12.50"), 50);
    EXPECT_EQ(stepValue(u"25.00"), 100);
    EXPECT_EQ(stepValue(u"6.25"), 25);
    EXPECT_EQ(stepValue(u""), 0);
    // The zero test puts 4 Hz on the zero side and 10 Hz on the other.
    EXPECT_TRUE(isZeroFrequency(u"0.000"));
    EXPECT_TRUE(isZeroFrequency(u"0.000004"));
    EXPECT_FALSE(isZeroFrequency(u"0.00001"));
}

TEST(CodecEncodings, ValueToText) {
    const struct {
        quint32 units;
        const char* text;
    } cases[] = {{116960, "29.2400"},    {617780, "154.4450"},  {3404050, "851.0125"},
                 {4960000, "1240.0000"}, {3404025, "851.0062"}, {2000, "00.5000"}};
    // Values are divided by 4000 and kept to four decimals: 3404025 is 851.00625, shown as
    // 851.0062, and 2000 is 0.5, shown with a two-digit integer part as 00.5000.
    for (const auto& c : cases)
        EXPECT_EQ(frequencyText(c.units), QLatin1String(c.text)) << c.units;
    // Band-plan frequencies pad the integer part to three digits.
    EXPECT_EQ(bandFrequencyText(0), "000.0000");
    EXPECT_EQ(bandFrequencyText(3404050), "851.0125");
    // Trunk steps show two integer digits and two decimals; in these cases band steps differ only
    // for 100, shown as 25.0.
    EXPECT_EQ(trunkStepText(25), "06.25");
    EXPECT_EQ(trunkStepText(100), "25.00");
    EXPECT_EQ(bandStepText(100), "25.0");
    EXPECT_EQ(bandStepText(50), "12.50");
    EXPECT_EQ(bandStepText(25), "6.25");
    // 1216 is 19 × 64; a zero DCS word gives empty text.
    EXPECT_EQ(dcsText(1216), "023");
    EXPECT_EQ(dcsText(0), "");
    // The expected tag maps the quote, equals sign and backquote to underscores and leaves out
    // both brackets, byte 200 and the trailing blank.
    const QByteArray raw = bytes({'A', '"', 'B', '=', 'C', '`', 'D', '[', 'E', ']', 200, ' '});
    EXPECT_EQ(cleanTag(reinterpret_cast<const uchar*>(raw.constData()), 12), "A_B_C_DE");
}

TEST(CodecBlank, FactoryBytes) {
    const QByteArray& img = blankImage();
    // 32704 bytes is 511 lines of 64.
    ASSERT_EQ(img.size(), 32704);
    EXPECT_EQ(at(img, 1, 2000), QByteArray(2000, 9)); // every channel record 9 9 9 9
    // 500 channel tags of 12 blanks follow the 500 four-byte channel records.
    EXPECT_EQ(at(img, 2001, 6000), QByteArray(6000, ' '));
    // System blocks are 340 bytes each from 8001; at offset 309, system 0 differs from systems 1
    // to 9.
    EXPECT_EQ(at(img, 8001 + 309, 9), QByteArray(9, 0)); // system 0
    for (int s = 1; s < 10; ++s)
        EXPECT_EQ(at(img, 8001 + 340 * s + 309, 9), bytes({100, 124, 1, 192, 199, 24, 0, 208, 7}));
    EXPECT_EQ(at(img, 178 * 64 + 9, 3), bytes({255, 0, 255}));
    EXPECT_EQ(byteAt(img, 181 * 64 + 20), 0);
    EXPECT_EQ(byteAt(img, 187 * 64 + 40), 0);
    EXPECT_EQ(at(img, 12209, 16), QByteArray("Limit Search    "));
    EXPECT_EQ(at(img, 197 * 64 + 1, 64),
              bytes({0, 0,   0,   0,  1,   160, 134, 1,   8,   0,   146, 9,  0,   84,  165, 1,
                     0, 138, 59,  28, 0,   48,  10,  2,   9,   128, 151, 6,  8,   128, 181, 1,
                     9, 160, 134, 1,  8,   126, 7,   9,   0,   160, 134, 1,  0,   128, 88,  79,
                     0, 0,   0,   0,  128, 255, 3,   255, 255, 255, 255, 30, 126, 0,   0,   0}));
    EXPECT_EQ(at(img, 198 * 64 + 1, 26),
              bytes({9,  191, 55, 191, 65,  63, 121, 63, 131, 191, 44,  191, 54,
                     63, 134, 63, 144, 255, 80, 63,  95, 244, 1,   208, 7,   255}));
    // Four welcome lines of 12 characters each.
    EXPECT_EQ(at(img, 30882, 48), QByteArray(" Welcome To "
                                             "   Digital  "
                                             "  Trunking  "
                                             "   Pro-66   "));
    EXPECT_EQ(at(img, 483 * 64 + 60, 5), bytes({255, 120, 87, 70, 33}));
    EXPECT_EQ(at(img, 484 * 64 + 1, 6), bytes({255, 255, 255, 255, 19, 255}));
    EXPECT_EQ(at(img, 495 * 64 + 22, 2), bytes({255, 0}));
    // 1002 zero bytes: one tone word per channel plus the settings tone word at 32703.
    EXPECT_EQ(at(img, 31703, 1002), QByteArray(1002, 0));

    LineData lines;
    // buildBlankImage fills LineData so that its lines join into the same factory image, with the
    // last line, 510, a full 64 bytes.
    buildBlankImage(lines);
    EXPECT_EQ(lines.dataString(), img);
    EXPECT_EQ(lines.line[510].size(), 64);
}

TEST(CodecChannels, RecordTagAndToneBytes) {
    ScannerDocument doc;
    // Bank 0 row 1, bank 9 row 50 (index 499, the last channel) and bank 3 row 2 (index 151)
    // exercise the first record, the last record and a zero-frequency record.
    setChannel(doc, 0, 1, {"154.445", "Fire dispatch!", "DCS", "023", "On", "", "On"});
    setChannel(doc, 9, 50, {"851.0125", "a;b", "CTCSS", "67.0", "", "On", ""});
    setChannel(doc, 3, 2, {"0.000", "zero", "FM", "", "", "", ""});
    const QByteArray img = encodeImage(doc);

    // 617780 little-endian is 52 109 9; the flags byte adds DCS 129 to 64, plus the 16 and 4 bits
    // from the two cells set to On.
    EXPECT_EQ(at(img, 1, 4), bytes({52, 109, 9, 64 | 129 | 16 | 4}));
    EXPECT_EQ(at(img, 2001, 12), QByteArray("Fire dispatc"));
    EXPECT_EQ(at(img, 31703, 2), bytes({192, 4})); // DCS 023 = 19 × 64
    // Delay On contributes 8 alongside CTCSS 128.
    EXPECT_EQ(at(img, 4 * 499 + 4, 1), bytes({64 | 128 | 8}));
    // Channel tags keep the semicolon and are padded with blanks to 12.
    EXPECT_EQ(at(img, 2001 + 12 * 499, 12), QByteArray("a;b         "));
    // The last channel's tone word, 67.0 as 1, sits at 31703 + 2 × 499.
    EXPECT_EQ(at(img, 32701, 2), bytes({1, 0}));
    const int zero = 151; // bank 3 row 2
    // A zero frequency writes four zero bytes rather than the factory record.
    EXPECT_EQ(at(img, 4 * zero + 1, 4), QByteArray(4, 0));
    EXPECT_EQ(at(img, 4 * 2 + 1, 4), QByteArray(4, 9)); // empty row: factory record

    ScannerDocument back;
    // These pre-set cells show what decoding leaves alone.
    back.convgrid(3)->setText(2, 8, QStringLiteral("kept comment"));
    back.convgrid(3)->setText(2, 3, QStringLiteral("AM"));
    decodeDataString(img, back);
    EXPECT_EQ(back.convgrid(0)->text(1, 1), "154.4450");
    EXPECT_EQ(back.convgrid(0)->text(1, 4), "023");
    EXPECT_EQ(back.convgrid(9)->text(50, 2), "a;b");
    EXPECT_EQ(back.convgrid(9)->text(50, 4), "67.0");
    // A zero frequency reads as an empty channel; only the frequency is touched.
    EXPECT_EQ(back.convgrid(3)->text(2, 1), "");
    EXPECT_EQ(back.convgrid(3)->text(2, 3), "AM");
    EXPECT_EQ(back.convgrid(3)->text(2, 8), "kept comment");
    EXPECT_TRUE(back.modified());
}

TEST(CodecDecode, ViewsHearOnceAndTheDocumentIsModified) {
    ScannerDocument src;
    fixture::fillEverything(src);
    const QByteArray img = encodeImage(src);
    ScannerDocument doc;
    int edits = 0, refreshes = 0, resets = 0;
    // Only bank 4's grid is watched; the counts show it is told once for the whole decode, not
    // once per cell.
    QObject::connect(doc.convgrid(4), &Grid::contentEdited, [&] { ++edits; });
    QObject::connect(doc.convgrid(4), &Grid::dataChanged, [&] { ++refreshes; });
    QObject::connect(&doc, &ScannerDocument::valuesReset, [&] { ++resets; });
    decodeDataString(img, doc);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(doc.modified());
    // After decoding, the grid is left redrawing with its signals unblocked.
    EXPECT_TRUE(doc.convgrid(4)->redraw());
    EXPECT_FALSE(doc.convgrid(4)->signalsBlocked());
}

TEST(CodecChannels, ModeCodes) {
    const struct {
        const char* mode;
        int code;
        const char* back;
    } cases[] = {{"FM", 1, "FM"},     {"FM/P25", 1, "FM"},   {"", 1, "FM"},
                 {"MOT", 2, "MOT"},   {"EDACS", 3, "EDACS"}, {"CTCSS", 128, "CTCSS"},
                 {"DCS", 129, "DCS"}, {"LTR", 130, "LTR"},   {"AM", 0, "AM"},
                 {"fm", 0, "AM"},     {"Weird", 0, "AM"}};
    // Both models must share the same mode codes.
    for (ImageModel model : {ImageModel::Pro96, ImageModel::Dts96}) {
        ScannerDocument doc;
        // Each case takes its own row of bank 0, so its flags byte sits at 4 × i + 4.
        for (int i = 0; i < int(std::size(cases)); ++i)
            setChannel(doc, 0, i + 1,
                       {"100.0", "", QString::fromLatin1(cases[i].mode), "", "", "", ""});
        const QByteArray img = encodeImage(doc, model);
        ScannerDocument back;
        decodeDataString(img, back, model);
        for (int i = 0; i < int(std::size(cases)); ++i) {
            // Mode names match case-sensitively: lower-case fm and unknown names encode as 0 and
            // read back as AM, while empty text and FM/P25 become FM.
            EXPECT_EQ(byteAt(img, 4 * i + 4), 64 | cases[i].code) << cases[i].mode;
            EXPECT_EQ(back.convgrid(0)->text(i + 1, 3), QLatin1String(cases[i].back))
                << cases[i].mode;
        }
    }
}

TEST(CodecChannels, TonesOnDecoding) {
    // Flags 64 | mode; tone words straight into the image.
    QByteArray img = blankImage();
    const struct {
        int mode;
        int word;
        const char* tone;
    } cases[] = {{128, 50, "254.1"},  {128, 51, "Search"}, {128, 0, "Search"}, {129, 1216, "023"},
                 {129, 31488, "754"}, {129, 0, ""},        {1, 13, "100.0"},   {1, 0, ""}};
    for (int i = 0; i < int(std::size(cases)); ++i) {
        // The offsets are 0-based: record i starts at 4 × i and tone word i at 31702 + 2 × i
        // (1-based 31703 + 2 × i). The frequency bytes 0 0 1 make 65536 units, which is nonzero,
        // so the row is not read as empty.
        img.replace(4 * i, 4, bytes({0, 0, 1, 64 | cases[i].mode}));
        img.replace(31702 + 2 * i, 2, bytes({cases[i].word & 255, cases[i].word >> 8}));
    }
    ScannerDocument doc;
    decodeDataString(img, doc);
    // The reading depends on the mode: under CTCSS, words 51 and 0 both read as Search, while
    // under DCS or FM a zero word gives empty text.
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(doc.convgrid(0)->text(i + 1, 4), QLatin1String(cases[i].tone)) << i;
}

TEST(CodecChannels, EmptyDocumentRoundTrip) {
    ScannerDocument doc;
    const QByteArray img = encodeImage(doc);
    EXPECT_EQ(at(img, 1, 2000), QByteArray(2000, 9));
    EXPECT_EQ(at(img, 2001, 6000), QByteArray(6000, ' '));
    EXPECT_EQ(at(img, 31703, 1000), QByteArray(1000, 0));

    ScannerDocument back;
    // The channels are filled beforehand so the check proves decoding clears frequencies, not
    // merely that a new document is empty.
    fixture::fillChannels(back); // decoding must empty every channel's frequency
    decodeDataString(img, back);
    for (int b = 0; b < limits::Banks; ++b)
        EXPECT_TRUE(back.convgrid(b)->isEmpty()) << b;
}

TEST(CodecTalkgroups, IdsTagsAndLockouts) {
    ScannerDocument doc;
    // cm_afs 1 selects agency-fleet-subfleet display for this system; it is switched off near the
    // end.
    doc.system(2).cmb_type = 2; // EDACS
    doc.system(2).cm_afs = 1;
    Grid* g = doc.trunkgrid(2);
    g->setText(1, 1, QStringLiteral("01-023"));
    g->setText(1, 2, QStringLiteral("North;South"));
    g->setText(2, 1, QStringLiteral("00-000")); // word 0: reads back as an empty row
    // Row 10 is given in decimal and must land on the same word as row 1.
    g->setText(10, 1, QStringLiteral("147"));   // decimal EDACS ID
    g->setText(10, 3, QStringLiteral("On"));
    doc.trunkgrid(0)->setText(150, 1, QStringLiteral("65535"));
    const QByteArray img = encodeImage(doc);

    // This is system 2's 340-byte block; talkgroup n's ID word is at offset 2 × (n − 1), so row 10
    // is at +18.
    const int block2 = 8001 + 340 * 2;
    EXPECT_EQ(at(img, block2, 2), bytes({147, 0}));
    EXPECT_EQ(at(img, block2 + 18, 2), bytes({147, 0}));
    // Tags start at 12698 with 1800 bytes (150 × 12) per system; the semicolon is stored as a
    // comma.
    EXPECT_EQ(at(img, 12698 + 1800 * 2, 12), QByteArray("North,South "));
    // Only the top three bits of this block byte are checked.
    EXPECT_EQ(byteAt(img, block2 + 308) & 224, 96 | 128);
    // Talkgroup 10's lockout shows as value 2 in the byte one past block offset 319.
    EXPECT_EQ(byteAt(img, block2 + 319 + 1), 2); // talkgroup 10 locked out
    // System 0 talkgroup 150 sits at offset 2 × 149 = 298; 65535 is the largest word.
    EXPECT_EQ(at(img, 8001 + 298, 2), bytes({255, 255}));

    ScannerDocument back;
    // Row 2's word 0 reads back as an empty ID, but its tag cell is not overwritten.
    back.trunkgrid(2)->setText(2, 2, QStringLiteral("untouched"));
    decodeDataString(img, back);
    EXPECT_EQ(back.trunkgrid(2)->text(1, 1), "01-023");
    EXPECT_EQ(back.trunkgrid(2)->text(1, 2), "North,South");
    EXPECT_EQ(back.trunkgrid(2)->text(2, 1), "");
    EXPECT_EQ(back.trunkgrid(2)->text(2, 2), "untouched");
    // The decimal entry reads back in agency-fleet-subfleet form because the system displays that
    // way.
    EXPECT_EQ(back.trunkgrid(2)->text(10, 1), "01-023");
    EXPECT_EQ(back.trunkgrid(2)->text(10, 3), "On");
    EXPECT_EQ(back.trunkgrid(0)->text(150, 1), "65535");

    // With that display switched off in the source, the re-decoded ID shows as decimal.
    doc.system(2).cm_afs = 0; // decimal display
    decodeDataString(encodeImage(doc), back);
    EXPECT_EQ(back.trunkgrid(2)->text(1, 1), "147");
}

TEST(CodecSettings, ChecksumFollowsTheBytesItCovers) {
    auto checksumOk = [](const QByteArray& img) {
        // This sums the 38 settings bytes 12608 to 12645 and compares the total with the
        // little-endian word at 12646-12647.
        int sum = 0;
        for (int p = 12608; p <= 12645; ++p)
            sum += byteAt(img, p);
        return byteAt(img, 12646) + 256 * byteAt(img, 12647) == sum;
    };
    ScannerDocument doc;
    const QByteArray base = encodeImage(doc);
    EXPECT_TRUE(checksumOk(base));
    EXPECT_EQ(byteAt(base, 12608), 2);
    EXPECT_EQ(byteAt(base, 12633), 4 | 128);

    // Each change touches a byte the checksum covers, so the stored word must change and still
    // match.
    const std::function<void(ScannerSettings&)> changes[] = {
        [](ScannerSettings& s) { s.serviceSearch[3].value[0] = 9; },
        [](ScannerSettings& s) { s.serviceSearch[4].value[0] = 9; },
        [](ScannerSettings& s) { s.serviceSearch[5].value[0] = 9; },
        [](ScannerSettings& s) { s.serviceSearch[7].value[0] = 9; },
        [](ScannerSettings& s) { s.limitLow = QStringLiteral("150.0000"); },
    };
    for (const auto& change : changes) {
        // A fresh document per change keeps each check to one altered field.
        ScannerDocument changed;
        change(changed.settings());
        const QByteArray img = encodeImage(changed);
        EXPECT_NE(at(img, 12646, 2), at(base, 12646, 2));
        EXPECT_TRUE(checksumOk(img));
    }
}

TEST(CodecSettings, RecordLayout) {
    ScannerDocument doc;
    fixture::fillSettings(doc, 1);
    const QByteArray img = encodeImage(doc);
    // 116960 = 0x01C8E0, stored low byte first.
    EXPECT_EQ(at(img, 12650, 3), bytes({224, 200, 1})); // 29.24 MHz = 116960 units
    EXPECT_EQ(at(img, 12642, 3), at(img, 12650, 3));
    EXPECT_EQ(byteAt(img, 12670), 128 + 0 + 34); // prio 13, not 14, option value 3
    EXPECT_EQ(byteAt(img, 12672), 1 + 4 + 8 + 32 + 64);
    EXPECT_EQ(byteAt(img, 30982), 0); // chk_prio12 cleared
    // Three settings values stored multiplied by 4.
    EXPECT_EQ(at(img, 12353, 3), bytes({4 * 3, 4 * 0, 4 * 7}));
    EXPECT_EQ(at(img, 30882, 12), QByteArray("  Hello     "));
    // A 16-bit value, 4322, stored low byte first.
    EXPECT_EQ(at(img, 12694, 2), bytes({4322 & 255, 4322 >> 8}));
    EXPECT_EQ(at(img, 32703, 2), bytes({192, 4})); // settings tone DCS 023
}

TEST(CodecBandPlans, EmptyFieldsAndWords) {
    ScannerDocument doc; // plan 2 on every system, row 6 empty
    const QByteArray img = encodeImage(doc);
    // Plans start at 30983 with 72 bytes each (six rows of 12), so row 6 is 60 bytes into the
    // fifth plan.
    const int row6 = 30983 + 72 * 4 + 12 * 5;
    // An empty row stores 255 in its first four bytes.
    EXPECT_EQ(at(img, row6, 12), bytes({255, 255, 255, 255, 100, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(at(img, 30983 + 72 * 4, 12), bytes({0, 0, 207, 2, 100, 0, 0, 0, 18, 241, 51, 0}));

    ScannerDocument back;
    // A non-empty cell in plan 0 shows that decoding overwrites it with the factory plan.
    back.bandPlan(0).set(1, 1, QStringLiteral("1"));
    decodeDataString(blankImage(), back); // factory plans: all 255
    for (int row = 1; row <= 6; ++row) {
        EXPECT_TRUE(back.bandPlan(0).rowEmpty(row));
        // Empty rows decode to default values rather than blank cells.
        EXPECT_EQ(back.bandPlan(0).at(row, 3), "0");
        EXPECT_EQ(back.bandPlan(0).at(row, 4), "000.0000");
        EXPECT_EQ(back.bandPlan(0).at(row, 5), "25.0");
    }
}

TEST(CodecLength, WarningsAndNoWarnings) {
    ScannerDocument doc;
    ScriptedInteraction ui;
    LineData data;
    // A correctly sized image raises no warning in either direction.
    createUploadImage(doc, data, ImageModel::Pro96, &ui);
    EXPECT_TRUE(ui.messages.empty());
    decodeImage(data, doc, ImageModel::Pro96, &ui);
    EXPECT_TRUE(ui.messages.empty());

    // Cutting 10 bytes off the last line makes the data string short; the warning carries a
    // number, and decoding goes on.
    data.line[510].chop(10);
    // Bytes 0 0 1 are 65536 units, or 16.384 MHz, with flags 65 = 64 | FM.
    data.line[0] = bytes({0, 0, 1, 65});
    decodeImage(data, doc, ImageModel::Pro96, &ui);
    EXPECT_EQ(ui.lastMessage(), "Warning: pro96 data_string length problem32634");
    EXPECT_EQ(doc.convgrid(0)->text(1, 1), "16.3840"); // decoding went on

    createUploadImage(doc, data, ImageModel::Dts96, &ui);
    data.line[509] += "xx";
    decodeImage(data, doc, ImageModel::Dts96, &ui);
    EXPECT_EQ(ui.lastMessage(), "Warning: dts data_string length problem32642");
    // Each damaged image gives exactly one warning.
    EXPECT_EQ(ui.messages.size(), 2u);
}
