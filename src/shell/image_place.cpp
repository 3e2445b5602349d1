/*
 * Builds tool-tip text that locates a field in the scanner memory image of the two models, taking
 * the field's start byte for each model from codec::layout. A start of 0 is treated as the field
 * being absent from that model's image.
 */
#include "shell/image_place.h"

namespace uvo {

namespace {
QString span(int at, int length) {
    // For example, span(12658, 3) gives "12658–12660", and a length of 1 gives only the number.
    return length == 1 ? QString::number(at) : QStringLiteral("%1–%2").arg(at).arg(at + length - 1);
}
} // namespace

QString imagePlace(codec::Field field, int offset, int length, int bit) {
    const int pro = codec::layout(ImageModel::Pro96)[field];
    const int dts = codec::layout(ImageModel::Dts96)[field];
    QString out = length == 1 ? QStringLiteral("Image byte ") : QStringLiteral("Image bytes ");
    // Three cases follow. One span is shown when only PRO-96 holds the field or both models agree.
    // Both spans are shown when both hold it at different places. Otherwise the DTS-96 span is
    // marked as the only one. For example, pro 100, dts 120 and offset 2 give "102 (PRO-96), 122
    // (DTS-96)".
    if (pro && (!dts || dts == pro))
        out += span(pro + offset, length);
    else if (pro)
        out += QStringLiteral("%1 (PRO-96), %2 (DTS-96)")
                   .arg(span(pro + offset, length), span(dts + offset, length));
    else
        out += QStringLiteral("%1 (DTS-96 only)").arg(span(dts + offset, length));
    // The value is the bit's weight, so bit 3 shows value 8.
    if (bit >= 0) out += QStringLiteral(", bit %1 (value %2)").arg(bit).arg(1 << bit);
    // This is added after any bit text, for a field only the PRO-96 layout places.
    if (pro && !dts) out += QStringLiteral("; the DTS-96 image does not hold it");
    return out;
}

QString notInImage() {
    return QStringLiteral("Not in the scanner's memory image; only the .rsf file keeps it");
}

QString advancedNote() {
    return QStringLiteral("What the scanner does with these values is not known. They keep "
                          "what was read from the scanner or a file; each control's tool tip "
                          "names its place in the memory image.");
}

} // namespace uvo
