#pragma once
// Main-memory download and upload over a serial port, as coroutines. They
// wait on the port's readyRead and on clock timers only, so the window stays
// live and a Stop or a window close takes effect at once.
//
// Download: open, 1.0 s, 0xCB, then take records as they arrive until every
// line is in. Before the first byte there is no limit (the user starts the
// scanner's send); after it, 5 s of silence ends the download. Every record
// is checked; a single failed line refuses the whole download.
//
// Upload: open, 1.0 s, the model's start command, 0.5 s, then record i at
// start + i × pace (0.05 s with "Turboload", else 0.2 s), so timer delays do
// not add up; a record that left late still keeps the full pace to the next.

#include "document/image_codec.h"
#include "document/line_data.h"
#include "document/line_records.h"
#include "link/link_clock.h"
#include "link/serial_port.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <coroutine>

namespace uvo::link {

// The expected stream length of a download and the start command of an upload.
[[nodiscard]] int downloadLength(ImageModel model);
[[nodiscard]] QByteArray uploadStartCommand(ImageModel model);
constexpr quint8 DownloadRequest = 0xCB;
constexpr qint64 SilenceLimitMs = 5000;
constexpr qint64 TurboPaceMs = 50;
constexpr qint64 SlowPaceMs = 200;
// One 68-byte record at 19200 baud 8N1 (10 bits a byte), rounded up.
constexpr qint64 RecordWireMs = 36;
// V-scanner folders: the V-mode entry (1.0 s, then 0x05 three times 0.5 s
// apart, then 0.5 s), the wait for a reply, the pace of the image lines and
// how long a folder read may take.
constexpr qint64 VmodeEntryMs = 2500;
constexpr qint64 FolderReplyWaitMs = 2000;
constexpr qint64 FolderLinePaceMs = 100;
constexpr qint64 FolderReadTimeoutMs = 20000;
constexpr qint64 ProductIdWaitMs = 10000;

struct TransferOptions {
    QString device;
    ImageModel model = ImageModel::Pro96;
    records::LinkTable key = records::defaultLinkTable();
    bool turboload = true;
    // Line control of a DTS-96 download (the hidden "DTR"/"RTS" boxes).
    bool dtr = true;
    bool rts = false;
    // How long a download waits for the scanner's first byte; -1 = until
    // stopped (the window, where the user presses Stop).
    qint64 firstByteLimitMs = -1;
    // Where backups go; empty = none.
    QString backupFolder;
};

struct TransferProgress {
    qint64 bytes = 0;
    qint64 totalBytes = 0;
    int lines = 0;
    int totalLines = 0;
    qint64 elapsedMs = 0;
    qint64 remainingMs = -1; // -1 = not known yet
};

enum class TransferOutcome { Done, NotOpened, Stopped, Failed };

struct TransferResult {
    TransferOutcome outcome = TransferOutcome::Failed;
    // What to tell the user ("" for a download that completed).
    QString message;
    LineData lines;      // a completed download
    int recordsSent = 0; // an upload
    QString backup;      // the file kept in the backups folder, if any
    QByteArray reply;    // a folder command: the scanner's last reply bytes
    [[nodiscard]] bool ok() const { return outcome == TransferOutcome::Done; }
};

class Transfer : public QObject {
    Q_OBJECT
  public:
    Transfer(SerialPort& port, LinkClock& clock, QObject* parent = nullptr);

    [[nodiscard]] QCoro::Task<TransferResult> download(TransferOptions options);
    [[nodiscard]] QCoro::Task<TransferResult> upload(LineData lines, TransferOptions options);

    // V-scanner folders (transfer_vfolder.cpp). Each enters V-mode first
    // (three 0x05, 2.5 s in all). `folder` is 0 to 10.
    [[nodiscard]] QCoro::Task<TransferResult> readFolder(int folder, TransferOptions options);
    [[nodiscard]] QCoro::Task<TransferResult> writeFolder(int folder, LineData lines,
                                                          TransferOptions options);
    [[nodiscard]] QCoro::Task<TransferResult> eraseFolder(int folder, TransferOptions options);
    // The product-identification probe: after the prompt() the user presses
    // keys on the scanner; the result's reply holds what came (up to 10 s).
    [[nodiscard]] QCoro::Task<TransferResult> readProductId(TransferOptions options);

    // Ends the running transfer at its next step; the port is closed.
    void stop();
    [[nodiscard]] bool running() const { return running_; }

  Q_SIGNALS:
    void progress(const uvo::link::TransferProgress& p);
    void status(const QString& text);
    // Something the user must read before the transfer goes on (shown modally).
    void prompt(const QString& text);

  private:
    // Returns when `deadline` has passed, data arrived, the port failed or
    // Stop was pressed (deadline -1: no time limit).
    QCoro::Task<> wake(qint64 deadline);
    // Waits until `deadline` unless Stop comes first; false when stopped.
    QCoro::Task<bool> sleepUntil(qint64 deadline);
    // The same to the microsecond, for the paced records of an upload.
    QCoro::Task<> wakeUs(qint64 deadlineUs);
    QCoro::Task<bool> sleepUntilUs(qint64 deadlineUs);
    void begin();
    // Opens the port with the fixed line settings and sends the V-mode entry;
    // false (with `r` filled in and the port closed) when that failed.
    QCoro::Task<bool> enterVmode(const TransferOptions& o, TransferResult& r);
    TransferResult& end(TransferResult& r, TransferOutcome outcome, const QString& message,
                        bool close = true);
    // Something a waiting transfer may care about happened: resume it (once,
    // from the event loop, however many things happened meanwhile).
    void nudge();
    struct Nudged;

    SerialPort& port_;
    LinkClock& clock_;
    bool stopped_ = false;
    bool failed_ = false;
    bool running_ = false;
    std::coroutine_handle<> waiting_;
};

} // namespace uvo::link

Q_DECLARE_METATYPE(uvo::link::TransferProgress)
