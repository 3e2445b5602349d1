// The simulated scanner in V-scanner mode: the folder commands, the image
// block of a write, and the faults a real scanner shows there.
#include "document/native_files.h"
#include "link/scanner_simulator.h"
#include "link/vfolder_frames.h"

#include <QDir>
#include <QFileInfo>

namespace uvo::link {

namespace {
// How long a started image block may go without a new byte before the write is abandoned.
constexpr qint64 ImageGiveUpMs = 5000;
} // namespace

void ScannerSimulator::answer(quint8 byte) {
    emit send(QByteArray(1, char(byte)));
}

// Called with the Stx at input_[0]. The letter after it fixes the frame length (R 9, W 7, E 5
// bytes). An unknown letter drops only the Stx, so parsing resumes at the next byte. A whole frame
// is consumed even when it is refused.
bool ScannerSimulator::takeFolderCommand() {
    if (input_.size() < 2) return false;
    const char letter = input_[1];
    const int length = letter == 'R' ? 9 : letter == 'W' ? 7 : letter == 'E' ? 5 : 0;
    if (length == 0) {
        input_.remove(0, 1); // not a frame after all
        return true;
    }
    if (input_.size() < length) return false;
    const QByteArray cmd = input_.left(length);
    input_.remove(0, length);
    // Folder digits are offset by 0x30, so byte 0x33 selects folder 3.
    const int folder = quint8(cmd[2]) - 0x30;
    // The checksum covers the frame from the letter through the Etx.
    const bool sound =
        quint8(cmd[length - 2]) == vfolder::Etx &&
        quint8(cmd[length - 1]) == vfolder::checksum(QByteArrayView(cmd).sliced(1, length - 2)) &&
        vfolder::validFolder(folder);
    // Checked before soundness, so even malformed frames get no reply under this fault.
    if (o_.fault.kind == SimulatorFault::NoReply) {
        emit note(QStringLiteral("folder command ignored (noreply)"));
        return true;
    }
    if (!sound || o_.fault.kind == SimulatorFault::Nak) {
        emit note(QStringLiteral("folder command refused (NAK)"));
        answer(vfolder::Nak);
        return true;
    }
    switch (letter) {
    case 'R': {
        // 11 bytes before the image and 2 after it; nobody reads them.
        QByteArray reply(vfolder::ReplyImageOffset, '\0');
        reply[0] = char(vfolder::Ack);
        reply += vfolder::imageBytes(folders_[folder]);
        reply += char(vfolder::Etx);
        // The checksum is taken over the image and the Etx just appended, and Etx is added to it.
        reply += char(vfolder::checksum(reply.mid(vfolder::ReplyImageOffset)) + vfolder::Etx);
        if (o_.fault.kind == SimulatorFault::WrongLength) {
            const int n = o_.fault.value;
            // Shorter lengths cut the reply; longer ones pad it with spaces.
            reply = n <= reply.size() ? reply.left(n) : reply + QByteArray(n - reply.size(), ' ');
        }
        emit note(QStringLiteral("folder %1: sending %2 bytes").arg(folder).arg(reply.size()));
        // Sent through the download pacing, so the reply arrives at line rate and the Slow fault
        // stalls it too.
        startStream(reply);
        break;
    }
    case 'W':
        if (o_.fault.kind == SimulatorFault::WriteError) {
            emit note(QStringLiteral("folder %1: write error").arg(folder));
            answer(vfolder::WriteError);
            break;
        }
        answer(vfolder::Ack);
        // From here receive() passes every byte to takeFolderImage() until endFolderImage() resets
        // this.
        writingFolder_ = folder;
        lastImageByteAt_ = clock_.now();
        emit note(QStringLiteral("folder %1: taking an image").arg(folder));
        // Bytes that followed the command in the same chunk may already hold the whole block.
        takeFolderImage();
        break;
    case 'E': {
        LineData blank;
        codec::buildBlankImage(blank, ImageModel::Pro96);
        folders_[folder] = blank;
        answer(vfolder::Ack);
        emit note(QStringLiteral("folder %1 erased").arg(folder));
        emit folderChanged(folder);
        break;
    }
    }
    return true;
}

void ScannerSimulator::takeFolderImage() {
    // Stx, image, Etx and checksum, as endFolderImage() checks them.
    const int blockLength = vfolder::ImageLength + 3;
    if (!input_.isEmpty()) lastImageByteAt_ = clock_.now();
    if (input_.size() >= blockLength) {
        endFolderImage(true);
        return;
    }
    const qsizetype seen = input_.size();
    const int folder = writingFolder_;
    // As with uploads, each call schedules a check. The check ends the write only if no byte came
    // and the same folder is still pending.
    clock_.callAt(clock_.now() + ImageGiveUpMs, this, [this, seen, folder] {
        if (writingFolder_ == folder && input_.size() == seen) endFolderImage(false);
    });
}

void ScannerSimulator::endFolderImage(bool complete) {
    // Cleared first, so receive() goes back to parsing commands whatever the outcome.
    const int folder = std::exchange(writingFolder_, -1);
    const int blockLength = vfolder::ImageLength + 3;
    if (!complete) {
        emit note(QStringLiteral("folder %1: image incomplete (%2 bytes), folder unchanged")
                      .arg(folder)
                      .arg(input_.size()));
        // An abandoned block is dropped whole, and the folder keeps its content.
        input_.clear();
        return;
    }
    const QByteArray block = input_.left(blockLength);
    // Bytes beyond the block stay in input_ for a later receive().
    input_.remove(0, blockLength);
    const QByteArray image = block.mid(1, vfolder::ImageLength);
    const bool sound =
        quint8(block[0]) == vfolder::Stx && quint8(block[blockLength - 2]) == vfolder::Etx &&
        quint8(block[blockLength - 1]) == quint8(vfolder::checksum(image) + vfolder::Etx);
    if (!sound || o_.fault.kind == SimulatorFault::ImageChecksum) {
        emit note(QStringLiteral("folder %1: image checksum wrong, folder unchanged").arg(folder));
        answer(vfolder::ImageChecksumWrong);
        return;
    }
    folders_[folder].setDataString(image);
    answer(vfolder::Ack);
    emit note(QStringLiteral("folder %1 written").arg(folder));
    emit folderChanged(folder);
}

// Missing files are skipped. The first unreadable file stops the loop, leaving the folders before
// it already replaced. error may be null.
bool ScannerSimulator::loadFolders(const QString& dir, QString* error) {
    for (int n = 0; n < vfolder::FolderCount; ++n) {
        const QString path = QDir(dir).filePath(vfolder::folderFileName(n));
        if (!QFileInfo::exists(path)) continue;
        LineData lines;
        const FileResult r = files::readBin(path, lines);
        if (!r.ok) {
            if (error) *error = QStringLiteral("%1: %2").arg(path, r.error);
            return false;
        }
        folders_[n] = lines;
    }
    return true;
}

} // namespace uvo::link
