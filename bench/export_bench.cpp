// Export of a full document: every bank as CSV (built and written to a file)
// and one bank as a web page. Every cell is filled, with a "-" and a quote in
// some tags, so the replacements and the escaping are part of the cost.
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/csv_export.h"
#include "editing/export_file.h"
#include "editing/html_export.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace uvo;

namespace {
void fill(ScannerDocument& doc) {
    for (int b = 0; b < limits::Banks; ++b) {
        Grid* g = doc.convgrid(b);
        for (int r = 1; r < g->rows(); ++r) {
            const QString row[] = {QString::number(150.0 + b + r * 0.0125, 'f', 4),
                                   QStringLiteral("Unit-%1 \"%2\"").arg(b).arg(r),
                                   QStringLiteral("FM"),
                                   QStringLiteral("127.3"),
                                   QStringLiteral("On"),
                                   QString(),
                                   QStringLiteral("On"),
                                   QStringLiteral("<b>imported</b> & kept")};
            for (int c = 1; c < g->cols(); ++c)
                g->setText(r, c, row[c - 1]);
        }
    }
}

void BM_CsvAllBanksToFile(benchmark::State& state) {
    ScannerDocument doc;
    fill(doc);
    ScriptedInteraction ui;
    QTemporaryDir dir;
    const QString path = dir.filePath("all.csv");
    const auto grids = csvGrids(doc, {CsvData::Frequencies, -1}, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(exportCsv(grids, path, ui));
}
BENCHMARK(BM_CsvAllBanksToFile)->Unit(benchmark::kMillisecond);

void BM_CsvAllBanksText(benchmark::State& state) {
    ScannerDocument doc;
    fill(doc);
    const QDate day = QDate::currentDate();
    for (auto _ : state) {
        QByteArray bytes;
        for (int b = 0; b < limits::Banks; ++b)
            bytes += csvBlock(*doc.convgrid(b), b == 0, QStringLiteral("UVO96"), day);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_CsvAllBanksText)->Unit(benchmark::kMillisecond);

void BM_HtmlBankToFile(benchmark::State& state) {
    ScannerDocument doc;
    fill(doc);
    QTemporaryDir dir;
    const QString path = dir.filePath("bank.html");
    for (auto _ : state) {
        auto source = htmlSourceForBank(doc, 3);
        benchmark::DoNotOptimize(writeExportFile(path, htmlPage(*source)).ok);
    }
}
BENCHMARK(BM_HtmlBankToFile)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
