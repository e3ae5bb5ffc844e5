/*
 * Turns calls by method name into work for the current Scheduler, and starts and stops a
 * behaviour's routines there. Names are resolved to an index in the class's binding table before
 * anything is scheduled, so an unbound name is caught at the call, not when the delay ends.
 * Without a current scheduler, scheduling, cancelling and starting quietly do nothing.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
void ReportUnbound(const Behaviour& self, std::string_view what, std::string_view name) {
    Log::Error(
        fmt::format("{} \"{}\": no method {} is bound on {}.", what, self.gameObject().name(), name, self.TypeName()));
}
}  // namespace

// A copy's routines and delayed calls are its own.
Behaviour::Behaviour(const Behaviour& other) : Component(other) {}

Behaviour::~Behaviour() {
    if (routines_ && Scheduler::current) Scheduler::current->StopAll(*this);
}

void Behaviour::Invoke(std::string_view name, float seconds) {
    int binding = bindings().IndexOf(name);
    if (binding < 0) return ReportUnbound(*this, "Invoke on", name);
    // The last argument is the repeat interval; 0 marks a call that fires once.
    if (Scheduler::current) Scheduler::current->ScheduleCall(*this, binding, seconds, 0);
}

void Behaviour::InvokeRepeating(std::string_view name, float first, float every) {
    int binding = bindings().IndexOf(name);
    if (binding < 0) return ReportUnbound(*this, "InvokeRepeating on", name);
    // An interval of 0 would reach the scheduler as a single call: (first 2, every 0) is just what
    // Invoke passes for 2 seconds.
    if (every <= 0) {
        Log::Error(
            fmt::format("InvokeRepeating {} on \"{}\": the interval must be above 0.", name, gameObject().name()));
        return;
    }
    if (Scheduler::current) Scheduler::current->ScheduleCall(*this, binding, first, every);
}

void Behaviour::CancelInvoke(std::string_view name) {
    int binding = bindings().IndexOf(name);
    // The check on binding matters: a negative index passed on would mean "all calls", as in the
    // overload below.
    if (binding >= 0 && Scheduler::current) Scheduler::current->CancelCalls(*this, binding);
}

void Behaviour::CancelInvoke() {
    if (Scheduler::current) Scheduler::current->CancelCalls(*this, -1);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    int binding = bindings().IndexOf(name);
    return binding >= 0 && Scheduler::current && Scheduler::current->HasCalls(*this, binding);
}

bool Behaviour::IsInvoking() const { return Scheduler::current && Scheduler::current->HasCalls(*this, -1); }

// True means the name was bound; the outcome of the guarded call is not reported.
bool Behaviour::CallBound(std::string_view name, const MessageArg& arg) {
    const auto* call = bindings().Find(name);
    if (!call) {
        ReportUnbound(*this, "Call on", name);
        return false;
    }
    Guarded(this, name, [&] { (*call)(*this, arg); });
    return true;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject().activeInHierarchy() || destroyed()) {
        Log::Error(fmt::format("A routine of {} cannot start: \"{}\" is inactive.", TypeName(), gameObject().name()));
        return {};
    }
    if (!Scheduler::current) return {};
    return Scheduler::current->Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
    if (Scheduler::current) Scheduler::current->Stop(handle.index(), handle.generation());
    // Cleared even without a scheduler; other copies of the handle keep their values.
    handle = {};
}

void Behaviour::StopAllRoutines() {
    if (Scheduler::current) Scheduler::current->StopAll(*this);
}

}  // namespace engine
