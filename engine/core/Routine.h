#pragma once
// Routines: C++20 coroutines started on a behaviour, resumed by the frame loop.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class Scheduler;
struct RoutineRecord;

enum class WaitKind : std::uint8_t { None, Seconds, RealSeconds, NextFrame, EndOfFrame, PhysicsStep };

class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;       // set when started or awaited by a started routine
        std::coroutine_handle<> continuation;  // the routine that awaits this one
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it at once, and resumes the awaiting one when it has finished.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
        handle_.promise().record = awaiting.promise().record;
        handle_.promise().continuation = awaiting;
        return handle_;
    }
    void await_resume();

    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

namespace detail {
void Suspend(RoutineRecord* record, std::coroutine_handle<> resume, WaitKind kind, double seconds);
}

// The waits a routine can await.
struct Wait {
    WaitKind kind;
    double seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::Suspend(h.promise().record, h, kind, seconds);
    }
    void await_resume() const noexcept {}
};

// Scaled seconds; a wait of 0 resumes in the next frame.
inline Wait WaitSeconds(double seconds) { return {WaitKind::Seconds, seconds}; }
inline Wait WaitRealSeconds(double seconds) { return {WaitKind::RealSeconds, seconds}; }
inline Wait NextFrame() { return {WaitKind::NextFrame, 0}; }
inline Wait EndOfFrame() { return {WaitKind::EndOfFrame, 0}; }
inline Wait NextPhysicsStep() { return {WaitKind::PhysicsStep, 0}; }

// A started routine, to stop it later. Reads as not running once it ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}
    bool running() const;
    explicit operator bool() const { return running(); }
    std::uint32_t index() const { return index_; }
    std::uint32_t generation() const { return generation_; }

private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
