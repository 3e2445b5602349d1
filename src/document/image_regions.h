#pragma once
// The region encoders and decoders behind the codec (internal to it). Each
// works on a data string of the model's full length through the position table.

#include "document/grid.h"
#include "document/image_fields.h"

#include <span>

namespace uvo {
class ScannerDocument;
class Interaction;
struct ScannerSettings;
} // namespace uvo

namespace uvo::codec {

// Channel records, alpha tags and tone words of the 500 channels.
void encodeChannels(const ScannerDocument& doc, ImageWriter& w, Interaction* ui);
void decodeChannels(const ImageReader& r, ScannerDocument& doc);

// Talkgroup IDs and tags, the system parameter blocks and the band plans.
void encodeTalkgroups(const ScannerDocument& doc, ImageWriter& w, Interaction* ui);
void encodeSystems(const ScannerDocument& doc, ImageWriter& w);
void encodeBandPlans(const ScannerDocument& doc, ImageWriter& w);
void decodeTrunk(const ImageReader& r, ScannerDocument& doc);

// Settings record, checksum, texts, service-search digits and settings tone.
// The part before the system blocks, and the part after them.
void encodeSettingsRecord(const ScannerDocument& doc, ImageWriter& w);
void encodeSettingsTail(const ScannerDocument& doc, ImageWriter& w);
void decodeSettings(const ImageReader& r, ScannerDocument& doc);

// The scalar settings, one row each: where the value sits and how it is
// encoded. Encoding and decoding both walk this table, so a field is named
// once. Settings made of several values at once (digit strings, bit masks,
// the settings tone, the checksum) are written by hand beside it.
enum class Encoding {
    Text12,     // text 12
    Frequency,  // 3 bytes; decodes 0 as ""
    Word,       // 2 bytes
    Byte,       // 1 byte
    OptionByte, // 1 byte with bit 128 set; decoding drops the bit
    Flag255,    // 255 when set, 0 when clear
};
struct SettingBinding {
    const char* name; // the ScannerSettings value, for tests and messages
    Field field;
    int offset; // bytes into the field
    Encoding encoding;
    // The value in the settings; exactly one is set, matching `encoding`.
    QString* (*text)(ScannerSettings&);
    int* (*number)(ScannerSettings&);
    bool* (*flag)(ScannerSettings&);
    bool encodeOnly; // a copy of a value another row decodes
};
[[nodiscard]] std::span<const SettingBinding> settingBindings();
// Bytes a binding occupies in the image.
[[nodiscard]] int encodedLength(Encoding e);

// Cell writes of the decoders: a cell that already holds the text is left
// alone (no QString is built for it); a column that is missing (-1) is skipped.
inline void setCell(Grid& g, int row, int col, const ShortText& text) {
    if (g.validCell(row, col) && col > 0 && !text.sameAs(g.cellRef(row, col)))
        g.replaceText(row, col, text.toString());
}
inline void setCell(Grid& g, int row, int col, const QString& text) {
    if (col > 0) g.setText(row, col, text);
}

// The column of a header, as Grid::colnum finds it (case ignored), but
// without the case-folding compare for headers of another length, which can
// never match: the codecs look up some 700 headers per image.
inline int column(const Grid& g, QStringView header) {
    for (int c = 1; c < g.cols(); ++c) {
        const QString& h = g.cellRef(0, c);
        if (h.size() == header.size() && h.compare(header, Qt::CaseInsensitive) == 0) return c;
    }
    return -1;
}

// A "LockOut" / "Delay" / "Attenuator" cell that is set.
inline bool isOn(const QString& text) {
    return text.compare(QLatin1String("On"), Qt::CaseInsensitive) == 0;
}

// A cell's text without copying it; "" outside the grid (a missing column).
inline const QString& cellText(const Grid& g, int row, int col) {
    static const QString none;
    return g.validCell(row, col) ? g.cellRef(row, col) : none;
}

// A channel or settings tone as its word: a CTCSS entry's index (1..50), or
// with `dcs` a DCS code of the list as its octal value × 64; 0 otherwise.
[[nodiscard]] int toneWord(const QString& tone, bool dcs);

} // namespace uvo::codec
