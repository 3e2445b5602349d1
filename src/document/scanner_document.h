#pragma once
// The one scanner document: 10 banks of 50 channels (`convgrid`), the bank
// table, 10 trunk systems with their talkgroups (`trunkgrid`), fleet maps and
// band plans, and the scanner settings. The window shows it; files, the image
// codec and the import write into it.

#include "document/band_plans.h"
#include "document/grid.h"

#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace uvo {

class Interaction;

namespace limits {
constexpr int Banks = 10;
constexpr int ChannelsPerBank = 50;
constexpr int Channels = Banks * ChannelsPerBank;
constexpr int Systems = 10;
constexpr int TalkgroupsPerSystem = 150;
constexpr int AlphaTagLength = 12;
constexpr int Lines = 511;
constexpr int LineLength = 64;
constexpr int BankNameSlots = 100;
constexpr int ClosedFlagSlots = 21;
// Two further edition counts of the PRO-96 edition; not used by this edition.
constexpr int ExtraCountA = 5;
constexpr int ExtraCountB = 30;
} // namespace limits

// The controls of one trunk system (names as in the window).
struct TrunkSettings {
    int cmb_type = 0;               // 0 "Not Trunked", 1 "Motorola", 2 "Edacs"
    std::array<int, 8> cm_b{};      // fleet-map block sizes cm_b0 … cm_b7 (list indexes)
    int cm_afs = 0;                 // 1 = EDACS IDs shown as agency-fleet-subfleet
    QString cm_step = QStringLiteral("25.00"); // one of lists::trunkSteps()
    QString txt_fr;                 // base frequency (MHz)
    QString txt_off;                // offset
    QString txt_idd;                // system ID
    // Option boxes 10·s + 0 … 10·s + 4; a set box clears its bit in the image, and the
    // factory image has every bit clear, so the boxes start set.
    std::array<bool, 5> chk_sb{true, true, true, true, true};
    std::array<bool, 3> opt_3600{}; // band option buttons 10·s + 1 … 10·s + 3
    std::array<bool, 2> opt_9600{}; // band option buttons 10·s + 1 … 10·s + 2
    bool operator==(const TrunkSettings&) const = default;
};

// Three 16-bit option values for each service search 3..7.
struct ServiceSearchOptions {
    std::array<int, 3> value{4, 255, 0};
    bool operator==(const ServiceSearchOptions&) const = default;
};

struct ScannerSettings {
    QString limitName = QStringLiteral("Search Limit");
    QString limitLow = QStringLiteral("144.000");
    QString limitHigh = QStringLiteral("146.000");
    QString frequency3;
    std::array<ServiceSearchOptions, 8> serviceSearch{}; // indexes 3..7 are used
    QString marineDigits = QString(60, QLatin1Char('2'));
    QString cbDigits = QString(40, QLatin1Char('2'));
    QString frsDigits = QString(34, QLatin1Char('2'));
    // Numeric settings at line 197 columns 53, 54, 55, 58 and 59 of the image.
    std::array<int, 5> numeric{128, 255, 3, 255, 255};
    int settingsWord = 500; // the factory image holds 500
    QString secondText; // second 12-character text field of the settings
    std::array<QString, 4> welcome{QStringLiteral(" Welcome To"), QStringLiteral("   Digital"),
                                   QStringLiteral("  Trunking"), QStringLiteral("   Pro-66")};
    int toneMode = 0; // 0 CTCSS, 1 DCS (list index of the settings tab's mode box)
    QString tone;     // entry of the CTCSS or DCS list
    bool chk_prio12 = true; // set in the factory image
    bool chk_prio13 = false;
    bool chk_prio14 = false;
    std::array<bool, 7> check6{};
    // DTS-96 only: the settings byte at 32485, the byte at 12221 and the two
    // settings bytes at 12712 and 12713. Defaults are the factory image's bytes.
    int dtsExtraByte = 0;
    int dtsField12221 = 32;
    std::array<int, 2> dtsRecordBytes{9, 0};
    bool operator==(const ScannerSettings&) const = default;
};

