/*
 * Fills ranges of channel lines or talkgroup lines from an EasyFill description.
 * easyFillChannels() maps a channel number to its bank grid and line and writes a stepped
 * frequency, computed in thirds of a hertz and formatted by formatFrequency().
 * easyFillTalkgroups() writes stepped decimal IDs in one system's grid. Both then call
 * writeExtras(), which sets whichever tag, mode, tone and on/off columns the grid has, with
 * tagFor() and toneFor() varying tag and tone by the line's index k.
 */
#include "editing/fill_tools.h"

#include "document/scanner_document.h"
#include "document/value_lists.h"
#include "editing/cell_edit.h"
#include "editing/formatters.h"

#include <QRegularExpression>
#include <cmath>

namespace uvo {

namespace {
// Thirds of a hertz keep 8.33 kHz steps exact: 25/3 kHz is 25000 thirds.
constexpr qint64 ThirdsPerHz = 3;

void putIfColumn(Grid& g, int r, const QString& header, const QString& value) {
    const int c = g.colnum(header);
    // Column 0 and missing headers (colnum below 1) are never written.
    if (c > 0) g.setText(r, c, value);
}

// The alpha tag of the k-th filled line (k from 0).
QString tagFor(const EasyFill& f, int k, const QString& value, const QString& tone,
               bool talkgroups) {
    const int width = std::clamp(f.tagLength, 0, int(limits::AlphaTagLength));
    QString tag;
    if (f.frequencyAsTag)
        tag = talkgroups ? QStringLiteral("ID:") + value : value + QStringLiteral(" MHz");
    else if (f.subtoneAsTag)
        tag = tone;
    else if (f.fillSeries || f.autoIncrease) {
        QString base = f.tag;
        // With fillSeries but no trailing digits, or autoIncrease alone, lines are numbered from
        // 1: base "FIRE" gives "FIRE1", "FIRE2".
        qint64 number = k + 1;
        if (f.fillSeries) {
            // A trailing run of up to six digits is the counter: tag "CH07" with k 2 gives base
            // "CH" and number 9, so "CH9", losing the leading zero.
            static const QRegularExpression digits(QStringLiteral("(\\d{1,6})$"));
            const auto m = digits.match(base.trimmed());
            // The first line keeps the tag as typed (leading zeros and all).
            if (m.hasMatch() && k == 0) return cleanAlphaTag(f.tag, width);
            if (m.hasMatch()) {
                base = base.trimmed().chopped(m.capturedLength(1));
                number = m.captured(1).toLongLong() + k;
            }
        }
        const QString n = QString::number(number);
        // The number is what tells the lines apart: the base gives way to it.
        tag = base.left(std::max(0, width - int(n.size()))) + n;
    } else
        tag = f.tag;
    return cleanAlphaTag(tag, width);
}

QString toneFor(const EasyFill& f, int k) {
    if (!f.autoIncreaseTone) return f.toneValue;
    const QStringList& list = f.modeValue == QLatin1String("DCS") ? lists::dcs() : lists::ctcss();
    const int at = list.indexOf(f.toneValue);
    // A tone not in the list, or entry 0, is written unchanged on every line.
    if (at < 1) return f.toneValue;
    // Entry 0 of either list is no tone; the count wraps within 1..size-1.
    return list[1 + (at - 1 + k) % (int(list.size()) - 1)];
}

void writeExtras(Grid& g, int r, const EasyFill& f, int k, const QString& value, bool talkgroups) {
    const QString tone = toneFor(f, k);
    // Written when any of the three tag options is set; in tagFor() frequencyAsTag wins over
    // subtoneAsTag, which wins over a series.
    if (f.alphaTag || f.frequencyAsTag || f.subtoneAsTag)
        putIfColumn(g, r, lists::AlphaTagHeader, tagFor(f, k, value, tone, talkgroups));
    if (f.mode) putIfColumn(g, r, QStringLiteral("Mode"), f.modeValue);
    if (f.tone) putIfColumn(g, r, QStringLiteral("PL/DPL"), tone);
    const QString on = QStringLiteral("On");
    if (f.lockout) putIfColumn(g, r, QStringLiteral("LockOut"), on);
    if (f.delay) putIfColumn(g, r, QStringLiteral("Delay"), on);
    if (f.attenuator) putIfColumn(g, r, QStringLiteral("Attenuator"), on);
    if (f.rfAmplifier) putIfColumn(g, r, QStringLiteral("RF Amplifier"), on);
}
} // namespace

double easyFillStep(const QString& typed, bool finerSteps) {
    const double v = basicVal(typed);
    // 8.33 means exactly 25/3 kHz; other steps are capped at 100000 and raised to at least 5, or 1
    // with finer steps.
    if (std::abs(v - 8.33) < 1e-9) return 25.0 / 3.0;
    if (v > 100000) return 100000;
    const double least = finerSteps ? 1 : 5;
    return v < least ? least : v;
}

qint64 easyFillStepThirds(const QString& typed, bool finerSteps) {
    return qint64(std::llround(easyFillStep(typed, finerSteps) * 1000 * ThirdsPerHz));
}

QString easyFillFrequency(const QString& start, const QString& step, int k) {
    // The start is rounded to whole hertz before tripling; start 118.0, step 8.33, k 3 gives
    // 354000000 + 75000 thirds, printed as 118.025000.
    const qint64 first = qint64(std::llround(basicVal(start) * 1e6)) * ThirdsPerHz;
    const qint64 thirds = first + qint64(k) * easyFillStepThirds(step);
    return QString::number(double(thirds) / (1e6 * ThirdsPerHz), 'f', 6);
}

FillResult easyFillChannels(ScannerDocument& doc, const EasyFill& f) {
    FillResult result;
    // The range is clipped to 1..Channels; channel numbers count across banks.
    const int first = std::max(f.from, 1);
    const int last = std::min(f.to, int(limits::Channels));
    const double start = basicVal(f.start);
    const double stop = basicVal(f.stop);
    for (int ch = first; ch <= last; ++ch) {
        const int k = ch - first;
        Grid& g = *doc.convgrid((ch - 1) / limits::ChannelsPerBank);
        const int r = (ch - 1) % limits::ChannelsPerBank + 1;
        QString value = g.dataAt(r, QStringLiteral("Frequency"));
        if (f.frequency) {
            const QString exact = easyFillFrequency(f.start, f.step, k);
            // A stop counts only when above the start; filling ends at the first frequency past
            // it, allowing 1e-9 for rounding.
            if (stop > start && basicVal(exact) > stop + 1e-9) break;
            const auto formatted = formatFrequency(exact);
            // Frequencies formatFrequency() refuses are counted and skipped; the lines after them
            // still fill.
            if (!formatted) {
                ++result.refused;
                continue;
            }
            value = *formatted;
            putIfColumn(g, r, QStringLiteral("Frequency"), value);
        } else if (value.isEmpty()) {
            continue; // nothing to attach the other values to
        }
        writeExtras(g, r, f, k, value, false);
        ++result.filled;
    }
    return result;
}

FillResult easyFillTalkgroups(ScannerDocument& doc, int system, const EasyFill& f) {
    FillResult result;
    if (system < 0 || system >= limits::Systems) return result;
    Grid& g = *doc.trunkgrid(system);
    const int first = std::max(f.from, 1);
    const int last = std::min(f.to, g.rows() - 1);
    const qint64 startId = qint64(basicVal(f.start));
    // Start and step are truncated to whole IDs; a step below 1 becomes 1.
    const qint64 step = std::max<qint64>(1, qint64(basicVal(f.step)));
    for (int r = first; r <= last; ++r) {
        const int k = r - first;
        QString value = g.dataAt(r, QStringLiteral("Talkgroup"));
        if (f.frequency) {
            const qint64 id = startId + qint64(k) * step;
            if (id > 65535) break; // no further talkgroup fits a 16-bit ID
            value = QString::number(id);
            putIfColumn(g, r, QStringLiteral("Talkgroup"), value);
        } else if (value.isEmpty()) {
            continue;
        }
        writeExtras(g, r, f, k, value, true);
        ++result.filled;
    }
    return result;
}

} // namespace uvo
