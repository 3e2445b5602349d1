// The window's own costs: building it, and opening a full .bin image and
// showing it (load, decode, refresh of every control, one paint).
#include "document/file_commands.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace uvo;

namespace {

// Switches off the settings store, folder creation and autoload, so every window starts the same
// whatever is stored on the machine.
StartupOptions benchStart() {
    StartupOptions o;
    o.useSettingsStore = false;
    o.createFolders = false;
    o.autoLoad = false;
    return o;
}

// Every channel and talkgroup filled, every system trunked.
void fill(ScannerDocument& doc) {
    for (int b = 0; b < limits::Banks; ++b) {
        Grid* g = doc.convgrid(b);
        for (int r = 1; r < g->rows(); ++r) {
            // For example, bank 2, row 3 gives "152.0375", because r * 125 = 375 is padded to four
            // digits.
            g->setText(r, 1,
                       QStringLiteral("%1.%2").arg(150 + b).arg(r * 125, 4, 10, QLatin1Char('0')));
            g->setText(r, 2, QStringLiteral("B%1 CH%2").arg(b).arg(r));
            g->setText(r, 3, QStringLiteral("FM"));
            g->setText(r, 7, r % 3 ? QString() : QStringLiteral("On"));
        }
        // Each system shares its index with the bank filled above, gets cmb_type 1, and then has
        // its talkgroups filled.
        doc.system(b).cmb_type = 1;
        Grid* t = doc.trunkgrid(b);
        for (int r = 1; r < t->rows(); ++r) {
            t->setText(r, 1, QString::number(1000 + r * 16));
            t->setText(r, 2, QStringLiteral("TG %1").arg(r));
        }
    }
}

void BM_BuildWindow(benchmark::State& state) {
    ScriptedInteraction ui;
    for (auto _ : state) {
        // The window is built and destroyed inside each iteration, so both costs are timed.
        MainWindow w(&ui, benchStart());
        benchmark::DoNotOptimize(&w);
    }
}
BENCHMARK(BM_BuildWindow)->Unit(benchmark::kMillisecond);

void BM_OpenFullBinAndShow(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("full.bin"));
    {
        ScriptedInteraction ui;
        ScannerDocument doc;
        fill(doc);
        DocumentFiles files(doc, ui);
        // If the image cannot be written, the benchmark is skipped before the timed loop runs.
        if (!files.saveTo(path).ok) {
            state.SkipWithError("cannot write the image");
            return;
        }
    }
    ScriptedInteraction ui;
    MainWindow w(&ui, benchStart());
    w.show();
    // Lets the show and its first paint finish before timing begins.
    QApplication::processEvents();
    for (auto _ : state) {
        // Every iteration loads the same file into the same, already shown window.
        w.loadFile(path);
        w.repaint(); // paints now, as the event loop would next
    }
}
BENCHMARK(BM_OpenFullBinAndShow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Falls back to the offscreen platform when no display and no platform are set, so the window
    // can be built without a desktop session.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
