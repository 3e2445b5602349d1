// Encoding and decoding a full document (500 channels, 1500 talkgroups).

#include "document/image_codec.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace uvo;

namespace {

// Builds every cell from the channel index plus `seed`, so two seeds give documents that differ
// cell by cell. For example, with n = 7 the frequency is "157.0007" (150 + 7 % 700, then 7 % 10000
// padded to four digits) and the mode is modes[2], "CTCSS".
void fill(ScannerDocument& doc, int seed) {
    static const char* modes[] = {"FM", "AM", "CTCSS", "DCS", "MOT"};
    for (int b = 0; b < limits::Banks; ++b) {
        Grid* g = doc.convgrid(b);
        for (int row = 1; row <= limits::ChannelsPerBank; ++row) {
            const int n = ScannerDocument::channelIndex(b, row) + seed;
            const QString mode = QString::fromLatin1(modes[n % 5]);
            g->setText(
                row, 1,
                QStringLiteral("%1.%2").arg(150 + n % 700).arg(n % 10000, 4, 10, QChar(u'0')));
            g->setText(row, 2, QStringLiteral("Channel %1").arg(n));
            g->setText(row, 3, mode);
            // DCS channels take an entry from the DCS list at index 1 + n % 112, and every other
            // mode takes one from the CTCSS list at 1 + n % 50. Entry 0 of each list is never
            // used.
            g->setText(row, 4,
                       mode == QLatin1String("DCS") ? lists::dcs()[1 + n % 112]
                                                    : lists::ctcss()[1 + n % 50]);
            // The three low bits of n decide columns 5 to 7 on their own. For example, n = 5 gives
            // "On", empty, "On".
            g->setText(row, 5, n & 1 ? QStringLiteral("On") : QString());
            g->setText(row, 6, n & 2 ? QStringLiteral("On") : QString());
            g->setText(row, 7, n & 4 ? QStringLiteral("On") : QString());
        }
    }
    for (int s = 0; s < limits::Systems; ++s) {
        // Every system gets cmb_type 1 and the same frequency text before its talkgroups are
        // filled.
        doc.system(s).cmb_type = 1;
        doc.system(s).txt_fr = QStringLiteral("851.0125");
        Grid* g = doc.trunkgrid(s);
        for (int t = 1; t <= limits::TalkgroupsPerSystem; ++t) {
            g->setText(t, 1, QString::number(1000 + t * 7 + s + seed));
            g->setText(t, 2, QStringLiteral("Group %1 %2").arg(s).arg(t + seed));
            // A talkgroup gets "On" only when t + seed is a multiple of 3.
            g->setText(t, 3, (t + seed) % 3 ? QString() : QStringLiteral("On"));
        }
    }
}

void BM_EncodeImage(benchmark::State& state) {
    ScannerDocument doc;
    fill(doc, 0);
    // DoNotOptimize keeps the encoded result alive, so the call is not dropped as unused.
    for (auto _ : state)
        benchmark::DoNotOptimize(codec::encodeImage(doc));
}
BENCHMARK(BM_EncodeImage)->Unit(benchmark::kMicrosecond);

void BM_CreateUploadImage(benchmark::State& state) {
    ScannerDocument doc;
    fill(doc, 0);
    // The same LineData is handed to every iteration, declared outside the loop.
    LineData data;
    for (auto _ : state) {
        codec::createUploadImage(doc, data);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_CreateUploadImage)->Unit(benchmark::kMicrosecond);

// Opening a file: the document was emptied by New before decoding.
void BM_DecodeIntoNewDocument(benchmark::State& state) {
    ScannerDocument src;
    fill(src, 1);
    LineData image;
    codec::createUploadImage(src, image);
    ScannerDocument doc;
    for (auto _ : state) {
        // Only decodeImage is timed; clearing the document is paused out of the measurement.
        state.PauseTiming();
        doc.clear();
        state.ResumeTiming();
        codec::decodeImage(image, doc);
    }
}
BENCHMARK(BM_DecodeIntoNewDocument)->Unit(benchmark::kMicrosecond);

// Worst case: two images that differ in every cell, decoded in turn, so that every
// iteration rewrites the whole document.
void BM_DecodeImage(benchmark::State& state) {
    // Seeds 1 and 2 shift every index by one, so the two images differ in every cell.
    LineData images[2];
    for (int i = 0; i < 2; ++i) {
        ScannerDocument src;
        fill(src, i + 1);
        codec::createUploadImage(src, images[i]);
    }
    ScannerDocument doc;
    int i = 0;
    for (auto _ : state) {
        codec::decodeImage(images[i], doc);
        // Toggles i between 0 and 1, so consecutive iterations decode the two images alternately.
        i ^= 1;
    }
}
BENCHMARK(BM_DecodeImage)->Unit(benchmark::kMicrosecond);

// Decoding what the document already holds (no cell changes).
void BM_DecodeImageUnchanged(benchmark::State& state) {
    ScannerDocument src;
    fill(src, 1);
    LineData image;
    codec::createUploadImage(src, image);
    // Only the first iteration decodes into an empty document; every later one finds the same
    // content already in place.
    ScannerDocument doc;
    for (auto _ : state)
        codec::decodeImage(image, doc);
}
BENCHMARK(BM_DecodeImageUnchanged)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // The Qt application object exists for the whole run, before any benchmark builds a document.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
