// Grid operations on sizes a user meets: pasting a block from a spreadsheet,
// sorting and compacting a long list. Each grid has a listener on its edits,
// as the document's grids do, so change notices are part of the cost.
#include "document/grid.h"
#include "document/interaction.h"
#include "editing/editing_state.h"
#include "editing/grid_ops.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <memory>

using namespace uvo;

namespace {

const QStringList Headers = {"Frequency",  "Alpha Tag", "Mode",    "PL/DPL",
                             "Attenuator", "Delay",     "LockOut", "Comments"};

struct Setup {
    ScriptedInteraction ui;
    EditingState st;
    int edits = 0;
    Setup() { st.ui = &ui; }
    std::unique_ptr<Grid> grid(int lines) {
        auto g = std::make_unique<Grid>(lines + 1, int(Headers.size()) + 1);
        g->setHeaders(Headers);
        g->numberRows();
        QObject::connect(g.get(), &Grid::contentEdited, [this](int, int) { ++edits; });
        return g;
    }
};

// Line r: a frequency that is not in order, a tag and the other columns.
void fill(Grid& g, int lines, bool withGaps) {
    for (int r = 1; r <= lines; ++r) {
        if (withGaps && r % 3 == 0) {
            for (int c = 1; c < g.cols(); ++c) g.setText(r, c, QString());
            continue;
        }
        const int n = (r * 7919) % 1000;
        g.setText(r, 1, QString::number(150.0 + n * 0.0125, 'f', 4));
        g.setText(r, 2, QStringLiteral("TAG %1").arg(n));
        g.setText(r, 3, r % 2 ? QStringLiteral("FM") : QStringLiteral("AM"));
        g.setText(r, 4, QStringLiteral("67.0"));
        g.setText(r, 7, r % 5 ? QString() : QStringLiteral("On"));
        g.setText(r, 8, QStringLiteral("comment %1").arg(r));
    }
}

void BM_PasteBlock50x8(benchmark::State& state) {
    Setup s;
    auto g = s.grid(50);
    QStringList lines;
    for (int r = 0; r < 50; ++r) {
        QStringList cells;
        for (int c = 0; c < 8; ++c)
            cells << QStringLiteral("v%1_%2").arg(r).arg(c);
        lines << cells.join(QLatin1Char('\t'));
    }
    const QString a = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    const QString b = QString(a).replace(QLatin1Char('v'), QLatin1Char('w'));
    bool flip = false;
    for (auto _ : state) {
        // Alternate two blocks so every paste really changes every cell.
        s.ui.clipboard = flip ? a : b;
        flip = !flip;
        g->setCursor(1, 1);
        g_paste(s.st, g.get());
    }
    state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_PasteBlock50x8)->Unit(benchmark::kMicrosecond);

void BM_SortColumn1000(benchmark::State& state) {
    Setup s;
    auto g = s.grid(1000);
    fill(*g, 1000, false);
    const int column = static_cast<int>(state.range(0));
    const bool asText = g_sort_as_text(g->header(column));
    for (auto _ : state) {
        // Each click reverses the previous order, so every pass moves every line.
        g_sort_column(s.st, g.get(), column, asText);
    }
    state.SetLabel(asText ? "text" : "numeric");
}
BENCHMARK(BM_SortColumn1000)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_RemoveEmptyLines1000(benchmark::State& state) {
    Setup s;
    auto g = s.grid(1000);
    auto scratch = std::make_unique<Grid>();
    for (auto _ : state) {
        state.PauseTiming();
        fill(*g, 1000, true); // a third of the lines empty
        state.ResumeTiming();
        g_r_elines(s.st, g.get(), scratch.get(), false, false);
    }
}
BENCHMARK(BM_RemoveEmptyLines1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
