#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace engine {

Scheduler* Scheduler::current = nullptr;

namespace {
// Delayed calls land on whole frames even when seconds do not add up exactly in binary.
constexpr double kDueTolerance = 1e-7;
}  // namespace

Scheduler::Scheduler() {
    records_.push_back(nullptr);  // index 0 is "no routine"
    due_.reserve(64);
}

Scheduler::~Scheduler() {
    for (auto& record : records_) {
        if (record && record->running && record->root) record->root.destroy();
    }
}

void Scheduler::Push(std::vector<Entry>& heap, Entry entry) {
    heap.push_back(std::move(entry));
    std::push_heap(heap.begin(), heap.end(), Later{});
}

void Scheduler::ScheduleCall(Behaviour& target, int binding, double seconds, double repeat) {
    Entry entry;
    entry.due = Time::timeAsDouble() + std::max(0.0, seconds);
    entry.sequence = ++sequence_;
    entry.frame = Time::frameCount();
    entry.target = Ref<Behaviour>(&target);
    entry.binding = binding;
    entry.repeat = repeat;
    Push(scaled_, std::move(entry));
}

void Scheduler::CancelCalls(const Behaviour& target, int binding) {
    for (auto& entry : scaled_) {
        if (entry.binding >= 0 && entry.target.get() == &target && (binding < 0 || entry.binding == binding))
            entry.cancelled = true;
    }
    for (auto& entry : due_) {
        if (entry.binding >= 0 && entry.target.get() == &target && (binding < 0 || entry.binding == binding))
            entry.cancelled = true;
    }
}

bool Scheduler::HasCalls(const Behaviour& target, int binding) const {
    return std::any_of(scaled_.begin(), scaled_.end(), [&](const Entry& entry) {
        return !entry.cancelled && entry.binding >= 0 && entry.target.get() == &target &&
               (binding < 0 || entry.binding == binding);
    });
}

RoutineRecord* Scheduler::NewRecord(Behaviour& owner, Routine::Handle root) {
    RoutineRecord* record;
    if (!freeRecords_.empty()) {
        record = records_[freeRecords_.back()].get();
        freeRecords_.pop_back();
    } else {
        records_.push_back(std::make_unique<RoutineRecord>());
        record = records_.back().get();
        record->index = static_cast<std::uint32_t>(records_.size() - 1);
    }
    record->running = true;
    record->owner = &owner;
    record->root = root;
    record->prev = nullptr;
    record->next = owner.routines_;
    if (owner.routines_) owner.routines_->prev = record;
    owner.routines_ = record;
    ++running_;
    return record;
}

void Scheduler::FreeRecord(RoutineRecord* record) {
    Behaviour* owner = record->owner;
    if (record->prev) record->prev->next = record->next;
    else if (owner && owner->routines_ == record) owner->routines_ = record->next;
    if (record->next) record->next->prev = record->prev;
    record->prev = record->next = nullptr;
    record->owner = nullptr;
    record->running = false;
    ++record->generation;
    if (record->executing) {
        // A routine that stops itself (or switches its object off) ends at its next wait.
        record->stopWhileExecuting = true;
        return;
    }
    auto root = std::exchange(record->root, {});
    --running_;
    freeRecords_.push_back(record->index);
    if (root) root.destroy();
}

void Scheduler::ResumeRecord(RoutineRecord* record, std::coroutine_handle<> resume) {
    record->executing = true;
    resume.resume();
    record->executing = false;
    if (record->stopWhileExecuting) {
        record->stopWhileExecuting = false;
        FreeRecord(record);
        return;
    }
    FinishIfDone(record);
}

RoutineHandle Scheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    RoutineRecord* record = NewRecord(owner, root);
    root.promise().record = record;
    RoutineHandle handle(record->index, record->generation);
    ResumeRecord(record, root);
    return handle;
}

void Scheduler::FinishIfDone(RoutineRecord* record) {
    if (!record->root.done()) return;
    if (record->root.promise().failure)
        ReportCallbackFailure(record->owner, "routine", record->root.promise().failure);
    FreeRecord(record);
}

bool Scheduler::Running(std::uint32_t index, std::uint32_t generation) const {
    return index != 0 && index < records_.size() && records_[index]->generation == generation &&
           records_[index]->running;
}

