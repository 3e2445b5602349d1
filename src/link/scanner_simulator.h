#pragma once
// A simulated PRO-96 / DTS-96 on the far end of the cable. Users try the
// program with it before they own the cable, and the end-to-end tests run
// against it. It answers as the scanner does:
//
//   0xCB             3 lead bytes, one record per line at 1920 bytes/s
//                    (19200 baud 8N1), then padding up to 34754 bytes
//   a start command  takes one record per line, checks each, and keeps the
//                    image it received (the next download returns it)
//   0x05 0x05 0x05   V-scanner mode: then the folder commands of
//                    vfolder_frames.h read, write and erase eleven folders
//
// The bytes come and go through receive() and the send() signal; the
// pseudo-terminal (pty_endpoint.h) or a test's fake port carries them.

#include "document/image_codec.h"
#include "document/line_data.h"
#include "document/line_records.h"
#include "link/link_clock.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <array>
#include <optional>

namespace uvo::link {

enum class SimulatorFault {
    None,
    Corrupt,   // one record of the download fails its check (value: the line)
    StopAfter, // the download stops after `value` bytes
    Garbage,   // `value` stray bytes come before the stream
    Silence,   // the scanner never answers a download request
    Slow,      // the stream stalls twice for 3 s (less than a timeout)
    // V-scanner mode:
    Nak,           // every folder command is answered with 0x15
    ImageChecksum, // a written image is refused with 0x05
    WriteError,    // a write command is answered with 0x07
    NoReply,       // folder commands get no answer at all
    WrongLength,   // a folder read sends `value` bytes instead of 32717
};

struct SimulatorFaultSpec {
    SimulatorFault kind = SimulatorFault::None;
    int value = 0;
};
// "corrupt[:LINE]", "stop:N", "garbage[:N]", "silence", "slow", "nak",
// "checksum", "writeerror", "noreply", "length[:N]"; nullopt when the text
// names no fault.
[[nodiscard]] std::optional<SimulatorFaultSpec> parseSimulatorFault(const QString& text);

struct SimulatorOptions {
    ImageModel model = ImageModel::Pro96;
    records::LinkTable key = records::defaultLinkTable();
    // No pacing: the stream leaves as fast as the line takes it.
    bool fast = false;
    SimulatorFaultSpec fault;
};

// What the scanner sends for a download of `image`, before any fault.
[[nodiscard]] QByteArray downloadStream(const LineData& image, ImageModel model,
                                        const records::LinkTable& key);

struct UploadReport {
    ImageModel model = ImageModel::Pro96;
    int records = 0;    // records that arrived
    int badRecords = 0; // of those, failing their check
    bool complete = false;
};

class ScannerSimulator : public QObject {
    Q_OBJECT
  public:
    ScannerSimulator(LinkClock& clock, SimulatorOptions options, const LineData& image,
                     QObject* parent = nullptr);

    void receive(QByteArrayView bytes);
    [[nodiscard]] const LineData& image() const { return image_; }
    [[nodiscard]] bool inVmode() const { return vmode_; }
    // The V-scanner folders; each starts as the blank image.
    [[nodiscard]] const LineData& folder(int n) const { return folders_[n]; }
    void setFolder(int n, const LineData& lines) { folders_[n] = lines; }
    // Fills the folders from "V0.bin" … "V10.bin" in `dir` (those present);
    // false with `error` when one of them cannot be read.
    bool loadFolders(const QString& dir, QString* error);

  Q_SIGNALS:
    void send(const QByteArray& bytes);
    void uploaded(const uvo::link::UploadReport& report, const uvo::LineData& image);
    void note(const QString& text);
    // A folder was written or erased.
    void folderChanged(int folder);

  private:
    void startDownload();
    void startStream(const QByteArray& stream);
    // V-mode (scanner_simulator_vmode.cpp). Returns false when the command
    // at the start of the input is not complete yet.
    bool takeFolderCommand();
    void takeFolderImage();
    void endFolderImage(bool complete);
    void answer(quint8 byte);
    void pump();
    void takeUploadRecords();
    void endUpload(bool complete);

    LinkClock& clock_;
    SimulatorOptions o_;
    LineData image_;
    QByteArray input_;
    // Download being sent.
    QByteArray stream_;
    qsizetype sent_ = 0;
    qint64 streamStart_ = 0;
    qsizetype sentBase_ = 0; // bytes sent when pacing last started
    QObject* pacing_ = nullptr;
    // Upload being taken.
    bool uploading_ = false;
    ImageModel uploadModel_ = ImageModel::Pro96;
    LineData received_;
    int records_ = 0;
    int bad_ = 0;
    qint64 lastRecordAt_ = 0;
    // V-mode.
    bool vmode_ = false;
    int vmodeBytes_ = 0; // 0x05 in a row
    std::array<LineData, 11> folders_;
    int writingFolder_ = -1; // an image block is expected for this folder
    qint64 lastImageByteAt_ = 0;
};

} // namespace uvo::link
