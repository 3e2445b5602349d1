/*
 * Turns imported records into edits of the PRO-96 document. convLines and trunkImport flatten
 * records into ticked lines, and checkConventional and checkTrunk refuse an empty or unsupported
 * selection. Then maak_detemp fills free channel rows of one bank, while create_site96 and
 * create_data96 write a trunk system's frequencies, settings and talkgroups. Every tag passes
 * through shaped (space removal) and then finished (cut, upper case, filter_sp). ImportOptions is
 * shared state: maak_detemp normalises startChannel, banknames96 may shorten bankNameText in
 * place, and both writers end by calling banknames96.
 */
#include "import/conversion.h"

#include "document/band_plans.h"
#include "document/edacs.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"

namespace uvo::rr {

namespace {

// "Automatically Remove Spaces" and "Do not modify tags smaller than …".
QString shaped(const QString& text, const ImportOptions& o) {
    // With keepShort set, a tag no longer than alphaTagLength comes back unchanged, and spaces are
    // only removed from tags longer than the limit. With a limit of 12, "Fire Dispatch North" (19
    // characters) becomes "FireDispatchNorth" (17), which finished later cuts to "FireDispatch".
    if (o.keepShort && text.size() <= o.alphaTagLength) return text;
    if (o.removeSpaces && text.size() > o.alphaTagLength) {
        QString t = text;
        return t.remove(QLatin1Char(' '));
    }
    return text;
}

// The cut and the upper-casing run before filter_sp, so its entity replacements can leave a tag
// shorter than alphaTagLength.
QString finished(const QString& tag, const ImportOptions& o) {
    QString t = tag.left(o.alphaTagLength);
    if (o.upperCase) t = t.toUpper();
    return filter_sp(t);
}

bool isZero(const QString& frequency) {
    const QString t = frequency.trimmed();
    return t.isEmpty() || t.toDouble() == 0.0;
}

// Row 0 is skipped and column 1 is compared numerically, so "851.0125" matches "851.012500"; blank
// cells never match.
bool frequencyInBank(const Grid& g, const QString& frequency) {
    for (int r = 1; r < g.rows(); ++r)
        if (!g.text(r, 1).isEmpty() && g.text(r, 1).toDouble() == frequency.toDouble()) return true;
    return false;
}

} // namespace

// Entities are replaced before the character pass, so "&amp;" and "&quot;" become "&" and "'", and
// commas become semicolons. The pass then drops codes 1–9, 11–31 (line feed stays) and 128–255,
// keeping the rest of ASCII and anything above 255.
QString filter_sp(QString text) {
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QLatin1String("&quot;"), QLatin1String("'"));
    text.replace(QLatin1Char(','), QLatin1Char(';'));
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 128 && u <= 255) || (u >= 1 && u <= 9) || (u >= 11 && u <= 31)) continue;
        out += c;
    }
    return out;
}

// Later checks win, so the type is that of the last marker found. Digits, '.' and '/' are kept,
// along with code 0 and anything above 128. "100.0 PL" gives CTCSS "100.0" and "023 DPL" gives DCS
// "023". A value reading as zero, such as the empty value left by "CSQ", is cleared, and a P25
// value is always cleared.
Tone parseTone(const QString& text) {
    Tone t;
    if (text.contains(QLatin1String("CSQ"))) t.type = QStringLiteral("SEARCH");
    if (text.contains(QLatin1String(" PL"))) t.type = QStringLiteral("CTCSS");
    if (text.contains(QLatin1String(" DPL"))) t.type = QStringLiteral("DCS");
    if (text.contains(QLatin1String(" NAC"))) t.type = QStringLiteral("P25");
    for (QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 1 && u <= 45) || (u >= 58 && u <= 128)) continue;
        t.value += c;
    }
    if (t.value.toDouble() == 0.0 || t.type == QLatin1String("P25")) t.value.clear();
    return t;
}

// The display text replaces the description only when shortTags is set and the display is
// non-empty, and it then bypasses shaped, so spaces in a short tag are never removed.
QString conventionalTag(const ConvLine& line, const ImportOptions& o) {
    QString tag = shaped(line.description, o);
    if (!line.display.isEmpty() && o.shortTags) tag = line.display;
    return finished(tag, o);
}

// Unlike conventionalTag, shaped applies to whichever text is chosen here. "&quot;" is removed
// outright, where filter_sp would have turned it into an apostrophe.
QString talkgroupTag(const TalkgroupLine& line, const ImportOptions& o) {
    QString descr = line.description;
    descr.replace(QLatin1String("&amp;"), QLatin1String("&"));
    descr.remove(QLatin1String("&quot;"));
    descr.replace(QLatin1Char('"'), QLatin1Char('\''));
    const QString tag = shaped(!line.display.isEmpty() && o.shortTags ? line.display : descr, o);
    return finished(tag, o);
}

