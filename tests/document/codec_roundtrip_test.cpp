// Round trips through the memory image for both models: every field the image
// holds comes back, and an encoded image survives decode + encode unchanged.

#include "codec_fixture.h"
#include "document/image_codec.h"
#include "document/image_fields.h"
#include "document/interaction.h"
#include "document/scanner_document.h"

#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::codec;

namespace {

// What a model's image does not carry keeps the receiving document's value.
void dropAbsent(ScannerSettings& st, ImageModel model) {
    // A default-built ScannerSettings holds what a freshly built receiving document holds, so
    // copying those values into the source makes the expectation match what decoding leaves
    // behind.
    const ScannerSettings def;
    // PRO-96 images lack the three DTS-only fields; any other model is treated as DTS-96, whose
    // image lacks the service search, digit strings, welcome text, the three prio checks, check6
    // and numeric slots 2 and 4.
    if (model == ImageModel::Pro96) {
        st.dtsExtraByte = def.dtsExtraByte;
        st.dtsField12221 = def.dtsField12221;
        st.dtsRecordBytes = def.dtsRecordBytes;
        return;
    }
    st.serviceSearch = def.serviceSearch;
    st.marineDigits = def.marineDigits;
    st.cbDigits = def.cbDigits;
    st.frsDigits = def.frsDigits;
    st.welcome = def.welcome;
    st.chk_prio12 = def.chk_prio12;
    st.chk_prio13 = def.chk_prio13;
    st.chk_prio14 = def.chk_prio14;
    st.check6 = def.check6;
    st.numeric[2] = def.numeric[2];
    st.numeric[4] = def.numeric[4];
}

// The first differing cell or value, for a readable failure.
std::string firstDifference(const ScannerDocument& a, const ScannerDocument& b) {
    // Only the grids of a are counted, so both documents must expose the same number of grids;
    // rows and columns are scanned from 1 upward.
    const auto ga = a.grids(), gb = b.grids();
    for (size_t i = 0; i < ga.size(); ++i)
        for (int r = 1; r < ga[i]->rows(); ++r)
            for (int c = 1; c < ga[i]->cols(); ++c)
                if (ga[i]->text(r, c) != gb[i]->text(r, c))
                    return QStringLiteral("grid %1 row %2 col %3: '%4' vs '%5'")
                        .arg(i)
                        .arg(r)
                        .arg(c)
                        .arg(ga[i]->text(r, c), gb[i]->text(r, c))
                        .toStdString();
    // Systems and band plans are compared as whole values, so only the index of the first unequal
    // one is reported.
    for (int s = 0; s < limits::Systems; ++s) {
        if (!(a.system(s) == b.system(s))) return "system " + std::to_string(s);
        if (!(a.bandPlan(s) == b.bandPlan(s))) return "band plan " + std::to_string(s);
    }
    const ScannerSettings &x = a.settings(), &y = b.settings();
    // Pairs of settings texts are checked before the whole-settings comparison so that a text
    // mismatch shows both strings.
    const QString texts[][2] = {{x.limitName, y.limitName},
                                {x.limitLow, y.limitLow},
                                {x.limitHigh, y.limitHigh},
                                {x.frequency3, y.frequency3},
                                {x.marineDigits, y.marineDigits},
                                {x.cbDigits, y.cbDigits},
                                {x.frsDigits, y.frsDigits},
                                {x.secondText, y.secondText},
                                {x.tone, y.tone},
                                {x.welcome[0], y.welcome[0]},
                                {x.welcome[1], y.welcome[1]},
                                {x.welcome[2], y.welcome[2]},
                                {x.welcome[3], y.welcome[3]}};
    for (const auto& t : texts)
        if (t[0] != t[1]) return ("settings text '" + t[0] + "' vs '" + t[1] + "'").toStdString();
    // Only service search entries 3 through 7 are compared here; a difference elsewhere falls
    // through to the whole-settings comparison.
    for (int i = 3; i <= 7; ++i)
        if (!(x.serviceSearch[i] == y.serviceSearch[i]))
            return "service search " + std::to_string(i);
    if (!(x == y)) return "settings flags or numbers";
    // Reached when nothing checked above differs even though the caller saw a mismatch.
    return "values";
}

// Parameterized over ImageModel, so every TEST_P below runs once for PRO-96 and once for DTS-96.
class CodecRoundTrip : public ::testing::TestWithParam<ImageModel> {};

} // namespace

