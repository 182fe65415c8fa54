#pragma once
// Room in the pictures' decoding budget held by a test, as other decodes would hold it, and the
// longest the UI thread may wait for a decode when a screen is left or the app ends.
#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/ui/PictureDecoding.h"

namespace cvl::test {

// The UI thread's longest wait for decodes given up. The sanitizer build runs the app's own code
// unoptimised and instrumented, and takes longer to tear a screen down, and longer still an
// engine with a list (up to some 200 ms on a loaded machine); a wait for the decodes themselves
// took seconds.
#ifdef __SANITIZE_ADDRESS__
inline constexpr qint64 givenUpWaitMs = 150;
inline constexpr qint64 engineGoneMs = 500;
#else
inline constexpr qint64 givenUpWaitMs = 100;
inline constexpr qint64 engineGoneMs = 100;
#endif

// Holds `bytes` of the shared budget until released or gone. Should the UI thread be stuck
// waiting for a decode that waits for this room, a thread of its own releases it after `safety`,
// so that such a fault fails its test instead of hanging it.
class HeldBudget {
public:
    explicit HeldBudget(qint64 bytes, std::chrono::milliseconds safety = std::chrono::seconds(5))
        : budget_(ui::pictureDecoding::budget()), bytes_(bytes) {
        held_ = budget_.reserve(bytes_);
        if (held_) guard_ = std::thread([this, safety] {
            std::unique_lock lock(mutex_);
            if (!released_.wait_for(lock, safety, [this] { return !held_; })) releaseLocked();
        });
    }
    ~HeldBudget() { release(); }
    HeldBudget(const HeldBudget&) = delete;
    HeldBudget& operator=(const HeldBudget&) = delete;

    bool held() const {
        std::lock_guard lock(mutex_);
        return held_;
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            releaseLocked();
        }
        released_.notify_all();
        if (guard_.joinable()) guard_.join();
    }

private:
    void releaseLocked() {
        if (!held_) return;
        held_ = false;
        budget_.release(bytes_);
    }

    ui::DecodeBudget& budget_;
    const qint64 bytes_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    std::thread guard_;
};

}  // namespace cvl::test
