#include "document/line_records.h"

#include <algorithm>

namespace uvo::records {

// The scanner's own key is not part of this program. The default below is our
// own fixed choice so that our encoder, our decoder and the scanner simulator
// agree with each other; a user who knows the scanner's key enters it as 128
// hex digits in the setting `linktable` (section "com"), which replaces it.
const LinkTable& defaultLinkTable() {
    static constexpr LinkTable table = {
        0x5F, 0x51, 0xE9, 0xAD, 0x66, 0xED, 0x35, 0x19, 0xD2, 0x58, 0xC3, 0x0C, 0xB3,
        0xE3, 0x06, 0x2B, 0x69, 0xA5, 0x51, 0x17, 0x42, 0xFF, 0x57, 0x5C, 0x47, 0x22,
        0x82, 0xCF, 0x03, 0xD9, 0x94, 0x7B, 0xFC, 0x8C, 0x7C, 0x72, 0x52, 0x3F, 0xB1,
        0xD7, 0x59, 0x88, 0xE9, 0xF1, 0xE2, 0xEA, 0xCD, 0xE9, 0x84, 0x53, 0x08, 0x2B,
        0x10, 0x20, 0x71, 0x82, 0xD4, 0x37, 0x60, 0x12, 0xFC, 0x23, 0x97, 0xBF};
    return table;
}

namespace {
int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}
} // namespace

bool parseLinkTable(const QString& hex, LinkTable& out) {
    const QString t = hex.trimmed();
    if (t.size() != 2 * int(out.size())) return false;
    LinkTable parsed{};
    for (int i = 0; i < int(parsed.size()); ++i) {
        const int hi = hexValue(t[2 * i]), lo = hexValue(t[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        parsed[i] = quint8(16 * hi + lo);
    }
    out = parsed;
    return true;
}

QString linkTableText(const LinkTable& table) {
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(table.data()), int(table.size()))
            .toHex()
            .toUpper());
}

CheckBytes checkBytes(QByteArrayView line) {
    int sum = 0;
    quint8 x = 0;
    for (qsizetype j = 0; j < line.size() && j < LineLength; ++j) {
        const quint8 p = quint8(line[j]);
        sum += p;
        x ^= p;
    }
    return {quint8(sum % 256), quint8(sum / 256), x};
}

QByteArray buildRecord(QByteArrayView line, const LinkTable& key) {
    QByteArray plain = line.first(std::min<qsizetype>(line.size(), LineLength)).toByteArray();
    plain.append(QByteArray(LineLength - plain.size(), ' '));
    const CheckBytes c = checkBytes(plain);
    QByteArray r(RecordLength, '\0');
    r[0] = char(Marker);
    for (int j = 0; j < LineLength; ++j)
        r[1 + j] = char(quint8(plain[j]) ^ key[j] ^ c.a ^ c.x);
    r[1 + LineLength] = char(c.a);
    r[2 + LineLength] = char(c.b);
    r[3 + LineLength] = char(c.x);
    return r;
}

QString errorText(RecordError error) {
    switch (error) {
    case RecordError::None:
        return {};
    case RecordError::Short:
        return QStringLiteral("the record is cut short");
    case RecordError::NoMarker:
        return QStringLiteral("the record does not start with its marker");
    case RecordError::BadCheck:
        return QStringLiteral("the line does not match its check bytes");
    }
    return {};
}

ParsedRecord parseRecord(QByteArrayView bytes, const LinkTable& key) {
    if (bytes.size() < RecordLength) return {RecordError::Short, {}};
    if (quint8(bytes[0]) != Marker) return {RecordError::NoMarker, {}};
    const CheckBytes sent{quint8(bytes[1 + LineLength]), quint8(bytes[2 + LineLength]),
                          quint8(bytes[3 + LineLength])};
    QByteArray plain(LineLength, '\0');
    for (int j = 0; j < LineLength; ++j)
        plain[j] = char(quint8(bytes[1 + j]) ^ key[j] ^ sent.a ^ sent.x);
    // B is not needed to unscramble, but a line that does not add up to all
    // three check bytes is damaged or was scrambled with another key.
    if (checkBytes(plain) != sent) return {RecordError::BadCheck, {}};
    return {RecordError::None, plain};
}

Walk walkRecords(QByteArrayView bytes, const LinkTable& key, int maxLines) {
    Walk w;
    qsizetype pos = 0;
    while (pos < bytes.size() && w.lines.size() < maxLines) {
        if (quint8(bytes[pos]) != Marker) {
            ++pos;
            continue;
        }
        const ParsedRecord r = parseRecord(bytes.sliced(pos), key);
        if (r.error == RecordError::Short) break; // the rest has not arrived yet
        if (!r.ok()) {
            if (w.refused++ == 0) w.refusedAfter = int(w.lines.size());
            ++pos;
            continue;
        }
        w.lines << r.line;
        pos += RecordLength;
    }
    w.consumed = pos;
    return w;
}

} // namespace uvo::records
