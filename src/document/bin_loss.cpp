/*
 * Finds what a binary image would drop by encoding the document, decoding it into a scratch
 * document of the current model and comparing the two. Lost cells are counted per column header
 * over every bank and system grid. Bank names and bank flags are counted by slot. Each kind of
 * loss yields one readable item.
 */
#include "document/bin_loss.h"

#include "document/edition.h"
#include "document/image_codec.h"
#include "document/scanner_document.h"

#include <QMap>

namespace uvo {

namespace {

// A cell counts as lost when it holds text and comes back empty. Cells the
// image keeps in another form ("146.52" comes back "146.5200") are not lost.
void countGrid(const Grid& before, const Grid& after, QMap<QString, int>& lostRows) {
    // Row 0 and column 0 are headers and are skipped. The count key is the lowercased column
    // header, so a header "Tag" with three lost cells in bank grids gives "tag in 3 channels". A
    // cell the scratch grid lacks reads as empty and counts as lost.
    for (int r = 1; r < before.rows(); ++r)
        for (int c = 1; c < before.cols(); ++c)
            if (!before.text(r, c).trimmed().isEmpty() && after.text(r, c).isEmpty())
                ++lostRows[before.text(0, c).toLower()];
}

// plural(1, ...) gives "1 channel"; plural(2, ...) gives "2 channels".
QString plural(int n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

} // namespace

QStringList binImageLoss(const ScannerDocument& doc) {
    const int model = edition::current().modelNumber;
    ScannerDocument back;
    back.clear(model);
    codec::decodeDataString(codec::encodeImage(doc), back);

    QStringList out;
    const auto add = [&](const QMap<QString, int>& lost, const char* one, const char* many) {
        for (auto it = lost.begin(); it != lost.end(); ++it)
            out << QStringLiteral("%1 in %2").arg(it.key(), plural(it.value(), one, many));
    };
    QMap<QString, int> channels, talkgroups;
    for (int b = 0; b < limits::Banks; ++b)
        countGrid(*doc.convgrid(b), *back.convgrid(b), channels);
    for (int s = 0; s < limits::Systems; ++s)
        countGrid(*doc.trunkgrid(s), *back.trunkgrid(s), talkgroups);
    add(channels, "channel", "channels");
    add(talkgroups, "talkgroup", "talkgroups");

    const BankTable &mine = doc.banks(), &kept = back.banks();
    int names = 0, flags = 0;
    for (int b = 0; b < limits::BankNameSlots; ++b) {
        names += mine.name[b] != kept.name[b];
        // A bank counts once even when both its enabled and closed flags differ. Closed flags are
        // compared only for the first ClosedFlagSlots banks.
        flags += mine.enabled[b] != kept.enabled[b] ||
                 (b < limits::ClosedFlagSlots && mine.closed[b] != kept.closed[b]);
    }
    if (names) out << plural(names, "bank name", "bank names");
    if (flags) out << plural(flags, "bank's flags", "banks' flags");
    return out;
}

} // namespace uvo
