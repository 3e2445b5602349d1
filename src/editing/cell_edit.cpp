/*
 * Decides, for a cell known only by its column header, which editor opens, which keys pass, what
 * typed or pasted text becomes, and what a click or shortcut writes. Header checks run in a fixed
 * order, so a header named by two rules takes the first. The g_ functions that write a cell return
 * early on a missing grid (logged), a cursor outside the data cells or a locked column. Otherwise
 * they write with setText and mark the document edited. g_cell_click routes a click to sorting, a
 * toggle or g_edit_start, and the editor's text returns through g_commit_cell.
 */
#include "editing/cell_edit.h"

#include "document/grid.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"
#include "editing/formatters.h"
#include "editing/grid_ops.h"
#include "editing/grid_ops_internal.h"
#include "editing/lock_columns.h"

#include <algorithm>
#include <cmath>

namespace uvo {

namespace {

// Header comparisons here ignore case, so "mode" and "MODE" both match "Mode".
bool is(const QString& header, const char* name) {
    return header.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool isOneOf(const QString& header, const QStringList& names) {
    return names.contains(header, Qt::CaseInsensitive);
}

QStringList words(std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* n : names)
        out << QString::fromLatin1(n);
    return out;
}

// A column headed "Name" counts as an alpha tag column whatever the configured column is.
bool isAlphaColumn(const QString& header, const QString& alphaTagColumn) {
    return header.compare(alphaTagColumn, Qt::CaseInsensitive) == 0 || is(header, "Name");
}

void noGrid(EditingState& st) {
    gridops::logMissing(st, gridops::DefaultLabel);
}

bool cursorOnDataCell(const Grid& grid) {
    // Row 0 holds the headers and column 0 is excluded too, so only row and column 1 or more take
    // edits.
    return grid.row() >= 1 && grid.col() >= 1 && grid.validCell(grid.row(), grid.col());
}

const QString DuplicateNameWarning =
    QStringLiteral("Warning: Duplicate Trunk System Name") + QLatin1Char('\r') +
    QStringLiteral("To avoid problems make sure that every trunk system has a unique name.");

// Tones without "Search", codes without the empty entry.
QStringList ctcssTones() {
    return lists::ctcss().mid(1);
}
QStringList dcsCodes() {
    return lists::dcs().mid(1);
}

// Produces 4096 upper-case three-digit hex strings from "000" to "FFF"; for example, 255 gives
// "0FF".
QStringList nacValues() {
    QStringList out;
    out.reserve(4096);
    for (int i = 0; i < 4096; ++i)
        out << QStringLiteral("%1").arg(i, 3, 16, QLatin1Char('0')).toUpper();
    return out;
}

// The value list of a value column, or nothing when the column has none.
std::optional<QStringList> valueList(const QString& h, const QString& sqMode) {
    using lists::ListKind;
    if (is(h, "Mode")) return lists::pro96Modes();
    if (is(h, "PL/DPL")) return QStringList{QString()} + ctcssTones() + dcsCodes();
    // "SQ Code" offers the tones, codes or NAC values that fit the line's "SQ Mode". Auto offers
    // only the empty entry, and every list except the NAC one starts with an empty entry.
    if (is(h, "SQ Code")) {
        switch (toneKindForSqMode(sqMode)) {
        case ToneKind::Ctcss:
            return QStringList{QString()} + ctcssTones();
        case ToneKind::Dcs:
            return QStringList{QString()} + dcsCodes();
        case ToneKind::Nac: {
            // Built on the first NAC lookup and then reused rather than rebuilt each time.
            static const QStringList nac = nacValues();
            return nac;
        }
        case ToneKind::Auto:
            return QStringList{QString()};
        }
    }
    if (is(h, "SQ Mode")) return lists::values(ListKind::ToneSquelch);
    if (is(h, "SQL Type")) return lists::values(ListKind::SquelchTypes);
    if (is(h, "Service Type")) return lists::values(ListKind::ServiceGroups);
    if (is(h, "Skip")) return lists::values(ListKind::Skip);
    if (is(h, "Duplex")) return lists::values(ListKind::Duplex);
    if (is(h, "Alert Pattern")) return lists::values(ListKind::AlertPatterns);
    if (is(h, "Alert Light")) return lists::values(ListKind::AlertColours);
    if (is(h, "DTCS")) return dcsCodes();
    if (isOneOf(h, words({"TSQL", "Subtone", "Tone"}))) return ctcssTones();
    if (is(h, "Step")) return lists::trunkSteps();
    // Toggle columns also get lists here, used when their editor is asked for directly. "Primary"
    // offers only empty and "Yes", the two values toggledValue cycles between.
    switch (toggleKind(h)) {
    case ToggleKind::OnOff:
        return words({"", "On", "Off"});
    case ToggleKind::YesNo:
        return words({"", "Yes"});
    case ToggleKind::Polarity:
        return words({"Normal", "Reverse"});
    case ToggleKind::None:
        break;
    }
    return std::nullopt;
}

} // namespace

// --- key filters ---

int textKeyFilter(int key) {
    // A return of 0 swallows the key; any other key comes back unchanged.
    if (key < 0 || key == 13 || (key >= 25 && key <= 30) || key >= 123) return 0;
    switch (key) {
    case '"':
    case ',':
    case ':':
    case '=':
    case '\\':
        return 0;
    default:
        return key;
    }
}

int numberKeyFilter(int key) {
    if (key >= '0' && key <= '9') return key;
    // No sign or decimal point passes this filter, which is why frequency and talkgroup columns
    // use the text filter.
    if (key >= 0 && key < 25 && key != 13) return key;
    return 0;
}

KeyFilter keyFilterFor(const QString& header) {
    return numberLimits(header) ? KeyFilter::Number : KeyFilter::Text;
}

int g_filter_key(EditingState& st, KeyFilter filter, int key) {
    const int out = filter == KeyFilter::Number ? numberKeyFilter(key) : textKeyFilter(key);
    // Only a key that passes marks the document, so swallowed keys leave it unmodified.
    if (out != 0) gridops::markKeyTyped(st);
    return out;
}

// --- checks ---

std::optional<NumberLimits> numberLimits(const QString& h) {
    // Headers must match exactly: "Offset:" is a number column, while "Offset Frequency" is not
    // and goes to formatOffset.
    if (is(h, "LCN")) return NumberLimits{0, 30};
    if (isOneOf(h, words({"NumberTag", "Car#", "Car"}))) return NumberLimits{0, 999};
    if (isOneOf(h, words({"Delay Time", "Dwell"}))) return NumberLimits{0, 200};
    if (isOneOf(h, words({"Bank Channel", "Threshold Low", "Threshold High"})))
        return NumberLimits{0, 99};
    if (isOneOf(h, words({"Lo Chan:", "Hi Chan:", "Offset:", "TGID"})))
        return NumberLimits{0, 65535};
    if (is(h, "Unit ID")) return NumberLimits{1, 9'999'999};
    return std::nullopt;
}

QString clampNumber(const QString& header, const QString& typed) {
    const auto limits = numberLimits(header);
    // A header without limits returns the text untouched. A number column with blank text gives an
    // empty string, not "0".
    if (!limits || typed.trimmed().isEmpty()) return limits ? QString() : typed;
    // The fraction is cut toward zero before clamping. In "LCN", "12.7" gives 12 and "45" gives
    // 30, while "-3.5" gives -3 and then the lower limit 0.
    const double whole = std::trunc(basicVal(typed));
    qint64 value = 0;
    if (whole > double(limits->upper))
        value = limits->upper;
    else if (whole < double(limits->lower))
        value = limits->lower;
    else
        value = qint64(whole);
    const QString number = QString::number(value);
    if (!isOneOf(header, words({"Car#", "Car"}))) return number;

    const QString t = typed.trimmed();
    int zeros = 0;
    while (zeros < t.size() && t[zeros] == QLatin1Char('0'))
        ++zeros;
    // Traces for "Car#": "007" gives "007", and "0007" also gives "007" because at most two zeros
    // are kept. "0000" gives "000", and "x" reads as 0 with no zeros, giving "0".
    if (value == 0) return QString(std::clamp(zeros, 1, 3), QLatin1Char('0'));
    return QString(std::min(zeros, 2), QLatin1Char('0')) + number;
}

QString cleanAlphaTag(const QString& text, int width) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Characters are dropped before the cut, so they use up no width: "AB\tCD" at width 3
        // gives "ABC".
        if (u <= 31 || (u >= 91 && u <= 93) || u >= 123) continue;
        out += (u == '"' || u == '=' || u == '`') ? QChar(u'_') : c;
    }
    return out.left(std::max(width, 0));
}

