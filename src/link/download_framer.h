#pragma once
// Cuts a main-memory download stream into its line records as it arrives.
// The scanner sends three lead bytes and then one 68-byte record per line,
// back to back. Bytes that are not a record marker are passed over one at a
// time. A record that fails its check where a record is due (right after the
// previous one, or at the fourth byte) is a damaged line and keeps its place
// in the count, so the lines after it keep their numbers; a marker among
// stray bytes whose record does not check is passed over.

#include "document/line_records.h"

#include <QByteArray>
#include <QList>

namespace uvo::link {

class DownloadFramer {
  public:
    DownloadFramer(int lineCount, const records::LinkTable& key);

    void feed(QByteArrayView bytes);
    // Every line has arrived, good or damaged.
    [[nodiscard]] bool complete() const { return taken() >= lineCount_; }
    [[nodiscard]] int lineCount() const { return lineCount_; }
    // Lines taken so far (good and damaged).
    [[nodiscard]] int taken() const { return int(lines_.size()); }
    // The plain lines; a damaged line is empty.
    [[nodiscard]] const QList<QByteArray>& lines() const { return lines_; }
    [[nodiscard]] const QList<int>& damaged() const { return damaged_; }
    [[nodiscard]] const QByteArray& received() const { return buf_; }

  private:
    void walk();

    int lineCount_;
    records::LinkTable key_;
    QByteArray buf_;
    qsizetype pos_;
    qsizetype due_; // where the next record belongs
    QList<QByteArray> lines_;
    QList<int> damaged_;
};

} // namespace uvo::link
