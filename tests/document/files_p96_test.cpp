/*
 * Checks reading .p96 downloads with a link table of its own: streams built by fixture::p96Stream
 * decode back to the same LineData, from memory and from disk. Wrong sizes, damaged bytes, a lost
 * marker and a wrong key are refused with a message naming the problem. In every refused case the
 * output LineData is left as it was.
 */
#include "document/native_files.h"
#include "files_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;

namespace {
records::LinkTable testKey() {
    // The stream and the parser get the same table, so its values only need to differ between
    // entries.
    records::LinkTable k{};
    for (int j = 0; j < 64; ++j)
        k[j] = quint8(0x5a ^ (j * 37));
    return k;
}

LineData sampleLines() {
    LineData d;
    for (int i = 0; i < LineData::Lines; ++i) {
        QByteArray l(LineData::LineLength, '\0');
        for (int j = 0; j < l.size(); ++j)
            l[j] = char((i * 11 + j * 29) & 0xff);
        d.line[i] = l;
    }
    return d;
}

QByteArray stream(const LineData& d, const records::LinkTable& key, int lead = 3) {
    return fixture::p96Stream(d, key, lead);
}
} // namespace

TEST(P96File, SavedDownloadStreamGivesAll511Lines) {
    const LineData lines = sampleLines();
    // Leads of 3, 4 and 6 move every marker, and 6 leaves no padding at the end.
    for (int lead : {3, 4, 6}) {
        LineData out;
        const FileResult r = files::parseP96(stream(lines, testKey(), lead), out, testKey());
        ASSERT_TRUE(r.ok) << lead << r.error.toStdString();
        EXPECT_EQ(out, lines) << lead;
    }
}

TEST(P96File, ReadsFromDisk) {
    QTemporaryDir dir;
    const QString path = dir.filePath("scan.p96");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(stream(sampleLines(), testKey()));
    f.close();
    LineData out;
    ASSERT_TRUE(files::readP96(path, out, testKey()).ok);
    EXPECT_EQ(out, sampleLines());
}

TEST(P96File, WrongSizeDamageOrWrongKeyAreRefusedUnchanged) {
    const QByteArray good = stream(sampleLines(), testKey());
    QByteArray damaged = good;
    damaged[3 + 68 * 200 + 10] = char(damaged[3 + 68 * 200 + 10] ^ 0x01);
    QByteArray lost = good;
    lost[3 + 68 * 300] = 'x'; // a missing marker: the walk loses a line
    records::LinkTable otherKey = testKey();
    otherKey[5] ^= 0x40;

    struct Case {
        QByteArray bytes;
        records::LinkTable key;
        const char* starts;
    };
    // One byte short, one byte over, empty, all zeros (no markers found, "only 0") and the three
    // damage cases above.
    const Case cases[] = {
        {good.left(34753), testKey(), "Not a PRO-96 download file: it holds 34753 bytes"},
        {good + "x", testKey(), "Not a PRO-96 download file"},
        {QByteArray(), testKey(), "Not a PRO-96 download file"},
        {damaged, testKey(), "The .p96 file is damaged or does not fit the link table: line 200"},
        {good, otherKey, "The .p96 file is damaged or does not fit the link table: line 0"},
        {QByteArray(files::P96FileLength, '\0'), testKey(), "The .p96 file is damaged: only 0"},
        {lost, testKey(), "The .p96 file is damaged"},
    };
    for (const Case& c : cases) {
        LineData out;
        out.line[0] = "untouched";
        const FileResult r = files::parseP96(c.bytes, out, c.key);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.startsWith(c.starts)) << r.error.toStdString();
        EXPECT_EQ(out.line[0], "untouched");
    }
}
