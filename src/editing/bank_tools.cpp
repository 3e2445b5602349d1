/*
 * Carries out the memory manager's transfers between banks and builds the bank list text and the
 * bank names. applyBankTransfer first checks the banks and the chosen data. It then swaps, copies,
 * or copies and empties the source for each chosen kind. Grids go through g_copy_grid and
 * g_clear_grid, while trunk settings, band plans and names are assigned or swapped. Changes to
 * trunk settings or names are announced with the document's valuesReset signal.
 */
#include "editing/bank_tools.h"

#include "document/interaction.h"
#include "document/scanner_document.h"

#include <utility>

namespace uvo {

void g_copy_grid(const Grid* source, Grid* target, bool reset) {
    if (!source || !target || source == target) return;
    // Redraw is restored to its earlier state rather than turned on, so a caller that had switched
    // it off keeps it off.
    const bool was = target->redraw();
    target->setRedraw(false);
    if (reset) {
        target->setRows(1);
        target->setCols(1);
        target->setText(0, 0, QString());
    }
    target->setRows(source->rows());
    target->setCols(source->cols());
    for (int r = 0; r < source->rows(); ++r)
        for (int c = 0; c < source->cols(); ++c)
            target->setText(r, c, source->cellRef(r, c));
    target->setRedraw(was);
}

void g_clear_grid(Grid* grid) {
    if (!grid) return;
    grid->clearData();
    // Row 0 is the header row and column 0 is not a data column, so (1, 1) is the first data cell.
    grid->setCursor(1, 1);
}

namespace {

void swapGrids(Grid* a, Grid* b) {
    // Through a scratch grid, as the bank grids are owned by the document.
    Grid scratch;
    // Only the first copy resets. The later two targets take the source's size directly, and every
    // cell of that size is written.
    g_copy_grid(a, &scratch, true);
    g_copy_grid(b, a, false);
    g_copy_grid(&scratch, b, false);
}

// What an emptied system looks like: a new document's system and band plan.
void resetSystem(ScannerDocument& doc, int bank) {
    doc.system(bank) = TrunkSettings{};
    BandPlanTable plan;
    bandplan::apply(plan, 2);
    doc.bandPlan(bank) = plan;
}

int filledLines(const Grid* g) {
    int n = 0;
    // Row 0 holds the headers, so a header plus three non-empty lines counts 3.
    for (int r = 1; r < g->rows(); ++r)
        if (!g->isLineEmpty(r)) ++n;
    return n;
}

} // namespace

BankTransferResult applyBankTransfer(ScannerDocument& doc, const BankTransfer& t, Interaction* ui) {
    // An out-of-range bank is refused silently, before the same-bank and no-data checks, and every
    // refusal returns before the document is touched.
    if (t.from < 0 || t.from >= limits::Banks || t.to < 0 || t.to >= limits::Banks)
        return BankTransferResult::BadBank;
    if (t.from == t.to) {
        if (ui) ui->message(QStringLiteral("From and To bank are the same"));
        return BankTransferResult::SameBank;
    }
    // Only the three known bits count, so data of 8 alone gives NoData.
    if ((t.data & (BankFrequencies | BankTalkgroups | BankTrunkSettings)) == 0) {
        if (ui) ui->message(QStringLiteral("Please select data to copy"));
        return BankTransferResult::NoData;
    }
    const bool freq = t.data & BankFrequencies;
    const bool talk = t.data & BankTalkgroups;
    const bool trunk = t.data & BankTrunkSettings;
    auto& names = doc.banks().name;

    if (t.operation == BankOperation::Swap) {
        if (freq) swapGrids(doc.convgrid(t.from), doc.convgrid(t.to));
        if (talk) swapGrids(doc.trunkgrid(t.from), doc.trunkgrid(t.to));
        if (trunk) {
            std::swap(doc.system(t.from), doc.system(t.to));
            std::swap(doc.bandPlan(t.from), doc.bandPlan(t.to));
        }
        if (t.includeBankTag) std::swap(names[t.from], names[t.to]);
    } else {
        // With reset, the target ends up exactly the source's size even when it held more lines.
        if (freq) g_copy_grid(doc.convgrid(t.from), doc.convgrid(t.to), true);
        if (talk) g_copy_grid(doc.trunkgrid(t.from), doc.trunkgrid(t.to), true);
        if (trunk) {
            doc.system(t.to) = doc.system(t.from);
            doc.bandPlan(t.to) = doc.bandPlan(t.from);
        }
        if (t.includeBankTag) names[t.to] = names[t.from];
        // Move is a Copy followed by emptying each chosen kind in the source. The bank name is
        // copied but never cleared.
        if (t.operation == BankOperation::Move) {
            if (freq) g_clear_grid(doc.convgrid(t.from));
            if (talk) g_clear_grid(doc.trunkgrid(t.from));
            if (trunk) resetSystem(doc, t.from);
        }
    }
    // Grid changes made here are not followed by valuesReset; only trunk settings and names are.
    if (trunk || t.includeBankTag) Q_EMIT doc.valuesReset();
    return BankTransferResult::Done;
}

QString bankListEntry(const ScannerDocument& doc, int bank) {
    QString entry = QStringLiteral("Bank %1 - ").arg(bank + 1) + doc.banks().name[bank];
    const int type = doc.system(bank).cmb_type;
    if (type == 1)
        entry += QStringLiteral(" /Mot");
    else if (type == 2)
        entry += QStringLiteral(" /Edacs");
    entry += QStringLiteral(" : ");
    const int channels = filledLines(doc.convgrid(bank));
    const int talkgroups = filledLines(doc.trunkgrid(bank));
    if (channels == 0 && talkgroups == 0) return entry + QStringLiteral("Empty");
    QStringList parts;
    if (channels) parts << QStringLiteral("%1 channels").arg(channels);
    if (talkgroups) parts << QStringLiteral("%1 talkgroups").arg(talkgroups);
    return entry + parts.join(QStringLiteral(", "));
}

QStringList defaultBankNames() {
    QStringList names;
    for (int i = 0; i < 20; ++i)
        names << (i == 10 ? QStringLiteral("Bank 10") : QStringLiteral("Bank: %1").arg(i));
    names << QStringLiteral("Dummy");
    return names;
}

QString fitBankName(const QString& typed, int width) {
    // The text is cut first and then trimmed: "  Fire Dept" at width 6 becomes "  Fire", then
    // "Fire".
    return typed.left(width).trimmed();
}

bool setBankNames(ScannerDocument& doc, const QStringList& names, int width) {
    bool changed = false;
    auto& table = doc.banks().name;
    // Stops at the shorter list, so extra names are ignored and banks past the given names keep
    // theirs.
    for (int i = 0; i < names.size() && i < int(table.size()); ++i) {
        const QString name = fitBankName(names[i], width);
        // Unchanged names are skipped, so an apply with nothing new emits no signal and returns
        // false.
        if (table[i] == name) continue;
        table[i] = name;
        changed = true;
    }
    if (changed) Q_EMIT doc.valuesReset();
    return changed;
}

} // namespace uvo
