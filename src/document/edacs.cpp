/*
 * Converts EDACS talkgroup IDs between the decimal word and the aa-ffs text. Example: 1234 gives
 * agency 9, fleet 10 and subfleet 2, so "09-102", and fromAfs turns that back into 1152 + 80 + 2 =
 * 1234.
 */
#include "document/edacs.h"

#include <QRegularExpression>
#include <algorithm>

namespace uvo::edacs {

QString toAfs(int word) {
    if (word < 1) return QStringLiteral("00-000");
    const int aa = std::min((word & 1920) / 128, 15);
    const int ff = std::min((word & 120) / 8, 15);
    const int s = std::min(word & 7, 7);
    return QStringLiteral("%1-%2%3")
        .arg(aa, 2, 10, QLatin1Char('0'))
        .arg(ff, 2, 10, QLatin1Char('0'))
        .arg(s);
}

std::optional<int> fromAfs(const QString& afs) {
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})-(\\d{1,2})(\\d)\\s*$"));
    const auto m = re.match(afs);
    if (!m.hasMatch()) return std::nullopt;
    const int aa = std::min(m.captured(1).toInt(), 15);
    const int ff = std::min(m.captured(2).toInt(), 15);
    const int s = std::min(m.captured(3).toInt(), 7);
    return 128 * aa + 8 * ff + s;
}

std::optional<int> toWord(const QString& text) {
    // Any dash sends the text to fromAfs, so "-5" yields nothing rather than a negative word.
    // Plain numbers must lie in 0..65535.
    if (text.contains(QLatin1Char('-'))) return fromAfs(text);
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < 0 || v > 65535) return std::nullopt;
    return v;
}

} // namespace uvo::edacs
