// Generic checks over the field table and the scalar settings rows: each row
// touches only its own bytes and comes back, and no two fields share a byte.

#include "document/image_codec.h"
#include "document/image_fields.h"
#include "document/image_regions.h"
#include "document/scanner_document.h"

#include <gtest/gtest.h>
#include <set>

using namespace uvo;
using namespace uvo::codec;

namespace {
// Every test below runs once for each of these two models.
const ImageModel kModels[] = {ImageModel::Pro96, ImageModel::Dts96};

const char* nameOf(ImageModel m) {
    return m == ImageModel::Pro96 ? "PRO-96" : "DTS-96";
}

// A value away from every default, per encoding.
void setProbe(const SettingBinding& b, ScannerSettings& st) {
    // A flag is inverted rather than set, so it differs from a fresh document whatever its
    // default.
    switch (b.encoding) {
    case Encoding::Text12:
        *b.text(st) = QStringLiteral("Probe text");
        break;
    case Encoding::Frequency:
        *b.text(st) = QStringLiteral("123.4500");
        break;
    case Encoding::Word:
        *b.number(st) = 4321;
        break;
    case Encoding::Byte:
    case Encoding::OptionByte:
        *b.number(st) = 77;
        break;
    case Encoding::Flag255:
        *b.flag(st) = !*b.flag(st);
        break;
    }
}

// The positions (1-based) a row may change: its own bytes, those of rows for
// the same value, and the checksum when it covers any of them.
std::set<int> allowedBytes(const SettingBinding& probe, const ImageLayout& at) {
    std::set<int> out;
    for (const SettingBinding& b : settingBindings()) {
        // Only rows with the probe's name count, so other rows writing the same value in other
        // fields are allowed too. Rows whose field is absent from this layout are skipped.
        // at[b.field] + b.offset + i gives 1-based positions.
        if (std::string(b.name) != probe.name || !at.has(b.field)) continue;
        for (int i = 0; i < encodedLength(b.encoding); ++i)
            out.insert(at[b.field] + b.offset + i);
    }
    const int from = at[Field::SettingsConstant], sum = at[Field::Checksum];
    // lower_bound finds the first allowed position at or after SettingsConstant. The two checksum
    // bytes are allowed only if that position lies before Checksum.
    if (out.lower_bound(from) != out.end() && *out.lower_bound(from) < sum) {
        out.insert(sum);
        out.insert(sum + 1);
    }
    return out;
}
} // namespace

TEST(CodecBindings, EachRowChangesOnlyItsOwnBytesAndComesBack) {
    for (ImageModel model : kModels) {
        const ImageLayout& at = layout(model);
        ScannerDocument blankDoc;
        const QByteArray blank = encodeImage(blankDoc, model);
        int walked = 0;
        for (const SettingBinding& b : settingBindings()) {
            // Rows absent from this model, and encodeOnly rows, are neither probed nor counted.
            if (!at.has(b.field) || b.encodeOnly) continue;
            ++walked;
            const std::string what = std::string(nameOf(model)) + " " + b.name;
            ScannerDocument doc;
            setProbe(b, doc.settings());
            const QByteArray img = encodeImage(doc, model);
            const std::set<int> allowed = allowedBytes(b, at);
            int changed = 0;
            // p is 1-based to match allowedBytes, hence the p - 1 indexing.
            for (int p = 1; p <= img.size(); ++p) {
                if (img[p - 1] == blank[p - 1]) continue;
                EXPECT_TRUE(allowed.count(p)) << what << " changed byte " << p;
                // Only allowed changes count, so a row that writes only outside its own bytes
                // fails both expectations.
                changed += allowed.count(p) ? 1 : 0;
            }
            EXPECT_GT(changed, 0) << what << " wrote nothing";

            ScannerDocument back;
            decodeDataString(img, back, model);
            ScannerSettings& got = back.settings();
            ScannerSettings& want = doc.settings();
            // The comparison follows the first non-null accessor: text, then number, else flag.
            if (b.text) {
                EXPECT_EQ(*b.text(got), *b.text(want)) << what;
            } else if (b.number) {
                EXPECT_EQ(*b.number(got), *b.number(want)) << what;
            } else {
                EXPECT_EQ(*b.flag(got), *b.flag(want)) << what;
            }
        }
        // Guards against a layout that skips nearly every row and so leaves the loop checking
        // almost nothing.
        EXPECT_GT(walked, 10) << nameOf(model);
    }
}

TEST(CodecBindings, FieldsDoNotOverlapAndStayInsideTheImage) {
    for (ImageModel model : kModels) {
        const ImageLayout& at = layout(model);
        std::vector<std::pair<int, int>> spans; // first, last byte
        for (int i = 0; i < FieldCount; ++i) {
            const FieldPosition& f = fieldTable()[i];
            EXPECT_EQ(int(f.field), i) << "table out of Field order";
            const int pos = at[f.field];
            // Position 0 marks a field this model's layout lacks.
            if (pos == 0) continue;
            EXPECT_GE(pos, 1) << nameOf(model) << " field " << i;
            EXPECT_LE(pos + f.length - 1, at.length) << nameOf(model) << " field " << i;
            spans.push_back({pos, pos + f.length - 1});
        }
        // After sorting by first byte, each span must start past the previous end; for example,
        // 10-13 followed by 13-15 fails because 13 is not greater than 13.
        std::sort(spans.begin(), spans.end());
        for (size_t i = 1; i < spans.size(); ++i)
            EXPECT_GT(spans[i].first, spans[i - 1].second)
                << nameOf(model) << ": bytes " << spans[i - 1].first << "-" << spans[i - 1].second
                << " and " << spans[i].first << "-" << spans[i].second;
        // And every settings row fits inside its field.
        for (const SettingBinding& b : settingBindings())
            EXPECT_LE(b.offset + encodedLength(b.encoding), fieldTable()[int(b.field)].length)
                << b.name;
    }
}
