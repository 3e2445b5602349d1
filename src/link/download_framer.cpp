#include "link/download_framer.h"

namespace uvo::link {

namespace {
constexpr qsizetype Lead = 3; // bytes before the first record
} // namespace

DownloadFramer::DownloadFramer(int lineCount, const records::LinkTable& key)
    : lineCount_(lineCount), key_(key), pos_(Lead), due_(Lead) {}

void DownloadFramer::feed(QByteArrayView bytes) {
    buf_.append(bytes.data(), bytes.size());
    walk();
}

void DownloadFramer::walk() {
    using namespace records;
    while (!complete() && pos_ < buf_.size()) {
        if (quint8(buf_[pos_]) != Marker) {
            ++pos_;
            continue;
        }
        const qsizetype left = buf_.size() - pos_;
        if (left < RecordLength) return; // the rest of the record is on its way
        const ParsedRecord r = parseRecord(QByteArrayView(buf_).sliced(pos_), key_);
        if (r.ok()) {
            lines_ << r.line;
            pos_ += RecordLength;
            due_ = pos_;
            continue;
        }
        if (pos_ == due_) {
            // A damaged record, unless this 0x55 is a stray byte: a record is
            // followed by the next marker (or is the last one).
            const bool last = taken() == lineCount_ - 1;
            if (!last && left <= RecordLength) return; // wait for the byte after it
            if (last || quint8(buf_[pos_ + RecordLength]) == Marker) {
                damaged_ << taken();
                lines_ << QByteArray();
                pos_ += RecordLength;
                due_ = pos_;
                continue;
            }
        }
        ++pos_;
    }
}

} // namespace uvo::link
