/*
 * Joins and splits the image's 64-byte lines; setDataString rewrites every line, so lines past the
 * end of the data come out empty.
 */
#include "document/line_data.h"

namespace uvo {

QByteArray LineData::dataString(int count) const {
    QByteArray out;
    out.reserve(count * LineLength);
    for (int i = 0; i < count && i < Lines; ++i) out += line[i];
    return out;
}

void LineData::setDataString(const QByteArray& data) {
    for (int i = 0; i < Lines; ++i) line[i] = data.mid(i * LineLength, LineLength);
}

void LineData::clear() {
    for (auto& l : line) l.clear();
}

} // namespace uvo
