#pragma once
// The master side of a pseudo-terminal: the simulated scanner's end of the
// "cable". The program opens the slave (devicePath()) as it would a USB
// serial adapter. The slave is held open here too, in raw mode, so that the
// line keeps its settings and survives the program closing and reopening it.

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace uvo::link {

class PtyEndpoint : public QObject {
    Q_OBJECT
  public:
    explicit PtyEndpoint(QObject* parent = nullptr);
    ~PtyEndpoint() override;

    // False (with errorText()) when no pseudo-terminal could be made.
    [[nodiscard]] bool open();
    [[nodiscard]] QString devicePath() const { return path_; }
    [[nodiscard]] QString errorText() const { return error_; }
    // Queues `bytes` for the program; they leave as the line takes them.
    void send(const QByteArray& bytes);
    [[nodiscard]] qint64 pending() const { return out_.size(); }

  Q_SIGNALS:
    void received(const QByteArray& bytes);

  private:
    void readMaster();
    void flush();

    int master_ = -1;
    int slave_ = -1;
    QString path_;
    QString error_;
    QByteArray out_;
    QSocketNotifier* readable_ = nullptr;
    QSocketNotifier* writable_ = nullptr;
};

} // namespace uvo::link
