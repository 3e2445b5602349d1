/*
 * Checks that DownloadFramer recovers the records of a download stream built from the sample
 * image. It must find them after any leading bytes, keep a damaged record's slot empty without
 * shifting later lines, and report completion only after the last record's final byte. Records are
 * 68 bytes long and start at byte 3 of a clean stream. The last test checks the command-line forms
 * parseSimulatorFault accepts.
 */
#include "link/download_framer.h"
#include "link/scanner_simulator.h"
#include "link_fixture.h"

#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::link;

namespace {
const records::LinkTable& key() {
    return records::defaultLinkTable();
}

QByteArray stream(ImageModel model) {
    return downloadStream(test::sampleImage(model), model, key());
}

// Flips one scrambled byte of record `line` so its check fails.
QByteArray damage(QByteArray s, int line, qsizetype lead = 3) {
    s[lead + line * 68 + 10] = char(s[lead + line * 68 + 10] ^ 0x5A);
    return s;
}
} // namespace

TEST(DownloadFramer, TakesEveryLineWhateverPrecedesTheRecords) {
    const QByteArray clean = stream(ImageModel::Pro96);
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"records from the fourth byte", clean},
        {"one byte later", QByteArray(1, '\x07') + clean},
        {"stray bytes with markers", QByteArray("\x55\x55\x01\x55\x02\x03\x55", 7) + clean},
    };
    const LineData image = test::sampleImage(ImageModel::Pro96);
    for (const Case& c : cases) {
        DownloadFramer f(511, key());
        f.feed(c.bytes);
        ASSERT_TRUE(f.complete()) << c.what;
        EXPECT_TRUE(f.damaged().isEmpty()) << c.what;
        for (int i = 0; i < 511; ++i)
            ASSERT_EQ(f.lines()[i], image.line[i]) << c.what << " line " << i;
    }
}

TEST(DownloadFramer, DamagedRecordsKeepTheirPlaceInTheCount) {
    for (int line : {0, 100, 510}) {
        DownloadFramer f(511, key());
        f.feed(damage(stream(ImageModel::Pro96), line));
        ASSERT_TRUE(f.complete()) << line;
        EXPECT_EQ(f.damaged(), QList<int>{line});
        // The damaged record's slot stays empty while the next line still matches, so later
        // records keep their index.
        EXPECT_TRUE(f.lines()[line].isEmpty());
        if (line < 510) {
            EXPECT_EQ(f.lines()[line + 1], test::sampleImage(ImageModel::Pro96).line[line + 1]);
        }
    }
}

TEST(DownloadFramer, ByteByByteEqualsAllAtOnceAndWaitsForTheLastRecord) {
    // The DTS-96 stream's last record ends at byte 34683, past the 34680
    // after which the download counts as long enough.
    const QByteArray s = stream(ImageModel::Dts96);
    DownloadFramer f(510, key());
    // One byte at a time, 34682 bytes hold 509 whole records; the 510th ends at byte 3 + 510 × 68
    // = 34683.
    for (qsizetype i = 0; i < 34682; ++i)
        f.feed(s.mid(i, 1));
    EXPECT_FALSE(f.complete());
    EXPECT_EQ(f.taken(), 509);
    f.feed(s.mid(34682, 1));
    ASSERT_TRUE(f.complete());
    EXPECT_EQ(f.lines()[509], test::sampleImage(ImageModel::Dts96).line[509]);
}

// A bare kind gets its default value, 100 for corrupt and 40 for garbage; stop needs a number, and
// a negative number or an unknown word gives no fault.
TEST(SimulatorFault, ParsesTheCommandLineForms) {
    struct Case {
        const char* text;
        std::optional<SimulatorFault> kind;
        int value;
    } cases[] = {
        {"corrupt", SimulatorFault::Corrupt, 100},
        {"corrupt:7", SimulatorFault::Corrupt, 7},
        {"stop:20000", SimulatorFault::StopAfter, 20000},
        {"stop", std::nullopt, 0},
        {"garbage", SimulatorFault::Garbage, 40},
        {"silence", SimulatorFault::Silence, 0},
        {"slow", SimulatorFault::Slow, 0},
        {"stop:-1", std::nullopt, 0},
        {"loud", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto f = parseSimulatorFault(QString::fromLatin1(c.text));
        ASSERT_EQ(f.has_value(), c.kind.has_value()) << c.text;
        if (!f) continue;
        EXPECT_EQ(f->kind, *c.kind) << c.text;
        EXPECT_EQ(f->value, c.value) << c.text;
    }
}
