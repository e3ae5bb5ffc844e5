#pragma once

#include <chrono>

namespace engine {

// The wall clock the engine owns: the system clock by default, set and moved by tests (and by the app
// when it wants dates to follow game time). The engine owns one and makes it current; `Clock` reads it.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Duration = std::chrono::system_clock::duration;

    // Follows the system clock; the local offset is the system time zone's.
    WallClock();
    ~WallClock();
    WallClock(const WallClock&) = delete;
    WallClock& operator=(const WallClock&) = delete;

    static WallClock* Current();
    void MakeCurrent();

    // UTC.
    TimePoint Now() const;
    // Now shifted by the local offset: a local date held in a UTC time point.
    TimePoint LocalNow() const { return Now() + utcOffset_; }

    // Stops the clock at `time`; it moves only by `Advance` from then on.
    void Set(TimePoint time);
    // Stops the clock at `start`; from then on it moves with the run's frames (the engine advances it
    // by each frame's unscaled time), so that a run gives the same dates on any machine. `Set` ends it.
    void FollowFrames(TimePoint start);
    void AdvanceFrame(Duration frame) {
        if (followsFrames_) stoppedAt_ += frame;
    }
    // Moves the clock forward (or back, for a negative duration), stopped or not.
    void Advance(Duration duration);

    std::chrono::seconds utcOffset() const { return utcOffset_; }
    void SetUtcOffset(std::chrono::seconds offset) { utcOffset_ = offset; }

private:
    TimePoint stoppedAt_{};
    Duration shift_{};  // added to the system clock while running
    std::chrono::seconds utcOffset_;
    bool stopped_ = false;
    bool followsFrames_ = false;
};

// The system time zone's offset from UTC now.
std::chrono::seconds SystemUtcOffset();

// What game code calls: `Clock::Now()`, `Clock::SecondsSince(openedAt)`. Reads the current `WallClock`;
// with none, the system clock.
class Clock {
public:
    static WallClock::TimePoint Now();
    static WallClock::TimePoint LocalNow();
    // Seconds from `earlier` to now (negative when `earlier` is later).
    static double SecondsSince(WallClock::TimePoint earlier);
    static void Set(WallClock::TimePoint time);
    static void Advance(WallClock::Duration duration);
};

}  // namespace engine
