// The V-scanner folder commands and the product-identification probe of
// Transfer. Every folder command opens the port, puts the scanner into
// V-mode and then speaks the framed protocol of vfolder_frames.h.
#include "link/transfer.h"
#include "link/vfolder_frames.h"

namespace uvo::link {

namespace {
using vfolder::Reply;

// The one message for every stop that happens before any folder data has been written, so it can
// say nothing was taken in.
QString stoppedText() {
    return QStringLiteral("Stopped. Nothing was received into the document or any file.");
}
} // namespace

// Every exit of the folder commands goes through here, so running_ is cleared on all paths.
// Returning `r` lets a caller write `co_return end(...)` in one step. With close false the port
// stays open, which readFolder uses after an over-long reply or a timeout.
TransferResult& Transfer::end(TransferResult& r, TransferOutcome outcome, const QString& message,
                              bool close) {
    if (close) port_.close();
    running_ = false;
    r.outcome = outcome;
    r.message = message;
    return r;
}

// The three 0x05 bytes go out at start + 1000, + 1500 and + 2000 ms, all measured from the same
// start, so a late timer does not push the later bytes back. The call ends at start + VmodeEntryMs
// (2500). The caller must have called begin() first, since this does not reset the stop and
// failure flags itself.
QCoro::Task<bool> Transfer::enterVmode(const TransferOptions& o, TransferResult& r) {
    // A port left open by an earlier command (readFolder's failure paths keep it open) is closed
    // first, so open() starts afresh.
    if (port_.isOpen()) port_.close();
    if (!port_.open(o.device)) {
        end(r, TransferOutcome::NotOpened,
            QStringLiteral("Communication error, check USB port selection"));
        co_return false;
    }
    // The line settings are fixed here; o.dtr and o.rts are not consulted for V-mode.
    port_.setDtr(true);
    port_.setRts(false);
    emit status(QStringLiteral("Entering V-scanner mode"));
    const qint64 start = clock_.now();
    for (int i = 0; i < 3; ++i) {
        if (!co_await sleepUntil(start + 1000 + i * 500)) {
            end(r, TransferOutcome::Stopped, stoppedText());
            co_return false;
        }
        // failed_ is checked as well as the write, so a port failure during the wait is reported
        // as this write error rather than being missed.
        if (failed_ || !port_.write(QByteArray(1, char(vfolder::VmodeByte)))) {
            end(r, TransferOutcome::Failed,
                QStringLiteral("Write error: the scanner could not be put into V-scanner mode "
                               "(%1).")
                    .arg(port_.errorText()));
            co_return false;
        }
    }
    // After the last 0x05 at 2000 ms, another 500 ms of quiet passes before the folder command may
    // be sent.
    if (!co_await sleepUntil(start + VmodeEntryMs)) {
        end(r, TransferOutcome::Stopped, stoppedText());
        co_return false;
    }
    co_return true;
}

QCoro::Task<TransferResult> Transfer::readFolder(int folder, TransferOptions o) {
    begin();
    TransferResult r;
    if (!co_await enterVmode(o, r)) co_return r;
    // Anything the scanner sent during V-mode entry is dropped, so the byte count below covers
    // only the reply to the read command.
    port_.discardInput();
    if (!port_.write(vfolder::readCommand(folder)))
        co_return end(r, TransferOutcome::Failed,
                      QStringLiteral("Write error: the read command could not be sent (%1).")
                          .arg(port_.errorText()));
    emit status(QStringLiteral("Receiving Data, Please Wait"));
    const qint64 start = clock_.now();
    const qint64 deadline = start + FolderReadTimeoutMs;
    QByteArray data;
    while (true) {
        const QByteArray bytes = port_.readAll();
        if (!bytes.isEmpty()) {
            data += bytes;
            TransferProgress p;
            p.bytes = data.size();
            p.totalBytes = vfolder::ReadReplyLength;
            p.elapsedMs = clock_.now() - start;
            // 1920 bytes a second is 19200 baud at 10 bits a byte, so 960 bytes still to come give
            // 500 ms. Progress is emitted before the length check, so an over-long reply makes the
            // difference negative, and qMax clamps that to 0.
            p.remainingMs = qMax<qint64>(0, (vfolder::ReadReplyLength - data.size()) * 1000 / 1920);
            emit progress(p);
        }
        // Only an exact ReadReplyLength ends the loop with data; one byte more fails below.
        if (data.size() == vfolder::ReadReplyLength) break;
        if (data.size() > vfolder::ReadReplyLength) {
            // Not the reply of a read: nothing of it goes anywhere.
            emit status(QStringLiteral("Error, string lenghth not ok. %1").arg(data.size()));
            co_return end(r, TransferOutcome::Failed,
                          QStringLiteral("Datastring length invalid: %1").arg(data.size()), false);
        }
        // The length is checked before the stop, so a reply that completed in the same pass as a
        // Stop is still taken.
        if (stopped_) co_return end(r, TransferOutcome::Stopped, stoppedText());
        if (failed_)
            co_return end(r, TransferOutcome::Failed,
                          QStringLiteral("The serial port failed after %1 of %2 bytes (%3).")
                              .arg(data.size())
                              .arg(vfolder::ReadReplyLength)
                              .arg(port_.errorText()));
        // The deadline is 20 s from the read command, not from the last byte, so a reply that is
        // still trickling in also fails at that point.
        if (clock_.now() >= deadline) {
            // The port stays open for another try, the input is dropped.
            port_.discardInput();
            emit status(QStringLiteral("Comms TimeOut"));
            co_return end(r, TransferOutcome::Failed,
                          QStringLiteral("Error receiving datastring, please try again."), false);
        }
        // wake returns on new data, the deadline, a port failure or a stop, and the loop then
        // checks all of these again.
        co_await wake(deadline);
    }
    // The scanner is told twice that the folder arrived, as it always was.
    port_.write(QByteArray(1, char(vfolder::Ack)));
    port_.write(QByteArray(1, char(vfolder::Ack)));
    // The reply is turned into the image lines only after its length has matched exactly.
    r.lines = vfolder::imageFromReply(data);
    co_return end(
        r, TransferOutcome::Done,
        QStringLiteral("Ready reading V-folder, switch power off/on to exit V-folder mode."));
}

// The image block goes out in three parts: its first byte, then LineData::Lines slices of
// LineLength bytes starting at offset 1, then its last two bytes. The scanner's reply is read both
// after the command and after the last part, each time after a fixed FolderReplyWaitMs.
QCoro::Task<TransferResult> Transfer::writeFolder(int folder, LineData lines, TransferOptions o) {
    begin();
    TransferResult r;
    if (!co_await enterVmode(o, r)) co_return r;
    port_.discardInput();
    if (!port_.write(vfolder::writeCommand(folder)))
        co_return end(r, TransferOutcome::Failed,
                      QStringLiteral("Write error: the write command could not be sent (%1).")
                          .arg(port_.errorText()));
    // sleepUntil does not return early on data, so the full 2 s pass even when the reply arrives
    // at once.
    if (!co_await sleepUntil(clock_.now() + FolderReplyWaitMs))
        co_return end(r, TransferOutcome::Stopped, stoppedText());
    r.reply = port_.readAll();
    switch (vfolder::lastReply(r.reply)) {
    case Reply::Nak:
        co_return end(r, TransferOutcome::Failed, QStringLiteral("NAK, checksum error?"));
    case Reply::WriteError:
        co_return end(r, TransferOutcome::Failed,
                      QStringLiteral("Write Error, check scanner is in V-scanner mode. "));
    case Reply::ImageChecksumWrong:
    case Reply::Other:
        co_return end(
            r, TransferOutcome::Failed,
            QStringLiteral("No ACK, check scanner is in V-scanner mode. Turn scanner off/on."));
    // Here silence lets the write go on, while after the image only an Ack counts as success.
    case Reply::None: // some scanners say nothing to the command: go on
    case Reply::Ack:
        break;
    }

    const QByteArray block = vfolder::imageBlock(lines);
    const int lineCount = LineData::Lines;
    // Both messages name how many lines left before the stop or failure, because the folder is
    // then partly overwritten.
    auto partial = [&](int sent) {
        return QStringLiteral("Stopped after %1 of %2 lines. Folder %3 now holds a partial "
                              "image: write it again before you use it.")
            .arg(sent)
            .arg(lineCount)
            .arg(vfolder::folderText(folder));
    };
    auto writeError = [&](int sent) {
        return QStringLiteral("Write error after %1 of %2 lines (%3). Folder %4 now holds a "
                              "partial image: check the cable and write it again.")
            .arg(sent)
            .arg(lineCount)
            .arg(port_.errorText())
            .arg(vfolder::folderText(folder));
    };
    emit status(QStringLiteral("Sending, please wait"));
    if (failed_ || !port_.write(block.left(1)))
        co_return end(r, TransferOutcome::Failed, writeError(0));
    const qint64 start = clock_.now();
    for (int i = 0; i < lineCount; ++i) {
        // Line i leaves at start + i × pace, whatever the timers did before.
        if (!co_await sleepUntil(start + i * FolderLinePaceMs))
            co_return end(r, TransferOutcome::Stopped, partial(i));
        if (failed_ || !port_.write(block.mid(1 + i * LineData::LineLength, LineData::LineLength)))
            co_return end(r, TransferOutcome::Failed, writeError(i));
        r.recordsSent = i + 1;
        TransferProgress p;
        p.bytes = qint64(i + 1) * LineData::LineLength;
        p.totalBytes = vfolder::ImageLength;
        p.lines = i + 1;
        p.totalLines = lineCount;
        p.elapsedMs = clock_.now() - start;
        // After line i there are lineCount − i paces left, counting the slot of the trailing two
        // bytes, plus the reply wait. For the last line, i = lineCount − 1, that gives 100 + 2000
        // ms.
        p.remainingMs = (lineCount - i) * FolderLinePaceMs + FolderReplyWaitMs;
        emit progress(p);
    }
    // The trailing two bytes leave one pace after the last line. A stop here still reports a
    // partial folder, because all lines went but the closing bytes did not.
    if (!co_await sleepUntil(start + lineCount * FolderLinePaceMs))
        co_return end(r, TransferOutcome::Stopped, partial(lineCount));
    if (failed_ || !port_.write(block.right(2)))
        co_return end(r, TransferOutcome::Failed, writeError(lineCount));
    emit status(QStringLiteral("Upload done, wait for checksum reply."));
    if (!co_await sleepUntil(clock_.now() + FolderReplyWaitMs))
        co_return end(r, TransferOutcome::Stopped, partial(lineCount));
    r.reply = port_.readAll();
    const QString reboot = QStringLiteral("Upload done, switch scanner power off/on to reboot");
    switch (vfolder::lastReply(r.reply)) {
    case Reply::Ack:
        co_return end(r, TransferOutcome::Done, reboot);
    case Reply::ImageChecksumWrong:
        co_return end(r, TransferOutcome::Failed,
                      QStringLiteral("Upload done, Checksum NOT OK.\n") + reboot);
    case Reply::WriteError:
        co_return end(r, TransferOutcome::Failed,
                      QStringLiteral("Upload done, Checksum NOT OK.\nWrite Error, check scanner "
                                     "is in V-scanner mode. "));
    // This covers None, Nak and Other. For Nak the message still says no checksum reply came, and
    // shows the reply bytes.
    default:
        // Silence or a stray byte is no confirmation.
        co_return end(r, TransferOutcome::Failed,
                      QStringLiteral("The scanner did not confirm folder %1: no checksum reply "
                                     "came (%2). Write it again.\n")
                              .arg(vfolder::folderText(folder))
                              .arg(r.reply.isEmpty() ? QStringLiteral("nothing")
                                                     : vfolder::replyText(r.reply)) +
                          reboot);
    }
}

// Like writeFolder's command step, but only an Ack gives Done; silence, a NAK or any other byte
// fails.
QCoro::Task<TransferResult> Transfer::eraseFolder(int folder, TransferOptions o) {
    begin();
    TransferResult r;
    if (!co_await enterVmode(o, r)) co_return r;
    port_.discardInput();
    if (!port_.write(vfolder::eraseCommand(folder)))
        co_return end(r, TransferOutcome::Failed,
                      QStringLiteral("Write error: the erase command could not be sent (%1).")
                          .arg(port_.errorText()));
    if (!co_await sleepUntil(clock_.now() + FolderReplyWaitMs))
        co_return end(r, TransferOutcome::Stopped, stoppedText());
    r.reply = port_.readAll();
    switch (vfolder::lastReply(r.reply)) {
    case Reply::Ack:
        co_return end(r, TransferOutcome::Done, QStringLiteral("Erase OK"));
    case Reply::Nak:
        co_return end(r, TransferOutcome::Failed, QStringLiteral("NAK, checksum error?"));
    default:
        co_return end(
            r, TransferOutcome::Failed,
            QStringLiteral("The scanner did not confirm the erase of folder %1 (%2). Check "
                           "scanner is in V-scanner mode.")
                .arg(vfolder::folderText(folder))
                .arg(r.reply.isEmpty() ? QStringLiteral("no reply") : vfolder::replyText(r.reply)));
    }
}

// This does not enter V-mode. It opens the port with the same line settings, waits 500 ms and then
// prompts the user. The deadline is taken only after the prompt signal returns, so the 10 s count
// from then.
QCoro::Task<TransferResult> Transfer::readProductId(TransferOptions o) {
    begin();
    TransferResult r;
    if (!port_.open(o.device))
        co_return end(r, TransferOutcome::NotOpened,
                      QStringLiteral("Communication error:") + QString::number(port_.errorCode()) +
                          QStringLiteral(", check USB port selection"));
    port_.setDtr(true);
    port_.setRts(false);
    port_.discardInput();
    if (!co_await sleepUntil(clock_.now() + 500))
        co_return end(r, TransferOutcome::Stopped, stoppedText());
    emit prompt(QStringLiteral("click ok and then on scanner press up , 1"));
    const qint64 deadline = clock_.now() + ProductIdWaitMs;
    while (true) {
        r.reply += port_.readAll();
        // Collecting stops once more than 20 bytes have come, although only the first 10 are
        // reported.
        if (r.reply.size() > 20 || stopped_ || failed_ || clock_.now() >= deadline) break;
        co_await wake(deadline);
    }
    if (stopped_) co_return end(r, TransferOutcome::Stopped, stoppedText());
    // Anything but a stop ends as Done, with the text of the first 10 reply bytes as the message.
    co_return end(r, TransferOutcome::Done, vfolder::replyText(r.reply.left(10)));
}

} // namespace uvo::link
