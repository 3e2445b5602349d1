#pragma once
// The value lists of the scanner's columns and controls, the accepted-value
// checks the cell rules use, and the PRO-96 column sets.

#include <QString>
#include <QStringList>

namespace uvo::lists {

// PRO-96 CTCSS tones; index 0 is "Search", 1..50 the tones.
const QStringList& ctcss();
// PRO-96 DCS codes; index 0 is "" (no code), 1..112 the three-digit codes.
const QStringList& dcs();
// Channel step texts of a trunk system's `cm_step` (kHz), in list order.
const QStringList& trunkSteps();
// `cmb_type` entries: "Not Trunked", "Motorola", "Edacs".
const QStringList& systemTypes();
// `cm_afs` entries: decimal or agency-fleet-subfleet display.
const QStringList& afsDisplay();
// Modes of the PRO-96 "Mode" column, in list order.
const QStringList& pro96Modes();
// Fleet-map block sizes offered by `cm_b0` … `cm_b7` (list index is stored).
const QStringList& fleetBlockSizes();

// Value lists of the other editions' grids (upper case).
enum class ListKind {
    OnOff,
    YesNo,
    ToneSquelch,
    Modes,
    Duplex,
    AlertPatterns,
    AlertColours,
    FleetMaps,
    BandPlans,
    Skip,
    SquelchTypes,
    ServiceGroups,
};
const QStringList& values(ListKind kind);
// True when the trimmed text is one of the list's values, ignoring case.
[[nodiscard]] bool accepts(ListKind kind, const QString& text);

// Trunk types accepted in text form ("MOT 800/900", …); the P25 names only
// when `p25` is set. The text is trimmed and upper-cased before comparing.
[[nodiscard]] bool isTrunkType(const QString& text, bool p25 = false);

// PRO-96 column sets (headers of columns 1, 2, …).
const QStringList& channelColumns();
const QStringList& talkgroupColumns();

inline const QString AlphaTagHeader = QStringLiteral("Alpha Tag");
inline const QString CommentsHeader = QStringLiteral("Comments");
inline const QString CarHeader = QStringLiteral("Car#");

} // namespace uvo::lists
