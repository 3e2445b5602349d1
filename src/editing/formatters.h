#pragma once
// Normalisers for typed cell values. Each takes what the user typed and returns
// the text the cell should hold, an empty text for empty input, or nothing when
// the value is refused (the caller then leaves the cell as it was). All of them
// trim the input first and accept no letters where a number is expected.
//
// Frequency (`formatFrequency`, channel use)
//   Form: MHz with four decimals and no leading zeros ("154.4450", "29.2400",
//   "1240.0000"). Digits beyond the fourth decimal are cut, not rounded, the
//   same way the image decoder shows a frequency, so a value read back from the
//   scanner is left untouched when it is committed again.
//   Units: a value up to 1300 is MHz. A value above 1300 and up to 1300000 is
//   taken as kHz ("154445" is 154.4450 MHz); anything larger is refused.
//   Bands, as the PRO-96 / PRO-2096 cover them, with the channel rasters used
//   in each:
//       25 - 54 MHz               5, 6.25, 12.5 kHz
//      108 - 136.9875 MHz         8.33 and 12.5 kHz (airband)
//      137 - 174 MHz              2.5, 5, 6.25, 12.5 kHz
//      216.0025 - 225 MHz         2.5, 5, 6.25, 12.5 kHz
//      406 - 512 MHz              5, 6.25, 12.5 kHz
//      764 - 776 MHz              6.25, 12.5 kHz (700 MHz public safety)
//      794 - 824 MHz              6.25, 12.5 kHz (700/800 MHz public safety)
//      849.0125 - 868.9875 MHz    6.25, 12.5 kHz
//      894.0125 - 956 MHz         6.25, 12.5 kHz
//     1240 - 1300 MHz             5, 6.25, 12.5 kHz
//   The 2.5 kHz raster in 137 - 174 MHz keeps the North American 7.5 kHz
//   interleaved channels (155.7525 and the like) where they are; in 216 - 225
//   MHz it makes the band's first frequency, 216.0025, a channel of its own.
//   A value is moved to the nearest channel of its band's rasters (the lower one
//   on a tie); a value already on one of them stays. The result is what the
//   memory image will hold: the channel on the scanner's 250 Hz unit (nearest
//   unit), shown as a decoded image shows it, so a saved and reopened file
//   gives back the same text. Rasters whose channels need more than four
//   decimals are shown cut: 453.00625 is "453.0062". The airband 8.33 kHz
//   channels (fractions 083, 166, 333, 416, 583, 666, 833, 916 of the last
//   digits when written exactly) fall between units and show as the nearest
//   unit: 118.00833 is "118.0082", 118.01667 is "118.0167"; typing either the
//   exact or the cut form gives that text.
//   Out of band: a value outside every band (more than 50 Hz beyond an edge) is
//   refused rather than moved to the nearest edge: the edge is a channel the user
//   did not ask for, and the cell keeps its old value instead.
//
// Frequency (plan-base use: band-plan "Base:" and "Upper:" columns)
//   A trunk band plan's base frequency need not be a receivable channel (plan
//   rows use 843.4005 MHz), so there is no band check: 0 - 1300 MHz (kHz as
//   above), rounded to the scanner's 250 Hz unit, same four-decimal form.
//
// Offset ("Offset Frequency"): signed MHz, four decimals, "-" for a negative
//   offset and no sign otherwise ("0.6000", "-5.0000"). A magnitude up to 100 is
//   MHz; above 100 and up to 100000 it is kHz ("600" is 0.6000 MHz); larger
//   values are refused. Rounded to 100 Hz.
//
// Step ("Step:", "Spacing:"): kHz with two decimals ("12.50", "6.25", "5.00").
//   The scanner stores a step in 250 Hz units in one byte, so the value is
//   rounded to 0.25 kHz and must lie in 0.25 - 63.75 kHz. A value above 63.75
//   and up to 63750 is taken as Hz ("12500" is "12.50"). Zero is refused.
//
// Talkgroup ("Talkgroup"): a decimal ID 0 - 65535 without leading zeros, or the
//   EDACS agency-fleet-subfleet form "aa-ffs" (agency and fleet 0 - 15, subfleet
//   0 - 7) written with two, two and one digits ("3-45" becomes "03-045").
//   With `TalkgroupForm::AsTyped` the form typed is kept; `Decimal` and `Afs`
//   convert to that form (a decimal above 2047 has no aa-ffs form and is
//   refused there). Out-of-range values are refused, not clamped.
//
// SAME codes: "FIPS Code" is six digits PSSCCC (part of county, state, county);
//   shorter input is padded with leading zeros ("12057" is "012057"), more than
//   six digits is refused. "Event" is a three-letter event code, upper-cased
//   ("tor" is "TOR"); it is not checked against a list of event codes because
//   that list keeps growing and the scanner stores whatever it is given.
//
// Tone codes:
//   CTCSS: an entry of the CTCSS list, matched by value and written as the list
//     writes it ("67" is "67.0"); a value within 1 Hz of a tone is taken as that
//     tone (the list's tones lie at least 2.3 Hz apart). "Search" is accepted.
//   DCS: one to three digits, optionally after a "D", padded to three digits
//     and looked up in the DCS list ("23" is "023"); a code not in the list is
//     refused.
//   NAC: one to three hex digits, optionally after "0x", upper-cased and padded
//     to three digits ("293", "F7E", "a" is "00A").
//   Auto (no squelch mode known): a text with "." is a CTCSS tone; otherwise a
//     code of the DCS list is DCS; otherwise the nearest CTCSS tone as above.

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <span>

namespace uvo {

enum class FrequencyUse { Channel, PlanBase };
enum class TalkgroupForm { AsTyped, Decimal, Afs };
enum class SameField { FipsCode, Event };
enum class ToneKind { Ctcss, Dcs, Nac, Auto };

// One band of the channel frequency formatter: first and last frequency and
// its channel rasters, in thirds of a hertz so that the 8.33 kHz raster is
// whole (a raster of 0 is an unused slot).
struct FrequencyBand {
    static constexpr qint64 PerHz = 3;
    qint64 lo;
    qint64 hi;
    std::array<qint64, 4> rasters;
};
[[nodiscard]] std::span<const FrequencyBand> frequencyBands();

[[nodiscard]] std::optional<QString> formatFrequency(const QString& typed,
                                                     FrequencyUse use = FrequencyUse::Channel);
[[nodiscard]] std::optional<QString> formatOffset(const QString& typed);
[[nodiscard]] std::optional<QString> formatStep(const QString& typed);
[[nodiscard]] std::optional<QString> formatTalkgroup(const QString& typed,
                                                     TalkgroupForm form = TalkgroupForm::AsTyped);
[[nodiscard]] std::optional<QString> formatSameCode(const QString& typed, SameField field);
[[nodiscard]] std::optional<QString> formatToneCode(const QString& typed, ToneKind kind);

// The tone kind a line's "SQ Mode" selects: "CTCSS", "DCS", "P25" (NAC);
// anything else gives Auto.
[[nodiscard]] ToneKind toneKindForSqMode(const QString& sqMode);

// The numeric value of a text the way BASIC's Val() reads it: blanks, tabs and
// line feeds are skipped anywhere, then an optional sign, digits, an optional
// decimal part and exponent; reading stops at the first other character. No
// number at the start gives 0; a number beyond the range of a double gives
// infinity with its sign.
[[nodiscard]] double basicVal(const QString& text);

} // namespace uvo
