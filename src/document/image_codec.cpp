/*
 * Converts between a scanner document and the memory image for either image model. Encoding copies
 * the model's factory image, lets each region encoder overwrite its own fields in the same buffer,
 * and can then cut the result into line data with a length check. Decoding first builds a buffer
 * of exactly the model's length, cutting or zero-padding the input with a warning. It then runs
 * the region decoders inside a load guard while every grid is silenced, and only afterwards emits
 * valuesReset and marks the document modified.
 */
#include "document/image_codec.h"

#include "document/image_regions.h"
#include "document/interaction.h"
#include "document/scanner_document.h"

#include <cstring>
#include <vector>

namespace uvo::codec {

namespace {

// Does nothing when there is no Interaction. The number is appended directly to the text with no
// separator, so a length of 32000 shows as "...problem32000".
void warnLength(Interaction* ui, const char* text, qsizetype length) {
    if (ui) ui->message(QString::fromLatin1(text) + QString::number(length));
}

// Decoding rewrites thousands of cells: per-cell signals would cost more than
// the decoding itself. Views and listeners hear about each grid once, when
// this object ends (a redraw and a wholesale contentEdited(0, 0)).
class QuietGrids {
  public:
    // Saves each grid's redraw and signal-blocking state before turning both off, so the
    // destructor can restore exactly what was there rather than forcing them on.
    explicit QuietGrids(ScannerDocument& doc) : grids_(doc.grids()) {
        for (Grid* g : grids_) {
            redraw_.push_back(g->redraw());
            g->setRedraw(false);
            blocked_.push_back(g->blockSignals(true));
        }
    }
    // Unblocks signals before turning redraw back on, so the one-go refresh and the wholesale
    // contentEdited(0, 0) both reach views and listeners.
    ~QuietGrids() {
        for (size_t i = 0; i < grids_.size(); ++i) {
            grids_[i]->blockSignals(blocked_[i]);
            grids_[i]->setRedraw(redraw_[i]);
            Q_EMIT grids_[i]->contentEdited(0, 0);
        }
    }
    // A copy would restore every grid a second time.
    QuietGrids(const QuietGrids&) = delete;
    QuietGrids& operator=(const QuietGrids&) = delete;

  private:
    std::vector<Grid*> grids_;
    std::vector<bool> redraw_;
    std::vector<bool> blocked_;
};

} // namespace

int expectedLength(ImageModel model) {
    return layout(model).length;
}

int lineCount(ImageModel model) {
    return layout(model).lines;
}

QByteArray encodeImage(const ScannerDocument& doc, ImageModel model, Interaction* ui) {
    QByteArray image = blankImage(model);
    // Gives this image its own buffer before the writer takes a raw pointer into it, so encoding
    // never writes into the shared static factory image.
    image.detach();
    ImageWriter w(image, model);
    encodeChannels(doc, w, ui);
    encodeTalkgroups(doc, w, ui);
    encodeSettingsRecord(doc, w);
    encodeSystems(doc, w);
    encodeSettingsTail(doc, w);
    encodeBandPlans(doc, w);
    return image;
}

void createUploadImage(const ScannerDocument& doc, LineData& data, ImageModel model,
                       Interaction* ui) {
    const QByteArray image = encodeImage(doc, model, ui);
    const int lines = lineCount(model);
    // Line slots beyond the model's line count are set empty.
    for (int i = 0; i < LineData::Lines; ++i)
        data.line[i] =
            i < lines ? image.mid(i * LineData::LineLength, LineData::LineLength) : QByteArray();
    // Sums what was actually stored; mid() returns fewer bytes when the image runs short of lines
    // × LineLength, and this check reports that.
    qsizetype length = 0;
    for (int i = 0; i < lines; ++i)
        length += data.line[i].size();
    if (length != expectedLength(model))
        warnLength(ui, "Warning: data_string length problem", length);
}

namespace {

void decode(const char* image, ScannerDocument& doc, ImageModel model) {
    const ImageReader r(image, model);
    {
        ScannerDocument::LoadGuard guard(doc);
        QuietGrids quiet(doc);
        decodeChannels(r, doc);
        decodeTrunk(r, doc);
        decodeSettings(r, doc);
    }
    // Emitted after the guard and the quiet grids have gone out of scope, so listeners see grids
    // whose signals and redraw are already restored.
    Q_EMIT doc.valuesReset();
    doc.setModified(true);
}

void warnDecodeLength(Interaction* ui, ImageModel model, qsizetype length) {
    warnLength(ui,
               model == ImageModel::Pro96 ? "Warning: pro96 data_string length problem"
                                          : "Warning: dts data_string length problem",
               length);
}

} // namespace

void decodeImage(const LineData& data, ScannerDocument& doc, ImageModel model, Interaction* ui) {
    // The lines are joined into a buffer kept between calls: a fresh 32 KB
    // block per decode costs more than the copy.
    static thread_local std::vector<char> joined;
    const int expected = expectedLength(model);
    joined.assign(size_t(expected), '\0'); // missing bytes read as 0 (an unused channel)
    qsizetype length = 0;
    for (int i = 0; i < lineCount(model); ++i) {
        const QByteArray& line = data.line[i];
        // Once the buffer is full, later bytes are only counted. For example, if one PRO-96 line
        // held 70 bytes, the total would be 32710: the warning reports that figure and only the
        // first 32704 bytes are decoded.
        if (length < expected)
            std::memcpy(joined.data() + length, line.constData(),
                        size_t(std::min<qsizetype>(line.size(), expected - length)));
        length += line.size();
    }
    if (length != expected) warnDecodeLength(ui, model, length);
    decode(joined.data(), doc, model);
}

void decodeDataString(const QByteArray& image, ScannerDocument& doc, ImageModel model,
                      Interaction* ui) {
    const int expected = expectedLength(model);
    // A string of exactly the right length is decoded in place, without copying.
    if (image.size() == expected) {
        decode(image.constData(), doc, model);
        return;
    }
    warnDecodeLength(ui, model, image.size());
    // left() cuts a long string and the append zero-pads a short one, so decode always gets the
    // full length; for example, a 32600-byte PRO-96 string gains 104 zero bytes.
    QByteArray padded = image.left(expected);
    padded.append(QByteArray(expected - padded.size(), '\0'));
    decode(padded.constData(), doc, model);
}

} // namespace uvo::codec