std::optional<QString> checkedCellText(const QString& h, const QString& typed,
                                       const CellRules& rules) {
    // The checks run in this order and the first matching header wins, so the frequency rules come
    // before the alpha tag rule and that rule before the number limits.
    if (isOneOf(h, words({"Frequency", "Start Frequency", "Stop Frequency", "End Frequency"})))
        return formatFrequency(typed, FrequencyUse::Channel);
    if (isOneOf(h, words({"Base:", "Upper:"})))
        return formatFrequency(typed, FrequencyUse::PlanBase);
    if (is(h, "Offset Frequency")) return formatOffset(typed);
    if (isOneOf(h, words({"Step:", "Spacing:"}))) return formatStep(typed);
    if (is(h, "Talkgroup")) return formatTalkgroup(typed);
    if (is(h, "FIPS Code")) return formatSameCode(typed, SameField::FipsCode);
    if (is(h, "Event")) return formatSameCode(typed, SameField::Event);
    if (isAlphaColumn(h, rules.alphaTagColumn)) return cleanAlphaTag(typed, rules.alphaTagWidth);
    // Comments are cut to 60 characters and never refused.
    if (is(h, "Comments")) return typed.left(60);
    if (numberLimits(h)) return clampNumber(h, typed);
    if (is(h, "SQ Code")) return formatToneCode(typed, toneKindForSqMode(rules.sqMode));
    if (isOneOf(h, words({"P25NAC", "NAC"}))) return formatToneCode(typed, ToneKind::Nac);
    return typed;
}

