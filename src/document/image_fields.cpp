#include "document/image_fields.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace uvo::codec {

namespace {

// The position table. The DTS-96 column follows the known DTS-96 layout: the
// settings record sits one line (64 bytes) later, the settings word and the
// talkgroup tags 61 bytes later, band plans, tone words and the settings tone
// 220 bytes earlier. Our own choices where that layout is silent:
//  - the constant 2, the copy of limit frequency 1 and the checksum move with
//    the settings record (+64), so the record stays self-consistent;
//  - the constant 19 moves with the band plans (-220);
//  - the DTS-96 carries no service-search digits, option bytes, welcome text,
//    prio boxes, numeric settings 55/59 (not among the fields it reads);
//  - the byte at 12221, the two bytes at 12712/12713 and the byte at 32485 are
//    single bytes of the DTS-96 only (the PRO-96 image leaves them unnamed).
constexpr FieldPosition kTable[FieldCount] = {
    {Field::ChannelRecords, 2000, 1, 1},
    {Field::ChannelTags, 6000, 2001, 2001},
    {Field::TrunkBlocks, 3400, 8001, 8001},
    {Field::LimitName, 12, 12209, 12209},
    {Field::TrunkByte, 1, 0, 12221},
    {Field::SecondText, 12, 12341, 12341},
    {Field::CbDigits, 40, 12353, 0},
    {Field::MarineDigits, 60, 12521, 0},
    {Field::FrsDigits, 27, 12581, 0},
    {Field::SettingsConstant, 1, 12608, 12672},
    {Field::Search3Option1, 1, 12633, 0},
    {Field::Search4Option1, 1, 12637, 0},
    {Field::Search5Option1, 1, 12641, 0},
    {Field::LimitCopy, 3, 12642, 12706},
    {Field::Search7Option1, 1, 12645, 0},
    {Field::Checksum, 2, 12646, 12710},
    {Field::RecordBytes, 2, 0, 12712},
    {Field::LimitFrequency1, 3, 12650, 12714},
    {Field::LimitFrequency2, 3, 12654, 12718},
    {Field::Frequency3, 3, 12658, 12722},
    {Field::Numeric53, 1, 12661, 12725},
    {Field::Numeric54, 1, 12662, 12726},
    {Field::Numeric55, 1, 12663, 0},
    {Field::Numeric58, 1, 12666, 12730},
    {Field::Numeric59, 1, 12667, 0},
    {Field::Search3Option2, 1, 12668, 0},
    {Field::Search5Option2, 1, 12669, 0},
    {Field::PrioSearch3Option3, 1, 12670, 0},
    {Field::Search5Option3, 1, 12671, 0},
    {Field::Check6Mask, 1, 12672, 0},
    {Field::SettingsWord, 2, 12694, 12755},
    {Field::TalkgroupTags, 18000, 12698, 12759},
    {Field::Welcome, 48, 30882, 0},
    {Field::BandPlanConstant, 1, 30981, 30761},
    {Field::Prio12, 1, 30982, 0},
    {Field::BandPlans, 720, 30983, 30763},
    {Field::ToneWords, 1000, 31703, 31483},
    {Field::SettingsTone, 2, 32703, 32483},
    {Field::DtsExtraByte, 1, 0, 32485},
};

ImageLayout makeLayout(ImageModel model) {
    ImageLayout l{model,
                  model == ImageModel::Pro96 ? LineData::Pro96Length : LineData::Dts96Length,
                  model == ImageModel::Pro96 ? Pro96Lines : Dts96Lines,
                  {}};
    for (const FieldPosition& f : kTable)
        l.pos[int(f.field)] = model == ImageModel::Pro96 ? f.pro96 : f.dts96;
    return l;
}

// A number as the program reads it from a text: mantissa digits and the count
// of decimals. Digits beyond 18 significant ones are ignored.
struct Decimal {
    quint64 mantissa = 0;
    int decimals = 0;
    bool negative = false;
};

Decimal parseDecimal(QStringView text) {
    Decimal d;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        d.negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9') break;
        if (digits >= 18) {
            if (!point) d.mantissa = ~quint64(0) / 100; // saturate an absurd integer part
            continue;
        }
        if (d.mantissa == 0 && c == u'0' && !point) continue;
        d.mantissa = d.mantissa * 10 + (c - u'0');
        if (d.mantissa != 0) ++digits;
        if (point) ++d.decimals;
    }
    return d;
}

constexpr auto kPow10 = [] {
    std::array<quint64, 19> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// round(value × factor), half away from zero; negative values give 0.
quint64 scaled(const Decimal& d, quint64 factor, quint64 cap) {
    if (d.negative || d.mantissa == 0) return 0;
    const unsigned __int128 num = (unsigned __int128)d.mantissa * factor;
    const quint64 den = kPow10[std::min(d.decimals, 18)];
    const unsigned __int128 v = (num + den / 2) / den;
    return v > cap ? cap : quint64(v);
}

// Writes `value` with at least `minDigits` digits at `out`; returns the end.
char* putNumber(char* out, quint64 value, int minDigits) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930"
        "31323334353637383940414243444546474849505152535455565758596061"
        "62636465666768697071727374757677787980818283848586878889909192"
        "93949596979899";
    char tmp[24];
    char* p = tmp + sizeof tmp;
    while (value >= 100) {
        const auto pair = value % 100;
        value /= 100;
        *--p = kPairs[2 * pair + 1];
        *--p = kPairs[2 * pair];
    }
    if (value >= 10) {
        *--p = kPairs[2 * value + 1];
        *--p = kPairs[2 * value];
    } else {
        *--p = char('0' + value);
    }
    while (tmp + sizeof tmp - p < minDigits)
        *--p = '0';
    while (p < tmp + sizeof tmp)
        *out++ = *p++;
    return out;
}

