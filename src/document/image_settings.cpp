// Scanner settings: the settings record with its checksum, the limit search,
// the texts, the service-search digits and options, the prio boxes and the
// settings tone.

#include "document/image_regions.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"

namespace uvo::codec {

namespace {

constexpr int SettingsConstant = 2;
constexpr int BandPlanConstant = 19;
constexpr int OptionFlag = 128;
constexpr int Prio13Bit = 128;
constexpr int Prio14Bit = 64;
constexpr int Option3Mask = 63;
constexpr int FrsStored = 27;

// Option value 1 of these service searches sits in the checksummed bytes.
constexpr struct {
    Field field;
    int search;
} kOption1[] = {{Field::Search3Option1, 3},
                {Field::Search4Option1, 4},
                {Field::Search5Option1, 5},
                {Field::Search7Option1, 7}};

constexpr Field kNumeric[5] = {Field::Numeric53, Field::Numeric54, Field::Numeric55,
                               Field::Numeric58, Field::Numeric59};

void putByteIf(ImageWriter& w, Field f, int value) {
    if (w.at().has(f)) w.putByte(w.at()[f], value);
}

void putDigits(ImageWriter& w, Field f, const QString& digits, int count) {
    if (!w.at().has(f)) return;
    const int at = w.at()[f];
    for (int i = 0; i < count; ++i)
        w.putDigit(at + i, i < digits.size() ? digits[i] : QChar(u'0'));
}

QString readDigits(const ImageReader& r, Field f, int count) {
    QString out(count, Qt::Uninitialized);
    const int at = r.at()[f];
    for (int i = 0; i < count; ++i)
        out[i] = r.digit(at + i);
    return out;
}

QString frequencyOrEmpty(quint32 units) {
    return units ? frequencyText(units) : QString();
}

} // namespace

void encodeSettingsRecord(const ScannerDocument& doc, ImageWriter& w) {
    const ScannerSettings& st = doc.settings();
    const ImageLayout& at = w.at();
    w.putText12(at[Field::LimitName], st.limitName);
    const quint32 limit1 = frequencyUnits(st.limitLow);
    w.putFrequency(at[Field::LimitFrequency1], limit1);
    w.putFrequency(at[Field::LimitCopy], limit1);
    w.putFrequency(at[Field::LimitFrequency2], frequencyUnits(st.limitHigh));
    w.putByte(at[Field::SettingsConstant], SettingsConstant);
    w.putByte(at[Field::BandPlanConstant], BandPlanConstant);
    for (const auto& o : kOption1)
        putByteIf(w, o.field, st.serviceSearch[o.search].value[0] | OptionFlag);
    // The checksum covers the bytes from the constant 2 up to it, so it comes
    // after every one of them was written.
    const int sumAt = at[Field::Checksum];
    w.putWord(sumAt, w.sum(at[Field::SettingsConstant], sumAt - 1));
    putByteIf(w, Field::Prio12, st.chk_prio12 ? 255 : 0);

    w.putFrequency(at[Field::Frequency3], frequencyUnits(st.frequency3));
    for (int i = 0; i < 5; ++i)
        putByteIf(w, kNumeric[i], st.numeric[i]);
    putByteIf(w, Field::Search3Option2, st.serviceSearch[3].value[1]);
    putByteIf(w, Field::Search5Option2, st.serviceSearch[5].value[1]);
    putByteIf(w, Field::PrioSearch3Option3,
              (st.chk_prio13 ? Prio13Bit : 0) | (st.chk_prio14 ? Prio14Bit : 0) |
                  (st.serviceSearch[3].value[2] & Option3Mask));
    putByteIf(w, Field::Search5Option3, st.serviceSearch[5].value[2]);
    int mask = 0;
    for (int i = 0; i < 7; ++i)
        if (st.check6[i]) mask |= 1 << i;
    putByteIf(w, Field::Check6Mask, mask);

    putByteIf(w, Field::TrunkByte, st.dtsField12221);
    if (at.has(Field::RecordBytes)) {
        w.putByte(at[Field::RecordBytes], st.dtsRecordBytes[0]);
        w.putByte(at[Field::RecordBytes] + 1, st.dtsRecordBytes[1]);
    }
    w.putText12(at[Field::SecondText], st.secondText);
    w.putWord(at[Field::SettingsWord], st.settingsWord);
}

void encodeSettingsTail(const ScannerDocument& doc, ImageWriter& w) {
    const ScannerSettings& st = doc.settings();
    const ImageLayout& at = w.at();
    putDigits(w, Field::CbDigits, st.cbDigits, 40);
    putDigits(w, Field::MarineDigits, st.marineDigits, 60);
    putDigits(w, Field::FrsDigits, st.frsDigits, FrsStored);
    if (at.has(Field::Welcome))
        for (int i = 0; i < 4; ++i)
            w.putText12(at[Field::Welcome] + TextLength * i, st.welcome[i]);
    w.putWord(at[Field::SettingsTone], toneWord(st.tone, st.toneMode == 1));
    putByteIf(w, Field::DtsExtraByte, st.dtsExtraByte);
}

void decodeSettings(const ImageReader& r, ScannerDocument& doc) {
    ScannerSettings& st = doc.settings();
    const ImageLayout& at = r.at();
    st.limitName = r.text12(at[Field::LimitName]);
    st.limitLow = frequencyOrEmpty(r.frequency(at[Field::LimitFrequency1]));
    st.limitHigh = frequencyOrEmpty(r.frequency(at[Field::LimitFrequency2]));
    st.frequency3 = frequencyOrEmpty(r.frequency(at[Field::Frequency3]));
    st.secondText = r.text12(at[Field::SecondText]);
    st.settingsWord = r.word(at[Field::SettingsWord]);
    for (int i = 0; i < 5; ++i)
        if (at.has(kNumeric[i])) st.numeric[i] = r.byte(at[kNumeric[i]]);

    // Fields only one model's image carries.
    for (const auto& o : kOption1)
        if (at.has(o.field))
            st.serviceSearch[o.search].value[0] = r.byte(at[o.field]) & ~OptionFlag;
    if (at.has(Field::Search3Option2)) {
        st.serviceSearch[3].value[1] = r.byte(at[Field::Search3Option2]);
        st.serviceSearch[5].value[1] = r.byte(at[Field::Search5Option2]);
        const int prio = r.byte(at[Field::PrioSearch3Option3]);
        st.chk_prio13 = prio & Prio13Bit;
        st.chk_prio14 = prio & Prio14Bit;
        st.serviceSearch[3].value[2] = prio & Option3Mask;
        st.serviceSearch[5].value[2] = r.byte(at[Field::Search5Option3]);
        const int mask = r.byte(at[Field::Check6Mask]);
        for (int i = 0; i < 7; ++i)
            st.check6[i] = mask & (1 << i);
    }
    if (at.has(Field::Prio12)) st.chk_prio12 = r.byte(at[Field::Prio12]) != 0;
    if (at.has(Field::CbDigits)) {
        st.cbDigits = readDigits(r, Field::CbDigits, 40);
        st.marineDigits = readDigits(r, Field::MarineDigits, 60);
        // The image holds the first 27 FRS digits; the others stay.
        QString rest = st.frsDigits.mid(FrsStored);
        if (rest.size() < 34 - FrsStored) rest += QString(34 - FrsStored - rest.size(), u'2');
        st.frsDigits = readDigits(r, Field::FrsDigits, FrsStored) + rest;
    }
    if (at.has(Field::Welcome))
        for (int i = 0; i < 4; ++i)
            st.welcome[i] = r.text12(at[Field::Welcome] + TextLength * i);
    if (at.has(Field::TrunkByte)) st.dtsField12221 = r.byte(at[Field::TrunkByte]);
    if (at.has(Field::RecordBytes)) {
        st.dtsRecordBytes[0] = r.byte(at[Field::RecordBytes]);
        st.dtsRecordBytes[1] = r.byte(at[Field::RecordBytes] + 1);
    }
    if (at.has(Field::DtsExtraByte)) st.dtsExtraByte = r.byte(at[Field::DtsExtraByte]);

    // Settings tone: a CTCSS index has a zero high byte, a DCS word never has.
    const int tone = r.word(at[Field::SettingsTone]);
    const QStringList& ctcss = lists::ctcss();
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