PastedText checkedPastedText(const QString& h, const QString& value, const CellRules& rules) {
    // The value is cleaned at its own length, so nothing is cut, and that cleaned length is
    // compared with the tag width. At width 12, fourteen letters are refused, but fourteen
    // characters of which two are dropped pass.
    if (isAlphaColumn(h, rules.alphaTagColumn) &&
        cleanAlphaTag(value, int(value.size())).size() > std::max(rules.alphaTagWidth, 0))
        return {std::nullopt, true};
    return {checkedCellText(h, value, rules), false};
}

CommitOutcome g_commit_cell(EditingState& st, Grid* grid, const QString& typed,
                            bool trunkNameFlag) {
    if (!grid) {
        noGrid(st);
        return CommitOutcome::NoCell;
    }
    if (!cursorOnDataCell(*grid)) return CommitOutcome::NoCell;
    const int row = grid->row(), col = grid->col();
    const QString header = grid->header(col);
    if (refuseLocked(st, header)) return CommitOutcome::Refused;
    // The line's "SQ Mode" goes into the rules so that an "SQ Code" is checked against it.
    CellRules rules{st.alphaTagColumn, st.alphaTagWidth,
                    grid->dataAt(row, QStringLiteral("SQ Mode"))};
    const auto text = checkedCellText(header, typed, rules);
    if (!text) {
        if (st.ui) {
            st.ui->beep();
            st.ui->status(
                QStringLiteral("%1: \"%2\" is not accepted.").arg(header, typed.trimmed()));
        }
        return CommitOutcome::Refused;
    }
    // Only a non-empty name is compared, trimmed, against every other data line of the column. The
    // first match warns once and ends the loop, and the name is written either way.
    if (trunkNameFlag && isAlphaColumn(header, st.alphaTagColumn) && !text->trimmed().isEmpty()) {
        for (int r = 1; r < grid->rows(); ++r) {
            if (r != row && grid->text(r, col).trimmed() == text->trimmed()) {
                if (st.ui) st.ui->message(DuplicateNameWarning, QString(), Icon::Warning);
                break;
            }
        }
    }
    grid->setText(row, col, *text);
    gridops::markEdited(st, grid);
    return CommitOutcome::Written;
}

