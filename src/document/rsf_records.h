#pragma once
// The records of the native text file (.rsf), shared by its writer and reader.
//
// Lines end in CR LF; the file is written as UTF-8 (files of older programs
// in a single-byte code page are read as Latin-1). Every line after the first
// is a record: a tag in brackets, a comma, the values separated by commas.
// Texts are written in double quotes; a comma inside a text is written as ";"
// and a line break as a blank, so values never contain commas. The reader
// takes off one pair of enclosing quotes; quotes inside a text survive.
//
//   RS file V1.00 - UVO96 <version>
//   [MDL],x2a
//   [UVO],UVO96
//   [NUMBANKS],10
//   [NUMCHAN],50
//   [HASFLAGS],<13 × True/False, in the order of Feature below>
//   per bank b = 0..9:
//     [C-BANK],b,"name",enabled               (files of earlier versions add
//                                              closed; still read)
//     [C-CHAN],row,"Frequency","Alpha Tag","Mode","PL/DPL","Attenuator",
//              "Delay","LockOut","Comments"   (every row with any text)
//   per trunk system s = 0..9:
//     [T-BANK],s,"name",enabled               (the bank's; the reader only
//                                              takes s from it)
//     [T-SYS],s,type,"p0",…,"p12"             (type = cmb_type list index;
//                                              p0..p12 as TrunkParam below)
//     [T-PLAN],"first","last","offset","base","step"   band-plan rows 1..6
//     [X-PLANFREQ],"f"                        row 1, column 6 of the plan
//     [T-CHAN],row,"Talkgroup","Alpha Tag","LockOut","Comments"
//   [SETTINGS],0
//   [SR-MAR],<60 digits>  [SR-CB],<40 digits>  [SR-FRS],<34 digits>
//   [SR-3],v1,v2,v3 … [SR-7],v1,v2,v3         (service-search option values)
//   [STALK-1],0,<v2 of search 6>,0   [STALK-2],0,<v2 of search 7>,0
//   [LIMIT],0,f1,f2,"name"                    when both frequencies are set
//   [X-LIMIT],"f1","f2","name"                otherwise (nothing is lost)
//   [OMS],0,"line 1","line 2","line 3","line 4"   the welcome text
//   [X-FREQ3],"frequency 3"
//   [X-NUMERIC],n53,n54,n55,n58,n59           numeric settings bytes
//   [X-WORD],settings word
//   [X-TEXT2],"second settings text"
//   [X-TONE],mode,"tone"                      mode 0 CTCSS, 1 DCS
//   [X-PRIO],chk_prio12,chk_prio13,chk_prio14 (1/0)
//   [X-CHECK6],c0,…,c6                        (1/0)
//   [X-CLOSED],c0,…,c9                        closed flags of banks 0..9 (1/0)
//   [X-DTS],extra byte,byte 12221,byte 12712,byte 12713   DTS-96 settings
//   Slots this edition does not show, only where they differ from a new
//   document (the reader always starts from one):
//   [X-BANK],b,"name",enabled,closed          bank-table slots 10..99
//   [X-PLAN],s,row,col,"text"                 band-plan cells outside the
//                                             rows above, systems 0..20
//   [X-SR],k,v1,v2,v3                         service-search slots 0..2
//
// Records with other tags are skipped, so files of other editions and of
// later versions load as far as this program understands them.
//
// Reader errors (the number after " Error: " in the message):
//   9  too few values, or a bank / system / row number outside the document
//   13 a number or flag that does not parse, a digit string with non-digits
//   6  a number outside its field's range, a digit string of wrong length

#include "document/image_fields.h"

#include <QString>

namespace uvo::files::rsf {

inline const QString HeaderPrefix = QStringLiteral("RS file V1.00 - ");
inline const QString ErrorPrefix =
    QStringLiteral("File format error. Are you using the latest version? Data: ");

constexpr int ErrTooFew = 9;
constexpr int ErrNotNumber = 13;
constexpr int ErrOverflow = 6;

// The places of "[HASFLAGS]".
enum class Feature {
    ConventionalBanks, // True
    TrunkSystems,      // True
    BandPlans,         // True
    ServiceSearches,   // True
    LimitSearch,       // True
    WelcomeText,       // True
    BankNames,         // True
    VScannerFolders,   // True
    P25Plans,          // False: no "[P25-PLAN]" records
    Offsets,           // False: no "[NUMOFFS]"
    BankOffsets,       // False: no "[NUM_BANK_OFFS]"
    SearchRanges,      // False: no "[SLIMIT]"
    LocationCodes,     // False: no "[FIPS]"
    Count
};

// The 13 parameters of "[T-SYS]" (slots 0..12).
enum TrunkParam {
    TypeName = 0,     // "Not Trunked" / "Motorola" / "Edacs" (for the reader's eye)
    FleetMap = 1,     // list indexes of cm_b0 … cm_b7, separated by blanks
    BaseFreq = 2,     // txt_fr
    Offset = 3,       // txt_off
    Step = 4,         // cm_step
    SystemId = 5,     // txt_idd
    IdDisplay = 6,    // cm_afs list index
    Option1 = 7,      // chk_sb 10·s + 0 … 10·s + 4 as 1/0 in slots 7..11
    BandOptions = 12, // opt_3600 1, 2, 8 and opt_9600 4, 16 as one bit mask
    ParamCount = 13
};

// Band option bits, the same as the image's byte at offset 318.
inline constexpr const auto& Opt3600Bits = codec::trunk_block::Opt3600Bits;
inline constexpr const auto& Opt9600Bits = codec::trunk_block::Opt9600Bits;

} // namespace uvo::files::rsf