// An empty list, or one with nothing ticked, shows the message and returns false.
bool checkConventional(const std::vector<ConvLine>& lines, Interaction& ui) {
    for (const ConvLine& l : lines)
        if (l.ticked) return true;
    ui.message(QStringLiteral("Please select at least one frequency for import."));
    return false;
}

// More than one ticked EDACS or LTR site only warns, and the import goes on. An LTR system is
// refused when the model number is 96. Type names are matched case-insensitively through toUpper.
bool checkTrunk(const TrunkImport& t, const ImportOptions& o, Interaction& ui) {
    int sites = 0;
    for (const SiteLine& s : t.sites)
        sites += s.ticked ? 1 : 0;
    if (sites == 0) {
        ui.message(QStringLiteral("Please select at least one site."));
        return false;
    }
    const QString type = t.typeLabel.toUpper();
    if ((type == QLatin1String("EDACS") || type == QLatin1String("LTR")) && sites > 1)
        ui.message(QStringLiteral("Warning: You selected more than one site, your scanner may "
                                  "not trunk this system properly.\rPlease select only one site."),
                   QStringLiteral("Edacs/LTR LCN warning"));
    if (o.modelNumber == 96 && type == QLatin1String("LTR")) {
        ui.message(QStringLiteral("trunk system type not supported by this scanner model"));
        return false;
    }
    return true;
}

// Without a conventional grid for the bank nothing is written, banknames96 is not called and
// startChannel comes back unnormalised.
int maak_detemp(ScannerDocument& doc, ImportOptions& o, const std::vector<ConvLine>& lines) {
    Grid* g = doc.convgrid(o.bank);
    if (!g) return o.startChannel;
    const int perBank = limits::ChannelsPerBank;
    const int modeCol = g->colnum(QStringLiteral("Mode"));
    const int typeCol = g->colnum(QStringLiteral("PL/DPL"));
    const int toneCol = g->colnum(QStringLiteral("Tone"));
    const int tsqlCol = g->colnum(QStringLiteral("TSQL"));
    const int dtcsCol = g->colnum(QStringLiteral("DTCS"));
    // A negative start becomes 0, and a start past the bank wraps, so perBank + 3 becomes 3; the
    // caller sees the normalised value through o.
    if (o.startChannel < 0) o.startChannel = 0;
    o.startChannel %= perBank;
    const QStringList& ctcss = lists::ctcss();
    const QStringList& dcs = lists::dcs();
    // row is the channel before the first candidate, because the loop increments first. A start of
    // 0 therefore tries row 1, and occupied rows (non-zero frequency) are skipped. With rows 1 and
    // 2 in use, the first ticked line lands in row 3 and the next in row 4 or later.
    int row = o.startChannel;
    for (const ConvLine& line : lines) {
        if (!line.ticked) continue;
        ++row;
        while (row <= perBank && !isZero(g->text(row, 1)))
            ++row;
        if (row > perBank) break; // the bank is full: the rest is not written
        g->setText(row, 1, line.frequency);
        g->setText(row, 2, conventionalTag(line, o));
        const Tone tone = parseTone(line.tone);
        QString mode = QStringLiteral("FM");
        // Only mode code "3" on a model with AM gives AM; every other code is written as FM.
        if (line.mode == QLatin1String("3") && o.modelHasAm) mode = QStringLiteral("AM");
        if (modeCol > 0) g->setText(row, modeCol, mode);
        // A line without a usable tone keeps the frequency, tag and mode already written but gets
        // no tone cells.
        if (tone.value.isEmpty()) continue;
        // The search starts at index 1, so entry 0 of either list never counts as a match.
        const bool isCtcss = ctcss.indexOf(tone.value, 1) >= 1;
        const bool isDcs = dcs.indexOf(tone.value, 1) >= 1;
        // Three grid layouts are handled: a Tone column with an optional type column, separate
        // TSQL and DTCS columns, or the PRO-96 layout below. A column number not above 0 is taken
        // as absent. In the first layout, a value found in both lists ends up marked DCS because
        // it is written second.
        if (toneCol > 0) {
            if (isCtcss) {
                g->setText(row, toneCol, tone.value);
                if (typeCol > 0) g->setText(row, typeCol, QStringLiteral("CTCSS"));
            }
            if (isDcs) {
                g->setText(row, toneCol, tone.value);
                if (typeCol > 0) g->setText(row, typeCol, QStringLiteral("DCS"));
            }
        } else if (tsqlCol > 0 || dtcsCol > 0) {
            if (isCtcss && tsqlCol > 0) g->setText(row, tsqlCol, tone.value);
            if (isDcs && dtcsCol > 0) g->setText(row, dtcsCol, tone.value);
        } else if (typeCol > 0 && modeCol > 0 && mode == QLatin1String("FM")) {
            // The PRO-96 grid has no "Tone" column: its "PL/DPL" cell holds
            // the tone and the mode says which kind it is.
            if (isDcs && tone.type == QLatin1String("DCS")) {
                // This branch is taken for a value in the DCS list whose tone text named DPL. A
                // value in both lists without that marker is written as CTCSS by the next branch.
                g->setText(row, typeCol, tone.value);
                g->setText(row, modeCol, QStringLiteral("DCS"));
            } else if (isCtcss) {
                g->setText(row, typeCol, tone.value);
                g->setText(row, modeCol, QStringLiteral("CTCSS"));
            } else if (isDcs) {
                g->setText(row, typeCol, tone.value);
                g->setText(row, modeCol, QStringLiteral("DCS"));
            }
        }
    }
    // Called even when the bank filled up and ticked lines were left out.
    banknames96(doc, o);
    return o.startChannel;
}

