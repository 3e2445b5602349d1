/*
 * Supplies the fixed value lists behind the scanner's grid columns and controls. Each list is
 * built once in a function-local static and returned by reference, so callers may keep the
 * reference for the program's lifetime. Space-separated literals go through split. The other
 * editions' lists are reached by ListKind through values(), which accepts() uses for
 * case-insensitive validation. In several lists an entry's index carries meaning: the PRO-96 tone
 * lists keep a placeholder at index 0, and systemTypes and fleetBlockSizes are stored by index in
 * TrunkSettings.
 */
#include "document/value_lists.h"

namespace uvo::lists {

namespace {
QStringList split(const char* words) {
    // SkipEmptyParts lets the literals contain doubled or trailing spaces without producing empty
    // entries.
    return QString::fromLatin1(words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
} // namespace

const QStringList& ctcss() {
    // "Search" is prepended so that real tones start at index 1. bank_check treats indexOf >= 1 as
    // a real tone, so "Search" never counts as one.
    static const QStringList list = QStringList{QStringLiteral("Search")} +
        split("67.0 69.3 71.9 74.4 77.0 79.7 82.5 85.4 88.5 91.5 94.8 97.4 100.0 103.5 107.2 "
              "110.9 114.8 118.8 123.0 127.3 131.8 136.5 141.3 146.2 151.4 156.7 159.8 162.2 "
              "165.5 167.9 171.3 173.8 177.3 179.9 183.5 186.2 189.9 192.8 196.6 199.5 203.5 "
              "206.5 210.7 218.1 225.7 229.1 233.6 241.8 250.3 254.1");
    return list;
}

const QStringList& dcs() {
    // The empty entry at index 0 stands for no code, and the indexOf >= 1 test in bank_check keeps
    // it from counting as a DCS code.
    static const QStringList list = QStringList{QString()} +
        split("006 007 015 017 021 023 025 026 031 032 036 043 047 050 051 053 054 065 071 072 "
              "073 074 114 115 116 122 125 131 132 134 141 143 145 152 155 156 162 165 172 174 "
              "205 212 214 223 225 226 243 244 245 246 251 252 255 261 263 265 266 271 274 306 "
              "311 315 325 331 332 343 346 351 356 364 365 371 411 412 413 423 431 432 445 446 "
              "452 454 455 462 464 465 466 503 506 516 523 526 532 546 565 606 612 624 627 631 "
              "632 654 662 664 703 712 723 731 732 734 743 754");
    return list;
}

const QStringList& trunkSteps() {
    // This list includes "25.00", the default cm_step of TrunkSettings.
    static const QStringList list = split("05.00 06.25 10.00 12.50 15.00 18.75 20.00 25.00 30.00 "
                                          "31.25 35.00 37.50 40.00 43.75 50.00");
    return list;
}

const QStringList& systemTypes() {
    // The list order matches cmb_type: index 1 is Motorola and index 2 is Edacs, the values that
    // bank_check compares against.
    static const QStringList list{QStringLiteral("Not Trunked"), QStringLiteral("Motorola"),
                                  QStringLiteral("Edacs")};
    return list;
}

const QStringList& afsDisplay() {
    static const QStringList list{QStringLiteral("Decimal"), QStringLiteral("AFS")};
    return list;
}

const QStringList& pro96Modes() {
    // checkChannels compares the Mode cell with these entries exactly, case included.
    static const QStringList list = split("FM AM FM/P25 MOT EDACS CTCSS DCS LTR");
    return list;
}

const QStringList& fleetBlockSizes() {
    // Motorola type I block sizes: list index 0..14 as the scanner stores them.
    static const QStringList list = split("Size-0 Size-1 Size-2 Size-3 Size-4 Size-5 Size-6 "
                                          "Size-7 Size-8 Size-9 Size-10 Size-11 Size-12 Size-13 "
                                          "Size-14");
    return list;
}

const QStringList& values(ListKind kind) {
    static const QStringList onOff = split("ON OFF");
    static const QStringList yesNo = split("YES NO");
    static const QStringList tone = split("NONE SEARCH CTCSS DCS P25");
    static const QStringList modes = split("FMB NFM AUTO CTCSS DCS P25 LTR AM FM CW LSB WFM USB DV "
                                           "FM/P25 MOT EDACS SFM");
    static const QStringList duplex = split("SIMPLEX -DUPLEX +DUPLEX");
    static const QStringList alertPatterns{
        QStringLiteral("NONE"),    QStringLiteral("CHIRP"),   QStringLiteral("HI-LO"),
        QStringLiteral("ALERT"),   QStringLiteral("RING"),    QStringLiteral("2-CHIRP"),
        QStringLiteral("FAST HI-LO"), QStringLiteral("DTMF#")};
    static const QStringList colours = split("BLUE RED MAGENTA GREEN CYAN YELLOW WHITE");
    // The lambda builds "TYPE 2", then E1P1 through E1P15, then "CUSTOM", 17 entries in all.
    static const QStringList fleet = [] {
        QStringList l{QStringLiteral("TYPE 2")};
        for (int i = 1; i <= 15; ++i) l << QStringLiteral("E1P%1").arg(i);
        l << QStringLiteral("CUSTOM");
        return l;
    }();
    static const QStringList plans = split("CUSTOM NORMAL SPLINTER");
    static const QStringList skip = split("OFF SKIP PSKIP");
    static const QStringList squelch = split("OFF TSQL DTCS TSQL-R DTCS-R VSC");
    static const QStringList groups{QStringLiteral("PUBLIC SAFETY"), QStringLiteral("AMATEUR"),
                                    QStringLiteral("AIRCRAFT"),      QStringLiteral("CB"),
                                    QStringLiteral("MARINE"),        QStringLiteral("FRS/GMRS/MURS"),
                                    QStringLiteral("RAILROAD")};
    switch (kind) {
    case ListKind::OnOff: return onOff;
    case ListKind::YesNo: return yesNo;
    case ListKind::ToneSquelch: return tone;
    case ListKind::Modes: return modes;
    case ListKind::Duplex: return duplex;
    case ListKind::AlertPatterns: return alertPatterns;
    case ListKind::AlertColours: return colours;
    case ListKind::FleetMaps: return fleet;
    case ListKind::BandPlans: return plans;
    case ListKind::Skip: return skip;
    case ListKind::SquelchTypes: return squelch;
    case ListKind::ServiceGroups: return groups;
    }
    // This is reached only for a ListKind value outside the enumerators, and it falls back to the
    // on/off list.
    return onOff;
}

bool accepts(ListKind kind, const QString& text) {
    // For example, " on " passes for ListKind::OnOff, since the text is trimmed and the comparison
    // ignores case.
    return values(kind).contains(text.trimmed(), Qt::CaseInsensitive);
}

bool isTrunkType(const QString& text, bool p25) {
    static const QStringList names{QStringLiteral("MOT 800/900"), QStringLiteral("MOT VHF/UHF"),
                                   QStringLiteral("EDACS STANDARD"), QStringLiteral("EDACS NARROW"),
                                   QStringLiteral("LTR")};
    static const QStringList p25Names{QStringLiteral("P25 MANUAL"), QStringLiteral("P25 AUTO")};
    // After upper-casing, "p25 auto" matches only when p25 is true, while "ltr" matches either
    // way.
    const QString t = text.trimmed().toUpper();
    return names.contains(t) || (p25 && p25Names.contains(t));
}

const QStringList& channelColumns() {
    // bank_check reads cells through dataAt using these header texts ("Frequency", "Mode",
    // "PL/DPL", "Alpha Tag"), so renaming one breaks those lookups.
    static const QStringList list{QStringLiteral("Frequency"), QStringLiteral("Alpha Tag"),
                                  QStringLiteral("Mode"),      QStringLiteral("PL/DPL"),
                                  QStringLiteral("Attenuator"), QStringLiteral("Delay"),
                                  QStringLiteral("LockOut"),   QStringLiteral("Comments")};
    return list;
}

const QStringList& talkgroupColumns() {
    static const QStringList list{QStringLiteral("Talkgroup"), QStringLiteral("Alpha Tag"),
                                  QStringLiteral("LockOut"), QStringLiteral("Comments")};
    return list;
}

} // namespace uvo::lists
