#pragma once
// A static field of a game class: one value for the whole run, kept across scene loads. A process
// plays one run at a time, but the tests play many in one process: so the field remembers the run it
// was last touched in, and a new run (a new engine) reads its initial value again, as a new process
// would. Reads and writes with no engine running share one value.
#include <cstdint>
#include <utility>

namespace engine {

// The running engine's run number: a new one for every engine; 0 with no engine.
std::uint64_t CurrentRun();

template <class T>
class RunStatic {
public:
    explicit RunStatic(T initial) : initial_(std::move(initial)), value_(initial_) {}
    RunStatic(const RunStatic&) = delete;
    RunStatic& operator=(const RunStatic&) = delete;

    RunStatic& operator=(T value) {
        Refresh();
        value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return get(); }
    const T& get() const {
        Refresh();
        return value_;
    }
    T& get() {
        Refresh();
        return value_;
    }

private:
    void Refresh() const {
        const std::uint64_t run = CurrentRun();
        if (run == run_) return;
        value_ = initial_;
        run_ = run;
    }

    T initial_;
    mutable T value_;
    mutable std::uint64_t run_ = 0;
};

}  // namespace engine
