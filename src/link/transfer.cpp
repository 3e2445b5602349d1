/*
 * Runs downloads and uploads over a SerialPort as QCoro coroutines. Every wait suspends on Nudged
 * and resumes through nudge(), which port events, stop(), a port failure or a clock deadline set
 * by wake() trigger. Each transfer starts with begin() and leaves through its finish lambda, which
 * closes the port. A download opens the line, waits a second, sends the request and feeds a
 * DownloadFramer until it completes or a time limit passes, then keeps a backup. An upload saves a
 * backup, sends the start command, paces one record per line and waits for the output to drain.
 */
#include "link/transfer.h"

#include "link/backups.h"
#include "link/download_framer.h"

#include <QPointer>

namespace uvo::link {

namespace {

// Up to five line numbers joined by commas, with " …" when there are more: [3, 7, 9, 12, 20, 31]
// gives "3, 7, 9, 12, 20 …".
QString lineList(const QList<int>& lines) {
    QStringList names;
    for (qsizetype i = 0; i < lines.size() && i < 5; ++i)
        names << QString::number(lines[i]);
    QString text = names.join(QStringLiteral(", "));
    if (lines.size() > 5) text += QStringLiteral(" …");
    return text;
}

// Nothing is added when no backup was written.
QString keptText(const QString& path) {
    return path.isEmpty() ? QString() : QStringLiteral("\nWhat arrived was kept in %1").arg(path);
}

} // namespace

// download() uses this as the byte count a full stream brings.
int downloadLength(ImageModel model) {
    return model == ImageModel::Dts96 ? 34680 : 34754;
}

QByteArray uploadStartCommand(ImageModel model) {
    return model == ImageModel::Dts96 ? QByteArray("\x55\x05\x05\xCD\xAB", 5)
                                      : QByteArray("\x55\x69\xA5\x98\xC3", 5);
}

// Every port event resumes a waiting transfer. A port failure also sets failed_, so the loop that
// wakes can end the transfer.
Transfer::Transfer(SerialPort& port, LinkClock& clock, QObject* parent)
    : QObject(parent), port_(port), clock_(clock) {
    connect(&port_, &SerialPort::readyRead, this, &Transfer::nudge);
    connect(&port_, &SerialPort::bytesWritten, this, &Transfer::nudge);
    connect(&port_, &SerialPort::failed, this, [this] {
        failed_ = true;
        nudge();
    });
}

// Takes effect when the waiting coroutine resumes and checks stopped_.
void Transfer::stop() {
    stopped_ = true;
    nudge();
}

// Suspends the transfer until nudge(). (An awaited signal would not do: two
// emissions before the resumption would resume the coroutine twice.)
struct Transfer::Nudged {
    Transfer* t;
    bool await_ready() const noexcept { return false; }
    // The coroutine always suspends, and only the latest handle is kept.
    void await_suspend(std::coroutine_handle<> h) noexcept { t->waiting_ = h; }
    void await_resume() const noexcept {}
};

void Transfer::nudge() {
    if (!waiting_) return;
    // Clearing waiting_ first makes a second nudge before the resumption a no-op.
    const std::coroutine_handle<> h = std::exchange(waiting_, {});
    // Queued, so the coroutine resumes from the event loop and not inside the emitting signal or
    // clock callback.
    QMetaObject::invokeMethod(
        this, [h] { h.resume(); }, Qt::QueuedConnection);
}

// Forgets an earlier stop or failure before a new transfer.
void Transfer::begin() {
    stopped_ = false;
    failed_ = false;
    running_ = true;
}

QCoro::Task<> Transfer::wake(qint64 deadline) {
    // Deleting the context cancels the clock's call; later, since the call
    // itself may be what woke us.
    auto* timer = new QObject(this);
    // A negative deadline sets no timer, so only port events or stop() wake the transfer.
    if (deadline >= 0) clock_.callAt(deadline, timer, [this] { nudge(); });
    co_await Nudged{this};
    timer->deleteLater();
}

QCoro::Task<bool> Transfer::sleepUntil(qint64 deadline) {
    // wake() returns on any nudge, such as incoming bytes, so the loop sleeps again until the
    // deadline has really passed. The result is false when stop() ended the wait.
    while (!stopped_ && clock_.now() < deadline)
        co_await wake(deadline);
    co_return !stopped_;
}

QCoro::Task<> Transfer::wakeUs(qint64 deadlineUs) {
    auto* timer = new QObject(this);
    clock_.callAtUs(deadlineUs, timer, [this] { nudge(); });
    co_await Nudged{this};
    timer->deleteLater();
}

QCoro::Task<bool> Transfer::sleepUntilUs(qint64 deadlineUs) {
    while (!stopped_ && clock_.nowUs() < deadlineUs)
        co_await wakeUs(deadlineUs);
    co_return !stopped_;
}

QCoro::Task<TransferResult> Transfer::download(TransferOptions o) {
    begin();
    TransferResult result;
    const int lineCount = codec::lineCount(o.model);
    const int expected = downloadLength(o.model);
    // Every exit goes through here: the port is closed and running_ cleared before the result is
    // returned.
    auto finish = [&](TransferOutcome outcome, const QString& message) {
        port_.close();
        running_ = false;
        result.outcome = outcome;
        result.message = message;
        return result;
    };

    if (!port_.open(o.device))
        co_return finish(TransferOutcome::NotOpened,
                         QStringLiteral("Communication error:") +
                             QString::number(port_.errorCode()) +
                             QStringLiteral(", check USB port selection"));
    const bool dts = o.model == ImageModel::Dts96;
    // DTS-96 takes DTR and RTS from the options; PRO-96 always gets DTR on and RTS off.
    port_.setDtr(dts ? o.dtr : true);
    port_.setRts(dts ? o.rts : false);
    // Bytes left from before would otherwise be fed to the framer.
    port_.discardInput();
    const qint64 start = clock_.now();
    // One second passes between opening the line and the request, and a stop() during it ends the
    // download before anything is sent.
    if (!co_await sleepUntil(start + 1000))
        co_return finish(
            TransferOutcome::Stopped,
            QStringLiteral("Download stopped before it began. The document is unchanged."));
    if (!port_.write(QByteArray(1, char(DownloadRequest))))
        co_return finish(TransferOutcome::Failed,
                         QStringLiteral("Write error: the download request could not be sent (%1).")
                             .arg(port_.errorText()));
    emit status(QStringLiteral("Waiting for the scanner to send…"));

    DownloadFramer framer(lineCount, o.key);
    qint64 firstByteAt = -1;
    qint64 lastByteAt = -1;
    while (true) {
        const QByteArray bytes = port_.readAll();
        if (!bytes.isEmpty()) {
            const qint64 now = clock_.now();
            if (firstByteAt < 0) {
                firstByteAt = now;
                emit status(QStringLiteral("Receiving Data, Please Wait"));
            }
            lastByteAt = now;
            framer.feed(bytes);
            TransferProgress p;
            p.bytes = framer.received().size();
            p.totalBytes = expected;
            p.lines = framer.taken();
            p.totalLines = lineCount;
            p.elapsedMs = now - start;
            const qint64 streaming = now - firstByteAt;
            // Estimated from the rate so far: 17377 of 34754 bytes after 9000 ms of streaming
            // leaves (34754 − 17377) × 9000 / 17377 = 9000 ms.
            if (p.bytes > 0 && streaming > 0)
                p.remainingMs = qMax<qint64>(0, (expected - p.bytes) * streaming / p.bytes);
            emit progress(p);
        }
        // Checked before stop and failure, so a stream that completed is kept even if one of them
        // came in the same wake.
        if (framer.complete()) break;
        const qint64 got = framer.received().size();
        if (stopped_)
            co_return finish(
                TransferOutcome::Stopped,
                QStringLiteral("Download stopped: %1 of %2 bytes arrived. The document "
                               "is unchanged.")
                    .arg(got)
                    .arg(expected));
        if (failed_)
            co_return finish(TransferOutcome::Failed,
                             QStringLiteral("The serial port failed after %1 of %2 bytes (%3). The "
                                            "document is unchanged.")
                                 .arg(got)
                                 .arg(expected)
                                 .arg(port_.errorText()));
        // The request went out at the end of the one-second wait.
        const qint64 requestedAt = start + 1000;
        // A negative firstByteLimitMs waits for the first byte without limit.
        if (lastByteAt < 0 && o.firstByteLimitMs >= 0 &&
            clock_.now() >= requestedAt + o.firstByteLimitMs)
            co_return finish(TransferOutcome::Failed,
                             QStringLiteral("The scanner did not answer: no byte arrived in %1 s.")
                                 .arg(o.firstByteLimitMs / 1000));
        // After the first byte, the silence limit runs from the latest byte. Before it, the
        // first-byte limit applies. With neither, -1 makes wake() wait for a port event or stop().
        const qint64 deadline = lastByteAt >= 0           ? lastByteAt + SilenceLimitMs
                                : o.firstByteLimitMs >= 0 ? requestedAt + o.firstByteLimitMs
                                                          : -1;
        if (deadline >= 0 && clock_.now() >= deadline) {
            // Enough bytes but not every line: records were lost in the stream.
            if (got >= expected) break;
            co_return finish(TransferOutcome::Failed,
                             QStringLiteral("The scanner stopped sending: %1 of %2 bytes arrived. "
                                            "The document is unchanged.")
                                 .arg(got)
                                 .arg(expected));
        }
        // Resumes on new bytes, a failure, stop() or the deadline.
        co_await wake(deadline);
    }
    port_.close();

    // An incomplete framer here means the silence limit came after enough bytes. Damaged lines
    // also refuse the whole download.
    if (!framer.complete() || !framer.damaged().isEmpty()) {
        // Lines never taken and damaged lines both count: with 100 lines, 98 taken and 2 damaged,
        // 100 − 96 = 4 failed.
        const int failedLines = lineCount - (framer.taken() - int(framer.damaged().size()));
        // The raw stream is kept even though it is refused; keptText() names it when a path came
        // back.
        result.backup = saveRawBackup(o.backupFolder, framer.received());
        QString text = QStringLiteral("The download was refused: %1 of %2 lines failed their check")
                           .arg(failedLines)
                           .arg(lineCount);
        if (!framer.damaged().isEmpty())
            text += QStringLiteral(" (lines %1)").arg(lineList(framer.damaged()));
        text += QStringLiteral(". The document is unchanged.") + keptText(result.backup);
        co_return finish(TransferOutcome::Failed, text);
    }
    // result.lines is filled only here, after every line arrived intact.
    for (int i = 0; i < lineCount; ++i)
        result.lines.line[i] = framer.lines()[i];
    result.backup = saveImageBackup(o.backupFolder, BackupKind::Downloaded, result.lines, o.model);
    co_return finish(TransferOutcome::Done, {});
}

QCoro::Task<TransferResult> Transfer::upload(LineData lines, TransferOptions o) {
    begin();
    TransferResult result;
    const int lineCount = codec::lineCount(o.model);
    auto finish = [&](TransferOutcome outcome, const QString& message) {
        port_.close();
        running_ = false;
        result.outcome = outcome;
        result.message = message;
        return result;
    };
    auto stoppedText = [&] {
        return QStringLiteral("Upload stopped after %1 of %2 records. The scanner now holds a "
                              "partial image: upload again before you use it.")
            .arg(result.recordsSent)
            .arg(lineCount);
    };
    auto writeErrorText = [&] {
        return QStringLiteral("Write error after %1 of %2 records (%3). The scanner now holds a "
                              "partial image: check the cable and upload again.")
            .arg(result.recordsSent)
            .arg(lineCount)
            .arg(port_.errorText());
    };

    if (!port_.open(o.device))
        co_return finish(TransferOutcome::NotOpened,
                         QStringLiteral("Communication error, check USB port selection"));
    // The image is saved before the first byte goes out, so it exists even when the transfer then
    // fails.
    result.backup = saveImageBackup(o.backupFolder, BackupKind::Uploading, lines, o.model);
    // Both models upload with DTR on and RTS off, unlike a download, where DTS-96 takes them from
    // the options.
    port_.setDtr(true);
    port_.setRts(false);
    const qint64 start = clock_.now();
    if (!co_await sleepUntil(start + 1000))
        co_return finish(TransferOutcome::Stopped, stoppedText());
    if (!port_.write(uploadStartCommand(o.model)))
        co_return finish(TransferOutcome::Failed, writeErrorText());
    // Half a second passes after the start command before the first record.
    if (!co_await sleepUntil(start + 1500))
        co_return finish(TransferOutcome::Stopped, stoppedText());

    emit status(QStringLiteral("Sending, please wait"));
    const qint64 pace = o.turboload ? TurboPaceMs : SlowPaceMs;
    // Paced in microseconds: a millisecond lost per record would add up to
    // half a second over an image.
    const qint64 paceUs = pace * 1000;
    const qint64 firstUs = clock_.nowUs();
    const qint64 total = qint64(lineCount) * records::RecordLength;
    // Set one pace before the first record, so the first wait is simply until firstUs.
    qint64 lastUs = firstUs - paceUs;
    for (int i = 0; i < lineCount; ++i) {
        // On the grid, unless the last record left late: the scanner needs
        // the full pace between two records.
        if (!co_await sleepUntilUs(qMax(firstUs + i * paceUs, lastUs + paceUs)))
            co_return finish(TransferOutcome::Stopped, stoppedText());
        // A failure signalled while sleeping is caught before the next write.
        if (failed_ || !port_.write(records::buildRecord(lines.line[i], o.key)))
            co_return finish(TransferOutcome::Failed, writeErrorText());
        lastUs = clock_.nowUs(); // when the record went out, however late
        result.recordsSent = i + 1;
        TransferProgress p;
        p.bytes = qint64(i + 1) * records::RecordLength;
        p.totalBytes = total;
        p.lines = i + 1;
        p.totalLines = lineCount;
        p.elapsedMs = clock_.now() - start;
        // Each remaining record takes one pace, and the last one adds its time on the wire.
        p.remainingMs = (lineCount - 1 - i) * pace + RecordWireMs;
        emit progress(p);
    }
    // The last record must be on the wire before the user pulls the cable.
    const qint64 drainLimit = clock_.now() + SilenceLimitMs;
    // bytesWritten nudges the loop as the buffer drains. After SilenceLimitMs the upload goes on
    // regardless.
    while (port_.bytesToWrite() > 0 && !failed_ && !stopped_ && clock_.now() < drainLimit)
        co_await wake(drainLimit);
    if (failed_) co_return finish(TransferOutcome::Failed, writeErrorText());
    // An empty write queue means only that the bytes were handed to the driver, so one more
    // record's wire time passes before the upload is reported done.
    if (!co_await sleepUntil(clock_.now() + RecordWireMs))
        co_return finish(TransferOutcome::Stopped, stoppedText());
    co_return finish(TransferOutcome::Done,
                     QStringLiteral("Upload is complete, please remove cable from scanner."));
}

} // namespace uvo::link
