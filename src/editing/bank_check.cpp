/*
 * Validates every bank's channels and every trunk system's talkgroups row by row, appending a
 * CheckProblem for each cell the scanner image cannot hold. checkDocument walks banks 0..9 and
 * then systems 0..9, so the problems come out in that order. A Collector fixes the grid kind and
 * bank, so each per-cell check only adds a row, a column and a text. The channel checks use the
 * trunk settings and band plan with the same index as the bank. checkBeforeStep turns the list
 * into a yes/no question shown through Interaction.
 */
#include "editing/bank_check.h"

#include "document/image_fields.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"
#include "editing/cell_edit.h"
#include "editing/duplicates.h"
#include "editing/formatters.h"

#include <QHash>
#include <cmath>

namespace uvo {

namespace {
const QString Frequency = QStringLiteral("Frequency");
const QString Talkgroup = QStringLiteral("Talkgroup");
const QString Mode = QStringLiteral("Mode");
const QString Tone = QStringLiteral("PL/DPL");
const QString& Tag = lists::AlphaTagHeader;

constexpr int Motorola = 1;
constexpr int Edacs = 2;

QString quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// A Collector holds a reference to the caller's vector, so it must not outlive that vector.
struct Collector {
    std::vector<CheckProblem>& out;
    CheckedGrid grid;
    int bank;
    void add(int row, const QString& column, const QString& text) {
        out.push_back({grid, bank, row, column, text});
    }
};

void checkTag(Collector& c, int row, const QString& tag) {
    if (tag.isEmpty()) return;
    // A tag is flagged only when cleaning it to 12 characters changes it, for example a
    // 14-character tag.
    const QString stored = cleanAlphaTag(tag, limits::AlphaTagLength);
    if (stored != tag)
        c.add(row, Tag, quoted(tag) + QStringLiteral(" is stored as ") + quoted(stored));
}

// Hz of a frequency text (MHz), rounded.
qint64 hertz(const QString& mhz) {
    return qint64(std::llround(basicVal(mhz) * 1e6));
}

// Whether a row of the band plan gives `hz` a channel number: the scanner
// computes base + step × (channel − offset) for first ≤ channel ≤ last. The
// image keeps frequencies to 250 Hz, so half of that is tolerated.
bool planReaches(const BandPlanTable& plan, qint64 hz) {
    for (int r = 1; r <= bandplan::PlanRows; ++r) {
        if (plan.rowEmpty(r)) continue;
        // first, last and offset are channel numbers, while base is MHz turned into Hz. step is
        // kHz turned into Hz, so a step of 12.5 gives 12500.
        const qint64 first = qint64(basicVal(plan.at(r, 1)));
        const qint64 last = qint64(basicVal(plan.at(r, 2)));
        const qint64 offset = qint64(basicVal(plan.at(r, 3)));
        const qint64 base = hertz(plan.at(r, 4));
        const qint64 step = qint64(std::llround(basicVal(plan.at(r, 5)) * 1000));
        // Skipping non-positive steps avoids dividing by zero below.
        if (step <= 0) continue;
        const qint64 d = hz - base;
        // Example: base 851.0125 MHz, step 25, offset 0 and hz 851062500 give d = 50000, n = 2,
        // remainder 0 and channel 2. The frequency is accepted if 2 lies in first..last.
        const qint64 n = qint64(std::llround(double(d) / double(step)));
        if (std::llabs(d - n * step) > 125) continue;
        const qint64 channel = n + offset;
        if (channel >= first && channel <= last) return true;
    }
    return false;
}

void checkFrequency(Collector& c, int row, const QString& freq) {
    const auto formatted = formatFrequency(freq);
    // An empty result means the frequency is outside the bands. A formatted value whose units
    // differ from the raw text's units means the frequency was moved onto the raster.
    if (!formatted) {
        c.add(row, Frequency, freq + QStringLiteral(" is outside the scanner's bands"));
        return;
    }
    if (codec::frequencyUnits(*formatted) != codec::frequencyUnits(freq))
        c.add(row, Frequency,
              freq + QStringLiteral(" is off the channel raster (nearest channel ") + *formatted +
                  QLatin1Char(')'));
}

void checkTone(Collector& c, int row, const QString& mode, const QString& tone) {
    if (tone.isEmpty()) return;
    // Index 0 of both lists is a placeholder ("Search" and empty), so >= 1 counts only real tones
    // and codes.
    const bool isCtcss = lists::ctcss().indexOf(tone) >= 1;
    const bool isDcs = lists::dcs().indexOf(tone) >= 1;
    const QString shownMode = mode.isEmpty() ? QStringLiteral("FM") : mode;
    if (mode == QLatin1String("DCS")) {
        if (!isDcs)
            c.add(row, Tone, quoted(tone) + QStringLiteral(" is no DCS code; mode DCS needs one"));
        return;
    }
    if (isCtcss) return;
    // "Search" fails the tone test above, but it is allowed in CTCSS mode.
    if (tone == QLatin1String("Search") && mode == QLatin1String("CTCSS")) return;
    if (isDcs)
        c.add(row, Tone,
              quoted(tone) + QStringLiteral(" is a DCS code but the mode is ") + shownMode);
    else
        c.add(row, Tone, quoted(tone) + QStringLiteral(" is no CTCSS tone of the scanner"));
}

void checkChannels(const ScannerDocument& doc, int b, std::vector<CheckProblem>& out) {
    const Grid& g = *doc.convgrid(b);
    Collector c{out, CheckedGrid::Channels, b};
    const bool motorola = doc.system(b).cmb_type == Motorola;
    QHash<quint32, int> firstRow;
    // Rows beyond ChannelsPerBank are never checked, even if the grid has more.
    const int rows = std::min(g.rows() - 1, limits::ChannelsPerBank);
    for (int r = 1; r <= rows; ++r) {
        const QString freq = g.dataAt(r, Frequency);
        if (freq.isEmpty()) continue;
        if (codec::isZeroFrequency(freq)) continue; // an unused channel the scanner keeps
        const int before = int(out.size());
        checkFrequency(c, r, freq);
        // The band plan check runs only when the frequency check added nothing, so one bad
        // frequency yields one problem. It also runs only when system b is Motorola.
        const bool frequencyOk = int(out.size()) == before;
        if (frequencyOk && motorola && !planReaches(doc.bandPlan(b), hertz(freq)))
            c.add(r, Frequency,
                  freq + QStringLiteral(" is not reachable through the band plan of system ") +
                      QString::number(b + 1));
        // Duplicates are keyed by frequency units, so two spellings of the same frequency clash,
        // and the report names the first row that held it. This step runs even for frequencies
        // that failed the checks above.
        const quint32 units = codec::frequencyUnits(freq);
        if (const auto it = firstRow.constFind(units); it != firstRow.cend())
            c.add(r, Frequency, freq + QStringLiteral(" is also on row ") + QString::number(*it));
        else
            firstRow.insert(units, r);
        checkTag(c, r, g.dataAt(r, Tag));
        const QString mode = g.dataAt(r, Mode);
        if (!mode.isEmpty() && !lists::pro96Modes().contains(mode))
            c.add(r, Mode,
                  quoted(mode) + QStringLiteral(" is no mode of the scanner; it is stored as AM"));
        checkTone(c, r, mode, g.dataAt(r, Tone));
    }
}

void checkTalkgroups(const ScannerDocument& doc, int s, std::vector<CheckProblem>& out) {
    const Grid& g = *doc.trunkgrid(s);
    Collector c{out, CheckedGrid::Talkgroups, s};
    const int type = doc.system(s).cmb_type;
    const int rows = std::min(g.rows() - 1, limits::TalkgroupsPerSystem);
    for (int r = 1; r <= rows; ++r) {
        const QString id = g.dataAt(r, Talkgroup);
        if (id.isEmpty()) continue;
        if (type == Motorola) {
            // A dash marks the agency-fleet-subfleet form, which a Motorola system never accepts.
            // Any other ID must parse as decimal.
            const bool afs = id.contains(QLatin1Char('-'));
            if (afs || !formatTalkgroup(id, TalkgroupForm::Decimal))
                c.add(r, Talkgroup,
                      id + QStringLiteral(" is out of range for a Motorola system (0 to 65535)"));
        } else if (type == Edacs) {
            if (!formatTalkgroup(id, TalkgroupForm::Afs))
                c.add(r, Talkgroup,
                      id + QStringLiteral(" is out of range for an EDACS system (0 to 2047 or "
                                          "00-000 to 15-157)"));
        } else if (!formatTalkgroup(id)) {
            c.add(r, Talkgroup, id + QStringLiteral(" is no talkgroup ID"));
        }
        checkTag(c, r, g.dataAt(r, Tag));
    }
}
} // namespace

QString CheckProblem::line() const {
    return (grid == CheckedGrid::Channels ? QStringLiteral("Bank ") : QStringLiteral("System ")) +
           QString::number(bank + 1) + QStringLiteral(", row ") + QString::number(row) +
           QStringLiteral(", ") + column + QStringLiteral(": ") + text;
}

std::vector<CheckProblem> checkDocument(const ScannerDocument& doc) {
    std::vector<CheckProblem> out;
    for (int b = 0; b < limits::Banks; ++b)
        checkChannels(doc, b, out);
    for (int s = 0; s < limits::Systems; ++s)
        checkTalkgroups(doc, s, out);
    return out;
}

QStringList checkLines(const std::vector<CheckProblem>& problems) {
    QStringList lines;
    for (const CheckProblem& p : problems)
        lines << p.line();
    return lines;
}

bool checkBeforeStep(const ScannerDocument& doc, Interaction& ui, CheckStep step) {
    const std::vector<CheckProblem> problems = checkDocument(doc);
    if (problems.empty()) return true;
    constexpr int Shown = 20;
    QStringList lines = checkLines(problems);
    // Example: with 23 problems, the first 20 lines are shown, followed by a line saying there are
    // 3 more.
    const int more = int(lines.size()) - Shown;
    if (more > 0) {
        lines = lines.mid(0, Shown);
        lines << QStringLiteral("… and %1 more (Options, Check Bank/Channels lists them all)")
                     .arg(more);
    }
    const QString what = step == CheckStep::Upload ? QStringLiteral("Upload to the scanner anyway?")
                                                   : QStringLiteral("Save the bin file anyway?");
    const QString text =
        QStringLiteral("The check found %1 problem(s) the scanner image cannot hold:\n")
            .arg(problems.size()) +
        lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + what;
    // Only the answer Yes returns true; any other answer stops the step.
    return ui.question(text, QStringLiteral("Check Bank/Channels"), Buttons::YesNo,
                       Icon::Warning) == Answer::Yes;
}

} // namespace uvo
