/*
 * Table-driven tests of the cell formatters: each Case pairs typed text with the expected cell
 * text, or nullptr for a refusal, and checkTable runs one formatter over a table. The frequency
 * tables cover four-decimal output and band edges. They also cover snapping to band rasters and to
 * the scanner's 250 Hz unit, kHz input, and refusing garbage. Offsets, steps, talkgroups, SAME
 * codes, tones and basicVal each get their own tables.
 */
#include "editing/formatters.h"

#include <gtest/gtest.h>

using namespace uvo;

namespace {

struct Case {
    const char* typed;
    const char* expected; // nullptr = refused
};

// A refusal is an empty optional, while an empty string is a valid result, as the blank inputs
// show. ASSERT_TRUE returns from checkTable, so a missing value ends the rest of that table.
template <typename F> void checkTable(const std::vector<Case>& cases, F format) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<QString> got = format(QString::fromUtf8(c.typed));
        if (c.expected == nullptr) {
            // The streamed message is built only when the check fails, which happens only if got
            // holds a value, so the dereference is reached only then.
            EXPECT_FALSE(got.has_value()) << "gave " << got->toStdString();
        } else {
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(got->toStdString(), std::string(c.expected));
        }
    }
}

// Wraps formatFrequency with its default use so it fits checkTable's formatter parameter.
auto channel = [](const QString& t) { return formatFrequency(t); };

} // namespace

// Leading zeros and surrounding spaces go away, and blank input gives an empty cell rather than a
// refusal.
TEST(FrequencyFormatter, WritesFourDecimalsWithoutLeadingZeros) {
    checkTable({{"154.445", "154.4450"},
                {"154.4450", "154.4450"},
                {"0154.445", "154.4450"},
                {" 29.24 ", "29.2400"},
                {"1240", "1240.0000"},
                {"", ""},
                {"   ", ""}},
               channel);
}

// The published coverage: each band's first and last frequency are kept, 100 Hz
// beyond either is refused (up to 50 Hz beyond is taken as the edge).
TEST(FrequencyFormatter, BandEdgesAreInsideAndBeyondThemIsRefused) {
    // 24.99996 is 40 Hz below 25 MHz and is taken as 25.0000, while 24.9999 is 100 Hz below and is
    // refused. Gaps between bands refuse too, for example 75, 216 (that band starts at 216.0025)
    // and 785. 770.00625 shows as 770.0062, cut rather than rounded.
    checkTable({{"25", "25.0000"},
                {"24.9999", nullptr},
                {"24.99996", "25.0000"},
                {"54", "54.0000"},
                {"54.0001", nullptr},
                {"75", nullptr},
                {"108", "108.0000"},
                {"107.9999", nullptr},
                {"136.9875", "136.9875"},
                {"136.9876", nullptr},
                {"136.9916", nullptr},
                {"137", "137.0000"},
                {"174", "174.0000"},
                {"174.0001", nullptr},
                {"216.0025", "216.0025"},
                {"216.0024", nullptr},
                {"216", nullptr},
                {"225", "225.0000"},
                {"225.0001", nullptr},
                {"405.9999", nullptr},
                {"406", "406.0000"},
                {"512", "512.0000"},
                {"512.0001", nullptr},
                {"763.9999", nullptr},
                {"764", "764.0000"},
                {"770.00625", "770.0062"},
                {"776", "776.0000"},
                {"776.0001", nullptr},
                {"785", nullptr},
                {"793.9999", nullptr},
                {"794", "794.0000"},
                {"806", "806.0000"},
                {"824", "824.0000"},
                {"824.0001", nullptr},
                {"849.0124", nullptr},
                {"849.0125", "849.0125"},
                {"868.9875", "868.9875"},
                {"868.9876", nullptr},
                {"894.0124", nullptr},
                {"894.0125", "894.0125"},
                {"956", "956.0000"},
                {"956.0001", nullptr},
                {"1239.9999", nullptr},
                {"1240", "1240.0000"},
                {"1300", "1300.0000"},
                {"1300.0001", nullptr},
                {"0", nullptr}},
               channel);
}

