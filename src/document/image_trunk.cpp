// Trunk systems: the 340-byte parameter block of each system (talkgroup IDs,
// fleet map, flags, step, offset, base frequency, system ID, band options,
// lock-out bitmap), the talkgroup tags and the custom band plans.

#include "document/edacs.h"
#include "document/image_regions.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"

namespace uvo::codec {

namespace {

using namespace trunk_block;
namespace plan = band_plan;

// The cmb_type value for EDACS; decodeSystem maps the flag byte to 0, 1 or this value.
constexpr int EdacsType = 2;
// Bytes one system takes in the tag area, one TextLength slot per talkgroup, so the tags of system
// s start at TalkgroupTagsPerSystem * s.
constexpr int TalkgroupTagsPerSystem = limits::TalkgroupsPerSystem * TextLength;

// Column indices of one talkgroup grid, looked up by header text once per grid so the row loops
// need not search the headers.
struct TalkgroupColumns {
    int id, tag, lockout;
    explicit TalkgroupColumns(const Grid& g)
        : id(column(g, QStringLiteral("Talkgroup"))), tag(column(g, lists::AlphaTagHeader)),
          lockout(column(g, QStringLiteral("LockOut"))) {}
};

// Gives the 16-bit word stored for a grid ID. Non-EDACS IDs go straight through wordValue. An
// EDACS ID that does not convert gives 0, and decodeTrunk skips 0 as an unused slot.
int talkgroupWord(const QString& id, bool edacsSystem) {
    if (!edacsSystem) return wordValue(id);
    // EDACS IDs go through the agency-fleet-subfleet form, a decimal one too.
    const auto word = id.contains(QLatin1Char('-')) ? edacs::fromAfs(id)
                                                    : edacs::fromAfs(edacs::toAfs(wordValue(id)));
    return word.value_or(0);
}

// A word-sized text field: 0 reads back as empty, the inverse of encoding "".
QString wordText(int word) {
    return word ? QString::number(word) : QString();
}

// Builds the flag byte. Each of the OptionBoxes low bits is set when its box is unticked, so with
// every box ticked, type 0 and AFS off the byte is 0.
int systemFlags(const TrunkSettings& t) {
    int flags = 0;
    for (int k = 0; k < OptionBoxes; ++k)
        if (!t.chk_sb[k]) flags |= 1 << k; // a set box clears its bit
    if (t.cmb_type == 1) flags |= MotorolaFlag;
    // Sets every bit of the EdacsFlags mask; decodeSystem recognises EDACS only when all of them
    // are set.
    if (t.cmb_type == EdacsType) flags |= EdacsFlags;
    if (t.cm_afs == 1) flags |= AfsFlag;
    return flags;
}

// Packs the three 3600 and two 9600 choices into one byte through the same bit tables that
// decodeSystem unpacks.
int bandOptions(const TrunkSettings& t) {
    int bits = 0;
    for (int i = 0; i < 3; ++i)
        if (t.opt_3600[i]) bits |= Opt3600Bits[i];
    for (int i = 0; i < 2; ++i)
        if (t.opt_9600[i]) bits |= Opt9600Bits[i];
    return bits;
}

// Reads one system's parameter fields from the block at `block` into t. The talkgroup IDs, tags
// and lock-outs are left to decodeTrunk.
void decodeSystem(const ImageReader& r, int block, TrunkSettings& t) {
    for (int i = 0; i < FleetMapLength; ++i)
        t.cm_b[i] = r.byte(block + FleetMapAt + i);
    const int flags = r.byte(block + FlagsAt);
    // Only the EdacsFlags bits decide the type: exactly MotorolaFlag gives 1, all of them give
    // EDACS, and any other mix, including none, gives 0.
    switch (flags & EdacsFlags) {
    case MotorolaFlag:
        t.cmb_type = 1;
        break;
    case EdacsFlags:
        t.cmb_type = EdacsType;
        break;
    default:
        t.cmb_type = 0;
        break;
    }
    // Read whatever the type, so that encoding a decoded image gives it back.
    t.cm_afs = (flags & AfsFlag) ? 1 : 0;
    // The inverse of systemFlags: a clear bit means a ticked box.
    for (int k = 0; k < OptionBoxes; ++k)
        t.chk_sb[k] = !(flags & (1 << k));
    // A zero step, offset, base or ID shows as an empty field, so an all-zero block decodes to a
    // blank system.
    const int step = r.byte(block + StepAt);
    t.cm_step = step ? trunkStepText(step) : QString();
    t.txt_off = wordText(r.word(block + OffsetAt));
    const quint32 base = r.frequency(block + BaseAt);
    t.txt_fr = base ? frequencyText(base) : QString();
    t.txt_idd = wordText(r.word(block + IdAt));
    const int options = r.byte(block + BandOptionsAt);
    for (int i = 0; i < 3; ++i)
        t.opt_3600[i] = options & Opt3600Bits[i];
    for (int i = 0; i < 2; ++i)
        t.opt_9600[i] = options & Opt9600Bits[i];
}

// Fills rows 1 to PlanRows, columns 1 to 5, of the table from one system's plan area. First and
// last are always read as numbers. Offset, base and step fall back to their reset texts when their
// bytes are erased.
void decodeBandPlan(const ImageReader& r, int at, BandPlanTable& table) {
    // A field whose bytes are all 255 is empty: it reads as the reset value.
    static const ShortText resetStep = ShortText::of("25.0"), resetOffset = ShortText::of("0"),
                           resetBase = ShortText::of("000.0000");
    for (int row = 0; row < bandplan::PlanRows; ++row) {
        const int p = at + plan::RowLength * row;
        auto& cells = table.cell[row + 1];
        numberChars(r.word(p + plan::FirstAt)).assignTo(cells[1]);
        numberChars(r.word(p + plan::LastAt)).assignTo(cells[2]);
        (r.allFF(p + plan::OffsetAt, 2) ? resetOffset : numberChars(r.word(p + plan::OffsetAt)))
            .assignTo(cells[3]);
        (r.allFF(p + plan::BaseAt, 3) ? resetBase
                                      : bandFrequencyChars(r.frequency(p + plan::BaseAt)))
            .assignTo(cells[4]);
        (r.allFF(p + plan::StepAt, 1) ? resetStep : bandStepChars(r.byte(p + plan::StepAt)))
            .assignTo(cells[5]);
    }
}

} // namespace

// Writes each system's talkgroup IDs into its trunk block and its tags into the tag area. Grid row
// t is slot t-1. A row with an empty ID writes neither word nor tag, so the image keeps whatever
// it held there.
void encodeTalkgroups(const ScannerDocument& doc, ImageWriter& w, Interaction* ui) {
    const int blocksAt = w.at()[Field::TrunkBlocks];
    const int tagsAt = w.at()[Field::TalkgroupTags];
    for (int s = 0; s < limits::Systems; ++s) {
        if (ui) ui->status(QStringLiteral("Create Upload T Image ") + QString::number(s));
        const Grid& g = *doc.trunkgrid(s);
        const TalkgroupColumns col(g);
        // The type comes from the document settings, the same value encodeSystems turns into
        // flags, so the ID format and the flags agree.
        const bool edacsSystem = doc.system(s).cmb_type == EdacsType;
        // Rows 1 to rows are slots; the cap keeps the writes inside the block. For example, a grid
        // of 5 rows gives 4 slots.
        const int rows = std::min(g.rows() - 1, limits::TalkgroupsPerSystem);
        for (int t = 1; t <= rows; ++t) {
            const QString& id = cellText(g, t, col.id);
            if (id.isEmpty()) continue;
            // Each ID takes 2 bytes. For example, system 2, row 3 writes at blocksAt + 2·Length +
            // TalkgroupIdsAt + 4.
            w.putWord(blocksAt + Length * s + TalkgroupIdsAt + 2 * (t - 1),
                      talkgroupWord(id, edacsSystem));
            w.putText12(tagsAt + TalkgroupTagsPerSystem * s + TextLength * (t - 1),
                        cellText(g, t, col.tag), true);
        }
    }
}

// Writes each system's parameters and lock-out bitmap. The bitmap is built fresh from the grid, so
// slots past the grid or the cap are written as unlocked.
void encodeSystems(const ScannerDocument& doc, ImageWriter& w) {
    for (int s = 0; s < limits::Systems; ++s) {
        const TrunkSettings& t = doc.system(s);
        const int block = w.at()[Field::TrunkBlocks] + Length * s;
        for (int i = 0; i < FleetMapLength; ++i)
            w.putByte(block + FleetMapAt + i, t.cm_b[i]);
        w.putByte(block + FlagsAt, systemFlags(t));
        w.putByte(block + StepAt, stepValue(t.cm_step));
        w.putWord(block + OffsetAt, wordValue(t.txt_off));
        w.putFrequency(block + BaseAt, frequencyUnits(t.txt_fr));
        w.putWord(block + IdAt, wordValue(t.txt_idd));
        w.putByte(block + BandOptionsAt, bandOptions(t));
        // Lock-out bitmap: bit k of byte i is talkgroup 8·i + k + 1.
        const Grid& g = *doc.trunkgrid(s);
        const int lockCol = column(g, QStringLiteral("LockOut"));
        uchar bits[LockoutBytes] = {};
        const int rows = std::min(g.rows() - 1, limits::TalkgroupsPerSystem);
        for (int tg = 1; tg <= rows; ++tg)
            if (isOn(cellText(g, tg, lockCol))) bits[(tg - 1) / 8] |= uchar(1 << ((tg - 1) % 8));
        for (int i = 0; i < LockoutBytes; ++i)
            w.putByte(block + LockoutAt + i, bits[i]);
    }
}

void encodeBandPlans(const ScannerDocument& doc, ImageWriter& w) {
    for (int s = 0; s < limits::Systems; ++s) {
        const BandPlanTable& table = doc.bandPlan(s);
        for (int row = 0; row < bandplan::PlanRows; ++row) {
            const int p = w.at()[Field::BandPlans] + plan::SystemLength * s + plan::RowLength * row;
            const int line = row + 1;
            w.putWord(p + plan::FirstAt, wordValue(table.at(line, 1)));
            w.putWord(p + plan::LastAt, wordValue(table.at(line, 2)));
            w.putByte(p + plan::StepAt, stepValue(table.at(line, 5)));
            w.putWord(p + plan::OffsetAt, wordValue(table.at(line, 3)));
            w.putFrequency(p + plan::BaseAt, frequencyUnits(table.at(line, 4)));
            for (int z : plan::ZeroBytes)
                w.putByte(p + z, 0);
        }
    }
}

// Decodes the parameters first because the ID format depends on the decoded type and AFS flag. The
// talkgroup slots come next, then the band plan.
void decodeTrunk(const ImageReader& r, ScannerDocument& doc) {
    static const QString on = QStringLiteral("On");
    const int blocksAt = r.at()[Field::TrunkBlocks];
    const int tagsAt = r.at()[Field::TalkgroupTags];
    for (int s = 0; s < limits::Systems; ++s) {
        const int block = blocksAt + Length * s;
        TrunkSettings& t = doc.system(s);
        decodeSystem(r, block, t);
        // IDs show in agency-fleet-subfleet form only for EDACS with AFS on; all other systems
        // show plain numbers.
        const bool afs = t.cmb_type == EdacsType && t.cm_afs == 1;
        Grid& g = *doc.trunkgrid(s);
        const TalkgroupColumns col(g);
        for (int tg = 1; tg <= limits::TalkgroupsPerSystem; ++tg) {
            const int word = r.word(block + TalkgroupIdsAt + 2 * (tg - 1));
            if (word == 0) continue; // row stays as it was
            if (afs)
                setCell(g, tg, col.id, edacs::toAfs(word));
            else
                setCell(g, tg, col.id, numberChars(word));
            setCell(g, tg, col.tag,
                    r.tag12(tagsAt + TalkgroupTagsPerSystem * s + TextLength * (tg - 1)));
            // The same bit layout as encodeSystems; for example, talkgroup 9 is bit 0 of byte 1.
            const bool locked = r.byte(block + LockoutAt + (tg - 1) / 8) & (1 << ((tg - 1) % 8));
            // Unlocked slots get an empty cell instead of keeping their old text.
            setCell(g, tg, col.lockout, locked ? on : QString());
        }
        decodeBandPlan(r, r.at()[Field::BandPlans] + plan::SystemLength * s, doc.bandPlan(s));
    }
}

} // namespace uvo::codec
