// A frequency a cell accepts must come back unchanged from the memory image:
// every band and raster of the formatter, committed into channel cells,
// encoded, decoded into a second document and compared.
#include "document/image_codec.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/cell_edit.h"
#include "editing/formatters.h"

#include <gtest/gtest.h>

#include <vector>

using namespace uvo;

namespace {

constexpr qint64 PerHz = FrequencyBand::PerHz;

// `thirds` (thirds of a hertz) as MHz text with `decimals` decimals, cut.
QString mhz(qint64 thirds, int decimals) {
    qint64 hz = (thirds + PerHz / 2) / PerHz;
    qint64 scale = 1;
    for (int i = decimals; i < 6; ++i)
        scale *= 10;
    hz = hz / scale;
    qint64 perMHz = 1'000'000 / scale;
    return QStringLiteral("%1.%2")
        .arg(hz / perMHz)
        .arg(hz % perMHz, decimals, 10, QLatin1Char('0'));
}

// What a user might type for channels of every band and raster: the channel
// to the hertz, the channel cut to four decimals, and a value off the raster.
// Each raster contributes its first twelve channels (all twelve 8.33 kHz
// fractions of 100 kHz), twelve in the middle of the band and its last twelve.
QStringList typedValues() {
    QStringList out;
    for (const FrequencyBand& band : frequencyBands()) {
        for (const qint64 r : band.rasters) {
            if (r == 0) continue;
            const qint64 first = (band.lo + r - 1) / r;
            const qint64 last = band.hi / r;
            std::vector<qint64> channels;
            for (qint64 k = 0; k < 12; ++k) {
                channels.push_back(first + k);
                channels.push_back((first + last) / 2 + k);
                channels.push_back(last - k);
            }
            for (const qint64 n : channels) {
                const qint64 f = n * r;
                out << mhz(f, 6) << mhz(f, 4) << mhz(f + 2 * r / 5, 6);
            }
        }
    }
    return out;
}

struct Committed {
    int bank, row;
    QString typed, shown;
};

} // namespace

TEST(FrequencyRoundTrip, EveryBandAndRasterReadsBackAsTheCellShowedIt) {
    const QStringList typed = typedValues();
    std::vector<Committed> all;
    int next = 0;
    while (next < typed.size()) {
        ScannerDocument doc;
        ScriptedInteraction ui;
        EditingState st;
        st.ui = &ui;
        st.document = &doc;
        std::vector<Committed> batch;
        for (int n = 0; n < 500 && next < typed.size(); ++next) {
            const int bank = n / 50, row = n % 50 + 1;
            Grid* g = doc.convgrid(bank);
            g->setCursor(row, g->colnum(QStringLiteral("Frequency")));
            if (g_commit_cell(st, g, typed[next], false) != CommitOutcome::Written) continue;
            batch.push_back({bank, row, typed[next], g->text(row, g->col())});
            ++n;
        }
        ScannerDocument back;
        codec::decodeDataString(codec::encodeImage(doc), back);
        for (const Committed& c : batch) {
            SCOPED_TRACE(c.typed.toStdString());
            EXPECT_EQ(back.convgrid(c.bank)->text(c.row, 1).toStdString(), c.shown.toStdString());
            // Committing the shown text again keeps it.
            EXPECT_EQ(formatFrequency(c.shown).value_or("refused").toStdString(),
                      c.shown.toStdString());
        }
        all.insert(all.end(), batch.begin(), batch.end());
    }
    // Only values outside every band may be refused (the last channels
    // pushed off the raster past the top edge).
    EXPECT_GT(all.size(), typed.size() * 9 / 10);
}
