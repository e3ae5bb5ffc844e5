/*
 * Resumes waiting routines and fires delayed calls at set points of the frame. Each wait or call
 * is stored as an Entry in a reusable slot, and a small Key naming that slot goes into a time heap
 * (scaled or real) or a plain list (next frame, end of frame, physics step). The Run methods take
 * the due keys, empty their slots, and then call the bound method or resume the coroutine through
 * its RoutineRecord. Records are recycled too, so a routine is identified by index and generation
 * together.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <iterator>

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
    timed_.reserve(64);
}

Scheduler::~Scheduler() {
    for (auto& record : records_) {
        // Destroying the root is enough: a routine it awaits is owned by a Routine object inside
        // the awaiting frame and goes with it.
        if (record && record->running && record->root) record->root.destroy();
    }
}

Scheduler::Key Scheduler::Store(Entry entry, double due) {
    entry.used = true;
    std::uint32_t slot;
    if (!freeEntries_.empty()) {
        slot = freeEntries_.back();
        freeEntries_.pop_back();
        entries_[slot] = std::move(entry);
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.push_back(std::move(entry));
    }
    // The sequence number records scheduling order, which decides who runs first within a frame;
    // the frame number keeps a next-frame wait from running in the frame that made it.
    return Key{due, ++sequence_, Time::frameCount(), slot};
}

// The slot is free again before the entry runs, so whatever runs may schedule into it; the caller
// works on its own copy.
Scheduler::Entry Scheduler::Take(std::uint32_t slot) {
    Entry entry = std::move(entries_[slot]);
    entries_[slot] = Entry{};
    freeEntries_.push_back(slot);
    return entry;
}

void Scheduler::Push(std::vector<Key>& heap, const Key& key) {
    heap.push_back(key);
    std::push_heap(heap.begin(), heap.end(), Later{});
}

void Scheduler::ScheduleCall(Behaviour& target, int binding, double seconds, double repeat) {
    Entry entry;
    entry.target = Ref<Behaviour>(&target);
    entry.binding = binding;
    entry.repeat = repeat;
    ++target.pendingCalls_;
    Push(scaled_, Store(std::move(entry), Time::timeAsDouble() + std::max(0.0, seconds)));
}

bool Scheduler::Matches(const Entry& entry, const Behaviour& target, int binding) {
    return entry.used && !entry.cancelled && entry.binding >= 0 && entry.target.get() == &target &&
           (binding < 0 || entry.binding == binding);
}

void Scheduler::CancelCalls(Behaviour& target, int binding) {
    // Most behaviours have nothing pending: only those that do pay for the search.
    if (target.pendingCalls_ == 0) return;
    for (auto& entry : entries_) {
        if (!Matches(entry, target, binding)) continue;
        // Only flagged, not freed: a key in the heap still names this slot, and reusing it early
        // would make that key fire someone else's entry. RunFrameWaitsAndCalls drops it when its
        // time comes.
        entry.cancelled = true;
        --target.pendingCalls_;
    }
}

bool Scheduler::HasCalls(const Behaviour& target, int binding) const {
    if (target.pendingCalls_ == 0) return false;
    if (binding < 0) return true;
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return Matches(entry, target, binding); });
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

// Ends a record in one or two passes. If the routine is executing, its frame cannot be destroyed
// yet, so the first pass only unlinks it and makes its handles stale; ResumeRecord then calls
// again to destroy the frame and recycle the record. Unlinking in the first pass is also what lets
// StopAll's loop end.
void Scheduler::FreeRecord(RoutineRecord* record) {
    Behaviour* owner = record->owner;
    if (record->prev)
        record->prev->next = record->next;
    else if (owner && owner->routines_ == record)
        owner->routines_ = record->next;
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
    // Destroying the frame runs the destructors of its locals, which may start or stop routines.
    // The record is therefore fully recycled first and not touched afterwards.
    auto root = std::exchange(record->root, {});
    --running_;
    freeRecords_.push_back(record->index);
    if (root) root.destroy();
}

void Scheduler::ResumeRecord(RoutineRecord* record, std::coroutine_handle<> resume) {
    record->executing = true;
    // This may be a routine awaited by the root rather than the root itself; when it finishes,
    // control passes on to the one awaiting it. That is why FinishIfDone looks at the root.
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
    // Must be set before the first resume, since a wait finds its record through the promise.
    root.promise().record = record;
    // Taken before the routine runs: it may finish at once, and the freed record's new generation
    // then makes this handle read as not running.
    RoutineHandle handle(record->index, record->generation);
    ResumeRecord(record, root);
    return handle;
}

void Scheduler::FinishIfDone(RoutineRecord* record) {
    if (!record->root.done()) return;
    // Reported before FreeRecord, which clears the owner and destroys the promise holding the
    // failure.
    if (record->root.promise().failure) ReportCallbackFailure(record->owner, "routine", record->root.promise().failure);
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
    entry.record = record->index;
    entry.generation = record->generation;
    entry.resume = resume;
    switch (kind) {
        case WaitKind::Seconds:
            if (seconds > 0) {
                Push(scaled_, Store(std::move(entry), Time::timeAsDouble() + seconds));
                return;
            }
            break;  // a wait of 0 s resumes in the next frame
        case WaitKind::RealSeconds:
            Push(real_, Store(std::move(entry), Time::unscaledTimeAsDouble() + std::max(0.0, seconds)));
            return;
        case WaitKind::EndOfFrame:
            endOfFrame_.push_back(Store(std::move(entry), 0));
            return;
        case WaitKind::PhysicsStep:
            physics_.push_back(Store(std::move(entry), 0));
            return;
        case WaitKind::NextFrame:
        case WaitKind::None:
            break;
    }
    nextFrame_.push_back(Store(std::move(entry), 0));
}

void Scheduler::ResumeRoutine(const Entry& entry) {
    if (!Running(entry.record, entry.generation)) return;
    ResumeRecord(records_[entry.record].get(), entry.resume);
}

void Scheduler::FireCall(const Key& key, Entry& entry) {
    Behaviour* target = entry.target.get();
    if (!target) return;
    if (entry.repeat > 0) {
        Entry again = entry;
        // Counts from the due time, not from now, so repeats do not drift: due at 2.0 with a
        // repeat of 0.5 and fired at 2.1, the next is due at 2.5. It is stored before the call so
        // that the method can cancel its own repetition, and pendingCalls_ stays the same as one
        // entry replaces the other.
        Push(scaled_, Store(std::move(again), key.due + entry.repeat));
    } else {
        --target->pendingCalls_;
    }
    const int binding = entry.binding;
    const auto& call = target->bindings().At(binding);
    Guarded(target, target->bindings().NameAt(binding), [&] { call(*target, MessageArg{}); });
}

void Scheduler::TakeDue(std::vector<Key>& heap, double now) {
    // With the tolerance, a call due at 0.30000000000000004 still fires in a frame at 0.3.
    while (!heap.empty() && heap.front().due <= now + kDueTolerance) {
        std::pop_heap(heap.begin(), heap.end(), Later{});
        timed_.push_back(heap.back());
        heap.pop_back();
    }
}

void Scheduler::RunAll(std::vector<Key>& list) {
    // Everything waiting now is due; what the resumed routines schedule waits for the next turn.
    runningList_.swap(list);
    // No check for cancelled entries is needed: Matches accepts only calls, and these lists hold
    // only routine waits.
    for (const Key& key : runningList_) ResumeRoutine(Take(key.slot));
    runningList_.clear();
}

void Scheduler::RunPhysicsStepWaits() { RunAll(physics_); }

void Scheduler::RunFrameWaitsAndCalls() {
    const std::int64_t frame = Time::frameCount();
    auto scheduledFirst = [](const Key& a, const Key& b) { return a.sequence < b.sequence; };
    // Waits for a frame arrive in scheduling order already; only what the time heaps give is sorted.
    timed_.clear();
    TakeDue(scaled_, Time::timeAsDouble());
    TakeDue(real_, Time::unscaledTimeAsDouble());
    // Waits made earlier in this same frame stay behind: one stored in frame 10 runs when the
    // count reaches 11.
    auto firstLater =
        std::find_if(nextFrame_.begin(), nextFrame_.end(), [&](const Key& k) { return k.frame >= frame; });
    if (timed_.empty()) {
        due_.assign(nextFrame_.begin(), firstLater);
    } else {
        // The heaps give their due keys by time; they are mostly in scheduling order already.
        if (!std::is_sorted(timed_.begin(), timed_.end(), scheduledFirst))
            std::sort(timed_.begin(), timed_.end(), scheduledFirst);
        due_.clear();
        // Both inputs are in sequence order, so waits 3 and 7 merged with a timed call 5 run as 3,
        // 5, 7.
        std::merge(nextFrame_.begin(), firstLater, timed_.begin(), timed_.end(), std::back_inserter(due_),
                   scheduledFirst);
    }
    // Done before anything runs, because resumed routines append to nextFrame_ and that could
    // invalidate firstLater.
    nextFrame_.erase(nextFrame_.begin(), firstLater);
    timed_.clear();
    // A call cancelled by an earlier one in this same phase does not fire: look at the flag when its turn comes.
    for (const Key& key : due_) {
        Entry entry = Take(key.slot);
        // CancelCalls has already lowered the target's pending count.
        if (entry.cancelled) continue;
        if (entry.binding >= 0)
            FireCall(key, entry);
        else
            ResumeRoutine(entry);
    }
    due_.clear();
}

void Scheduler::RunEndOfFrameWaits() { RunAll(endOfFrame_); }

// Cancelled calls still count until their due time comes.
std::size_t Scheduler::pendingCount() const { return entries_.size() - freeEntries_.size(); }

namespace detail {
void Suspend(RoutineRecord* record, std::coroutine_handle<> resume, WaitKind kind, double seconds) {
    if (Scheduler::current) Scheduler::current->Suspend(record, resume, kind, seconds);
}
}  // namespace detail

}  // namespace engine
