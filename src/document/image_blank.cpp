// The factory images every encoding starts from.

#include "document/image_codec.h"
#include "document/image_fields.h"
#include "document/scanner_document.h"

#include <cstring>

namespace uvo::codec {

namespace {

constexpr int L = LineData::LineLength;

// Line `line` (0-based), columns `from`..`to` (1-based, inclusive) set to `value`.
void fill(QByteArray& img, int line, int from, int to, uchar value) {
    std::memset(img.data() + line * L + from - 1, value, size_t(to - from + 1));
}
void fillLines(QByteArray& img, int first, int last, uchar value) {
    for (int line = first; line <= last; ++line)
        fill(img, line, 1, L, value);
}
void putBytes(QByteArray& img, int pos, std::initializer_list<int> bytes) {
    for (int b : bytes)
        img[pos++ - 1] = char(b);
}

QByteArray makePro96() {
    QByteArray img(LineData::Pro96Length, '\0');
    fillLines(img, 0, 30, 9);
    fill(img, 31, 1, 16, 9);
    fill(img, 31, 17, L, ' ');
    fillLines(img, 32, 124, ' ');
    fillLines(img, 125, 177, 0);
    // Systems 1..9 carry a factory step, offset, base frequency and ID.
    for (int s = 1; s < limits::Systems; ++s)
        putBytes(img, 8001 + TrunkBlockLength * s + 309, {100, 124, 1, 192, 199, 24, 0, 208, 7});
    fill(img, 178, 1, 8, 0);
    fill(img, 178, 9, 9, 255);
    fill(img, 178, 10, 10, 0);
    fill(img, 178, 11, L, 255);
    fillLines(img, 179, 189, 255);
    fill(img, 181, 20, 20, 0);
    fill(img, 184, 30, 30, 0);
    fill(img, 187, 40, 40, 0);
    fill(img, 190, 1, 48, 255);
    std::memcpy(img.data() + 190 * L + 48, "Limit Search", 12);
    fill(img, 190, 61, L, ' ');
    fillLines(img, 191, 192, ' ');
    fill(img, 193, 1, 40, 232);
    fill(img, 193, 41, L, 0);
    fillLines(img, 194, 194, 0);
    fill(img, 195, 1, 40, 0);
    fill(img, 195, 41, L, 233);
    fill(img, 196, 1, 63, 233);
    fill(img, 196, 64, 64, 2);
    putBytes(img, 197 * L + 1,
             {0, 0,   0,   0,  1,   160, 134, 1,   8,   0,   146, 9,  0,   84,  165, 1,
              0, 138, 59,  28, 0,   48,  10,  2,   9,   128, 151, 6,  8,   128, 181, 1,
              9, 160, 134, 1,  8,   126, 7,   9,   0,   160, 134, 1,  0,   128, 88,  79,
              0, 0,   0,   0,  128, 255, 3,   255, 255, 255, 255, 30, 126, 0,   0,   0});
    putBytes(img, 198 * L + 1, {9,  191, 55, 191, 65,  63, 121, 63, 131, 191, 44,  191, 54,
                                63, 134, 63, 144, 255, 80, 63,  95, 244, 1,   208, 7});
    fill(img, 198, 26, L, 255);
    fillLines(img, 199, 478, 255);
    fill(img, 479, 1, 41, 255);
    fill(img, 479, 42, L, 160);
    fill(img, 480, 1, 37, 160);
    fill(img, 480, 38, 41, 255);
    fill(img, 480, 42, L, ' ');
    fillLines(img, 481, 482, ' ');
    const char* welcome[4] = {" Welcome To ", "   Digital  ", "  Trunking  ", "   Pro-66   "};
    for (int i = 0; i < 4; ++i)
        std::memcpy(img.data() + 30882 - 1 + TextLength * i, welcome[i], TextLength);
    fill(img, 483, 18, 60, 255);
    putBytes(img, 483 * L + 61, {120, 87, 70, 33});
    fillLines(img, 484, 494, 255);
    img[484 * L + 4] = char(19);
    fill(img, 495, 1, 22, 255);
    fill(img, 495, 23, L, 0);
    fillLines(img, 496, 510, 0);
    return img;
}

// The DTS-96 factory image is ours: the PRO-96 factory image with each region
// moved to its DTS-96 place (see the position table). Bytes the DTS-96 layout
// leaves unknown are 255; the settings byte at 32485 is 0.
QByteArray makeDts96(const QByteArray& pro) {
    QByteArray img(LineData::Dts96Length, char(255));
    auto move = [&](int proFrom, int proTo, int dtsFrom) {
        std::memcpy(img.data() + dtsFrom - 1, pro.constData() + proFrom - 1,
                    size_t(proTo - proFrom + 1));
    };
    move(1, 12607, 1);         // channels, tags, trunk blocks, limit name, digits
    move(12608, 12672, 12672); // constant 2 and the settings record: one line later
    move(12676, 30697, 12737); // settings word and talkgroup tags: 61 bytes later
    move(30979, 32704, 30759); // constant 19, band plans, tone words: 220 bytes earlier
    img[32485 - 1] = char(0);
    return img;
}

} // namespace

const QByteArray& blankImage(ImageModel model) {
    static const QByteArray pro = makePro96();
    static const QByteArray dts = makeDts96(pro);
    return model == ImageModel::Pro96 ? pro : dts;
}

void buildBlankImage(LineData& data, ImageModel model) {
    const QByteArray& img = blankImage(model);
    const int lines = layout(model).lines;
    for (int i = 0; i < LineData::Lines; ++i)
        data.line[i] = i < lines ? img.mid(i * L, L) : QByteArray();
}

} // namespace uvo::codec
