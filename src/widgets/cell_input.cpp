/*
 * Maps a column header to the rules of its in-place text box and to the words shown when a typed
 * value is refused. cellInputFor picks the column's key filter, its allowed characters and its
 * length limit. filterCellKey checks each typed code against the allowed characters before handing
 * it to the column's key filter. refusalText builds the status-line sentence and adds a hint for
 * the columns that have one. All header matching ignores case, so "frequency" and "FREQUENCY" get
 * the same rules.
 */
#include "widgets/cell_input.h"

#include "editing/editing_state.h"

#include <QStringList>

namespace uvo {

namespace {

// Longest frequency text the scanner takes ("1300.0000").
constexpr int FrequencyLength = 9;
// "Comments" keeps this much when committed; more would be lost silently.
constexpr int CommentLength = 60;

// True when `header` equals any of `names`, ignoring case; an empty list gives false.
bool isOneOf(const QString& header, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (header.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool isFrequency(const QString& header) {
    return isOneOf(header, {"Frequency", "Start Frequency", "Stop Frequency", "End Frequency"});
}

QString onlyCharacters(const QString& header) {
    static const QString digits = QStringLiteral("0123456789");
    // Headers must match whole, colon included, so a header "Base" without the colon gets no
    // character limit.
    if (isFrequency(header) || isOneOf(header, {"Base:", "Upper:", "Step:", "Spacing:"}))
        return digits + u'.';
    if (isOneOf(header, {"Offset Frequency"})) return digits + QStringLiteral(".-");
    if (isOneOf(header, {"Talkgroup"})) return digits + u'-';
    if (isOneOf(header, {"FIPS Code"})) return digits;
    // An empty set means no character limit; filterCellKey then passes every code on to the key
    // filter.
    return {};
}

} // namespace

CellInput cellInputFor(const QString& header, const CellEditor& editor, const EditingState& st) {
    CellInput in;
    in.filter = editor.filter;
    in.only = onlyCharacters(header);
    in.showLength = editor.showLength;
    // The first match wins, so a column named by `st.alphaTagColumn` takes the alpha tag width
    // even if its name is also listed below.
    if (header.compare(st.alphaTagColumn, Qt::CaseInsensitive) == 0 || isOneOf(header, {"Name"}))
        in.maxLength = st.alphaTagWidth;
    else if (isFrequency(header))
        in.maxLength = FrequencyLength;
    else if (isOneOf(header, {"Comments"}))
        in.maxLength = CommentLength;
    else if (isOneOf(header, {"FIPS Code"}))
        in.maxLength = 6;
    else if (isOneOf(header, {"Event"}))
        in.maxLength = 3;
    return in;
}

int filterCellKey(EditingState& st, const CellInput& input, int code) {
    // Codes below 32 are control keys such as Backspace and skip the character check. For example,
    // 'a' (97) in a frequency column is not in "0123456789." and is swallowed with 0.
    if (code >= 32 && !input.only.isEmpty() && !input.only.contains(QChar(code))) return 0;
    return g_filter_key(st, input.filter, code);
}

QString refusalText(const QString& header, const QString& typed) {
    // The first line is the status line's, so both say the same.
    QString text = QStringLiteral("%1: \"%2\" is not accepted.").arg(header, typed.trimmed());
    // Stays empty for columns with no hint, so their text is the one sentence alone.
    QString hint;
    if (isFrequency(header))
        hint = QStringLiteral("Type MHz (or kHz) inside the scanner's bands: 25-54, 108-137, "
                              "137-174, 216-225, 406-512, 806-824, 849-869, 894-956 and "
                              "1240-1300 MHz.");
    else if (isOneOf(header, {"Base:", "Upper:"}))
        hint = QStringLiteral("Type MHz from 0 to 1300.");
    else if (isOneOf(header, {"Offset Frequency"}))
        hint = QStringLiteral("Type MHz up to 100, with \"-\" for a negative offset.");
    else if (isOneOf(header, {"Step:", "Spacing:"}))
        hint = QStringLiteral("Type kHz from 0.25 to 63.75.");
    else if (isOneOf(header, {"Talkgroup"}))
        hint = QStringLiteral("Type an ID from 0 to 65535, or agency-fleet-subfleet from 00-000 "
                              "to 15-157.");
    else if (isOneOf(header, {"FIPS Code"}))
        hint = QStringLiteral("Type at most six digits.");
    else if (isOneOf(header, {"Event"}))
        hint = QStringLiteral("Type a three-letter event code.");
    else if (isOneOf(header, {"SQ Code", "P25NAC", "NAC"}))
        hint = QStringLiteral("Type a CTCSS tone, a DCS code or a NAC of the lists.");
    if (!hint.isEmpty()) text += u'\n' + hint;
    return text;
}

} // namespace uvo
