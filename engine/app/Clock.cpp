/*
 * Gives the time from a clock that can run with the system, stand still or follow frames.
 * WallClock holds the mode and MakeCurrent publishes it; the static Clock calls go to the current
 * one, and fall back to the system clock for reads or do nothing for writes.
 */
#include "engine/app/Clock.h"

#include <ctime>

namespace engine {

namespace {

WallClock* currentClock = nullptr;

}  // namespace

WallClock::WallClock() : utcOffset_(SystemUtcOffset()) {}

WallClock::~WallClock() {
    if (currentClock == this) currentClock = nullptr;
}

WallClock* WallClock::Current() { return currentClock; }

void WallClock::MakeCurrent() { currentClock = this; }

WallClock::TimePoint WallClock::Now() const {
    // The shift counts only while running; a stopped clock returns exactly the stored time.
    return stopped_ ? stoppedAt_ : std::chrono::system_clock::now() + shift_;
}

void WallClock::Set(TimePoint time) {
    stoppedAt_ = time;
    stopped_ = true;
    followsFrames_ = false;
}

void WallClock::FollowFrames(TimePoint start) {
    // Set clears followsFrames_, so the flag must be raised after it.
    Set(start);
    followsFrames_ = true;
}

void WallClock::Advance(Duration duration) {
    if (stopped_) {
        stoppedAt_ += duration;
    } else {
        // A running clock keeps running: advanced by an hour, it stays one hour ahead of the
        // system clock.
        shift_ += duration;
    }
}

std::chrono::seconds SystemUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local) == nullptr) return std::chrono::seconds{0};
    // tm_gmtoff is in seconds, positive east of UTC: 7200 for UTC+2.
    return std::chrono::seconds{local.tm_gmtoff};
}

WallClock::TimePoint Clock::Now() {
    const WallClock* clock = WallClock::Current();
    return clock != nullptr ? clock->Now() : std::chrono::system_clock::now();
}

WallClock::TimePoint Clock::LocalNow() {
    const WallClock* clock = WallClock::Current();
    // The fallback looks the offset up on each call, while a WallClock keeps the one it was built
    // with until SetUtcOffset.
    return clock != nullptr ? clock->LocalNow() : std::chrono::system_clock::now() + SystemUtcOffset();
}

double Clock::SecondsSince(WallClock::TimePoint earlier) {
    return std::chrono::duration<double>(Now() - earlier).count();
}

void Clock::Set(WallClock::TimePoint time) {
    if (WallClock* clock = WallClock::Current()) clock->Set(time);
}

void Clock::Advance(WallClock::Duration duration) {
    if (WallClock* clock = WallClock::Current()) clock->Advance(duration);
}

}  // namespace engine