CommitOutcome g_commit_and_move(EditingState& st, Grid* grid, const QString& typed,
                                bool trunkNameFlag, EditExit exit) {
    const CommitOutcome out = g_commit_cell(st, grid, typed, trunkNameFlag);
    // A refused value still moves the cursor; only the lack of a data cell keeps it in place.
    if (out == CommitOutcome::NoCell) return out;
    if (exit == EditExit::Tab)
        g_move_right(st, grid);
    else
        g_next_cell(st, grid);
    return out;
}

// --- editors ---

bool showsTypedLength(const QString& header, const QString& alphaTagColumn) {
    return isAlphaColumn(header, alphaTagColumn) ||
           isOneOf(header,
                   words({"Frequency", "Start Frequency", "Stop Frequency", "End Frequency"}));
}

CellEditor editorFor(const QString& h, const QString& alphaTagColumn, const QString& sqMode) {
    // Columns typed into. Besides the usual text and number columns this holds
    // every column that has a rule for typed text, so that the rule can be reached.
    static const QStringList textColumns =
        words({"Unit ID",          "NAC",           "TGID",           "LCN",
               "NumberTag",        "Frequency",     "Car#",           "Car",
               "Tag (file only)",  "FIPS Code",     "Event",          "Talkgroup",
               "Start Frequency",  "End Frequency", "Stop Frequency", "P25NAC",
               "Offset Frequency", "Bank Channel",  "Name",           "Comments",
               "Lo Chan:",         "Hi Chan:",      "Offset:",        "Base:",
               "Upper:",           "Step:",         "Spacing:",       "Dwell",
               "Threshold Low",    "Threshold High"});
    // Value columns whose values have no list here; they are typed instead.
    static const QStringList typedValueColumns =
        words({"Delay Time", "FuncTag", "Step SSB", "Step FM", "Filter", "Volume Offset",
               "Alert Tone", "Alert Level", "AudioType", "Bank Group"});

    CellEditor ed;
    ed.showLength = showsTypedLength(h, alphaTagColumn);
    ed.filter = keyFilterFor(h);
    // The text-box test comes first, so the alpha tag column and the listed text columns open a
    // text box whatever valueList would offer.
    if (isAlphaColumn(h, alphaTagColumn) || isOneOf(h, textColumns)) {
        ed.kind = EditorKind::TextBox;
    } else if (auto list = valueList(h, sqMode)) {
        ed.kind = EditorKind::ValueList;
        ed.entries = *list;
    } else if (isOneOf(h, typedValueColumns)) {
        ed.kind = EditorKind::TextBox;
    }
    // A header matched nowhere stays NotDefined, yet showLength and the key filter are still
    // filled in. "Delay Time" opens a text box with the number filter.
    return ed;
}

CellEditor g_edit_start(EditingState& st, Grid* grid) {
    if (!grid) {
        noGrid(st);
        return {};
    }
    if (!cursorOnDataCell(*grid)) return {};
    const QString header = grid->header(grid->col());
    // A locked column returns here, before the "not defined:" message below, so that message never
    // appears for it.
    if (refuseLocked(st, header)) return {EditorKind::NotDefined, {}, false, KeyFilter::Text};
    const CellEditor ed =
        editorFor(header, st.alphaTagColumn, grid->dataAt(grid->row(), QStringLiteral("SQ Mode")));
    if (ed.kind == EditorKind::NotDefined && st.ui)
        st.ui->message(QStringLiteral("not defined:") + header);
    return ed;
}

// --- clicks ---

