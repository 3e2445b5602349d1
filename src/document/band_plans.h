#pragma once
// Trunk band plans: per system, rows 1..6 of six text columns (first channel,
// last channel, channel offset, base frequency, step, and a further frequency
// kept for row 1). The texts are kept exactly as entered or as the predefined
// plans give them.

#include <QString>
#include <array>

namespace uvo {

class Interaction;

struct BandPlanTable {
    static constexpr int Rows = 17;   // rows 0..16; the PRO-96 uses 1..6
    static constexpr int Columns = 7; // columns 1..6 (0 unused)
    std::array<std::array<QString, Columns>, Rows> cell{};

    [[nodiscard]] const QString& at(int row, int column) const { return cell[row][column]; }
    void set(int row, int column, const QString& text) { cell[row][column] = text; }
    // Row r is empty when its first and last channel are "65535".
    [[nodiscard]] bool rowEmpty(int row) const;
    bool operator==(const BandPlanTable&) const = default;
};

namespace bandplan {

constexpr int Systems = 21; // the table has room for systems 0..20
constexpr int PlanRows = 6;
constexpr int PlanCount = 10;

// Rows 1..6 back to "65535", "65535", "0", "000.0000", "25.0"; row 1 column 6
// "000.0000".
void reset(BandPlanTable& table);
// Resets the table, then writes predefined plan `plan` (0..9). Returns false
// (after the reset) for an unknown plan number.
bool apply(BandPlanTable& table, int plan);
// Names under which the plans are offered in the window.
QString planName(int plan);

} // namespace bandplan
} // namespace uvo
