#include "engine/core/Routine.h"

#include "engine/core/Scheduler.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    if (auto next = h.promise().continuation) return next;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_resume() {
    // A failure inside an awaited routine ends the awaiting one too, and is reported once.
    if (handle_ && handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

bool RoutineHandle::running() const { return Scheduler::current && Scheduler::current->Running(index_, generation_); }

}  // namespace engine
