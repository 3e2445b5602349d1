#pragma once
// A simulated PRO-96 / DTS-96 on the far end of the cable. Users try the
// program with it before they own the cable, and the end-to-end tests run
// against it. It answers as the scanner does:
//
//   0xCB             3 lead bytes, one record per line at 1920 bytes/s
//                    (19200 baud 8N1), then padding up to 34754 bytes
//   a start command  takes one record per line, checks each, and keeps the
//                    image it received (the next download returns it)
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
#include <optional>

namespace uvo::link {

enum class SimulatorFault {
    None,
    Corrupt,   // one record of the download fails its check (value: the line)
    StopAfter, // the download stops after `value` bytes
    Garbage,   // `value` stray bytes come before the stream
    Silence,   // the scanner never answers a download request
    Slow,      // the stream stalls twice for 3 s (less than a timeout)
};

struct SimulatorFaultSpec {
    SimulatorFault kind = SimulatorFault::None;
    int value = 0;
};
// "corrupt[:LINE]", "stop:N", "garbage[:N]", "silence", "slow"; nullopt when
// the text names no fault.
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

  Q_SIGNALS:
    void send(const QByteArray& bytes);
    void uploaded(const uvo::link::UploadReport& report, const uvo::LineData& image);
    void note(const QString& text);

  private:
    void startDownload();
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
};

} // namespace uvo::link
