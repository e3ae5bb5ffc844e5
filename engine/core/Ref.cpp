/*
 * Gives each Object a numbered slot with a generation, which is how a Ref notices that its target
 * is gone. Destroying or freeing an object advances the generation, so handles holding the old
 * number read empty even after the slot is reused. CloneContext builds on this to point Refs
 * copied with a template at the matching copies.
 */
#include "engine/core/Ref.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine {
namespace detail {

std::vector<std::uint32_t>& SlotTable::freeList() {
    static std::vector<std::uint32_t> list;
    return list;
}

void SlotTable::Grow() {
    const std::uint32_t capacity = capacity_ == 0 ? 1024 : capacity_ * 2;
    auto* grown = new Slot[capacity];
    std::copy(slots_, slots_ + size_, grown);
    delete[] slots_;
    slots_ = grown;
    capacity_ = capacity;
    if (size_ == 0) size_ = 1;  // slot 0, the empty handle
}

std::uint32_t SlotTable::Acquire(Object* object) {
    auto& free = freeList();
    if (!free.empty()) {
        std::uint32_t index = free.back();
        free.pop_back();
        // The generation is left as Release advanced it; setting it back to 1 could bring old Refs
        // to life.
        slots_[index].object = object;
        return index;
    }
    if (size_ == capacity_) Grow();
    slots_[size_] = Slot{object, 1};
    return size_++;
}

void SlotTable::Release(std::uint32_t index) {
    auto& slot = slots_[index];
    ++slot.generation;
    slot.object = nullptr;
    freeList().push_back(index);
}

std::uint32_t SlotOf(const Object* object) { return object->slot(); }
std::uint32_t GenerationOf(const Object* object) { return object->generation(); }

void ThrowMissingReference() { throw MissingReference("a referenced object is missing or was destroyed"); }

CloneContext::CloneContext() : previous_(active_) { active_ = this; }
CloneContext::~CloneContext() { active_ = previous_; }

void CloneContext::Map(const Object* from, Object* to) { map_.emplace_back(from->slot(), to); }

void CloneContext::Forget(RefBase* ref) {
    // A recorded Ref that dies before the remap must leave the list, or RemapRecorded would write
    // through a dangling pointer.
    auto it = std::find(refs_.begin(), refs_.end(), ref);
    if (it != refs_.end()) refs_.erase(it);
}

void CloneContext::RemapRecorded() {
    std::sort(map_.begin(), map_.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // The recorded Refs stop being recorded once re-pointed; nothing else may record meanwhile.
    auto refs = std::move(refs_);
    refs_.clear();
    for (RefBase* ref : refs) {
        auto it = std::lower_bound(map_.begin(), map_.end(), ref->index_,
                                   [](auto& entry, std::uint32_t slot) { return entry.first < slot; });
        // Refs to things outside the template have no entry in the map and keep their target.
        if (it == map_.end() || it->first != ref->index_ || !ref->alive()) continue;
        ref->Retarget(it->second, it->second->slot(), it->second->generation());
    }
}

void RefBase::Retarget(Object* to, std::uint32_t index, std::uint32_t generation) {
    const Object* from = SlotTable::ObjectAt(index_);
    // The Ref may point at a base or interface inside the object, so its byte distance from the
    // Object part is carried over: 16 bytes into the original becomes 16 bytes into the copy.
    auto offset = static_cast<const char*>(target_) - reinterpret_cast<const char*>(from);
    target_ = reinterpret_cast<char*>(to) + offset;
    index_ = index;
    generation_ = generation;
}

}  // namespace detail

// Relies on slot_ being declared before generation_, so that the slot is taken before its
// generation is read.
Object::Object() : slot_(detail::SlotTable::Acquire(this)), generation_(detail::SlotTable::Generation(slot_)) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { detail::SlotTable::Release(slot_); }

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    detail::SlotTable::Invalidate(slot_);
}

}  // namespace engine
