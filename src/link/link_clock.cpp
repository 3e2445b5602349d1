#include "link/link_clock.h"

#include <QDateTime>
#include <QTimer>
#include <chrono>

namespace uvo::link {

namespace {
qint64 steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

SystemClock::SystemClock() : start_(steadyMs()) {}

qint64 SystemClock::now() const {
    return steadyMs() - start_;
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
