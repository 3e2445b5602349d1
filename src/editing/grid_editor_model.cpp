/*
 * Copies one trunk system's band plan into a private grid, with plan row r on grid row r, lets
 * grid operations edit it there, and writes it back on request. The constructor must lay out the
 * grid before filling it, because vulgrid writes into the rows that setup_grid creates. Zero-width
 * column 6 holds each line's plan row number.
 */
#include "editing/grid_editor_model.h"

#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/line_tools.h"

namespace uvo {

namespace {
constexpr int HiddenIndexColumn = 6;
// Reset values of a plan row, columns 1..5.
const QStringList& resetRow() {
    // bewaar writes these into every column of an empty line and into any blank cell of a line in
    // use.
    static const QStringList row{"65535", "65535", "0", "000.0000", "25.0"};
    return row;
}
} // namespace

const QStringList& GridEditorModel::columns() {
    static const QStringList c{"Lo Chan:", "Hi Chan:", "Offset:", "Base:", "Step:"};
    return c;
}

const std::array<QStringList, bandplan::PlanRows>& GridEditorModel::rebandTable() {
    static const std::array<QStringList, bandplan::PlanRows> t{
        QStringList{"440", "559", "440", "851.025", "25.0"},
        QStringList{"0", "719", "0", "851.0125", "25.0"},
        QStringList{"720", "759", "0", "848.000", "25.0"},
        QStringList{"815", "831", "0", "846.625", "25.0"},
        QStringList{"958", "958", "958", "868.975", "25.0"},
        QStringList{"961", "1022", "0", "843.400", "25.0"}};
    return t;
}

GridEditorModel::GridEditorModel(ScannerDocument& doc, int system)
    : doc_(doc), system_(system), grid_(std::make_unique<Grid>()) {
    setup_grid();
    vulgrid();
}

QString GridEditorModel::caption() const {
    return QStringLiteral("Editor: Band Plan %1").arg(system_ + 1);
}

void GridEditorModel::setup_grid() {
    // The extra row is the header row 0.
    grid_->setRows(bandplan::PlanRows + 1);
    QStringList headers = columns();
    headers << QStringLiteral("hiddenindex");
    grid_->setHeaders(headers);
    grid_->numberRows();
    for (int c = 1; c < HiddenIndexColumn; ++c)
        grid_->setColWidth(c, 80);
    grid_->setColWidth(HiddenIndexColumn, 0);
    grid_->setCursor(1, 1);
}

void GridEditorModel::vulgrid() {
    const BandPlanTable& plan = doc_.bandPlan(system_);
    for (int r = 1; r <= bandplan::PlanRows; ++r) {
        const bool empty = plan.rowEmpty(r);
        // An empty plan row shows as an empty line, so the user sees the rows in use.
        for (int c = 1; c <= 5; ++c)
            grid_->setText(r, c, empty ? QString() : plan.at(r, c));
        grid_->setText(r, HiddenIndexColumn, QString::number(r));
    }
}

bool GridEditorModel::bewaar() {
    BandPlanTable plan = doc_.bandPlan(system_);
    for (int r = 1; r <= bandplan::PlanRows; ++r) {
        // A line counts as empty by its "Lo Chan:" cell alone; its other cells are then reset even
        // when they hold text.
        const bool empty = grid_->text(r, 1).trimmed().isEmpty();
        for (int c = 1; c <= 5; ++c) {
            const QString v = grid_->text(r, c).trimmed();
            plan.set(r, c, empty || v.isEmpty() ? resetRow()[c - 1] : v);
        }
    }
    // Comparing before assigning means an unchanged plan returns false and emits no valuesReset.
    if (plan == doc_.bandPlan(system_)) return false;
    doc_.bandPlan(system_) = plan;
    Q_EMIT doc_.valuesReset();
    return true;
}

void GridEditorModel::loadRebandTable() {
    // Resetting the row count drops any lines that grid operations added. Every cell, hidden
    // column included, is then overwritten.
    grid_->setRows(bandplan::PlanRows + 1);
    for (int r = 1; r <= bandplan::PlanRows; ++r) {
        for (int c = 1; c <= 5; ++c)
            grid_->setText(r, c, rebandTable()[r - 1][c - 1]);
        grid_->setText(r, HiddenIndexColumn, QString::number(r));
    }
    grid_->numberRows();
}

int GridEditorModel::pasteFrequencies(const QString& clipboard, Interaction* ui) {
    const QStringList freqs = parseFrequencyPaste(clipboard);
    if (freqs.size() > MaxPastedFrequencies) {
        if (ui) ui->message(QStringLiteral("Warning: you can only paste 32 frequencies"));
        return 0;
    }
    const int col = grid_->colnum(QStringLiteral("Base:"));
    int row = std::max(1, grid_->row());
    int written = 0;
    for (const QString& f : freqs) {
        // Values past the last line are dropped, and the returned count covers only the values
        // written.
        if (row >= grid_->rows()) break;
        grid_->setText(row++, col, f);
        ++written;
    }
    return written;
}

} // namespace uvo
