// Loading a long foreign list into the CSV Mapper: a 14,500-line file read,
// filtered by two ticked rules, split, guessed and put into the grid; once
// headless and once into the shown window (drop-downs, view and repaint).
#include "document/interaction.h"
#include "editing/csv_mapper.h"
#include "editing/ui/csv_mapper_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace uvo;

namespace {

// Title and heading lines, then channel lines of the usual shape.
QString writeList(const QTemporaryDir& dir) {
    QByteArray text = "\xEF\xBB\xBF\"Exported channel "
                      "list\"\r\n\"Ch\",\"Frequency\",\"Name\",\"Mode\",\"Tone\"\r\n";
    for (int i = 1; i <= csv::MaxLines - 2; ++i)
        text += QStringLiteral("\"%1\",\"%2\",\"Unit %1\",\"%3\",\"127.3\"\r\n")
                    .arg(i)
                    .arg(QString::number(151.0 + (i % 800) * 0.0125, 'f', 4),
                         i % 3 ? QStringLiteral("fm") : QStringLiteral("AM"))
                    .toUtf8();
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
}

void BM_LoadListTwoRules(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = writeList(dir);
    ScriptedInteraction ui;
    csv::CsvMapper mapper(ui);
    mapper.rules.comma = true;
    mapper.rules.frequency = true;
    for (auto _ : state) {
        mapper.loadFile(path);
        benchmark::DoNotOptimize(mapper.grid().rows());
    }
    if (mapper.grid().rows() != csv::MaxLines - 1) state.SkipWithError("lines lost");
}
BENCHMARK(BM_LoadListTwoRules)->Unit(benchmark::kMillisecond);

void BM_LoadListTwoRulesIntoWindow(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = writeList(dir);
    ScriptedInteraction ui;
    CsvMapperWindow w(ui, QString());
    w.findChild<QCheckBox*>(QStringLiteral("chk_comma"))->setChecked(true);
    w.findChild<QCheckBox*>(QStringLiteral("chk_frequency"))->setChecked(true);
    w.show();
    QApplication::processEvents();
    for (auto _ : state) {
        ui.files.push_back(path);
        w.runCommand(QStringLiteral("Open"));
        w.repaint(); // paints now, as the event loop would next
    }
    if (w.mapper().grid().rows() != csv::MaxLines - 1) state.SkipWithError("lines lost");
}
BENCHMARK(BM_LoadListTwoRulesIntoWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
