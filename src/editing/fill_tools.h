#pragma once
// "Easy Fill Channels" and "Easy Fill Trunk": a range of channels (or
// talkgroups) filled with ascending values and, as chosen, alpha tags, tones,
// the mode and the on/off flags.
//
// Channels are the scanner's numbers 1..500 (bank b holds 50·b + 1 .. 50·b +
// 50), so a range may run over several banks. Frequencies are computed in
// thirds of a hertz from the first channel, never by adding up steps, so an
// 8.33 kHz raster (exactly 25/3 kHz) does not drift. The fill stops at the
// last channel or when the next frequency would pass the stop frequency
// (a stop at or below the start frequency does not limit). A frequency the
// formatter refuses (outside the bands) leaves its channel as it was.

#include <QString>

namespace uvo {

class ScannerDocument;

struct EasyFill {
    int from = 1;
    int to = 50;
    QString start;
    QString stop = QStringLiteral("406.0000");
    QString step = QStringLiteral("25.0"); // kHz (talkgroups: ID step)
    bool frequency = true;                 // "Frequency:"
    bool alphaTag = false;                 // "Alpha Tag:"
    QString tag;
    bool fillSeries = false;     // the tag's trailing number counts on (CH09, CH10 …)
    bool autoIncrease = false;   // a running number 1, 2 … follows the tag
    bool frequencyAsTag = false; // "154.4450 MHz" (talkgroups: "ID:1234")
    bool subtoneAsTag = false;
    int tagLength = 12; // "number of characters", never above the tag width
    bool tone = false;  // "PL/DPL:"
    QString toneValue;
    bool autoIncreaseTone = false; // each channel the next entry of the tone list
    bool mode = false;             // "Mode:"
    QString modeValue;
    bool lockout = false;
    bool delay = false;
    bool attenuator = false;
    bool rfAmplifier = false;
};

struct FillResult {
    int filled = 0;
    int refused = 0; // values outside the bands (or range) that were left out
};

// A typed step in kHz as the fill uses it: above 100000 it is 100000, below
// 5 it is 5 (below 1 it is 1 for `finerSteps` models); 8.33 stands for 25/3.
[[nodiscard]] double easyFillStep(const QString& typed, bool finerSteps = false);
// The step in thirds of a hertz.
[[nodiscard]] qint64 easyFillStepThirds(const QString& typed, bool finerSteps = false);

// The frequency text (MHz, six decimals, before formatting) of the channel
// `k` places after the first.
[[nodiscard]] QString easyFillFrequency(const QString& start, const QString& step, int k);

FillResult easyFillChannels(ScannerDocument& doc, const EasyFill& fill);
// Talkgroup rows `from`..`to` of system `system`; "Start:" is the first ID.
FillResult easyFillTalkgroups(ScannerDocument& doc, int system, const EasyFill& fill);

} // namespace uvo
