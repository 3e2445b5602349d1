#include "editing/duplicates.h"

#include "document/image_fields.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"
#include "editing/formatters.h"

#include <QHash>

namespace uvo {

namespace {
const QString Frequency = QStringLiteral("Frequency");
const QString Talkgroup = QStringLiteral("Talkgroup");
const QString Subtone = QStringLiteral("PL/DPL");
const QString LockOut = QStringLiteral("LockOut");

// Banks are shown from 1: bank 0 named Police gives "1 / Police".
QString location(const ScannerDocument& doc, int bank) {
    return QString::number(bank + 1) + QStringLiteral(" / ") + doc.banks().name[bank];
}

// The value column depends on the grid kind, Frequency for channels and Talkgroup for trunk grids;
// subtone and alpha tag are read by header from either.
FoundRow rowOf(const ScannerDocument& doc, FoundGrid kind, int bank, int r) {
    const Grid& g = kind == FoundGrid::Channels ? *doc.convgrid(bank) : *doc.trunkgrid(bank);
    FoundRow f;
    f.grid = kind;
    f.bank = bank;
    f.row = r;
    f.data = g.dataAt(r, kind == FoundGrid::Channels ? Frequency : Talkgroup);
    f.subtone = g.dataAt(r, Subtone);
    f.alphaTag = g.dataAt(r, lists::AlphaTagHeader);
    f.location = location(doc, bank);
    return f;
}

// The value lines are compared by: the frequency in scanner units (so
// "146.52" and "146.5200" meet), a talkgroup in its decimal form.
QString compareKey(const QString& text, FoundGrid kind) {
    const QString t = text.trimmed();
    // An empty key keeps a line out of every group: blank text, a zero frequency, or a talkgroup
    // that is 0 in decimal form.
    if (t.isEmpty()) return {};
    if (kind == FoundGrid::Channels) {
        if (codec::isZeroFrequency(t)) return {};
        return QString::number(codec::frequencyUnits(t));
    }
    // A talkgroup formatTalkgroup cannot turn into decimal is compared by its trimmed text.
    const auto decimal = formatTalkgroup(t, TalkgroupForm::Decimal);
    const QString v = decimal ? *decimal : t;
    return v == QLatin1String("0") ? QString() : v;
}
} // namespace

QString FoundRow::key() const {
    return (grid == FoundGrid::Channels ? QStringLiteral("CONV-") : QStringLiteral("TRG-")) +
           QString::number(bank) + QLatin1Char('-') + QString::number(row);
}

QString FoundRow::mark() const {
    return duplicate ? QStringLiteral("DUP") : QString();
}

bool isDuplicateSearch(SearchKind kind) {
    // Every kind but LockedOut is a duplicate search.
    return kind != SearchKind::LockedOut;
}

bool isTalkgroupSearch(SearchKind kind) {
    return kind == SearchKind::DuplicateTalkgroupsCurrentSystem ||
           kind == SearchKind::DuplicateTalkgroupsAllSystems;
}

std::vector<FoundRow> enhancedFind(const ScannerDocument& doc, SearchKind kind, int current) {
    std::vector<FoundRow> out;
    const FoundGrid grid = isTalkgroupSearch(kind) ? FoundGrid::Talkgroups : FoundGrid::Channels;
    // LockedOut always covers all banks; the other kinds name their range in the enum.
    const bool all =
        kind == SearchKind::DuplicatesAllBanks || kind == SearchKind::DuplicatesAllBanksSubtone ||
        kind == SearchKind::DuplicateTalkgroupsAllSystems || kind == SearchKind::LockedOut;
    // first and last bound an inclusive range: 0..Banks-1, or just the current bank.
    const int first = all ? 0 : current;
    const int last = all ? limits::Banks - 1 : current;

    // Lists each non-empty channel line whose LockOut cell reads On in any letter case, with no
    // grouping and no duplicate marks.
    if (kind == SearchKind::LockedOut) {
        for (int b = first; b <= last; ++b) {
            const Grid& g = *doc.convgrid(b);
            // Lines are scanned from 1, matching the range deleteTicked() and unlockTicked()
            // accept.
            for (int r = 1; r < g.rows(); ++r)
                if (!g.isLineEmpty(r) &&
                    g.dataAt(r, LockOut)
                            .trimmed()
                            .compare(QLatin1String("On"), Qt::CaseInsensitive) == 0)
                    out.push_back(rowOf(doc, grid, b, r));
        }
        return out;
    }

    const bool withSubtone = kind == SearchKind::DuplicatesCurrentBankSubtone ||
                             kind == SearchKind::DuplicatesAllBanksSubtone;
    // Lines grouped by value, in document order of their first line.
    QHash<QString, int> groupOf;
    // groups keeps insertion order while groupOf only maps a key to its index, so the output order
    // does not depend on QHash order.
    std::vector<std::vector<FoundRow>> groups;
    for (int b = first; b <= last; ++b) {
        const Grid& g = grid == FoundGrid::Channels ? *doc.convgrid(b) : *doc.trunkgrid(b);
        for (int r = 1; r < g.rows(); ++r) {
            FoundRow f = rowOf(doc, grid, b, r);
            QString k = compareKey(f.data, grid);
            if (k.isEmpty()) continue;
            // The upper-cased tone joins the key, so one frequency heard with tones 100.0 and
            // 123.0 makes two keys and no duplicate.
            if (withSubtone) k += QLatin1Char('|') + f.subtone.trimmed().toUpper();
            const auto it = groupOf.constFind(k);
            if (it == groupOf.cend()) {
                groupOf.insert(k, int(groups.size()));
                groups.push_back({std::move(f)});
            } else {
                // Every later line with a key already seen is marked duplicate; the first stays
                // unmarked.
                f.duplicate = true;
                groups[*it].push_back(std::move(f));
            }
        }
    }
    for (auto& group : groups)
        if (group.size() > 1)
            for (FoundRow& f : group)
                out.push_back(std::move(f));
    return out;
}

void selectDups(std::vector<FoundRow>& rows) {
    for (FoundRow& f : rows)
        f.ticked = f.duplicate;
}

void selectAll(std::vector<FoundRow>& rows, bool on) {
    for (FoundRow& f : rows)
        f.ticked = on;
}

int tickedCount(const std::vector<FoundRow>& rows) {
    int n = 0;
    for (const FoundRow& f : rows)
        n += f.ticked ? 1 : 0;
    return n;
}

Grid* foundGrid(const ScannerDocument& doc, const FoundRow& row) {
    return row.grid == FoundGrid::Channels ? doc.convgrid(row.bank) : doc.trunkgrid(row.bank);
}

// Clears columns 1 onward of each ticked line and leaves column 0; rows without a grid or outside
// 1..rows-1 are skipped and not counted.
int deleteTicked(ScannerDocument& doc, const std::vector<FoundRow>& rows) {
    int n = 0;
    for (const FoundRow& f : rows) {
        if (!f.ticked) continue;
        Grid* g = foundGrid(doc, f);
        if (!g || f.row < 1 || f.row >= g->rows()) continue;
        for (int c = 1; c < g->cols(); ++c)
            g->setText(f.row, c, QString());
        ++n;
    }
    return n;
}

int unlockTicked(ScannerDocument& doc, const std::vector<FoundRow>& rows) {
    int n = 0;
    for (const FoundRow& f : rows) {
        if (!f.ticked) continue;
        Grid* g = foundGrid(doc, f);
        // Rows whose grid lacks a LockOut column, whose line is out of range, or whose cell is
        // already empty are not counted.
        const int c = g ? g->colnum(LockOut) : -1;
        if (c < 0 || f.row < 1 || f.row >= g->rows()) continue;
        if (g->text(f.row, c).isEmpty()) continue;
        g->setText(f.row, c, QString());
        ++n;
    }
    return n;
}

int unlockAllChannels(ScannerDocument& doc) {
    int n = 0;
    // Channel grids only; the count is of cells that were not empty before.
    for (int b = 0; b < limits::Banks; ++b) {
        Grid* g = doc.convgrid(b);
        const int c = g->colnum(LockOut);
        if (c < 0) continue;
        for (int r = 1; r < g->rows(); ++r)
            if (!g->text(r, c).isEmpty()) {
                g->setText(r, c, QString());
                ++n;
            }
    }
    return n;
}

} // namespace uvo
