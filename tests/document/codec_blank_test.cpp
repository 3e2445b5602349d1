// The factory image checked byte for byte against the published line table,
// built here from that table alone (runs of equal bytes per line range) and
// not from the codec's own position table.

#include "document/image_codec.h"
#include "document/line_data.h"

#include <gtest/gtest.h>

using namespace uvo;

namespace {

constexpr int Blank = 32;

// One rectangle of equal bytes: lines firstLine..lastLine and columns firstCol..lastCol, both
// inclusive, all set to value.
struct Run {
    int firstLine, lastLine, firstCol, lastCol, value;
};

// Lines and columns as the table gives them (columns 1-based).
constexpr Run kRuns[] = {
    {0, 30, 1, 64, 9},        {31, 31, 1, 16, 9},      {31, 31, 17, 64, Blank},
    {32, 124, 1, 64, Blank},  {125, 177, 1, 64, 0},    {178, 178, 1, 8, 0},
    {178, 178, 9, 9, 255},    {178, 178, 10, 10, 0},   {178, 178, 11, 64, 255},
    {179, 189, 1, 64, 255},   {181, 181, 20, 20, 0},   {184, 184, 30, 30, 0},
    {187, 187, 40, 40, 0},    {190, 190, 1, 48, 255},  {190, 190, 61, 64, Blank},
    {191, 192, 1, 64, Blank}, {193, 193, 1, 40, 232},  {193, 193, 41, 64, 0},
    {194, 194, 1, 64, 0},     {195, 195, 1, 40, 0},    {195, 195, 41, 64, 233},
    {196, 196, 1, 63, 233},   {196, 196, 64, 64, 2},   {198, 198, 26, 64, 255},
    {199, 478, 1, 64, 255},   {479, 479, 1, 41, 255},  {479, 479, 42, 64, 160},
    {480, 480, 1, 37, 160},   {480, 480, 38, 41, 255}, {480, 480, 42, 64, Blank},
    {481, 482, 1, 64, Blank}, {483, 483, 1, 60, 255},  {484, 494, 1, 64, 255},
    {495, 495, 1, 22, 255},   {495, 495, 23, 64, 0},   {496, 510, 1, 64, 0},
};

// The image is 511 lines of 64 bytes, and line L column C sits at index L*64 + C - 1. Runs apply
// in order, so later ones overwrite earlier ones; for example, {181,181,20,20,0} puts a single
// zero into the 179..189 block of 255.
QByteArray expectedFactoryImage() {
    QByteArray img(511 * 64, '\x7f'); // a value the table never uses: gaps show up
    auto put = [&](int line, int col, int value) { img[line * 64 + col - 1] = char(value); };
    for (const Run& r : kRuns)
        for (int l = r.firstLine; l <= r.lastLine; ++l)
            for (int c = r.firstCol; c <= r.lastCol; ++c)
                put(l, c, r.value);
    // Trunk-system blocks 1..9 (340 bytes from position 8001): offsets 309-317.
    const int factory[] = {100, 124, 1, 192, 199, 24, 0, 208, 7};
    // The same nine bytes go into each of blocks 1..9; for example, s = 1 and i = 0 writes index
    // 8649.
    for (int s = 1; s <= 9; ++s)
        for (int i = 0; i < 9; ++i)
            img[8000 + 340 * s + 309 + i] = char(factory[i]);
    const char* name = "Limit Search";
    for (int i = 0; i < 12; ++i)
        put(190, 49 + i, name[i]);
    const int line197[] = {0,   0,   0,   0,   1,   160, 134, 1,   8,   0,  146, 9,   0,
                           84,  165, 1,   0,   138, 59,  28,  0,   48,  10, 2,   9,   128,
                           151, 6,   8,   128, 181, 1,   9,   160, 134, 1,  8,   126, 7,
                           9,   0,   160, 134, 1,   0,   128, 88,  79,  0,  0,   0,   0,
                           128, 255, 3,   255, 255, 255, 255, 30,  126, 0,  0,   0};
    // Ties the table length to the copy loop's 64 columns, so a missing or extra entry stops the
    // build.
    static_assert(std::size(line197) == 64);
    for (int c = 1; c <= 64; ++c)
        put(197, c, line197[c - 1]);
    const int line198[] = {9,  191, 55, 191, 65,  63, 121, 63, 131, 191, 44,  191, 54,
                           63, 134, 63, 144, 255, 80, 63,  95, 244, 1,   208, 7};
    static_assert(std::size(line198) == 25);
    for (int c = 1; c <= 25; ++c)
        put(198, c, line198[c - 1]);
    // Welcome lines at 30882, 30894, 30906, 30918 (line 482 column 34 on).
    const char* welcome = " Welcome To    Digital    Trunking     Pro-66   ";
    for (int i = 0; i < 48; ++i)
        img[30882 - 1 + i] = welcome[i];
    const int tail483[] = {120, 87, 70, 33};
    for (int c = 61; c <= 64; ++c)
        put(483, c, tail483[c - 61]);
    put(484, 5, 19);
    return img;
}

} // namespace

TEST(CodecBlank, EveryLineRangeMatchesTheFactoryTable) {
    const QByteArray expected = expectedFactoryImage();
    // Any byte that neither a run nor an explicit write covers keeps the 0x7f fill and stops the
    // test here.
    ASSERT_EQ(expected.count('\x7f'), 0) << "the table leaves a byte undefined";
    const QByteArray& img = codec::blankImage();
    ASSERT_EQ(img.size(), expected.size());
    // ASSERT stops at the first mismatch and names its line and column.
    for (int line = 0; line < 511; ++line)
        for (int col = 1; col <= 64; ++col) {
            const int i = line * 64 + col - 1;
            ASSERT_EQ(uchar(img[i]), uchar(expected[i])) << "line " << line << " column " << col;
        }
    // buildBlankImage must give the same bytes, split into 64-byte lines.
    LineData lines;
    codec::buildBlankImage(lines);
    for (int line = 0; line < 511; ++line)
        EXPECT_EQ(lines.line[line], expected.mid(line * 64, 64)) << "line " << line;
}
