// Native file timings on a full document (500 channels, 1500 talkgroups).
#include "../tests/document/files_fixture.h"
#include "document/image_codec.h"
#include "document/native_files.h"
#include "document/scanner_document.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace uvo;

namespace {
// Built and filled on the first call, then shared by every benchmark in this file and never
// deleted. Callers only read it.
const ScannerDocument& fullDocument() {
    static ScannerDocument* doc = [] {
        auto* d = new ScannerDocument;
        fixture::fillFullDocument(*d);
        return d;
    }();
    return *doc;
}
} // namespace

// Save and open of the text file through the disk, as the user does it.
static void BM_RsfWriteAndRead(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("full.rsf");
    ScannerDocument back;
    for (auto _ : state) {
        if (!files::writeRsf(path, fullDocument()).ok) state.SkipWithError("write failed");
        // Each read starts from an empty document, as opening a file after New does.
        back.clear();
        if (!files::readRsf(path, back).ok) state.SkipWithError("read failed");
    }
    // The round trip is compared once, after timing, against the shared full document.
    if (!back.sameContent(fullDocument())) state.SkipWithError("round trip differs");
}
BENCHMARK(BM_RsfWriteAndRead)->Unit(benchmark::kMillisecond);

static void BM_RsfText(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(files::rsfText(fullDocument()));
}
BENCHMARK(BM_RsfText)->Unit(benchmark::kMillisecond);

static void BM_RsfParse(benchmark::State& state) {
    // The text is produced once, outside the loop, so only parsing is timed. `back` is never
    // cleared, so each parse lands on the previous parse's result.
    const QByteArray text = files::rsfText(fullDocument());
    ScannerDocument back;
    for (auto _ : state)
        benchmark::DoNotOptimize(files::parseRsf(text, back).ok);
}
BENCHMARK(BM_RsfParse)->Unit(benchmark::kMillisecond);

// Create Upload Image + write, then read + decode.
static void BM_BinWriteAndRead(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("full.bin");
    ScannerDocument back;
    // Writing and reading use separate LineData objects, so the decoder sees only what came back
    // from disk.
    LineData lines, in;
    for (auto _ : state) {
        codec::createUploadImage(fullDocument(), lines);
        if (!files::writeBin(path, lines).ok) state.SkipWithError("write failed");
        if (!files::readBin(path, in).ok) state.SkipWithError("read failed");
        // `back` is not cleared between iterations, so from the second pass on the decode meets
        // identical content.
        codec::decodeImage(in, back);
    }
}
BENCHMARK(BM_BinWriteAndRead)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