ToggleKind toggleKind(const QString& h) {
    // The PRO-96 columns first, then those of the sibling models.
    static const QStringList onOff =
        words({"Attenuator", "Delay", "LockOut", "CTCSS", "DCS", "Priority", "RF Amplifier",
               "Select", "Record", "VSC", "AF Filter"});
    if (isOneOf(h, onOff)) return ToggleKind::OnOff;
    if (is(h, "Primary")) return ToggleKind::YesNo;
    if (is(h, "DTCS Polarity")) return ToggleKind::Polarity;
    return ToggleKind::None;
}

QString toggledValue(ToggleKind kind, const QString& current) {
    // The value is trimmed before comparing, so " On " becomes "Off". A None kind returns the
    // original text, untrimmed.
    const QString c = current.trimmed();
    switch (kind) {
    case ToggleKind::OnOff:
        return is(c, "On") ? QStringLiteral("Off") : QStringLiteral("On");
    case ToggleKind::YesNo:
        return is(c, "Yes") ? QString() : QStringLiteral("Yes");
    case ToggleKind::Polarity:
        return is(c, "Normal") ? QStringLiteral("Reverse") : QStringLiteral("Normal");
    case ToggleKind::None:
        break;
    }
    return current;
}

ClickAction g_cell_click(EditingState& st, Grid* grid, int row, int col) {
    if (!grid) {
        noGrid(st);
        return {};
    }
    if (!grid->validCell(row, col) || col < 1) return {};
    const QString header = grid->header(col);
    // A click on the header row sorts even a locked column and leaves the cursor where it was,
    // since the lock check comes after this branch.
    if (row == 0) {
        g_sort_column(st, grid, col, g_sort_as_text(header));
        return {ClickKind::Sorted, {}};
    }
    // The cursor moves before the lock check, so a locked cell can still be selected by a click.
    grid->setCursor(row, col);
    if (refuseLocked(st, header)) return {};
    // Toggle columns change on the click itself and open no editor.
    if (const ToggleKind kind = toggleKind(header); kind != ToggleKind::None) {
        grid->setText(row, col, toggledValue(kind, grid->text(row, col)));
        gridops::markEdited(st, grid);
        return {ClickKind::Toggled, {}};
    }
    CellEditor ed = g_edit_start(st, grid);
    if (ed.kind == EditorKind::NotDefined) return {};
    return {ClickKind::Edit, std::move(ed)};
}

// --- shortcuts ---

std::optional<QString> shortcutValue(const QString& header, int key) {
    // Keys of zero or below, or above one UTF-16 unit, mean nothing. Upper-casing makes "f" and
    // "F" the same key.
    if (key <= 0 || key > 0xFFFF) return std::nullopt;
    const QChar k = QChar(char16_t(key)).toUpper();
    // In an on/off column any other key gives nothing. "F" means "Off" here but "FM" in "Mode".
    if (toggleKind(header) == ToggleKind::OnOff) {
        if (k == u'0' || k == u'F') return QStringLiteral("Off");
        if (k == u'1' || k == u'N') return QStringLiteral("On");
        return std::nullopt;
    }
    if (is(header, "Mode")) {
        switch (k.unicode()) {
        case u'C':
            return QStringLiteral("CTCSS");
        case u'D':
            return QStringLiteral("DCS");
        case u'P':
            return QStringLiteral("FM/P25");
        case u'A':
            return QStringLiteral("AM");
        case u'F':
            return QStringLiteral("FM");
        default:
            break;
        }
    }
    return std::nullopt;
}

bool g_apply_shortcut(EditingState& st, Grid* grid, int key) {
    if (!grid) {
        noGrid(st);
        return false;
    }
    if (!cursorOnDataCell(*grid)) return false;
    const auto value = shortcutValue(grid->header(grid->col()), key);
    // The value is looked up before refuseLocked, so a key that means nothing returns false
    // without calling it.
    if (!value || refuseLocked(st, grid->header(grid->col()))) return false;
    grid->setText(grid->row(), grid->col(), *value);
    gridops::markEdited(st, grid);
    return true;
}

} // namespace uvo
