#pragma once
// Where each field of the memory image sits, per model, and the byte encodings
// the fields use. Every region encoder and decoder addresses the image through
// this table, so a model is a column here and nothing else.

#include "document/image_codec.h"
#include "document/scanner_document.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace uvo::codec {

enum class Field {
    ChannelRecords,     // 500 × 4 bytes: frequency, flags
    ChannelTags,        // 500 × text 12
    TrunkBlocks,        // 10 × 340 bytes
    LimitName,          // text 12
    TrunkByte,          // 1 byte the DTS-96 trunk decoder reads
    SecondText,         // text 12
    CbDigits,           // 40 × digit
    MarineDigits,       // 60 × digit
    FrsDigits,          // the first 27 of 34 FRS digits
    SettingsConstant,   // constant 2; the checksum starts here
    Search3Option1,     // option value 1 | 128
    Search4Option1,     //
    Search5Option1,     //
    LimitCopy,          // copy of limit-search frequency 1
    Search7Option1,     //
    Checksum,           // word: sum of the bytes from SettingsConstant up to here
    RecordBytes,        // 2 DTS-96 settings bytes
    LimitFrequency1,    // frequency
    LimitFrequency2,    //
    Frequency3,         //
    Numeric53,          // the numeric settings at line 197 columns 53, 54, 55, 58, 59
    Numeric54,          //
    Numeric55,          //
    Numeric58,          //
    Numeric59,          //
    Search3Option2,     //
    Search5Option2,     //
    PrioSearch3Option3, // 128 chk_prio13, 64 chk_prio14, 6 bits option value 3 of search 3
    Search5Option3,     //
    Check6Mask,         // Check6 0..6 as bits 1..64
    SettingsWord,       // word
    TalkgroupTags,      // 10 × 150 × text 12
    Welcome,            // 4 × text 12
    BandPlanConstant,   // constant 19
    Prio12,             // 255 when chk_prio12 is set
    BandPlans,          // 10 systems × 6 rows × 12 bytes
    ToneWords,          // 500 × word
    SettingsTone,       // word
    DtsExtraByte,       // 1 byte
    Count
};
constexpr int FieldCount = int(Field::Count);

// One row of the position table: 1-based positions in the data string,
// 0 where the model's image does not carry the field.
struct FieldPosition {
    Field field;
    int length; // bytes
    int pro96;
    int dts96;
};
// The whole table, in Field order.
const FieldPosition* fieldTable();

// Positions of one model, looked up by field.
struct ImageLayout {
    ImageModel model;
    int length; // bytes of the data string
    int lines;  // lines that carry it
    std::array<int, FieldCount> pos{};
    [[nodiscard]] bool has(Field f) const { return pos[int(f)] != 0; }
    [[nodiscard]] int operator[](Field f) const { return pos[int(f)]; }
};
const ImageLayout& layout(ImageModel model);

// Record layouts shared by both models: offsets inside a record, sizes and
// bit masks, written once here for the encoders, decoders and tests.
constexpr int TextLength = limits::AlphaTagLength; // a text 12 field
constexpr int Pro96Lines = 511;
constexpr int Dts96Lines = 510;

// The 4-byte channel record at ChannelRecords + 4·n, and the tone word at
// ToneWords + 2·n.
namespace channel {
constexpr int RecordLength = 4;
constexpr int FrequencyAt = 0; // 3 bytes
constexpr int FlagsAt = 3;
constexpr int ToneWordLength = 2;
// Flags byte.
constexpr int InUse = 64;
constexpr int LockoutBit = 16;
constexpr int DelayBit = 8;
constexpr int AttenuatorBit = 4;
constexpr int ModeMask = 131; // mode code: bits 128, 2 and 1
} // namespace channel

// The 340-byte block of trunk system s at TrunkBlocks + 340·s.
namespace trunk_block {
constexpr int Length = 340;
constexpr int TalkgroupIdsAt = 0; // 150 words
constexpr int FleetMapAt = 300;   // 8 bytes
constexpr int FleetMapLength = 8;
constexpr int FlagsAt = 308;
constexpr int StepAt = 309;
constexpr int OffsetAt = 310; // word
constexpr int BaseAt = 312;   // frequency
constexpr int IdAt = 316;     // word
constexpr int BandOptionsAt = 318;
constexpr int LockoutAt = 319; // bitmap, talkgroup 8·i + k + 1 in bit k of byte i
constexpr int LockoutBytes = 19;
// Flags byte: bits 1..16 are the chk_sb boxes (a set box clears its bit).
constexpr int OptionBoxes = 5;
constexpr int MotorolaFlag = 32;
constexpr int EdacsFlags = 96;
constexpr int AfsFlag = 128;
// Band-option bits of opt_3600 10·s+1..3 and opt_9600 10·s+1..2.
constexpr int Opt3600Bits[3] = {1, 2, 8};
constexpr int Opt9600Bits[2] = {4, 16};
} // namespace trunk_block

// Row r of the custom band plan of system s at BandPlans + 72·s + 12·r.
namespace band_plan {
constexpr int RowLength = 12;
constexpr int SystemLength = 6 * RowLength;
constexpr int FirstAt = 0;  // word
constexpr int LastAt = 2;   // word
constexpr int StepAt = 4;   // step byte
constexpr int OffsetAt = 6; // word
constexpr int BaseAt = 8;   // frequency
constexpr int ZeroBytes[2] = {5, 11};
} // namespace band_plan