TEST_P(CodecRoundTrip, EveryFieldComesBack) {
    const ImageModel model = GetParam();
    for (int seed : {0, 1}) {
        ScannerDocument doc;
        // Two seeds give two fills, so a field that encodes correctly for only one pattern still
        // fails.
        fixture::fillEverything(doc, seed);
        ScriptedInteraction ui;
        LineData data;
        // This is the full upload path into LineData and back through decodeImage.
        // ScriptedInteraction collects any warning, and none is expected for a correctly sized
        // image.
        createUploadImage(doc, data, model, &ui);
        ScannerDocument back;
        decodeImage(data, back, model, &ui);
        EXPECT_TRUE(ui.messages.empty());
        // This runs after encoding, so it changes only the expectation, not the image.
        dropAbsent(doc.settings(), model);
        EXPECT_TRUE(back.sameContent(doc)) << "seed " << seed << ": " << firstDifference(back, doc);
    }
}

TEST_P(CodecRoundTrip, EncodedImageSurvivesDecodeAndEncode) {
    const ImageModel model = GetParam();
    // Decoding and then re-encoding must reproduce the image byte for byte, so any bits the
    // decoder drops or the encoder rebuilds differently show up here.
    for (int seed : {0, 3}) {
        ScannerDocument doc;
        fixture::fillEverything(doc, seed);
        const QByteArray img = encodeImage(doc, model);
        // ASSERT ends the test at once on a wrong length, since the byte comparison below would
        // then be meaningless.
        ASSERT_EQ(img.size(), expectedLength(model));
        ScannerDocument back;
        decodeDataString(img, back, model);
        EXPECT_EQ(encodeImage(back, model), img) << "seed " << seed;
    }
}

TEST_P(CodecRoundTrip, NewDocumentStaysCloseToTheFactoryImage) {
    // A New document encodes to the factory image except for the fields whose
    // defaults are fixed elsewhere: channels and plans, limit search, option
    // values and digits (the factory image has other bits in them).
    const ImageModel model = GetParam();
    ScannerDocument doc;
    // Layout positions are 1-based, hence the -1 before each mid or index.
    const QByteArray img = encodeImage(doc, model);
    const QByteArray& blank = blankImage(model);
    const ImageLayout& at = layout(model);
    // The first 8000 bytes are the channel records and channel tags, which a new document leaves
    // at their factory contents.
    EXPECT_EQ(img.left(8000), blank.left(8000));
    EXPECT_EQ(img.mid(at[Field::TalkgroupTags] - 1, 18000),
              blank.mid(at[Field::TalkgroupTags] - 1, 18000));
    EXPECT_EQ(img.mid(at[Field::ToneWords] - 1, 1002), blank.mid(at[Field::ToneWords] - 1, 1002));
    EXPECT_EQ(img.mid(at[Field::SettingsWord] - 1, 2), blank.mid(at[Field::SettingsWord] - 1, 2));
    EXPECT_EQ(img.mid(at[Field::SecondText] - 1, 12), blank.mid(at[Field::SecondText] - 1, 12));
    // Only a layout with a Welcome field is checked for it; the other branch checks the DTS-only
    // bytes instead.
    if (at.has(Field::Welcome)) {
        EXPECT_EQ(img.mid(at[Field::Welcome] - 1, 48), blank.mid(at[Field::Welcome] - 1, 48));
        EXPECT_EQ(img[at[Field::Prio12] - 1], blank[at[Field::Prio12] - 1]);
    } else {
        EXPECT_EQ(img.mid(at[Field::DtsExtraByte] - 1, 1),
                  blank.mid(at[Field::DtsExtraByte] - 1, 1));
        EXPECT_EQ(img.mid(at[Field::TrunkByte] - 1, 1), blank.mid(at[Field::TrunkByte] - 1, 1));
        EXPECT_EQ(img.mid(at[Field::RecordBytes] - 1, 2), blank.mid(at[Field::RecordBytes] - 1, 2));
    }
    // Numeric settings of line 197 columns 53-59.
    EXPECT_EQ(img.mid(at[Field::Numeric53] - 1, 6), blank.mid(at[Field::Numeric53] - 1, 6));
    // System 0 block flags: every option box set, as in the factory image.
    EXPECT_EQ(img[at[Field::TrunkBlocks] + 308 - 1], char(0));
}

