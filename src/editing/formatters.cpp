/*
 * Turns typed cell text into the exact text a cell stores, or refuses it. parseFixed reads a
 * number into integer billionths, and each formatter scales that to an integer unit of its own:
 * thirds of a hertz for channel frequencies, 250 Hz units for plan bases, 100 Hz for offsets and
 * quarter kHz for steps. A channel frequency is snapped to the nearest raster point of the first
 * band in Bands that holds it. Tone, talkgroup and SAME codes are checked by pattern, and CTCSS
 * and DCS codes are also checked against the value lists.
 */
#include "editing/formatters.h"

#include "document/edacs.h"
#include "document/value_lists.h"

#include <QRegularExpression>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace uvo {

namespace {

constexpr qint64 Nano = 1'000'000'000;

// A typed decimal number as value × 10^9, without floating point, so that
// channel arithmetic is exact. Refuses anything but digits with one optional
// decimal point (and a sign when allowed), and integer parts above 10^9.
struct Fixed {
    bool negative = false;
    qint64 nanos = 0;
};

// Leading zeros are stripped before the nine-digit check, so "0000154.445" passes. A fraction
// longer than nine digits is cut, not rounded. The sign is kept only in `negative`.
std::optional<Fixed> parseFixed(const QString& text, bool allowSign) {
    static const QRegularExpression re(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QString sign = m.captured(1);
    QString whole = m.captured(2);
    QString frac = m.captured(3);
    if (whole.isEmpty() && frac.isEmpty()) return std::nullopt;
    if (!sign.isEmpty() && !allowSign) return std::nullopt;
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.size() > 9) return std::nullopt;
    frac = frac.left(9).leftJustified(9, QLatin1Char('0'));
    Fixed f;
    f.negative = sign == QLatin1String("-");
    f.nanos = (whole.isEmpty() ? 0 : whole.toLongLong()) * Nano + frac.toLongLong();
    return f;
}

// Rounds halves up for non-negative values: roundDiv(5, 2) is 3.
qint64 roundDiv(qint64 value, qint64 divisor) {
    return (value + divisor / 2) / divisor;
}

// Frequencies are handled in thirds of a hertz so that the 8.33 kHz raster
// (25/3 kHz) is whole as well.
constexpr qint64 T_MHz = 3'000'000;
constexpr qint64 T_Unit = 750; // the scanner's 250 Hz
constexpr qint64 R2_5 = 7'500;
constexpr qint64 R5 = 15'000;
constexpr qint64 R6_25 = 18'750;
constexpr qint64 R8_33 = 25'000;
constexpr qint64 R12_5 = 37'500;
constexpr qint64 EdgeTolerance = 150; // 50 Hz: half of the shown resolution

static_assert(FrequencyBand::PerHz == 3);
using Band = FrequencyBand;

// The scanner's published coverage, band by band.
constexpr std::array<Band, 10> Bands{{
    {25 * T_MHz, 54 * T_MHz, {R5, R6_25, R12_5, 0}},
    {108 * T_MHz, 137 * T_MHz - R12_5, {R8_33, R12_5, 0, 0}},
    {137 * T_MHz, 174 * T_MHz, {R2_5, R5, R6_25, R12_5}},
    {216 * T_MHz + R2_5, 225 * T_MHz, {R2_5, R5, R6_25, R12_5}},
    {406 * T_MHz, 512 * T_MHz, {R5, R6_25, R12_5, 0}},
    {764 * T_MHz, 776 * T_MHz, {R6_25, R12_5, 0, 0}},
    {794 * T_MHz, 824 * T_MHz, {R6_25, R12_5, 0, 0}},
    {849 * T_MHz + R12_5, 869 * T_MHz - R12_5, {R6_25, R12_5, 0, 0}},
    {894 * T_MHz + R12_5, 956 * T_MHz, {R6_25, R12_5, 0, 0}},
    {1240 * T_MHz, 1300 * T_MHz, {R5, R6_25, R12_5, 0}},
}};

// "154.4450": whole MHz and four decimals, cut (not rounded) to 100 Hz.
QString mhzText(qint64 hundredHz) {
    return QStringLiteral("%1.%2")
        .arg(hundredHz / 10'000)
        .arg(hundredHz % 10'000, 4, 10, QLatin1Char('0'));
}

// The typed value as MHz or kHz (see the header), in `unit`s of the caller.
// Returns nothing when it is too large for either reading.
std::optional<qint64> typedFrequency(const Fixed& f, qint64 unitPerMHz) {
    // nanos are 10^-9 of the typed unit
    if (f.nanos <= 1300 * Nano + 50'000)
        return roundDiv(f.nanos * (unitPerMHz / 1000), Nano / 1000);
    // Dividing by 1000 first turns a kHz reading into MHz nanos and keeps the product in range.
    // For example, "154445" gives 154,445,000,000 after the division, and then ×3000 / 10^6 gives
    // 463,335,000 thirds, which is 154.445 MHz.
    if (f.nanos <= 1'300'000 * Nano)
        return roundDiv(f.nanos / 1000 * (unitPerMHz / 1000), Nano / 1000);
    return std::nullopt;
}

std::optional<QString> channelFrequency(const Fixed& f) {
    const auto typed = typedFrequency(f, T_MHz);
    if (!typed) return std::nullopt;
    const qint64 t = *typed;
    // Bands are tried in order. A typed value up to 50 Hz outside a band still enters it, but
    // candidates must lie inside the band. A band with no such candidate lets the loop go on to
    // the next band.
    for (const Band& band : Bands) {
        if (t < band.lo - EdgeTolerance || t > band.hi + EdgeTolerance) continue;
        qint64 best = -1;
        qint64 bestDistance = 0;
        // Example, "118.00833": t is 354,024,990. The 8.33 raster offers 354,000,000 and
        // 354,025,000, and the 12.5 raster offers 354,000,000 and 354,037,500. 354,025,000 is 10
        // away and wins. roundDiv by 750 gives unit 472,033, which is 118,008,250 Hz and shows as
        // "118.0082".
        for (qint64 r : band.rasters) {
            if (r == 0) continue;
            const qint64 below = t / r * r;
            for (qint64 candidate : {below, below + r}) {
                if (candidate < band.lo || candidate > band.hi) continue;
                const qint64 d = std::abs(t - candidate);
                // On equal distance the lower candidate wins, across all rasters of the band.
                if (best < 0 || d < bestDistance || (d == bestDistance && candidate < best)) {
                    best = candidate;
                    bestDistance = d;
                }
            }
        }
        // The image holds the channel in 250 Hz units: show the unit nearest to
        // it the way a decoded image shows it, so that the text read back after
        // a save is the text the cell showed (118.00833 is kept as 118.00825,
        // "118.0082"). Cut to 100 Hz, that text still encodes as the same unit.
        if (best >= 0) return mhzText(roundDiv(best, T_Unit) * 250 / 100);
    }
    return std::nullopt;
}

std::optional<QString> planBaseFrequency(const Fixed& f) {
    // Scanner unit: 250 Hz.
    constexpr qint64 UnitsPerMHz = 4'000;
    // Asks for thousandths of a 250 Hz unit so that a single rounding to the nearest unit follows.
    // "843.4005" gives 3,373,602 units, which is 843,400,500 Hz, shown as "843.4005".
    const auto units = typedFrequency(f, UnitsPerMHz * 1000);
    if (!units) return std::nullopt;
    const qint64 u = roundDiv(*units, 1000);
    if (u > 1300 * UnitsPerMHz) return std::nullopt;
    return mhzText(u * 250 / 100);
}

std::optional<int> tenths(const QString& text) {
    const auto f = parseFixed(text, false);
    if (!f) return std::nullopt;
    // Tenths of a hertz: "67" gives 670, "67.05" rounds to 671, and anything above 10000.0 is
    // refused.
    const qint64 v = roundDiv(f->nanos, Nano / 10);
    if (v > 100'000) return std::nullopt;
    return int(v);
}

std::optional<QString> ctcssTone(const QString& t) {
    const QStringList& tones = lists::ctcss();
    // The first list entry is matched only by its text, never by value, because the loop below
    // starts at 1.
    if (t.compare(tones.first(), Qt::CaseInsensitive) == 0) return tones.first();
    const auto typed = tenths(t);
    if (!typed) return std::nullopt;
    for (int i = 1; i < tones.size(); ++i) {
        const auto tone = tenths(tones[i]);
        // Returns the first entry within 10 tenths (1 Hz), written as the list writes it: "67"
        // (670) matches "67.0".
        if (tone && std::abs(*tone - *typed) <= 10) return tones[i];
    }
    return std::nullopt;
}

std::optional<QString> dcsCode(QString t) {
    if (t.startsWith(QLatin1Char('D'), Qt::CaseInsensitive)) t.remove(0, 1);
    static const QRegularExpression re(QStringLiteral("^\\d{1,3}$"));
    if (!re.match(t).hasMatch()) return std::nullopt;
    // Padding comes after the digit check, so "D23" is looked up as "023".
    t = t.rightJustified(3, QLatin1Char('0'));
    if (!lists::dcs().contains(t)) return std::nullopt;
    return t;
}

std::optional<QString> nacCode(QString t) {
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) t.remove(0, 2);
    static const QRegularExpression re(QStringLiteral("^[0-9A-Fa-f]{1,3}$"));
    if (!re.match(t).hasMatch()) return std::nullopt;
    // NAC codes have no list check: any one to three hex digits pass, and "a" becomes "00A".
    return t.toUpper().rightJustified(3, QLatin1Char('0'));
}

} // namespace

std::span<const FrequencyBand> frequencyBands() {
    return Bands;
}

std::optional<QString> formatFrequency(const QString& typed, FrequencyUse use) {
    const QString t = typed.trimmed();
    // Blank input gives an empty text, which clears the cell rather than refusing the value; the
    // other formatters follow the same rule.
    if (t.isEmpty()) return QString();
    const auto f = parseFixed(t, false);
    if (!f) return std::nullopt;
    return use == FrequencyUse::Channel ? channelFrequency(*f) : planBaseFrequency(*f);
}

std::optional<QString> formatOffset(const QString& typed) {
    const QString t = typed.trimmed();
    if (t.isEmpty()) return QString();
    const auto f = parseFixed(t, true);
    if (!f) return std::nullopt;
    qint64 hundredHz = 0;
    // A magnitude up to 100 is MHz, divided by 10^5 to get 100 Hz units ("0.6" gives 6000). Above
    // that it is kHz, divided by 10^8 ("600" also gives 6000, "0.6000").
    if (f->nanos <= 100 * Nano)
        hundredHz = roundDiv(f->nanos, Nano / 10'000);
    else if (f->nanos <= 100'000 * Nano)
        hundredHz = roundDiv(f->nanos, Nano / 10);
    else
        return std::nullopt;
    const QString text = mhzText(hundredHz);
    // A negative value that rounds to zero loses its sign: "-0.00001" gives "0.0000".
    return f->negative && hundredHz != 0 ? QLatin1Char('-') + text : text;
}

std::optional<QString> formatStep(const QString& typed) {
    const QString t = typed.trimmed();
    if (t.isEmpty()) return QString();
    const auto f = parseFixed(t, false);
    if (!f) return std::nullopt;
    qint64 kHzNanos = f->nanos;
    // 63,750,000,000 nanos is 63.75. A larger value up to 63750 is read as Hz and divided by 1000.
    if (kHzNanos > 63'750'000'000LL) {
        if (kHzNanos > 63'750 * Nano) return std::nullopt;
        kHzNanos /= 1000; // typed in Hz
    }
    // "12500" becomes 12.5 kHz, which is 50 quarters, 1250 tens of Hz, and shows as "12.50". "0.1"
    // rounds to 0 quarters and is refused, as is anything above 255 quarters.
    const qint64 quarters = roundDiv(kHzNanos, Nano / 4);
    if (quarters < 1 || quarters > 255) return std::nullopt;
    const qint64 tenHz = quarters * 25;
    return QStringLiteral("%1.%2").arg(tenHz / 100).arg(tenHz % 100, 2, 10, QLatin1Char('0'));
}

std::optional<QString> formatTalkgroup(const QString& typed, TalkgroupForm form) {
    const QString t = typed.trimmed();
    if (t.isEmpty()) return QString();
    static const QRegularExpression afsRe(QStringLiteral("^(\\d{1,2})-(\\d{1,2})(\\d)$"));
    static const QRegularExpression decRe(QStringLiteral("^\\d{1,9}$"));
    int word = 0;
    bool typedAfs = false;
    // The last digit is always the subfleet, so at least two digits must follow the dash. "3-45"
    // is agency 3, fleet 4, subfleet 5, giving word 128·3 + 8·4 + 5 = 421. With every part at its
    // limit the word is 2047, the limit checked before converting to AFS.
    if (const auto m = afsRe.match(t); m.hasMatch()) {
        const int aa = m.captured(1).toInt(), ff = m.captured(2).toInt(), s = m.captured(3).toInt();
        if (aa > 15 || ff > 15 || s > 7) return std::nullopt;
        word = 128 * aa + 8 * ff + s;
        typedAfs = true;
    } else if (decRe.match(t).hasMatch()) {
        const qint64 v = t.toLongLong();
        if (v > 65535) return std::nullopt;
        word = int(v);
    } else {
        return std::nullopt;
    }
    const bool asAfs = form == TalkgroupForm::Afs || (form == TalkgroupForm::AsTyped && typedAfs);
    if (!asAfs) return QString::number(word);
    if (word > 2047) return std::nullopt;
    return edacs::toAfs(word);
}

std::optional<QString> formatSameCode(const QString& typed, SameField field) {
    const QString t = typed.trimmed();
    if (t.isEmpty()) return QString();
    if (field == SameField::FipsCode) {
        static const QRegularExpression re(QStringLiteral("^\\d{1,6}$"));
        if (!re.match(t).hasMatch()) return std::nullopt;
        return t.rightJustified(6, QLatin1Char('0'));
    }
    static const QRegularExpression re(QStringLiteral("^[A-Za-z]{3}$"));
    if (!re.match(t).hasMatch()) return std::nullopt;
    return t.toUpper();
}

std::optional<QString> formatToneCode(const QString& typed, ToneKind kind) {
    const QString t = typed.trimmed();
    if (t.isEmpty()) return QString();
    switch (kind) {
    case ToneKind::Ctcss:
        return ctcssTone(t);
    case ToneKind::Dcs:
        return dcsCode(t);
    case ToneKind::Nac:
        return nacCode(t);
    case ToneKind::Auto:
        // A dot always means CTCSS, so "23.0" is never tried as DCS. Plain digits try the DCS list
        // first and fall back to the nearest CTCSS tone.
        if (t.contains(QLatin1Char('.'))) return ctcssTone(t);
        if (auto code = dcsCode(t)) return code;
        return ctcssTone(t);
    }
    return std::nullopt;
}

ToneKind toneKindForSqMode(const QString& sqMode) {
    const QString m = sqMode.trimmed().toUpper();
    if (m == QLatin1String("CTCSS")) return ToneKind::Ctcss;
    if (m == QLatin1String("DCS")) return ToneKind::Dcs;
    if (m == QLatin1String("P25")) return ToneKind::Nac;
    return ToneKind::Auto;
}

double basicVal(const QString& text) {
    std::string s;
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            s += c.unicode() < 128 ? char(c.unicode()) : '\x7f';
    size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        num += s[i++];
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        num += s[i++];
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            num += s[i++];
            digits = true;
        }
    }
    if (!digits) return 0.0;
    // BASIC's D exponent is accepted and rewritten as "e" for strtod. The exponent is kept only
    // when a digit follows it, so "2e" and "2e+" read as 2.
    if (i < s.size() && std::string("eEdD").find(s[i]) != std::string::npos) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
                exp += s[j++];
            num += exp;
        }
    }
    // A number too large for a double reads as infinity with its sign, so a
    // long run of typed digits still clamps to a column's upper limit.
    return std::strtod(num.c_str(), nullptr);
}

} // namespace uvo