// Nothing is written without a conventional grid for the bank.
void create_site96(ScannerDocument& doc, const ImportOptions& o, const TrunkImport& t) {
    Grid* g = doc.convgrid(o.bank);
    if (!g) return;
    const QString type = t.typeLabel.toUpper();
    const bool edacs = type == QLatin1String("EDACS");
    if (edacs || type == QLatin1String("LTR")) {
        for (const SiteLine& s : t.sites) {
            if (!s.ticked) continue;
            // EDACS and LTR frequencies go to the row of their LCN plus one, so LCN 0 is row 1. A
            // later site with the same LCN overwrites the earlier row, and an LCN with no row is
            // skipped.
            const int row = s.lcn + 1;
            if (row < 1 || row > limits::ChannelsPerBank) continue; // no row for that LCN
            g->setText(row, 1, s.frequency);
            g->setText(row, 2, finished(s.site, o));
            g->setText(row, 3, edacs ? QStringLiteral("EDACS") : QStringLiteral("LTR"));
        }
        return;
    }
    // Other systems are packed from row 1 in list order, replacing whatever those rows held.
    int written = 0;
    for (const SiteLine& s : t.sites) {
        if (written >= limits::ChannelsPerBank) break;
        if (!s.ticked) continue;
        // A ticked primary ("d") or alternate ("a") control channel selected by the options is
        // written on a model-96 import with pro96 set. Otherwise it is written only when its
        // frequency is not already in the bank, counting rows written earlier in this loop. Any
        // other ticked frequency is written only when neither control option is set or ccAll is.
        // With only ccPrimary set, "d" lines are written and all others skipped.
        const bool chosenControl = (s.use == QLatin1String("d") && o.ccPrimary) ||
                                   (s.use == QLatin1String("a") && o.ccAlternate);
        bool write = false;
        if (chosenControl)
            write = (o.modelNumber == 96 && o.pro96) || !frequencyInBank(*g, s.frequency);
        else
            write = (!o.ccPrimary && !o.ccAlternate) || o.ccAll;
        if (!write) continue;
        ++written;
        g->setText(written, 1, s.frequency);
        g->setText(written, 2, finished(s.site, o));
        g->setText(written, 3, QStringLiteral("MOT"));
    }
}

// A bank outside the trunk systems is ignored without a message.
void create_data96(ScannerDocument& doc, ImportOptions& o, const TrunkImport& t, Interaction& ui) {
    if (o.bank < 0 || o.bank >= limits::Systems) return;
    TrunkSettings& sys = doc.system(o.bank);
    const QString type = t.typeLabel.toUpper();
    const QString flavor = t.flavorLabel.toUpper();
    const bool edacs = type == QLatin1String("EDACS");
    // EDACS gets type 2 and every other type gets 1.
    sys.cmb_type = edacs ? 2 : 1; // Motorola and P25 systems are "Motorola" in the bank
    if (edacs) sys.cm_afs = 1;
    sys.cm_b.fill(0);
    if (flavor == QLatin1String("TYPE I") || flavor == QLatin1String("TYPE III HYBRID")) {
        const int sizes = int(lists::fleetBlockSizes().size());
        for (int i = 0; i < 8; ++i) {
            const int v = t.fleetmap[size_t(i)].trimmed().toInt();
            sys.cm_b[size_t(i)] = v >= 0 && v < sizes ? v : 0;
        }
    }
    if (type == QLatin1String("MOTOROLA") && t.rebanded) {
        // The custom plan of each band option (3600: C, 9600: B), so that the
        // scanner uses the rebanded rows written next.
        sys.opt_3600 = {false, false, true};
        sys.opt_9600 = {false, true};
        load_reband(doc, o.bank);
    }
    // Replaces the value set above with the AFS option.
    if (edacs) sys.cm_afs = o.edacsAfs ? 1 : 0;
    Grid* g = doc.trunkgrid(o.bank);
    int count = 0;
    for (const TalkgroupLine& line : t.talkgroups) {
        if (!line.ticked) continue;
        ++count;
        // Combo1 selects a block of 30 rows, so with Combo1 at 2 the first ticked talkgroup goes
        // to row 61. When a row would pass TalkgroupsPerSystem, the message is shown and the
        // remaining talkgroups are dropped.
        const int row = 30 * o.Combo1 + count;
        if (count > limits::TalkgroupsPerSystem || row > limits::TalkgroupsPerSystem) {
            ui.message(QStringLiteral("TG Limit reached"));
            break;
        }
        QString id = line.talkgroup.trimmed();
        // An empty or "0" id, which trunkImport produces for a decimal of 0, falls back to the
        // subfleet text.
        if (id.isEmpty() || id == QLatin1String("0")) id = line.subfleet;
        if (edacs) {
            // EDACS ids are parsed as integers and written in AFS form with edacsAfs, otherwise as
            // the plain decimal. So "0123" becomes "123", and non-numeric text becomes "0".
            const int word = id.toInt();
            id = o.edacsAfs ? edacs::toAfs(word) : QString::number(word);
        }
        // Without a trunk grid the loop still counts rows and can still report the limit.
        if (g) {
            g->setText(row, 1, id);
            g->setText(row, 2, talkgroupTag(line, o));
        }
    }
    banknames96(doc, o);
}