// Kept for the callers that size whole regions.
constexpr int TrunkBlockLength = trunk_block::Length;
constexpr int BandPlanSystemLength = band_plan::SystemLength;
constexpr int BandPlanRowLength = band_plan::RowLength;

// --- text -> value (the program's number reading: leading blanks skipped,
// the leading number taken, anything after it ignored, nothing = 0) ---

// MHz -> units of 250 Hz, rounded; clamped to 24 bits.
[[nodiscard]] quint32 frequencyUnits(QStringView mhz);
// True when the text's value times 100000 rounds to 0 (a "zero" frequency).
[[nodiscard]] bool isZeroFrequency(QStringView mhz);
// Decimal value, rounded, clamped to 0..65535.
[[nodiscard]] int wordValue(QStringView text);
// kHz × 4, rounded, clamped to 0..255.
[[nodiscard]] int stepValue(QStringView khz);
// A digit character as its value; anything else 0.
[[nodiscard]] int digitValue(QChar c);

// --- value -> text ---

// A short Latin-1 text built without allocating, so a decoder can compare it
// with a cell before making a QString of it.
struct ShortText {
    char data[24];
    int size = 0;
    [[nodiscard]] QLatin1StringView view() const { return {data, size}; }
    [[nodiscard]] QString toString() const { return QString::fromLatin1(data, size); }
    // True when `s` holds this text. Compared from the end, where decoded
    // numbers and tags usually differ.
    [[nodiscard]] bool sameAs(const QString& s) const {
        if (s.size() != size) return false;
        const QChar* c = s.constData();
        for (int i = size - 1; i >= 0; --i)
            if (c[i].unicode() != uchar(data[i])) return false;
        return true;
    }
    // `dst` takes the text unless it holds it already.
    void assignTo(QString& dst) const {
        if (!sameAs(dst)) dst = toString();
    }
    [[nodiscard]] static ShortText of(const char* text);
};
[[nodiscard]] ShortText frequencyChars(quint32 units);
[[nodiscard]] ShortText numberChars(int value);
[[nodiscard]] ShortText tagChars(const uchar* bytes, int length);
[[nodiscard]] ShortText bandFrequencyChars(quint32 units);
[[nodiscard]] ShortText bandStepChars(int value);

// Four decimals, cut; then a leading "00" or else "0" dropped: 29.2400, 154.4450.
[[nodiscard]] QString frequencyText(quint32 units);
// The band-plan form: at least three integer digits ("000.0000", "851.0125").
[[nodiscard]] QString bandFrequencyText(quint32 units);
// A trunk step byte as the `cm_step` text ("06.25", "25.00").
[[nodiscard]] QString trunkStepText(int value);
// A band-plan step byte as text: two decimals, "x.00" shortened to "x.0"
// ("25.0", "12.50", "6.25"), the forms the predefined plans use.
[[nodiscard]] QString bandStepText(int value);
// A decoded tag: trailing blanks cut, codes 0-31, 91-93 and 123-255 dropped,
// '"', '=' and '`' turned into '_'.
[[nodiscard]] QString cleanTag(const uchar* bytes, int length);
// DCS code of a tone word (three octal digits); "" for 0.
[[nodiscard]] QString dcsText(int word);

// Write access to an image by 1-based position.
class ImageWriter {
  public:
    ImageWriter(QByteArray& image, ImageModel model);
    [[nodiscard]] const ImageLayout& at() const { return layout_; }

    void putByte(int pos, int value) { d_[pos - 1] = char(value & 0xFF); }
    void putWord(int pos, int value) {
        putByte(pos, value);
        putByte(pos + 1, value >> 8);
    }
    void putFrequency(int pos, quint32 units) {
        putByte(pos, int(units));
        putByte(pos + 1, int(units >> 8));
        putByte(pos + 2, int(units >> 16));
    }
    // First 12 characters, blank padded; characters beyond Latin-1 become '?'.
    // With `semicolonToComma`, ';' is stored as ','.
    void putText12(int pos, QStringView text, bool semicolonToComma = false);
    void putDigit(int pos, QChar c) { putByte(pos, 4 * digitValue(c)); }
    // Sum of the bytes from..to (inclusive).
    [[nodiscard]] int sum(int from, int to) const;

  private:
    char* d_;
    const ImageLayout& layout_;
};

// Read access to an image of the model's full length.
class ImageReader {
  public:
    ImageReader(const QByteArray& image, ImageModel model);
    ImageReader(const char* image, ImageModel model);
    [[nodiscard]] const ImageLayout& at() const { return layout_; }

    [[nodiscard]] int byte(int pos) const { return d_[pos - 1]; }
    [[nodiscard]] int word(int pos) const { return byte(pos) | (byte(pos + 1) << 8); }
    [[nodiscard]] quint32 frequency(int pos) const {
        return quint32(byte(pos)) | (quint32(byte(pos + 1)) << 8) | (quint32(byte(pos + 2)) << 16);
    }
    [[nodiscard]] bool allFF(int pos, int length) const;
    [[nodiscard]] QString text12(int pos) const { return cleanTag(d_ + pos - 1, TextLength); }
    [[nodiscard]] ShortText tag12(int pos) const { return tagChars(d_ + pos - 1, TextLength); }
    // Digit ×4; bytes above 39 carry further bits and give bits 2-4 as the digit.
    [[nodiscard]] QChar digit(int pos) const;

  private:
    const uchar* d_;
    const ImageLayout& layout_;
};

} // namespace uvo::codec
