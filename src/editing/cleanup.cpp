#include "editing/cleanup.h"

#include "document/grid.h"
#include "document/value_lists.h"
#include "editing/cell_edit.h"
#include "editing/formatters.h"
#include "editing/grid_ops_internal.h"

namespace uvo {

using namespace gridops;

namespace {
// The list's own spelling of a value typed in another case ("fm" is "FM").
QString listSpelling(const QStringList& list, const QString& value) {
    // The first case-insensitive match is returned; a value not in the list is kept as typed.
    for (const QString& entry : list)
        if (entry.compare(value, Qt::CaseInsensitive) == 0) return entry;
    return value;
}

QString cleaned(const EditingState& st, const QString& header, const QString& text, bool dcsMode,
                bool* refused) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    // Only the configured alpha tag column is cleaned here, cut to the tag width.
    if (header.compare(st.alphaTagColumn, Qt::CaseInsensitive) == 0)
        return cleanAlphaTag(trimmed, st.alphaTagWidth);
    // Any value other than "On", in any case, becomes empty: "off" and "yes" both clear the cell.
    if (toggleKind(header) == ToggleKind::OnOff || header == QLatin1String("Delay"))
        return trimmed.compare(QLatin1String("On"), Qt::CaseInsensitive) == 0 ? QStringLiteral("On")
                                                                              : QString();
    if (header == QLatin1String("Mode")) return listSpelling(lists::pro96Modes(), trimmed);
    if (header == QLatin1String("PL/DPL")) {
        // On a line whose "Mode" is DCS the tone is read as a DCS code; elsewhere formatToneCode
        // picks the kind itself.
        const auto tone = formatToneCode(trimmed, dcsMode ? ToneKind::Dcs : ToneKind::Auto);
        if (!tone) *refused = true;
        return tone ? *tone : trimmed;
    }
    CellRules rules;
    rules.alphaTagColumn = st.alphaTagColumn;
    rules.alphaTagWidth = st.alphaTagWidth;
    const auto checked = checkedCellText(header, trimmed, rules);
    if (!checked) {
        *refused = true;
        return trimmed;
    }
    return *checked;
}
} // namespace

CleanupResult g_cleanup_grid(EditingState& st, Grid* grid) {
    CleanupResult result;
    if (!grid) {
        logMissing(st, DefaultLabel);
        return result;
    }
    {
        const RedrawOff off(*grid);
        for (int c = 1; c < grid->cols(); ++c) {
            if (isKeyColumn(*grid, c) || headerIs(*grid, c, "Object_ID")) continue;
            const QString header = grid->header(c);
            for (int r = 1; r < grid->rows(); ++r) {
                const QString& text = grid->cellRef(r, c);
                if (text.isEmpty()) continue;
                bool refused = false;
                const bool dcsMode = grid->dataAt(r, QStringLiteral("Mode"))
                                         .trimmed()
                                         .compare(QLatin1String("DCS"), Qt::CaseInsensitive) == 0;
                // A refused value is counted, but it is still written if trimming changed it.
                const QString value = cleaned(st, header, text, dcsMode, &refused);
                if (refused) ++result.refused;
                if (value == text) continue;
                grid->setText(r, c, value);
                ++result.changed;
            }
        }
    }
    // Redraw comes back on as the scope above closes, before the grid is marked edited.
    if (result.changed > 0) markEdited(st, grid);
    return result;
}

} // namespace uvo