// units of 250 Hz -> "i.dddd" with at least `intDigits` integer digits.
ShortText mhzChars(quint32 units, int intDigits) {
    const quint64 hz = quint64(units) * 250;
    ShortText t;
    char* p = putNumber(t.data, hz / 1000000, intDigits);
    *p++ = '.';
    p = putNumber(p, (hz % 1000000) / 100, 4);
    t.size = int(p - t.data);
    return t;
}

// What a decoded tag keeps of each byte: 0 drops it.
struct TagTable {
    char map[256];
    constexpr TagTable() : map() {
        for (int c = 0; c < 256; ++c) {
            const bool drop = c < 32 || (c >= 91 && c <= 93) || c >= 123;
            map[c] = drop ? '\0' : (c == '"' || c == '=' || c == '`') ? '_' : char(c);
        }
    }
};
constexpr TagTable kTag;

} // namespace

const FieldPosition* fieldTable() {
    return kTable;
}

const ImageLayout& layout(ImageModel model) {
    static const ImageLayout pro = makeLayout(ImageModel::Pro96);
    static const ImageLayout dts = makeLayout(ImageModel::Dts96);
    return model == ImageModel::Pro96 ? pro : dts;
}

quint32 frequencyUnits(QStringView mhz) {
    return quint32(scaled(parseDecimal(mhz), 4000, 0xFFFFFF));
}

bool isZeroFrequency(QStringView mhz) {
    return scaled(parseDecimal(mhz), 100000, 1) == 0;
}

int wordValue(QStringView text) {
    return int(scaled(parseDecimal(text), 1, 0xFFFF));
}

int stepValue(QStringView khz) {
    return int(scaled(parseDecimal(khz), 4, 0xFF));
}

int digitValue(QChar c) {
    const char16_t u = c.unicode();
    return u >= u'0' && u <= u'9' ? u - u'0' : 0;
}

ShortText frequencyChars(quint32 units) {
    // Four integer digits less a leading "00" or else "0" is at least two digits.
    return mhzChars(units, 2);
}

QString frequencyText(quint32 units) {
    return frequencyChars(units).toString();
}

ShortText bandFrequencyChars(quint32 units) {
    return mhzChars(units, 3);
}

QString bandFrequencyText(quint32 units) {
    return bandFrequencyChars(units).toString();
}

ShortText ShortText::of(const char* text) {
    ShortText t;
    t.size = int(std::min(std::strlen(text), sizeof t.data));
    std::memcpy(t.data, text, size_t(t.size));
    return t;
}

ShortText numberChars(int value) {
    ShortText t;
    char* p = t.data;
    if (value < 0) {
        *p++ = '-';
        value = -value;
    }
    t.size = int(putNumber(p, quint64(value), 1) - t.data);
    return t;
}

QString trunkStepText(int value) {
    const int hundredths = value * 25; // value / 4 kHz
    char buf[16];
    char* p = putNumber(buf, hundredths / 100, 2);
    *p++ = '.';
    p = putNumber(p, hundredths % 100, 2);
    return QString::fromLatin1(buf, p - buf);
}

ShortText bandStepChars(int value) {
    const int hundredths = value * 25;
    ShortText t;
    char* p = putNumber(t.data, quint64(hundredths / 100), 1);
    *p++ = '.';
    p = putNumber(p, quint64(hundredths % 100), 2);
    if (p[-1] == '0' && p[-2] == '0') --p;
    t.size = int(p - t.data);
    return t;
}

QString bandStepText(int value) {
    return bandStepChars(value).toString();
}

ShortText tagChars(const uchar* bytes, int length) {
    length = std::min(length, TextLength);
    while (length > 0 && bytes[length - 1] == ' ')
        --length;
    ShortText t;
    for (int i = 0; i < length; ++i)
        if (const char c = kTag.map[bytes[i]]) t.data[t.size++] = c;
    return t;
}

QString cleanTag(const uchar* bytes, int length) {
    return tagChars(bytes, length).toString();
}

QString dcsText(int word) {
    const int v = word / 64;
    if (v == 0) return {};
    const char buf[3] = {char('0' + ((v & 448) >> 6)), char('0' + ((v & 56) >> 3)),
                         char('0' + (v & 7))};
    return QString::fromLatin1(buf, 3);
}

ImageWriter::ImageWriter(QByteArray& image, ImageModel model)
    : d_(image.data()), layout_(layout(model)) {}

void ImageWriter::putText12(int pos, QStringView text, bool semicolonToComma) {
    char* out = d_ + pos - 1;
    const qsizetype n = std::min<qsizetype>(text.size(), TextLength);
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = text[i].unicode();
        if (semicolonToComma && c == u';') c = u',';
        out[i] = c < 256 ? char(c) : '?';
    }
    for (qsizetype i = n; i < TextLength; ++i)
        out[i] = ' ';
}

int ImageWriter::sum(int from, int to) const {
    int s = 0;
    for (int p = from; p <= to; ++p)
        s += uchar(d_[p - 1]);
    return s;
}

ImageReader::ImageReader(const QByteArray& image, ImageModel model)
    : ImageReader(image.constData(), model) {}

ImageReader::ImageReader(const char* image, ImageModel model)
    : d_(reinterpret_cast<const uchar*>(image)), layout_(layout(model)) {}

bool ImageReader::allFF(int pos, int length) const {
    for (int i = 0; i < length; ++i)
        if (d_[pos - 1 + i] != 0xFF) return false;
    return true;
}

QChar ImageReader::digit(int pos) const {
    const int b = byte(pos);
    const int d = b <= 39 ? b / 4 : (b >> 2) & 7;
    return QLatin1Char(char('0' + d));
}

} // namespace uvo::codec
