#pragma once
// Imported records into the PRO-96 document: conventional frequencies become
// channel rows of one bank (maak_detemp); a trunk system becomes that bank's
// trunk frequencies (create_site96) and its trunk settings, fleet map and
// talkgroups (create_data96). On the PRO-96 bank b and trunk system b are one.

#include "import/records.h"

#include <QString>
#include <array>
#include <vector>

namespace uvo {
class Interaction;
class ScannerDocument;
} // namespace uvo

namespace uvo::rr {

enum class BankNameChoice { Keep, AgencyCounty, Custom };

struct ImportOptions {
    int bank = 0;         // "Import In Bank:" (0-based)
    int Combo1 = 0;       // talkgroup list: first row 30 x this
    int startChannel = 0; // "Starting at channel:"
    BankNameChoice bankName = BankNameChoice::Keep;
    QString bankNameText;
    bool upperCase = false;    // "Convert To Upper Case"
    bool shortTags = false;    // "Use short Alpha Tag (if available)"
    bool keepShort = false;    // "Do not modify tags smaller than 16 characters"
    bool removeSpaces = false; // "Automatically Remove Spaces from Tags"
    bool edacsAfs = false;     // "Convert Edacs To AFS"
    // check8 0..3
    bool ccPrimary = false;
    bool ccAlternate = false;
    bool pro96 = false;
    bool ccAll = false;
    // The scanner keeps 12 characters; longer tags would be cut when saved.
    int alphaTagLength = 12;
    int modelNumber = 96;
    bool modelHasAm = true;
};

// One ticked line of the frequency list.
struct ConvLine {
    QString frequency; // "Frequencies:"
    QString description;
    QString display; // the alpha tag
    QString tone;
    QString mode; // the mode code
    bool ticked = true;
};

struct SiteLine {
    QString site;
    QString frequency;
    int lcn = 0;
    QString use; // "d" primary, "a" alternate control channel
    bool ticked = true;
};

struct TalkgroupLine {
    QString talkgroup;
    QString description;
    QString display;
    QString subfleet;
    bool ticked = true;
};

struct TrunkImport {
    QString typeLabel;   // sTypeDescr of the system
    QString flavorLabel; // sFlavorDescr
    std::array<QString, 8> fleetmap{};
    bool rebanded = false; // a site of the system is marked rebanded
    std::vector<SiteLine> sites;
    std::vector<TalkgroupLine> talkgroups;
};

// The character filter applied to every tag after it is cut.
[[nodiscard]] QString filter_sp(QString text);
// Tone type and value from a tone text ("100.0 PL" -> CTCSS "100.0").
struct Tone {
    QString type; // "", "SEARCH", "CTCSS", "DCS", "P25"
    QString value;
};
[[nodiscard]] Tone parseTone(const QString& text);
// The tag of a conventional line under the options.
[[nodiscard]] QString conventionalTag(const ConvLine& line, const ImportOptions& o);
// The tag of a talkgroup line under the options.
[[nodiscard]] QString talkgroupTag(const TalkgroupLine& line, const ImportOptions& o);

// The checks made before anything is written; false after telling the user.
[[nodiscard]] bool checkConventional(const std::vector<ConvLine>& lines, Interaction& ui);
[[nodiscard]] bool checkTrunk(const TrunkImport& t, const ImportOptions& o, Interaction& ui);

// The writers. maak_detemp returns the start channel as normalised.
int maak_detemp(ScannerDocument& doc, ImportOptions& o, const std::vector<ConvLine>& lines);
void create_site96(ScannerDocument& doc, const ImportOptions& o, const TrunkImport& t);
void create_data96(ScannerDocument& doc, ImportOptions& o, const TrunkImport& t, Interaction& ui);
void banknames96(ScannerDocument& doc, ImportOptions& o);
void load_reband(ScannerDocument& doc, int bank);

// Lines out of records (every line ticked).
[[nodiscard]] std::vector<ConvLine> convLines(const std::vector<ConvFreq>& freqs);
[[nodiscard]] TrunkImport trunkImport(const TrsDetails& details, const std::vector<TrsSite>& sites,
                                      const std::vector<Talkgroup>& talkgroups,
                                      const QString& typeLabel, const QString& flavorLabel);

} // namespace uvo::rr