// 8.33 kHz channels fall between the scanner's 250 Hz units: the cell shows
// the unit nearest to the channel, as the image gives it back, however the
// channel is typed (exactly, cut to its 083 ... 916 fraction, or nearby).
TEST(FrequencyFormatter, AirbandChannelsShowTheUnitTheImageHolds) {
    // The channel at 118.008333 is nearest the unit 118.00825, which shows cut as 118.0082;
    // 118.016667 is nearest 118.01675, which shows as 118.0167. 118.004 is closer to 118.000 than
    // to 118.00833, so it snaps down. 118.0125 keeps its 12.5 kHz value.
    checkTable({{"118.0083", "118.0082"},
                {"118.0166", "118.0167"},
                {"118.0333", "118.0332"},
                {"118.0416", "118.0417"},
                {"118.0583", "118.0582"},
                {"118.0666", "118.0667"},
                {"118.0833", "118.0832"},
                {"118.0916", "118.0917"},
                {"118.008", "118.0082"},
                {"118.00833", "118.0082"},
                {"118.0082", "118.0082"},
                {"118.0167", "118.0167"},
                {"118.005", "118.0082"},
                {"118.004", "118.0000"},
                {"118.0125", "118.0125"},
                {"121.5", "121.5000"},
                {"136.9833", "136.9832"}},
               channel);
}

TEST(FrequencyFormatter, SnapsToTheNearestChannelOfTheBandsRasters) {
    checkTable(
        {// 137 - 174 MHz: 2.5, 5, 6.25 and 12.5 kHz
         {"154.4449", "154.4450"},
         {"155.7525", "155.7525"},
         {"154.4462", "154.4450"},
         {"150.0063", "150.0062"},
         {"150.0062", "150.0062"},
         // UHF: 5, 6.25 and 12.5 kHz
         {"453.00625", "453.0062"},
         {"453.0062", "453.0062"},
         {"462.5625", "462.5625"},
         {"462.564", "462.5650"},
         {"460.0031", "460.0050"},
         // 800 MHz: 6.25 and 12.5 kHz; a tie goes to the lower channel
         {"851.0125", "851.0125"},
         {"851.013", "851.0125"},
         {"851.01875", "851.0187"},
         {"851.015625", "851.0125"},
         {"851.0160", "851.0187"},
         // VHF low: no 2.5 kHz raster
         {"29.2525", "29.2500"}},
        channel);
}

// Numbers too large for MHz are read as kHz: 154445 becomes 154.4450, and 1300000 becomes the top
// edge. 2000 is refused either way, as 2000 MHz and 2 MHz are both outside the bands. Units, a
// second point, a sign or a comma are refused.
TEST(FrequencyFormatter, ObviousKilohertzAreConvertedAndGarbageIsRefused) {
    checkTable({{"154445", "154.4450"},
                {"851012.5", "851.0125"},
                {"1300000", "1300.0000"},
                {"1300001", nullptr},
                {"2000", nullptr},
                {"abc", nullptr},
                {"154.445MHz", nullptr},
                {"1.2.3", nullptr},
                {"-154.445", nullptr},
                {".", nullptr},
                {"154,445", nullptr}},
               channel);
}

TEST(FrequencyFormatter, PlanBaseTakesAnyValueOnTheScannersUnit) {
    checkTable({{"843.4005", "843.4005"},
                {"406.00625", "406.0062"},
                {"851.025", "851.0250"},
                {"136.0001", "136.0000"},
                {"0", "0.0000"},
                {"1300001", nullptr},
                {"x", nullptr}},
               [](const QString& t) { return formatFrequency(t, FrequencyUse::PlanBase); });
}

// A leading plus is dropped and minus zero becomes 0.0000. Values too large for MHz, such as 600,
// are read as kHz, with 100000 kHz the largest accepted. Anything under half a unit, such as
// 0.00004, rounds to 0.0000.
TEST(OffsetFormatter, SignedMegahertzWithKilohertzForLargeValues) {
    checkTable({{"0.6", "0.6000"},
                {"-5", "-5.0000"},
                {"+5", "5.0000"},
                {"45", "45.0000"},
                {"600", "0.6000"},
                {"-600", "-0.6000"},
                {"100000", "100.0000"},
                {"100001", nullptr},
                {"-0", "0.0000"},
                {"0.00004", "0.0000"},
                {"", ""},
                {"5 MHz", nullptr}},
               formatOffset);
}

// Steps land on the nearest quarter kHz, so 8.33 becomes 8.25. 12500 is read as hertz. 0 is
// refused, and past 63.75 kHz so are 100 and 63751.
TEST(StepFormatter, KilohertzOnTheQuarterKilohertzUnit) {
    checkTable({{"12.5", "12.50"},
                {"6.25", "6.25"},
                {"5", "5.00"},
                {"25.0", "25.00"},
                {"8.33", "8.25"},
                {"63.75", "63.75"},
                {"12500", "12.50"},
                {"100", nullptr},
                {"0", nullptr},
                {"63751", nullptr},
                {"abc", nullptr}},
               formatStep);
}

