// Conventional channels: the 4-byte record (frequency, flags), the alpha tag
// and the tone word of each of the 500 channels.

#include "document/image_regions.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"

#include <QHash>

namespace uvo::codec {

namespace {

using namespace channel;

// Resolves each channel column of one bank grid by its header text once per bank, so the row loops
// below index cells directly instead of searching the headers for every row.
struct ChannelColumns {
    int frequency, tag, mode, tone, attenuator, delay, lockout;
    explicit ChannelColumns(const Grid& g)
        : frequency(column(g, QStringLiteral("Frequency"))), tag(column(g, lists::AlphaTagHeader)),
          mode(column(g, QStringLiteral("Mode"))), tone(column(g, QStringLiteral("PL/DPL"))),
          attenuator(column(g, QStringLiteral("Attenuator"))),
          delay(column(g, QStringLiteral("Delay"))), lockout(column(g, QStringLiteral("LockOut"))) {
    }
};

// The mode code of a "Mode" cell, compared as it stands. "LTR" is written as
// 130, the code it is read back from.
int modeCode(const QString& mode) {
    // An empty mode counts as FM, so a row with a frequency but no mode text is encoded with code
    // 1, the same as "FM" and "FM/P25".
    if (mode.isEmpty() || mode == QLatin1String("FM") || mode == QLatin1String("FM/P25")) return 1;
    if (mode == QLatin1String("MOT")) return 2;
    if (mode == QLatin1String("EDACS")) return 3;
    if (mode == QLatin1String("CTCSS")) return 128;
    if (mode == QLatin1String("DCS")) return 129;
    if (mode == QLatin1String("LTR")) return 130;
    return 0; // "AM" and anything else
}

// Maps a mode code back to text when decoding. Code 1 and every code without a case read back as
// "FM", so a stored "FM/P25" or empty mode returns as "FM". It returns references to function
// statics, so callers may keep them.
const QString& modeText(int code) {
    static const QString am = QStringLiteral("AM"), fm = QStringLiteral("FM"),
                         mot = QStringLiteral("MOT"), edacs = QStringLiteral("EDACS"),
                         ctcss = QStringLiteral("CTCSS"), dcs = QStringLiteral("DCS"),
                         ltr = QStringLiteral("LTR");
    switch (code) {
    case 0:
        return am;
    case 2:
        return mot;
    case 3:
        return edacs;
    case 128:
        return ctcss;
    case 129:
        return dcs;
    case 130:
        return ltr;
    default:
        return fm;
    }
}

// Maps each entry at index `first` or later to its index. Walking backward means a later insert
// overwrites an earlier one, so a duplicated entry keeps its lowest index: {x, a, b, a} with first
// 1 gives a->1, b->2, and x is left out.
QHash<QString, int> indexOf(const QStringList& list, int first) {
    QHash<QString, int> h;
    for (int i = list.size() - 1; i >= first; --i)
        h.insert(list[i], i); // first match wins
    return h;
}

// The "PL/DPL" text of a channel's tone word. CTCSS mode reads the low byte as
// a list index (beyond the list: 0, "Search"); DCS mode the octal code; any
// other mode the CTCSS tone the encoder stores for it.
QString toneText(int word, int code) {
    const QStringList& ctcss = lists::ctcss();
    if (code == 129) return dcsText(word);
    const int low = word & 0xFF;
    if (code == 128) return ctcss[low < ctcss.size() ? low : 0];
    // For any mode other than CTCSS or DCS, the word counts only when its high byte is zero and
    // its low byte is inside the list. A zero word or any other value decodes to an empty cell.
    if (word != 0 && (word >> 8) == 0 && low < ctcss.size()) return ctcss[low];
    return {};
}

} // namespace

// Turns tone text into a tone word when encoding. CTCSS text becomes its list index, and index 0
// is never found because both maps start at 1. DCS text becomes its octal value times 64, which
// dcsText divides back out. For example, "023", if listed, gives 0*64+2*8+3 = 19, which is stored
// as 1216. Unknown text gives 0.
int toneWord(const QString& tone, bool dcs) {
    if (tone.isEmpty()) return 0;
    static const QHash<QString, int> ctcss = indexOf(lists::ctcss(), 1);
    static const QHash<QString, int> dcsCodes = indexOf(lists::dcs(), 1);
    if (!dcs) return ctcss.value(tone, 0);
    if (!dcsCodes.contains(tone)) return 0;
    // A list entry is three octal digits.
    const int v = (tone[0].unicode() - u'0') * 64 + (tone[1].unicode() - u'0') * 8 +
                  (tone[2].unicode() - u'0');
    return v * 64;
}

// Writes every bank row that has a frequency into the image, at the positions given by the
// writer's model layout. A row with an empty frequency leaves its record, tag and tone word as the
// factory image had them.
void encodeChannels(const ScannerDocument& doc, ImageWriter& w, Interaction* ui) {
    const int recordAt = w.at()[Field::ChannelRecords];
    const int tagAt = w.at()[Field::ChannelTags];
    const int toneAt = w.at()[Field::ToneWords];
    for (int b = 0; b < limits::Banks; ++b) {
        if (ui) ui->status(QStringLiteral("Create Upload Image ") + QString::number(b));
        const Grid& g = *doc.convgrid(b);
        const ChannelColumns col(g);
        // rows() - 1 discounts the header row. The min keeps a grid with extra lines from writing
        // more than ChannelsPerBank records for a bank.
        const int rows = std::min(g.rows() - 1, limits::ChannelsPerBank);
        for (int row = 1; row <= rows; ++row) {
            const QString& freq = cellText(g, row, col.frequency);
            if (freq.isEmpty()) continue; // keeps the factory record 9 9 9 9
            const int n = ScannerDocument::channelIndex(b, row);
            const QString& mode = cellText(g, row, col.mode);
            const int code = modeCode(mode);
            const int rec = recordAt + RecordLength * n;
            // A frequency that rounds to zero writes frequency 0 and flags 0, without InUse, so
            // decoding clears it like an empty row. Its tag and tone word are still written below.
            if (isZeroFrequency(freq)) {
                w.putFrequency(rec + FrequencyAt, 0);
                w.putByte(rec + FlagsAt, 0);
            } else {
                // The mode code shares the flag byte with InUse and the option bits; decoding
                // takes it back out with ModeMask.
                int flags = InUse | code;
                if (isOn(cellText(g, row, col.lockout))) flags |= LockoutBit;
                if (isOn(cellText(g, row, col.delay))) flags |= DelayBit;
                if (isOn(cellText(g, row, col.attenuator))) flags |= AttenuatorBit;
                w.putFrequency(rec + FrequencyAt, frequencyUnits(freq));
                w.putByte(rec + FlagsAt, flags);
            }
            w.putText12(tagAt + TextLength * n, cellText(g, row, col.tag));
            // DCS encoding depends on the exact mode text "DCS". Every other mode, CTCSS included,
            // looks the tone up in the CTCSS list.
            w.putWord(toneAt + ToneWordLength * n,
                      toneWord(cellText(g, row, col.tone), mode == QLatin1String("DCS")));
        }
    }
}

// Reads all ChannelsPerBank records of every bank into the bank grids. Unlike the encoder, it does
// not bound the rows by the grid's current row count.
void decodeChannels(const ImageReader& r, ScannerDocument& doc) {
    // One shared "On" text serves the three option columns; a clear bit writes an empty cell.
    static const QString on = QStringLiteral("On");
    const int recordAt = r.at()[Field::ChannelRecords];
    const int tagAt = r.at()[Field::ChannelTags];
    const int toneAt = r.at()[Field::ToneWords];
    for (int b = 0; b < limits::Banks; ++b) {
        Grid& g = *doc.convgrid(b);
        const ChannelColumns col(g);
        for (int row = 1; row <= limits::ChannelsPerBank; ++row) {
            const int n = ScannerDocument::channelIndex(b, row);
            const int rec = recordAt + RecordLength * n;
            const int flags = r.byte(rec + FlagsAt);
            if (!(flags & InUse)) {
                // Only the frequency goes; the rest of the row stays as it was.
                setCell(g, row, col.frequency, QString());
                continue;
            }
            const int code = flags & ModeMask;
            setCell(g, row, col.frequency, frequencyChars(r.frequency(rec + FrequencyAt)));
            setCell(g, row, col.tag, r.tag12(tagAt + TextLength * n));
            setCell(g, row, col.mode, modeText(code));
            // The same tone word decodes as a list tone, a DCS code or nothing, depending on the
            // mode code just taken from the flags.
            setCell(g, row, col.tone, toneText(r.word(toneAt + ToneWordLength * n), code));
            setCell(g, row, col.attenuator, flags & AttenuatorBit ? on : QString());
            setCell(g, row, col.delay, flags & DelayBit ? on : QString());
            setCell(g, row, col.lockout, flags & LockoutBit ? on : QString());
        }
    }
}

} // namespace uvo::codec
