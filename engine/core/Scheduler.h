#pragma once
// Delayed calls by name and waiting routines, resumed in their phases of the frame.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

struct RoutineRecord {
    std::uint32_t index = 0;
    std::uint32_t generation = 1;
    bool running = false;
    bool executing = false;  // inside resume(): its frame is destroyed when it next suspends
    bool stopWhileExecuting = false;
    Behaviour* owner = nullptr;
    Routine::Handle root;
    RoutineRecord* prev = nullptr;  // in the owner's list
    RoutineRecord* next = nullptr;
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler* current;

    // Delayed calls.
    void ScheduleCall(Behaviour& target, int binding, double seconds, double repeat);
    void CancelCalls(Behaviour& target, int binding);  // binding < 0: all of them
    bool HasCalls(const Behaviour& target, int binding) const;

    // Routines.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(std::uint32_t index, std::uint32_t generation);
    void StopAll(Behaviour& owner);
    bool Running(std::uint32_t index, std::uint32_t generation) const;
    void Suspend(RoutineRecord* record, std::coroutine_handle<> resume, WaitKind kind, double seconds);

    // Phases of the frame.
    void RunPhysicsStepWaits();
    void RunFrameWaitsAndCalls();  // routines waiting a frame or seconds, and due delayed calls
    void RunEndOfFrameWaits();

    std::size_t pendingCount() const;
    std::size_t runningRoutines() const { return running_; }

private:
    // What waits: a delayed call or a routine. Kept in a slab; the queues hold small keys to it.
    struct Entry {
        Ref<Behaviour> target;  // a delayed call...
        int binding = -1;
        double repeat = 0;
        std::uint32_t record = 0;  // ...or a routine
        std::uint32_t generation = 0;
        std::coroutine_handle<> resume;
        bool cancelled = false;
        bool used = false;
    };
    struct Key {
        double due = 0;
        std::uint64_t sequence = 0;
        std::int64_t frame = 0;  // the frame it was scheduled in
        std::uint32_t slot = 0;
    };
    struct Later {
        bool operator()(const Key& a, const Key& b) const {
            return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
        }
    };

    RoutineRecord* NewRecord(Behaviour& owner, Routine::Handle root);
    void FreeRecord(RoutineRecord* record);
    static bool Matches(const Entry& entry, const Behaviour& target, int binding);
    Key Store(Entry entry, double due);
    Entry Take(std::uint32_t slot);
    void ResumeRoutine(const Entry& entry);
    void FinishIfDone(RoutineRecord* record);
    void FireCall(const Key& key, Entry& entry);
    void Push(std::vector<Key>& heap, const Key& key);
    void TakeDue(std::vector<Key>& heap, double now);
    void ResumeRecord(RoutineRecord* record, std::coroutine_handle<> resume);
    void RunAll(std::vector<Key>& list);

    std::vector<std::unique_ptr<RoutineRecord>> records_;
    std::vector<std::uint32_t> freeRecords_;
    std::size_t running_ = 0;

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> freeEntries_;
    std::vector<Key> scaled_;     // heap by scaled due time: delayed calls and second waits
    std::vector<Key> real_;       // heap by unscaled due time
    std::vector<Key> nextFrame_;  // in scheduling order
    std::vector<Key> endOfFrame_;
    std::vector<Key> physics_;
    std::vector<Key> due_;    // scratch, reused every frame
    std::vector<Key> timed_;  // scratch: the due part of the time heaps
    std::vector<Key> runningList_;
    std::uint64_t sequence_ = 0;
};

}  // namespace engine
