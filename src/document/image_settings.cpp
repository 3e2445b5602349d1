// Scanner settings: the settings record with its checksum, the limit search,
// the texts, the service-search digits and options, the prio boxes and the
// settings tone.

#include "document/image_regions.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"

namespace uvo::codec {

namespace {

// Encodes the scanner settings into a memory image and decodes them back. Most scalar settings are
// rows of a binding table: each row names a Field, an offset into it, an Encoding and an accessor
// into ScannerSettings. Both directions walk that table and skip any row whose field the model's
// layout lacks. Settings packed from several values (the prio bits, the Check6 mask, the digit
// strings and the settings tone) are coded by hand beside the table. encodeSettingsRecord writes
// every bound byte before the checksum word, because that sum covers them.
constexpr int SettingsConstant = 2;
constexpr int BandPlanConstant = 19;
constexpr int OptionFlag = 128;
constexpr int Prio13Bit = 128;
constexpr int Prio14Bit = 64;
constexpr int Option3Mask = 63;
// Of the 34 FRS digits only the first 27 are in the image. Decoding keeps the document's digits 28
// to 34.
constexpr int FrsStored = 27;

// Writes only when the model's image carries the field, so one call serves both models.
void putByteIf(ImageWriter& w, Field f, int value) {
    if (w.at().has(f)) w.putByte(w.at()[f], value);
}

// Missing digits are written as '0' and digits past `count` are cut. Each digit is stored as its
// value times 4, so '7' becomes 28.
void putDigits(ImageWriter& w, Field f, const QString& digits, int count) {
    if (!w.at().has(f)) return;
    const int at = w.at()[f];
    for (int i = 0; i < count; ++i)
        w.putDigit(at + i, i < digits.size() ? digits[i] : QChar(u'0'));
}

// Reads r.at()[f] without a has() check. decodeSettings reads all three digit fields under the
// single CbDigits check.
QString readDigits(const ImageReader& r, Field f, int count) {
    QString out(count, Qt::Uninitialized);
    const int at = r.at()[f];
    for (int i = 0; i < count; ++i)
        out[i] = r.digit(at + i);
    return out;
}

// A stored frequency of 0 decodes to an empty text rather than a zero frequency.
QString frequencyOrEmpty(quint32 units) {
    return units ? frequencyText(units) : QString();
}

} // namespace

// One row per scalar setting. Rows whose field the model's image does not
// carry are skipped by both directions.
#define UVO_TEXT(field, offset, member)                                                            \
    {                                                                                              \
#member, Field::field, offset, Encoding::Text12,                                           \
            [](ScannerSettings & s) { return &s.member; }, nullptr, nullptr, false                 \
    }
// The macros stringize the member expression as the row's name, for example "numeric[0]", and fill
// only the accessor slot that matches the encoding.
#define UVO_NUMBER(field, offset, encoding, member)                                                \
    {                                                                                              \
#member, Field::field, offset, Encoding::encoding, nullptr,                                \
            [](ScannerSettings & s) { return &s.member; }, nullptr, false                          \
    }
// The two "limitLow" rows write the same units to LimitFrequency1 and to its checksummed copy.
// Because the copy row is encodeOnly, only LimitFrequency1 is decoded.
const SettingBinding kBindings[] = {
    UVO_TEXT(LimitName, 0, limitName),
    {"limitLow", Field::LimitFrequency1, 0, Encoding::Frequency,
     [](ScannerSettings& s) { return &s.limitLow; }, nullptr, nullptr, false},
    // The checksummed copy of limit frequency 1.
    {"limitLow", Field::LimitCopy, 0, Encoding::Frequency,
     [](ScannerSettings& s) { return &s.limitLow; }, nullptr, nullptr, true},
    {"limitHigh", Field::LimitFrequency2, 0, Encoding::Frequency,
     [](ScannerSettings& s) { return &s.limitHigh; }, nullptr, nullptr, false},
    {"frequency3", Field::Frequency3, 0, Encoding::Frequency,
     [](ScannerSettings& s) { return &s.frequency3; }, nullptr, nullptr, false},
    UVO_TEXT(SecondText, 0, secondText),
    UVO_NUMBER(SettingsWord, 0, Word, settingsWord),
    UVO_NUMBER(Numeric53, 0, Byte, numeric[0]),
    UVO_NUMBER(Numeric54, 0, Byte, numeric[1]),
    UVO_NUMBER(Numeric55, 0, Byte, numeric[2]),
    UVO_NUMBER(Numeric58, 0, Byte, numeric[3]),
    UVO_NUMBER(Numeric59, 0, Byte, numeric[4]),
    UVO_NUMBER(Search3Option1, 0, OptionByte, serviceSearch[3].value[0]),
    UVO_NUMBER(Search4Option1, 0, OptionByte, serviceSearch[4].value[0]),
    UVO_NUMBER(Search5Option1, 0, OptionByte, serviceSearch[5].value[0]),
    UVO_NUMBER(Search7Option1, 0, OptionByte, serviceSearch[7].value[0]),
    UVO_NUMBER(Search3Option2, 0, Byte, serviceSearch[3].value[1]),
    UVO_NUMBER(Search5Option2, 0, Byte, serviceSearch[5].value[1]),
    UVO_NUMBER(Search5Option3, 0, Byte, serviceSearch[5].value[2]),
    {"chk_prio12", Field::Prio12, 0, Encoding::Flag255, nullptr, nullptr,
     [](ScannerSettings& s) { return &s.chk_prio12; }, false},
    UVO_TEXT(Welcome, 0, welcome[0]),
    UVO_TEXT(Welcome, TextLength, welcome[1]),
    UVO_TEXT(Welcome, 2 * TextLength, welcome[2]),
    UVO_TEXT(Welcome, 3 * TextLength, welcome[3]),
    UVO_NUMBER(TrunkByte, 0, Byte, dtsField12221),
    UVO_NUMBER(RecordBytes, 0, Byte, dtsRecordBytes[0]),
    UVO_NUMBER(RecordBytes, 1, Byte, dtsRecordBytes[1]),
    UVO_NUMBER(DtsExtraByte, 0, Byte, dtsExtraByte),
};
#undef UVO_TEXT
#undef UVO_NUMBER

std::span<const SettingBinding> settingBindings() {
    return kBindings;
}

// Returns 0 for a value outside the enum.
int encodedLength(Encoding e) {
    switch (e) {
    case Encoding::Text12:
        return TextLength;
    case Encoding::Frequency:
        return 3;
    case Encoding::Word:
        return 2;
    case Encoding::Byte:
    case Encoding::OptionByte:
    case Encoding::Flag255:
        return 1;
    }
    return 0;
}

namespace {

// The position is the field's position plus the row offset, so welcome[2] sits at Welcome + 24.
// OptionByte sets bit 128, turning value 5 into 133.
void encodeBinding(const SettingBinding& b, ScannerSettings& st, ImageWriter& w) {
    const int pos = w.at()[b.field] + b.offset;
    switch (b.encoding) {
    case Encoding::Text12:
        w.putText12(pos, *b.text(st));
        break;
    case Encoding::Frequency:
        w.putFrequency(pos, frequencyUnits(*b.text(st)));
        break;
    case Encoding::Word:
        w.putWord(pos, *b.number(st));
        break;
    case Encoding::Byte:
        w.putByte(pos, *b.number(st));
        break;
    case Encoding::OptionByte:
        w.putByte(pos, *b.number(st) | OptionFlag);
        break;
    case Encoding::Flag255:
        w.putByte(pos, *b.flag(st) ? 255 : 0);
        break;
    }
}

// This mirrors encodeBinding: OptionByte clears bit 128, so 133 reads as 5. Flag255 treats any
// nonzero byte as set.
void decodeBinding(const SettingBinding& b, const ImageReader& r, ScannerSettings& st) {
    const int pos = r.at()[b.field] + b.offset;
    switch (b.encoding) {
    case Encoding::Text12:
        *b.text(st) = r.text12(pos);
        break;
    case Encoding::Frequency:
        *b.text(st) = frequencyOrEmpty(r.frequency(pos));
        break;
    case Encoding::Word:
        *b.number(st) = r.word(pos);
        break;
    case Encoding::Byte:
        *b.number(st) = r.byte(pos);
        break;
    case Encoding::OptionByte:
        *b.number(st) = r.byte(pos) & ~OptionFlag;
        break;
    case Encoding::Flag255:
        *b.flag(st) = r.byte(pos) != 0;
        break;
    }
}

} // namespace

void encodeSettingsRecord(const ScannerDocument& doc, ImageWriter& w) {
    // The rows only read through their accessors.
    ScannerSettings& st = const_cast<ScannerSettings&>(doc.settings());
    const ImageLayout& at = w.at();
    for (const SettingBinding& b : kBindings)
        if (at.has(b.field)) encodeBinding(b, st, w);
    w.putByte(at[Field::SettingsConstant], SettingsConstant);
    w.putByte(at[Field::BandPlanConstant], BandPlanConstant);
    // Two prio boxes and a 6-bit option share one byte. With prio13 set, prio14 clear and option
    // 5, the byte is 128 | 5 = 133. An option above 63 loses its high bits.
    putByteIf(w, Field::PrioSearch3Option3,
              (st.chk_prio13 ? Prio13Bit : 0) | (st.chk_prio14 ? Prio14Bit : 0) |
                  (st.serviceSearch[3].value[2] & Option3Mask));
    // Box i sets bit 1 << i, so boxes 0 and 2 give mask 5.
    int mask = 0;
    for (int i = 0; i < 7; ++i)
        if (st.check6[i]) mask |= 1 << i;
    putByteIf(w, Field::Check6Mask, mask);
    // The checksum covers the bytes from the constant 2 up to it, so it comes
    // after every one of them was written.
    const int sumAt = at[Field::Checksum];
    // The sum runs over the inclusive range up to the byte just before the word. putWord stores it
    // low byte first, and any bits beyond 16 are dropped.
    w.putWord(sumAt, w.sum(at[Field::SettingsConstant], sumAt - 1));
}

// Writes the service-search digits (skipped on models without them) and the settings tone. The
// tone is coded as DCS only when toneMode is 1.
void encodeSettingsTail(const ScannerDocument& doc, ImageWriter& w) {
    const ScannerSettings& st = doc.settings();
    const ImageLayout& at = w.at();
    putDigits(w, Field::CbDigits, st.cbDigits, 40);
    putDigits(w, Field::MarineDigits, st.marineDigits, 60);
    putDigits(w, Field::FrsDigits, st.frsDigits, FrsStored);
    w.putWord(at[Field::SettingsTone], toneWord(st.tone, st.toneMode == 1));
}

void decodeSettings(const ImageReader& r, ScannerDocument& doc) {
    ScannerSettings& st = doc.settings();
    const ImageLayout& at = r.at();
    // encodeOnly rows are skipped, so the LimitCopy bytes never overwrite the value decoded from
    // LimitFrequency1.
    for (const SettingBinding& b : kBindings)
        if (at.has(b.field) && !b.encodeOnly) decodeBinding(b, r, st);

    // Fields only the PRO-96 image carries.
    if (at.has(Field::PrioSearch3Option3)) {
        const int prio = r.byte(at[Field::PrioSearch3Option3]);
        // The masked int converts to bool, so any set bit gives true.
        st.chk_prio13 = prio & Prio13Bit;
        st.chk_prio14 = prio & Prio14Bit;
        st.serviceSearch[3].value[2] = prio & Option3Mask;
    }
    if (at.has(Field::Check6Mask)) {
        const int mask = r.byte(at[Field::Check6Mask]);
        for (int i = 0; i < 7; ++i)
            st.check6[i] = mask & (1 << i);
    }
    if (at.has(Field::CbDigits)) {
        st.cbDigits = readDigits(r, Field::CbDigits, 40);
        st.marineDigits = readDigits(r, Field::MarineDigits, 60);
        // The image holds the first 27 FRS digits; the others stay.
        QString rest = st.frsDigits.mid(FrsStored);
        // When the document holds fewer than 34 FRS digits, the kept tail is padded with '2' to 7
        // characters. A 30-digit string keeps 3 digits and gains four '2's.
        if (rest.size() < 34 - FrsStored) rest += QString(34 - FrsStored - rest.size(), u'2');
        st.frsDigits = readDigits(r, Field::FrsDigits, FrsStored) + rest;
    }

    // Settings tone: a CTCSS index has a zero high byte, a DCS word never has.
    const int tone = r.word(at[Field::SettingsTone]);
    const QStringList& ctcss = lists::ctcss();
    // A zero word clears the tone but leaves toneMode as it was.
    if (tone == 0) {
        st.tone.clear();
    } else if ((tone >> 8) == 0) {
        st.toneMode = 0;
        st.tone = ctcss[tone < ctcss.size() ? tone : 0];
    } else {
        st.toneMode = 1;
        st.tone = dcsText(tone);
    }
}

} // namespace uvo::codec
