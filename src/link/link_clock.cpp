#include "link/link_clock.h"

#include <QDateTime>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <sys/timerfd.h>
#include <unistd.h>

namespace uvo::link {

namespace {
// The steady clock is CLOCK_MONOTONIC, which the kernel timer below counts in.
qint64 steadyUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// One kernel timer for one call; it goes with its context, closing the timer.
class KernelTimer : public QObject {
  public:
    KernelTimer(qint64 steadyWhenUs, QObject* context, std::function<void()> fn)
        : QObject(context), fn_(std::move(fn)) {
        fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd_ < 0) return;
        itimerspec at{};
        at.it_value.tv_sec = time_t(steadyWhenUs / 1'000'000);
        at.it_value.tv_nsec = long(steadyWhenUs % 1'000'000) * 1000;
        if (at.it_value.tv_sec == 0 && at.it_value.tv_nsec == 0) at.it_value.tv_nsec = 1;
        timerfd_settime(fd_, TFD_TIMER_ABSTIME, &at, nullptr);
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            notifier_->setEnabled(false);
            const auto fn = std::move(fn_);
            deleteLater();
            fn();
        });
    }
    ~KernelTimer() override {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] bool armed() const { return notifier_ != nullptr; }

  private:
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> fn_;
};
} // namespace

SystemClock::SystemClock() : startUs_(steadyUs()) {}

qint64 SystemClock::now() const {
    return nowUs() / 1000;
}

qint64 SystemClock::nowUs() const {
    return steadyUs() - startUs_;
}

void SystemClock::callAtUs(qint64 whenUs, QObject* context, std::function<void()> fn) {
    auto* timer = new KernelTimer(startUs_ + whenUs, context, fn);
    if (timer->armed()) return;
    // No kernel timer to be had: the millisecond timer, rounded up.
    delete timer;
    callAt((whenUs + 999) / 1000, context, std::move(fn));
}

void SystemClock::callAt(qint64 when, QObject* context, std::function<void()> fn) {
    // Precise timers: a coarse one may be 5 % late, which pacing would feel.
    const qint64 wait = qMax<qint64>(0, when - now());
    QTimer::singleShot(std::chrono::milliseconds(wait), Qt::PreciseTimer, context, std::move(fn));
}

TestClock::TestClock() {
    runner_.setSingleShot(true);
    runner_.setInterval(0);
    QObject::connect(&runner_, &QTimer::timeout, [this] { runNext(); });
}

void TestClock::callAt(qint64 when, QObject* context, std::function<void()> fn) {
    due_.emplace(std::pair{qMax(when, now_), seq_++}, Call{context, std::move(fn)});
    if (!runner_.isActive()) runner_.start();
}

void TestClock::runNext() {
    while (!due_.empty()) {
        auto first = due_.begin();
        const qint64 when = first->first.first;
        Call call = std::move(first->second);
        due_.erase(first);
        if (!call.context) continue; // its owner is gone
        now_ = qMax(now_, when);
        // One call per turn: what it posts (data, signals) is served before
        // the next timer, as on a real event loop.
        if (!due_.empty()) runner_.start();
        call.fn();
        return;
    }
}

} // namespace uvo::link