// Keep leaves the document untouched. AgencyCounty removes spaces, cuts to alphaTagLength and
// stores the result back in bankNameText, so later calls see the shortened text. Custom only cuts,
// leaving the option as it was. The stored name is cut again to AlphaTagLength, and a bank outside
// the name slots gets none.
void banknames96(ScannerDocument& doc, ImportOptions& o) {
    QString name;
    if (o.bankName == BankNameChoice::AgencyCounty) {
        name = o.bankNameText;
        name.remove(QLatin1Char(' '));
        name = name.left(o.alphaTagLength);
        o.bankNameText = name;
    } else if (o.bankName == BankNameChoice::Custom) {
        name = o.bankNameText.left(o.alphaTagLength);
    } else {
        return;
    }
    if (o.bank >= 0 && o.bank < limits::BankNameSlots)
        doc.banks().name[size_t(o.bank)] = name.left(limits::AlphaTagLength);
}

// Writes a fixed six-by-five table into the bank's band plan at 1-based rows and columns; an
// out-of-range bank is ignored. create_data96 calls this after setting the custom plan flags.
void load_reband(ScannerDocument& doc, int bank) {
    if (bank < 0 || bank >= bandplan::Systems) return;
    static const char* const rows[6][5] = {
        {"440", "559", "440", "851.025", "25.0"}, {"0", "719", "0", "851.0125", "25.0"},
        {"720", "759", "0", "848.000", "25.0"},   {"815", "831", "0", "846.625", "25.0"},
        {"958", "958", "958", "868.975", "25.0"}, {"961", "1022", "0", "843.4", "25.0"}};
    BandPlanTable& plan = doc.bandPlan(bank);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 5; ++c)
            plan.set(r + 1, c + 1, QString::fromLatin1(rows[r][c]));
}

// Maps out, descr, alpha, tone and mode in the order of ConvLine's fields.
std::vector<ConvLine> convLines(const std::vector<ConvFreq>& freqs) {
    std::vector<ConvLine> out;
    for (const ConvFreq& f : freqs)
        out.push_back({f.out, f.descr, f.alpha, f.tone, f.mode, true});
    return out;
}

// rebanded is set when any site has a non-zero rebanded flag. Each site frequency becomes its own
// line labelled with the site description, so a site with three frequencies gives three lines. A
// talkgroup decimal of 0 becomes an empty id.
TrunkImport trunkImport(const TrsDetails& details, const std::vector<TrsSite>& sites,
                        const std::vector<Talkgroup>& talkgroups, const QString& typeLabel,
                        const QString& flavorLabel) {
    TrunkImport t;
    t.typeLabel = typeLabel;
    t.flavorLabel = flavorLabel;
    t.fleetmap = details.fleetmap;
    for (const TrsSite& s : sites) {
        t.rebanded = t.rebanded || s.rebanded != 0;
        for (const SiteFreq& f : s.siteFreqs)
            t.sites.push_back({s.siteDescr, f.freq, f.lcn, f.use, true});
    }
    for (const Talkgroup& tg : talkgroups)
        t.talkgroups.push_back({tg.tgDec ? QString::number(tg.tgDec) : QString(), tg.tgDescr,
                                tg.tgAlpha, tg.tgSubfleet, true});
    return t;
}

} // namespace uvo::rr
