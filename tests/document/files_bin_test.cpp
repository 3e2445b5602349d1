/*
 * Tests the .bin format: a 40-byte header that must contain UVO96, followed by 511 lines of 64
 * bytes, 32744 bytes in all, produced by binBytes and writeBin and read by parseBin and readBin.
 * Short lines are padded, a bad header or short file is refused without touching the target
 * LineData, trailing extra bytes are ignored, and a failed write leaves the old file in place.
 */
#include "document/native_files.h"
#include "files_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;

namespace {
LineData sampleLines() {
    LineData d;
    // The byte pattern differs from line to line and byte to byte, so shifted or swapped lines are
    // caught.
    for (int i = 0; i < LineData::Lines; ++i) {
        QByteArray l(LineData::LineLength, '\0');
        for (int j = 0; j < l.size(); ++j)
            l[j] = char((i * 7 + j * 13) & 0xff);
        d.line[i] = l;
    }
    return d;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(BinFile, WrittenImageReadsBackTheSameLines) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    const LineData lines = sampleLines();
    ASSERT_TRUE(files::writeBin(path, lines).ok);
    const QByteArray bytes = fileBytes(path);
    // A 40-byte header plus 511 × 64 = 32704 bytes of lines.
    ASSERT_EQ(bytes.size(), 32744);
    EXPECT_TRUE(bytes.left(40).startsWith("UVO96"));
    LineData back;
    ASSERT_TRUE(files::readBin(path, back).ok);
    EXPECT_EQ(back, lines);
}

TEST(BinFile, ShortLinesArePaddedWithBlanksAndLongOnesCut) {
    LineData lines;
    lines.line[0] = "abc";
    lines.line[1] = QByteArray(70, 'x');
    const QByteArray bytes = files::binBytes(lines);
    ASSERT_EQ(bytes.size(), 32744);
    EXPECT_EQ(bytes.mid(40, 64), "abc" + QByteArray(61, ' '));
    EXPECT_EQ(bytes.mid(104, 64), QByteArray(64, 'x'));
    EXPECT_EQ(bytes.mid(168, 64), QByteArray(64, ' '));
}

TEST(BinFile, HeaderMustHoldUvo96) {
    const QByteArray body = files::binBytes(sampleLines()).mid(40);
    struct Case {
        QByteArray header;
        bool accepted;
    };
    // The header is accepted wherever UVO96 appears in it; UVO300 and a cut-off UVO9 are refused.
    const Case cases[] = {
        {"UVO96" + QByteArray(35, ' '), true},
        {QByteArray(10, '\0') + "xxUVO96" + QByteArray(23, 'z'), true},
        {"UVO300 1.22 build 4" + QByteArray(21, ' '), false},
        {QByteArray(35, ' ') + "UVO9", false},
        {QByteArray(40, '\xff'), false},
    };
    for (const Case& c : cases) {
        LineData d;
        d.line[0] = "untouched";
        const FileResult r = files::parseBin(c.header + body, d);
        EXPECT_EQ(r.ok, c.accepted) << c.header.toHex().constData();
        if (c.accepted) {
            EXPECT_EQ(d.line[5], sampleLines().line[5]);
        } else {
            // A refused header leaves the target LineData as it was.
            EXPECT_EQ(r.error, "File format error");
            EXPECT_EQ(d.line[0], "untouched");
        }
    }
}

TEST(BinFile, TruncatedFileIsRefusedAndLongerOldFilesAreRead) {
    const QByteArray whole = files::binBytes(sampleLines());
    // Any file short of the full 32744 bytes is refused, even when only one byte is missing.
    for (int size : {40, 1000, 32743}) {
        LineData d;
        const FileResult r = files::parseBin(whole.left(size), d);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.startsWith("File format error: the file holds"));
        EXPECT_TRUE(d.line[0].isEmpty());
    }
    LineData d;
    // Bytes beyond the expected length are ignored.
    EXPECT_TRUE(files::parseBin(whole + QByteArray(500, 'T'), d).ok);
    EXPECT_EQ(d, sampleLines());
}

TEST(BinFile, WritingOverALongerFileLeavesNoTail) {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.bin");
    writeBytes(path, QByteArray(50000, 'Z'));
    ASSERT_TRUE(files::writeBin(path, sampleLines()).ok);
    // The old 50000-byte file is cut to the new length.
    EXPECT_EQ(QFile(path).size(), 32744);
}

TEST(BinFile, FailedSaveKeepsThePreviousFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.bin");
    writeBytes(path, "previous contents");
    {
        fixture::LockedFolder lock(dir.path());
        // The test is skipped where the folder cannot be made unwritable.
        if (!lock.locked()) GTEST_SKIP() << "cannot make a folder unwritable here";
        const FileResult r = files::writeBin(path, sampleLines());
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.startsWith("Cannot save keep.bin: ")) << r.error.toStdString();
    }
    // The original contents survive the failed save.
    EXPECT_EQ(fileBytes(path), "previous contents");
}

TEST(BinFile, MissingFileSaysSo) {
    LineData d;
    const FileResult r = files::readBin("/nonexistent/x.bin", d);
    EXPECT_FALSE(r.ok);
    // The error names the file, not its folder.
    EXPECT_TRUE(r.error.startsWith("Cannot open x.bin"));
}
