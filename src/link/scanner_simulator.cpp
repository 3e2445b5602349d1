/*
 * Implements the simulated scanner's download and upload side. receive() buffers incoming bytes
 * and dispatches them by state. An upload in progress takes records, and a pending folder write
 * takes its image block. Otherwise the buffer is scanned for the V-mode byte, folder frames, the
 * download request or an upload start command. Downloads and folder replies leave through
 * startStream() and pump(), which pace bytes at the line rate on the LinkClock and apply the
 * configured fault. An upload ends when every line arrived or the input goes quiet, and only a
 * complete upload with no failed record replaces the kept image.
 */
#include "link/scanner_simulator.h"

#include "link/transfer.h"
#include "link/vfolder_frames.h"

namespace uvo::link {

namespace {
constexpr int BytesPerSecond = 1920; // 19200 baud, 10 bits a byte
constexpr qint64 TickMs = 10;
constexpr qint64 StallMs = 3000;
constexpr qint64 UploadGiveUpMs = 2000;
constexpr int StreamLength = 34754;
const QByteArray Lead("\x00\xA0\x0F", 3);

// Stray bytes with a few record markers among them, as line noise gives.
QByteArray garbage(int n) {
    QByteArray g;
    // Every seventh byte from index 3 on is the record marker. The rest follow (i*37+11) & 0xFF,
    // so i = 0 gives 11 and i = 1 gives 48.
    for (int i = 0; i < n; ++i)
        g += char(i % 7 == 3 ? records::Marker : (i * 37 + 11) & 0xFF);
    return g;
}
} // namespace

std::optional<SimulatorFaultSpec> parseSimulatorFault(const QString& text) {
    const QString kind = text.section(QLatin1Char(':'), 0, 0);
    const QString arg = text.section(QLatin1Char(':'), 1);
    bool ok = true;
    // An empty argument becomes -1, meaning "use the default". A negative or non-numeric argument
    // rejects the whole text, so "garbage:-1" and "stop:x" both give nullopt.
    const int value = arg.isEmpty() ? -1 : arg.toInt(&ok);
    if (!ok || (!arg.isEmpty() && value < 0)) return std::nullopt;
    if (kind == QLatin1String("corrupt"))
        return SimulatorFaultSpec{SimulatorFault::Corrupt, value < 0 ? 100 : value};
    // stop needs its byte count: plain "stop" falls through to nullopt.
    if (kind == QLatin1String("stop") && value >= 0)
        return SimulatorFaultSpec{SimulatorFault::StopAfter, value};
    if (kind == QLatin1String("garbage"))
        return SimulatorFaultSpec{SimulatorFault::Garbage, value < 0 ? 40 : value};
    // Kinds without a value accept no argument, so "slow:3" names no fault.
    if (kind == QLatin1String("silence") && arg.isEmpty())
        return SimulatorFaultSpec{SimulatorFault::Silence, 0};
    if (kind == QLatin1String("slow") && arg.isEmpty())
        return SimulatorFaultSpec{SimulatorFault::Slow, 0};
    if (kind == QLatin1String("nak") && arg.isEmpty())
        return SimulatorFaultSpec{SimulatorFault::Nak, 0};
    if (kind == QLatin1String("checksum") && arg.isEmpty())
        return SimulatorFaultSpec{SimulatorFault::ImageChecksum, 0};
    if (kind == QLatin1String("writeerror") && arg.isEmpty())
        return SimulatorFaultSpec{SimulatorFault::WriteError, 0};
    if (kind == QLatin1String("noreply") && arg.isEmpty())
        return SimulatorFaultSpec{SimulatorFault::NoReply, 0};
    if (kind == QLatin1String("length"))
        return SimulatorFaultSpec{SimulatorFault::WrongLength, value < 0 ? 32716 : value};
    return std::nullopt;
}

// The stream is the lead bytes, then one record per line of the model built with the link key,
// then zero bytes up to StreamLength. A longer stream is left as it is.
QByteArray downloadStream(const LineData& image, ImageModel model, const records::LinkTable& key) {
    QByteArray s = Lead;
    for (int i = 0; i < codec::lineCount(model); ++i)
        s += records::buildRecord(image.line[i], key);
    if (s.size() < StreamLength) s += QByteArray(StreamLength - s.size(), '\0');
    return s;
}

ScannerSimulator::ScannerSimulator(LinkClock& clock, SimulatorOptions options,
                                   const LineData& image, QObject* parent)
    : QObject(parent), clock_(clock), o_(options), image_(image) {
    // Every folder starts as a blank PRO-96 image, whatever model the options name.
    LineData blank;
    codec::buildBlankImage(blank, ImageModel::Pro96);
    folders_.fill(blank);
}

void ScannerSimulator::receive(QByteArrayView bytes) {
    // Bytes accumulate in input_ until a whole command, record or block can be taken; the branches
    // below consume from its front.
    input_.append(bytes.data(), bytes.size());
    if (uploading_) {
        takeUploadRecords();
        return;
    }
    if (writingFolder_ >= 0) {
        takeFolderImage();
        return;
    }
    // The loop stops once a command switches state, since upload records and folder images are
    // taken by their own routines and not by this parser.
    while (!input_.isEmpty() && !uploading_ && writingFolder_ < 0) {
        const quint8 first = quint8(input_[0]);
        if (first == vfolder::VmodeByte) {
            input_.remove(0, 1);
            // Only the third VmodeByte in a row switches mode. Any other byte resets the count,
            // and further VmodeBytes are dropped without effect.
            if (++vmodeBytes_ == 3 && !vmode_) {
                vmode_ = true;
                emit note(QStringLiteral("V-scanner mode"));
            }
            continue;
        }
        vmodeBytes_ = 0;
        if (vmode_ && first == vfolder::Stx) {
            // false means the frame is not complete yet; its bytes stay for the next receive().
            if (!takeFolderCommand()) break;
            continue;
        }
        if (first == DownloadRequest) {
            input_.remove(0, 1);
            startDownload();
            continue;
        }
        bool partial = false;
        for (ImageModel m : {ImageModel::Pro96, ImageModel::Dts96}) {
            const QByteArray cmd = uploadStartCommand(m);
            if (input_.startsWith(cmd)) {
                input_.remove(0, cmd.size());
                uploading_ = true;
                uploadModel_ = m;
                // Lines start as a copy of the kept image, so a record that fails its check leaves
                // that line as it was.
                received_ = image_;
                records_ = 0;
                bad_ = 0;
                lastRecordAt_ = clock_.now();
                emit note(QStringLiteral("upload started (%1)")
                              .arg(m == ImageModel::Dts96 ? "DTS-96" : "PRO-96"));
                // Records that came in the same chunk as the command are taken at once.
                takeUploadRecords();
                break;
            }
            // A buffer that is a prefix of either command, e.g. just its first byte, waits for
            // more bytes instead of being dropped.
            if (cmd.startsWith(input_)) partial = true;
        }
        if (uploading_ || partial) break;
        input_.remove(0, 1); // not a command
    }
}

void ScannerSimulator::startDownload() {
    // Nothing is sent, so the requester sees no byte at all.
    if (o_.fault.kind == SimulatorFault::Silence) {
        emit note(QStringLiteral("download request ignored (silence)"));
        return;
    }
    stream_ = downloadStream(image_, o_.model, o_.key);
    switch (o_.fault.kind) {
    case SimulatorFault::Corrupt: {
        // The line is clamped to the model's range, so a value past the last line corrupts the
        // last line.
        const int line = qBound(0, o_.fault.value, codec::lineCount(o_.model) - 1);
        const qsizetype at = Lead.size() + qsizetype(line) * records::RecordLength + 10;
        stream_[at] = char(stream_[at] ^ 0x5A);
        break;
    }
    case SimulatorFault::StopAfter:
        // A value beyond the stream's length leaves the stream whole.
        stream_.truncate(o_.fault.value);
        break;
    case SimulatorFault::Garbage:
        stream_.prepend(garbage(o_.fault.value));
        break;
    default:
        break;
    }
    emit note(QStringLiteral("download: sending %1 bytes").arg(stream_.size()));
    startStream(stream_);
}

void ScannerSimulator::startStream(const QByteArray& stream) {
    stream_ = stream;
    sent_ = 0;
    streamStart_ = clock_.now();
    sentBase_ = 0;
    // Deleting the old context cancels any pump() still scheduled for an earlier stream, so two
    // streams never interleave.
    delete pacing_;
    pacing_ = new QObject(this);
    pump();
}

void ScannerSimulator::pump() {
    if (sent_ >= stream_.size()) return;
    // The slow line stalls at a third and at two thirds of the stream.
    qsizetype limit = stream_.size();
    if (o_.fault.kind == SimulatorFault::Slow) {
        // A 34754-byte stream stalls at 11584 and at 23169. Once sent_ reaches a mark, the next
        // mark becomes the limit.
        for (qsizetype mark : {stream_.size() / 3, 2 * stream_.size() / 3})
            if (sent_ < mark) {
                limit = mark;
                break;
            }
    }
    const qint64 now = clock_.now();
    qsizetype due = limit;
    if (!o_.fast)
        due = qMin(limit, qsizetype(qMax<qint64>(0, now - streamStart_) * BytesPerSecond / 1000) +
                              sentBase_);
    if (due > sent_) {
        emit send(stream_.mid(sent_, due - sent_));
        sent_ = due;
    }
    if (sent_ >= stream_.size()) {
        emit note(QStringLiteral("download sent"));
        return;
    }
    if (sent_ == limit && limit < stream_.size()) {
        // Pacing goes on from here after the stall.
        streamStart_ = now + StallMs;
        sentBase_ = sent_;
        clock_.callAt(now + StallMs, pacing_, [this] { pump(); });
        return;
    }
    clock_.callAt(now + TickMs, pacing_, [this] { pump(); });
}

void ScannerSimulator::takeUploadRecords() {
    const int lines = codec::lineCount(uploadModel_);
    // Only whole records are parsed; a partial one waits in input_ for the next receive().
    while (records_ < lines && input_.size() >= records::RecordLength) {
        const records::ParsedRecord r = records::parseRecord(input_, o_.key);
        if (r.ok())
            received_.line[records_] = r.line;
        else
            ++bad_;
        input_.remove(0, records::RecordLength);
        ++records_;
        lastRecordAt_ = clock_.now();
    }
    if (records_ == lines) {
        endUpload(true);
        return;
    }
    // A sender that stops part way leaves the scanner with what came.
    const int seen = records_;
    // Every call schedules its own check, and only one whose count still matches when it fires
    // ends the upload. Any record arriving within UploadGiveUpMs therefore keeps the upload alive.
    clock_.callAt(clock_.now() + UploadGiveUpMs, this, [this, seen] {
        if (uploading_ && records_ == seen) endUpload(false);
    });
}

void ScannerSimulator::endUpload(bool complete) {
    uploading_ = false;
    // Bytes after the last record are discarded, not parsed as commands.
    input_.clear();
    UploadReport r{uploadModel_, records_, bad_, complete};
    // Failed lines keep their old values in received_, but the kept image changes only after a
    // complete upload with no failed record. The signal reports received_ either way.
    if (complete && bad_ == 0) image_ = received_;
    emit note(QStringLiteral("upload %1: %2 records, %3 failed their check")
                  .arg(complete ? "complete" : "incomplete")
                  .arg(records_)
                  .arg(bad_));
    emit uploaded(r, received_);
}

} // namespace uvo::link