void Scheduler::Stop(std::uint32_t index, std::uint32_t generation) {
    if (!Running(index, generation)) return;
    FreeRecord(records_[index].get());
}

void Scheduler::StopAll(Behaviour& owner) {
    while (owner.routines_) FreeRecord(owner.routines_);
}

void Scheduler::Suspend(RoutineRecord* record, std::coroutine_handle<> resume, WaitKind kind, double seconds) {
    if (!record || !record->running) return;  // never started, or stopped while it ran
    Entry entry;
    entry.sequence = ++sequence_;
    entry.frame = Time::frameCount();
    entry.record = record->index;
    entry.generation = record->generation;
    entry.resume = resume;
    switch (kind) {
        case WaitKind::Seconds:
            if (seconds <= 0) {
                nextFrame_.push_back(entry);
                return;
            }
            entry.due = Time::timeAsDouble() + seconds;
            Push(scaled_, entry);
            return;
        case WaitKind::RealSeconds:
            entry.due = Time::unscaledTimeAsDouble() + std::max(0.0, seconds);
            Push(real_, entry);
            return;
        case WaitKind::EndOfFrame: endOfFrame_.push_back(entry); return;
        case WaitKind::PhysicsStep: physics_.push_back(entry); return;
        case WaitKind::NextFrame:
        case WaitKind::None: nextFrame_.push_back(entry); return;
    }
}

void Scheduler::ResumeRoutine(const Entry& entry) {
    if (!Running(entry.record, entry.generation)) return;
    ResumeRecord(records_[entry.record].get(), entry.resume);
}

void Scheduler::FireCall(Entry& entry) {
    Behaviour* target = entry.target.get();
    if (!target) return;
    const int binding = entry.binding;
    if (entry.repeat > 0) {
        Entry again = entry;
        again.due += entry.repeat;
        again.sequence = ++sequence_;
        Push(scaled_, std::move(again));
    }
    const auto& call = target->bindings().At(binding);
    Guarded(target, target->bindings().NameAt(binding), [&] { call(*target, MessageArg{}); });
}

void Scheduler::TakeDue(std::vector<Entry>& heap, double now) {
    while (!heap.empty() && heap.front().due <= now + kDueTolerance) {
        std::pop_heap(heap.begin(), heap.end(), Later{});
        if (!heap.back().cancelled) due_.push_back(std::move(heap.back()));
        heap.pop_back();
    }
}

void Scheduler::RunAll(std::vector<Entry>& list) {
    // Everything waiting now is due; what the resumed routines schedule waits for the next turn.
    running_list_.swap(list);
    for (const auto& entry : running_list_) ResumeRoutine(entry);
    running_list_.clear();
}

void Scheduler::RunPhysicsStepWaits() { RunAll(physics_); }

void Scheduler::RunFrameWaitsAndCalls() {
    const std::int64_t frame = Time::frameCount();
    due_.clear();
    auto firstLater = std::find_if(nextFrame_.begin(), nextFrame_.end(), [&](const Entry& e) { return e.frame >= frame; });
    due_.insert(due_.end(), std::make_move_iterator(nextFrame_.begin()), std::make_move_iterator(firstLater));
    nextFrame_.erase(nextFrame_.begin(), firstLater);
    TakeDue(scaled_, Time::timeAsDouble());
    TakeDue(real_, Time::unscaledTimeAsDouble());
    std::sort(due_.begin(), due_.end(), [](const Entry& a, const Entry& b) { return a.sequence < b.sequence; });
    for (std::size_t i = 0; i < due_.size(); ++i) {
        Entry& entry = due_[i];
        if (entry.cancelled) continue;
        if (entry.binding >= 0) FireCall(entry);
        else ResumeRoutine(entry);
    }
    due_.clear();
}

void Scheduler::RunEndOfFrameWaits() { RunAll(endOfFrame_); }

std::size_t Scheduler::pendingCount() const {
    return scaled_.size() + real_.size() + nextFrame_.size() + endOfFrame_.size() + physics_.size();
}

namespace detail {
void Suspend(RoutineRecord* record, std::coroutine_handle<> resume, WaitKind kind, double seconds) {
    if (Scheduler::current) Scheduler::current->Suspend(record, resume, kind, seconds);
}
}  // namespace detail

}  // namespace engine