INSTANTIATE_TEST_SUITE_P(Models, CodecRoundTrip,
                         ::testing::Values(ImageModel::Pro96, ImageModel::Dts96),
                         [](const auto& info) {
                             // The generator names each instance, so test names end in /Pro96 or
                             // /Dts96.
                             return info.param == ImageModel::Pro96 ? "Pro96" : "Dts96";
                         });

TEST(CodecDts96, LayoutAndLines) {
    ScannerDocument doc;
    // Row 1 of bank 0 is the first channel record, so its bytes land at the very start of the
    // image.
    doc.convgrid(0)->setText(1, 1, QStringLiteral("154.445"));
    doc.convgrid(0)->setText(1, 3, QStringLiteral("FM/P25"));
    doc.convgrid(0)->setText(1, 4, QStringLiteral("67.0"));
    doc.settings().limitLow = QStringLiteral("154.445");
    // 0x1234 is expected below as the little-endian bytes 34 12 at 12755.
    doc.settings().settingsWord = 0x1234;
    doc.settings().tone = QStringLiteral("67.0");
    doc.settings().dtsField12221 = 5;
    doc.settings().dtsRecordBytes = {6, 7};
    doc.settings().dtsExtraByte = 8;
    fixture::fillTrunk(doc);
    LineData data;
    createUploadImage(doc, data, ImageModel::Dts96);
    EXPECT_EQ(data.line[509].size(), 64);
    EXPECT_TRUE(data.line[510].isEmpty());
    const QByteArray img = data.dataString(510);
    ASSERT_EQ(img.size(), 32640);
    // 154.445 MHz is 617780 units = 0x096D34, stored low byte first, followed by the flags byte 64
    // | 1 = 0x41.
    EXPECT_EQ(img.mid(0, 4), QByteArray("\x34\x6d\x09\x41")); // code 1: FM
    EXPECT_EQ(img.mid(31483 - 1, 2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(img.mid(12759 - 1, 12), QByteArray("TG 0,1      "));
    // limitLow 154.445 encodes to the same three frequency bytes as the channel.
    EXPECT_EQ(img.mid(12714 - 1, 3), QByteArray("\x34\x6d\x09"));
    EXPECT_EQ(img.mid(12755 - 1, 2), QByteArray("\x34\x12"));
    // Tone 67.0 is word 1, the same value the PRO-96 test expects for a CTCSS 67.0 channel.
    EXPECT_EQ(img.mid(32483 - 1, 2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(img.mid(12221 - 1, 1), QByteArray("\x05"));
    EXPECT_EQ(img.mid(12712 - 1, 2), QByteArray("\x06\x07"));
    EXPECT_EQ(img.mid(32485 - 1, 1), QByteArray("\x08"));
    // Band plan of system 1, row 1: first channel 101, last 199.
    EXPECT_EQ(img.mid(30763 + 72 - 1, 4), QByteArray("\x65\x00\xc7\x00", 4));
    // The checksum moves with the settings record.
    int sum = 0;
    // This is the same 38-byte sum as the PRO-96 checksum, shifted one 64-byte line later: bytes
    // 12672 to 12709 are summed and stored low byte first at 12710-12711.
    for (int p = 12672; p <= 12709; ++p)
        sum += uchar(img[p - 1]);
    EXPECT_EQ(uchar(img[12710 - 1]) + 256 * uchar(img[12711 - 1]), sum);

    ScannerDocument back;
    // Decoding normalizes: FM/P25 shares code 1 with FM and reads back as FM, and frequencies come
    // back with four decimals.
    decodeImage(data, back, ImageModel::Dts96);
    EXPECT_EQ(back.convgrid(0)->text(1, 3), "FM");
    EXPECT_EQ(back.settings().limitLow, "154.4450");
}
