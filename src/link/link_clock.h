#pragma once
// Time for the transfers: pacing, silence limits, elapsed and remaining time.
// The program runs on the steady clock with precise Qt timers. Tests use the
// test clock: its calls run one per turn of the event loop, earliest first,
// with the clock moved on to their due time, so a 100-second upload runs at
// once and still sees every pause it asked for.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtGlobal>
#include <functional>
#include <map>
#include <utility>

namespace uvo::link {

class LinkClock {
  public:
    virtual ~LinkClock() = default;
    // Milliseconds since the clock started.
    [[nodiscard]] virtual qint64 now() const = 0;
    // Calls `fn` once now() has reached `when`; nothing happens when
    // `context` is gone by then.
    virtual void callAt(qint64 when, QObject* context, std::function<void()> fn) = 0;
    // The same in microseconds, for pacing that must not lose a fraction of
    // a millisecond per step; a clock may serve them in whole milliseconds.
    [[nodiscard]] virtual qint64 nowUs() const { return now() * 1000; }
    virtual void callAtUs(qint64 whenUs, QObject* context, std::function<void()> fn) {
        callAt((whenUs + 999) / 1000, context, std::move(fn));
    }
};

class SystemClock final : public LinkClock {
  public:
    SystemClock();
    [[nodiscard]] qint64 now() const override;
    void callAt(qint64 when, QObject* context, std::function<void()> fn) override;
    // Served by a kernel timer to the microsecond: Qt's timers count whole
    // milliseconds, and an upload's 510 steps would add up their rounding.
    [[nodiscard]] qint64 nowUs() const override;
    void callAtUs(qint64 whenUs, QObject* context, std::function<void()> fn) override;

  private:
    qint64 startUs_ = 0;
};

class TestClock final : public LinkClock {
  public:
    TestClock();
    [[nodiscard]] qint64 now() const override { return now_; }
    void callAt(qint64 when, QObject* context, std::function<void()> fn) override;
    void advance(qint64 ms) { now_ += ms; }

  private:
    struct Call {
        QPointer<QObject> context;
        std::function<void()> fn;
    };
    void runNext();

    qint64 now_ = 0;
    quint64 seq_ = 0;
    std::map<std::pair<qint64, quint64>, Call> due_; // (when, order of asking)
    // A real zero-time timer, not a queued call: it fires once the posted
    // events (data, resumed coroutines) have been served.
    QTimer runner_;
};

} // namespace uvo::link
