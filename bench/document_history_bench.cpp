// Cost of the undo snapshots on a fully filled document.
#include "editing/document_history.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace uvo;

namespace {

void fill(ScannerDocument& doc) {
    for (Grid* g : doc.grids())
        for (int r = 1; r < g->rows(); ++r)
            for (int c = 1; c < g->cols(); ++c)
                g->setText(r, c, QStringLiteral("%1.%2").arg(r * 7 + c).arg(c));
    for (int b = 0; b < limits::BankNameSlots; ++b)
        doc.banks().name[b] = QString("Bank %1").arg(b);
}

// One cell edit recorded as a step: the usual case.
void BM_RecordCellEdit(benchmark::State& state) {
    ScannerDocument doc;
    fill(doc);
    DocumentHistory history(&doc);
    int i = 0;
    for (auto _ : state) {
        history.record("Edit Cell", [&] { doc.convgrid(3)->setText(5, 2, QString::number(++i)); });
    }
}
BENCHMARK(BM_RecordCellEdit);

// A command touching every grid (worst case: every grid is re-read twice).
void BM_RecordEveryGrid(benchmark::State& state) {
    ScannerDocument doc;
    fill(doc);
    DocumentHistory history(&doc);
    int i = 0;
    for (auto _ : state) {
        ++i;
        history.record("Replace", [&] {
            for (Grid* g : doc.grids())
                g->setText(1, 1, QString::number(i));
        });
    }
}
BENCHMARK(BM_RecordEveryGrid);

void BM_UndoRedoCellEdit(benchmark::State& state) {
    ScannerDocument doc;
    fill(doc);
    DocumentHistory history(&doc);
    history.record("Edit Cell", [&] { doc.convgrid(3)->setText(5, 2, "x"); });
    for (auto _ : state) {
        history.undo();
        history.redo();
    }
}
BENCHMARK(BM_UndoRedoCellEdit);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