// Decimal IDs run from 0 to 65535 with leading zeros dropped. Agency-fleet-subfleet text is padded
// to two and three digits and range-checked, which refuses 16-000 and 00-008.
TEST(TalkgroupFormatter, DecimalOrAgencyFleetSubfleet) {
    checkTable({{"100", "100"},
                {"0100", "100"},
                {"0", "0"},
                {"65535", "65535"},
                {"65536", nullptr},
                {"3-45", "03-045"},
                {"15-157", "15-157"},
                {"16-000", nullptr},
                {"00-008", nullptr},
                {"-5", nullptr},
                {"abc", nullptr}},
               [](const QString& t) { return formatTalkgroup(t); });
    // Forcing Afs converts decimal input and refuses 3000, which has no such form; forcing Decimal
    // converts 03-045 to 421.
    checkTable({{"1234", "09-102"}, {"03-045", "03-045"}, {"3000", nullptr}},
               [](const QString& t) { return formatTalkgroup(t, TalkgroupForm::Afs); });
    checkTable({{"03-045", "421"}, {"421", "421"}},
               [](const QString& t) { return formatTalkgroup(t, TalkgroupForm::Decimal); });
}

// FIPS codes are zero-padded to six digits, and event codes must be exactly three letters and are
// upper-cased.
TEST(SameCodeFormatter, SixDigitFipsAndThreeLetterEvents) {
    checkTable({{"12057", "012057"}, {"012057", "012057"}, {"1234567", nullptr}, {"12a", nullptr}},
               [](const QString& t) { return formatSameCode(t, SameField::FipsCode); });
    checkTable({{"tor", "TOR"}, {"SVR", "SVR"}, {"TORN", nullptr}, {"T0R", nullptr}},
               [](const QString& t) { return formatSameCode(t, SameField::Event); });
}

// CTCSS input snaps to the nearest listed tone (72 to 71.9, 70 to 69.3), 60 is refused, and
// "search" is written as a keyword.
TEST(ToneCodeFormatter, TonesCodesAndNacs) {
    checkTable({{"67", "67.0"},
                {"254.1", "254.1"},
                {"72", "71.9"},
                {"70", "69.3"},
                {"60", nullptr},
                {"search", "Search"},
                {"abc", nullptr}},
               [](const QString& t) { return formatToneCode(t, ToneKind::Ctcss); });
    // DCS codes take an optional D and are padded to three digits, and 024 and 8 are refused.
    checkTable({{"23", "023"}, {"D754", "754"}, {"754", "754"}, {"024", nullptr}, {"8", nullptr}},
               [](const QString& t) { return formatToneCode(t, ToneKind::Dcs); });
    // NACs are up to three hex digits, with an optional 0x, zero-padded and upper-cased.
    checkTable({{"293", "293"},
                {"f7e", "F7E"},
                {"a", "00A"},
                {"0x293", "293"},
                {"1000", nullptr},
                {"G12", nullptr}},
               [](const QString& t) { return formatToneCode(t, ToneKind::Nac); });
    // Auto decides by the text: 023 stays a code, 100 and 131.8 become tones, and 131 is kept as
    // typed.
    checkTable({{"023", "023"}, {"100", "100.0"}, {"131.8", "131.8"}, {"131", "131"}},
               [](const QString& t) { return formatToneCode(t, ToneKind::Auto); });
}

// basicVal skips spaces anywhere, reads a sign and exponent, and stops at the first other
// character. "1e" gives 1 because the exponent is incomplete, and text with no number gives 0.
TEST(BasicVal, ReadsTheLeadingNumberLikeBasic) {
    EXPECT_EQ(basicVal("12abc"), 12);
    EXPECT_EQ(basicVal("abc"), 0);
    EXPECT_EQ(basicVal(" 1 2 "), 12);
    EXPECT_EQ(basicVal("-7"), -7);
    EXPECT_EQ(basicVal("3.5e2"), 350);
    EXPECT_EQ(basicVal("1e"), 1);
    EXPECT_EQ(basicVal("1,5"), 1);
    EXPECT_EQ(basicVal(""), 0);
}