struct BankTable {
    std::array<QString, limits::BankNameSlots> name{};
    std::array<int, limits::BankNameSlots> enabled{};
    std::array<int, limits::ClosedFlagSlots> closed{};
    bool operator==(const BankTable&) const = default;
};

// Everything but the grids, as one copyable value (used by undo and tests).
struct DocumentValues {
    BankTable banks;
    std::array<TrunkSettings, limits::Systems> systems{};
    std::array<BandPlanTable, bandplan::Systems> bandPlans{};
    ScannerSettings settings;
    bool operator==(const DocumentValues&) const = default;
};

class ScannerDocument : public QObject {
    Q_OBJECT
public:
    explicit ScannerDocument(QObject* parent = nullptr);
    ~ScannerDocument() override;

    // The channel grid of bank b (0..9): rows 1..50, columns of the channel set.
    [[nodiscard]] Grid* convgrid(int bank) const;
    // The talkgroup grid of system s (0..9): rows 1..150.
    [[nodiscard]] Grid* trunkgrid(int system) const;
    // All grids: channel grids first, then talkgroup grids.
    [[nodiscard]] std::vector<Grid*> grids() const;

    DocumentValues values;
    BankTable& banks() { return values.banks; }
    const BankTable& banks() const { return values.banks; }
    TrunkSettings& system(int s) { return values.systems[s]; }
    const TrunkSettings& system(int s) const { return values.systems[s]; }
    BandPlanTable& bandPlan(int s) { return values.bandPlans[s]; }
    const BandPlanTable& bandPlan(int s) const { return values.bandPlans[s]; }
    ScannerSettings& settings() { return values.settings; }
    const ScannerSettings& settings() const { return values.settings; }

    // Applies predefined band plan `plan` to system 0..20; a system outside
    // that range changes nothing; an unknown plan leaves the six rows reset and
    // says "plan not defined".
    void applyBandPlan(int system, int plan, Interaction* ui = nullptr);

    // "New": empties every grid, resets systems and settings, band plan 2 on
    // every system (plan 9 for the model-300 edition), bank names "Bank 1" …,
    // every bank enabled; clears the modified flag.
    void clear(int modelNumber = 96);

    // The channel index of row `row` (1..50) in bank `bank`.
    [[nodiscard]] static int channelIndex(int bank, int row) {
        return limits::ChannelsPerBank * bank + row - 1;
    }

    [[nodiscard]] bool modified() const { return modified_; }
    void setModified(bool on);
    // The bank a grid edit counts against (see bankChanged()).
    void setCurrentBank(int bank) { currentBank_ = bank; }
    [[nodiscard]] bool bankChanged(int bank) const {
        return bank >= 0 && bank < int(bankChanged_.size()) && bankChanged_[bank];
    }
    void clearBankChanged() { bankChanged_.fill(false); }

    // Suppresses the modified flag while the document is filled wholesale.
    class LoadGuard {
    public:
        explicit LoadGuard(ScannerDocument& d) : d_(d) { ++d_.loading_; }
        ~LoadGuard() { --d_.loading_; }
        LoadGuard(const LoadGuard&) = delete;
        LoadGuard& operator=(const LoadGuard&) = delete;

    private:
        ScannerDocument& d_;
    };

    // Copies every grid and value of `other` into this document.
    void copyFrom(const ScannerDocument& other);
    [[nodiscard]] bool sameContent(const ScannerDocument& other) const;

Q_SIGNALS:
    void modifiedChanged(bool modified);
    // Values outside the grids changed wholesale (load, New, undo).
    void valuesReset();

private:
    void onGridEdited();
    std::vector<std::unique_ptr<Grid>> conv_;
    std::vector<std::unique_ptr<Grid>> trunk_;
    bool modified_ = false;
    int loading_ = 0;
    int currentBank_ = 0;
    std::array<bool, 1000> bankChanged_{};
};

// Builds an empty channel or talkgroup grid with the PRO-96 column set.
std::unique_ptr<Grid> makeChannelGrid();
std::unique_ptr<Grid> makeTalkgroupGrid();

} // namespace uvo
