#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace test_support {

// Ends the test run with a message naming the step when the step has not come back within `limit`: a command
// that blocks for good (an open waiting on a FIFO, a read that never ends) must fail the run, not hang it.
class hang_watchdog {
public:
    hang_watchdog(const QString& step, std::chrono::seconds limit)
        : step_(step.toLocal8Bit()), thread_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!done_changed_.wait_for(lock, limit, [this] { return done_; })) {
                  std::fprintf(stderr, "FAIL: \"%s\" did not come back within %lld s; the run is stopped\n",
                               step_.constData(), static_cast<long long>(limit.count()));
                  std::fflush(stderr);
                  std::_Exit(EXIT_FAILURE);
              }
          }) {}
    ~hang_watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        done_changed_.notify_one();
        thread_.join();
    }
    hang_watchdog(const hang_watchdog&) = delete;
    hang_watchdog& operator=(const hang_watchdog&) = delete;

private:
    QByteArray step_;
    std::mutex mutex_;
    std::condition_variable done_changed_;
    bool done_ = false;
    std::thread thread_;
};

} // namespace test_support
