/*
 * Holds the scanner data as one channel grid per bank and one talkgroup grid per trunk system,
 * plus a DocumentValues record for everything else. The constructor builds the grids, connects
 * each grid's contentEdited signal to onGridEdited and then runs clear. The wholesale fills, clear
 * and copyFrom, run under a LoadGuard so that the grid edits they make do not raise the modified
 * flag. They emit valuesReset only after the guard is gone. grids() fixes the order, channel grids
 * before talkgroup grids, and sameContent relies on that order when it pairs grids.
 */
#include "document/scanner_document.h"

#include "document/interaction.h"
#include "document/value_lists.h"

namespace uvo {

namespace {
// One extra row and one extra column are added beyond the data, so a channel grid is 51 × 9 and a
// talkgroup grid is 151 × 5. The cursor starts on (1, 1), the first data cell.
std::unique_ptr<Grid> makeGrid(int dataRows, const QStringList& headers) {
    auto g = std::make_unique<Grid>(dataRows + 1, headers.size() + 1);
    g->setHeaders(headers);
    g->numberRows();
    g->setCursor(1, 1);
    return g;
}
} // namespace

std::unique_ptr<Grid> makeChannelGrid() {
    return makeGrid(limits::ChannelsPerBank, lists::channelColumns());
}

std::unique_ptr<Grid> makeTalkgroupGrid() {
    return makeGrid(limits::TalkgroupsPerSystem, lists::talkgroupColumns());
}

ScannerDocument::ScannerDocument(QObject* parent) : QObject(parent) {
    for (int b = 0; b < limits::Banks; ++b) conv_.push_back(makeChannelGrid());
    for (int s = 0; s < limits::Systems; ++s) trunk_.push_back(makeTalkgroupGrid());
    for (Grid* g : grids()) connect(g, &Grid::contentEdited, this, &ScannerDocument::onGridEdited);
    clear();
}

ScannerDocument::~ScannerDocument() = default;

Grid* ScannerDocument::convgrid(int bank) const {
    if (bank < 0 || bank >= int(conv_.size())) return nullptr;
    return conv_[bank].get();
}

Grid* ScannerDocument::trunkgrid(int system) const {
    if (system < 0 || system >= int(trunk_.size())) return nullptr;
    return trunk_[system].get();
}

std::vector<Grid*> ScannerDocument::grids() const {
    std::vector<Grid*> all;
    for (const auto& g : conv_) all.push_back(g.get());
    for (const auto& g : trunk_) all.push_back(g.get());
    return all;
}

void ScannerDocument::applyBandPlan(int system, int plan, Interaction* ui) {
    // A system outside 0..bandplan::Systems−1 is ignored. The message needs a non-null ui, so
    // calls without one, as in clear, say nothing when the plan is unknown.
    if (system < 0 || system >= bandplan::Systems) return;
    if (!bandplan::apply(values.bandPlans[system], plan) && ui)
        ui->message(QStringLiteral("plan not defined"));
}

void ScannerDocument::clear(int modelNumber) {
    {
        // The inner scope ends the guard before valuesReset and setModified(false), so listeners
        // see loading_ back at zero.
        LoadGuard guard(*this);
        for (Grid* g : grids()) {
            g->clearData();
            g->setCursor(1, 1);
        }
        values = DocumentValues{};
        for (int s = 0; s < bandplan::Systems; ++s)
            applyBandPlan(s, modelNumber == 300 ? 9 : 2);
        for (int b = 0; b < limits::BankNameSlots; ++b) {
            values.banks.name[b] = QStringLiteral("Bank %1").arg(b + 1);
            values.banks.enabled[b] = 1;
        }
    }
    bankChanged_.fill(false);
    Q_EMIT valuesReset();
    setModified(false);
}

void ScannerDocument::setModified(bool on) {
    if (on == modified_) return;
    modified_ = on;
    Q_EMIT modifiedChanged(on);
}

void ScannerDocument::onGridEdited() {
    // Edits made during a guarded fill are ignored. Otherwise the current bank is flagged when it
    // lies in 1..999, and the document becomes modified.
    if (loading_) return;
    if (currentBank_ > 0 && currentBank_ < int(bankChanged_.size()))
        bankChanged_[currentBank_] = true;
    setModified(true);
}

void ScannerDocument::copyFrom(const ScannerDocument& other) {
    {
        LoadGuard guard(*this);
        for (size_t i = 0; i < conv_.size(); ++i) conv_[i]->copyFrom(*other.conv_[i]);
        for (size_t i = 0; i < trunk_.size(); ++i) trunk_[i]->copyFrom(*other.trunk_[i]);
        values = other.values;
    }
    Q_EMIT valuesReset();
}

bool ScannerDocument::sameContent(const ScannerDocument& other) const {
    if (!(values == other.values)) return false;
    const auto mine = grids(), theirs = other.grids();
    for (size_t i = 0; i < mine.size(); ++i) {
        const Grid* a = mine[i];
        const Grid* b = theirs[i];
        if (a->rows() != b->rows() || a->cols() != b->cols()) return false;
        // Row 0 and column 0 are skipped, so only data cells are compared, as text.
        for (int r = 1; r < a->rows(); ++r)
            for (int c = 1; c < a->cols(); ++c)
                if (a->text(r, c) != b->text(r, c)) return false;
    }
    return true;
}

} // namespace uvo
