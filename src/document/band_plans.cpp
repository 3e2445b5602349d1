/*
 * Holds the ten predefined trunk band plans as rows of texts and writes them into a BandPlanTable.
 * apply calls reset first, so each plan starts from blank rows and writes only the cells its rows
 * name. planName gives the label for each plan number, and rowEmpty tests whether a row is still
 * at its blank marker.
 */
#include "document/band_plans.h"

namespace uvo {

// Both the first and the last channel must still be "65535". Plan 5 writes first "0" and leaves
// last at "65535", so its row 1 is not empty. row indexes the array directly and must lie in
// 0..16.
bool BandPlanTable::rowEmpty(int row) const {
    return cell[row][1] == QLatin1String("65535") && cell[row][2] == QLatin1String("65535");
}

namespace bandplan {

namespace {
// One predefined row: the plan number, the target row 1..6, then the texts for columns 1 to 5 in
// that order.
struct PlanRow {
    int plan;
    int row;
    const char* first;
    const char* last;
    const char* offset;
    const char* base;
    const char* step;
};

// nullptr = keep the reset value.
constexpr PlanRow kPlans[] = {
    {0, 1, "380", "759", "380", "136.0000", nullptr},
    {1, 1, "380", "759", "380", "406.0000", nullptr},
    {2, 1, "0", "719", nullptr, "851.0125", nullptr},
    {2, 2, "720", "759", nullptr, "848.0000", nullptr},
    {2, 3, "815", "831", nullptr, "846.6250", nullptr},
    {2, 4, "961", "1022", nullptr, "843.4005", nullptr},
    {2, 5, "958", "958", "958", "868.9750", nullptr},
    {3, 1, "0", "599", nullptr, "851.0000", nullptr},
    {3, 2, "600", "719", nullptr, "866.0125", nullptr},
    {3, 3, "720", "759", nullptr, "866.0000", nullptr},
    {3, 4, "815", "831", nullptr, "867.0000", nullptr},
    {3, 5, "961", "1022", nullptr, "867.4250", nullptr},
    {3, 6, "958", "958", "958", "868.9750", nullptr},
    {4, 1, "0", "479", nullptr, "935.0125", "12.50"},
    {5, 1, "0", nullptr, nullptr, "136.0000", nullptr},
    {6, 1, "0", nullptr, nullptr, "406.00625", "6.25"},
    {7, 1, "0", nullptr, nullptr, "851.00625", "6.25"},
    {8, 1, "0", nullptr, nullptr, "935.00625", "6.25"},
    {9, 1, "440", "559", "440", "851.025", nullptr},
    {9, 2, "0", "719", nullptr, "851.0125", nullptr},
    {9, 3, "720", "759", nullptr, "848.000", nullptr},
    {9, 4, "815", "831", nullptr, "846.625", nullptr},
    {9, 5, "958", "958", "958", "868.975", nullptr},
    {9, 6, "961", "1022", nullptr, "843.400", nullptr},
};
} // namespace

void reset(BandPlanTable& table) {
    for (int r = 1; r <= PlanRows; ++r) {
        table.set(r, 1, QStringLiteral("65535"));
        table.set(r, 2, QStringLiteral("65535"));
        table.set(r, 3, QStringLiteral("0"));
        table.set(r, 4, QStringLiteral("000.0000"));
        table.set(r, 5, QStringLiteral("25.0"));
    }
    // Column 6 is set only for row 1, and apply writes only columns 1..5, so after apply it still
    // holds this value.
    table.set(1, 6, QStringLiteral("000.0000"));
}

bool apply(BandPlanTable& table, int plan) {
    reset(table);
    // The reset above has already run, so an unknown number still leaves the table blank.
    if (plan < 0 || plan >= PlanCount) return false;
    for (const PlanRow& p : kPlans) {
        if (p.plan != plan) continue;
        // Example: plan 4 row 1 sets columns 1, 2, 4 and 5, and column 3 keeps the reset "0".
        const char* values[] = {p.first, p.last, p.offset, p.base, p.step};
        for (int c = 0; c < 5; ++c)
            if (values[c]) table.set(p.row, c + 1, QString::fromLatin1(values[c]));
    }
    return true;
}

QString planName(int plan) {
    static const char* names[PlanCount] = {
        "0: VHF 136 MHz (380-759)",  "1: UHF 406 MHz (380-759)",   "2: 800 MHz standard",
        "3: 800 MHz splinter",       "4: 900 MHz",                 "5: VHF 136 MHz",
        "6: UHF 406 MHz 6.25 kHz",   "7: 800 MHz 6.25 kHz",        "8: 900 MHz 6.25 kHz",
        "9: 800 MHz rebanded"};
    // An out-of-range number gives an empty string, matching apply's refusal.
    if (plan < 0 || plan >= PlanCount) return {};
    return QString::fromLatin1(names[plan]);
}

} // namespace bandplan
} // namespace uvo
