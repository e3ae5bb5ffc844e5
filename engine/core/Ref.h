#pragma once
// Handles to scene things that read as empty once their target is destroyed.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {

class Object;

namespace detail {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Every live engine object holds one slot; a Ref compares its generation with the slot's.
class SlotTable {
public:
    static std::uint32_t Acquire(Object* object);
    static void Invalidate(std::uint32_t index) { ++slots_[index].generation; }  // Refs read empty from now on
    static void Release(std::uint32_t index);  // the object's memory is gone; slot reused later
    static std::uint32_t Generation(std::uint32_t index) { return slots_[index].generation; }
    static Object* ObjectAt(std::uint32_t index) { return slots_[index].object; }

private:
    static void Grow();
    static std::vector<std::uint32_t>& freeList();

    // Constant-initialised and never freed: a read checks no guard, and an object that goes after the
    // program's statics still finds its slot. Slot 0 is the empty handle.
    static inline Slot* slots_ = nullptr;
    static inline std::uint32_t size_ = 0;
    static inline std::uint32_t capacity_ = 0;
};

class RefBase;

// While a template is copied, every Ref copied into the copy is recorded so that references that
// pointed into the template can be pointed into the copy afterwards.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* active() { return active_; }
    void Map(const Object* from, Object* to);
    void Record(RefBase* ref) { refs_.push_back(ref); }
    void Forget(RefBase* ref);
    void RemapRecorded();

private:
    static inline CloneContext* active_ = nullptr;
    CloneContext* previous_ = nullptr;
    std::vector<std::pair<std::uint32_t, Object*>> map_;  // template slot -> copy
    std::vector<RefBase*> refs_;
};

[[noreturn]] void ThrowMissingReference();

class RefBase {
public:
    bool alive() const { return index_ != 0 && SlotTable::Generation(index_) == generation_; }

protected:
    RefBase() = default;
    RefBase(void* target, std::uint32_t index, std::uint32_t generation)
        : target_(target), index_(index), generation_(generation) {}
    RefBase(const RefBase& other, void* target)
        : target_(target), index_(other.index_), generation_(other.generation_) {
        RecordInClone();
    }
    RefBase& operator=(const RefBase& other) = default;
    ~RefBase() {
        if (CloneContext::active()) CloneContext::active()->Forget(this);
    }
    void RecordInClone() {
        if (index_ != 0 && CloneContext::active()) CloneContext::active()->Record(this);
    }
    void Retarget(Object* to, std::uint32_t index, std::uint32_t generation);
    friend class CloneContext;

    void* target_ = nullptr;  // the T* of the Ref, kept untyped so that a copy can be re-pointed
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

std::uint32_t SlotOf(const Object* object);
std::uint32_t GenerationOf(const Object* object);

}  // namespace detail

// A handle to an object or component (or to an interface one implements). `if (ref)` is the
// "still exists" test; `->` and `*` on an empty handle throw the missing-reference error that the
// engine reports at the callback boundary.
template <class T>
class Ref : public detail::RefBase {
    template <class>
    friend class Ref;

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U>>>
    Ref(U* target) {
        if (target) Assign(target, target);
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U>>>
    Ref(U& target) : Ref(&target) {}
    // An interface pointer with the object that implements it.
    Ref(T* target, Object* owner) {
        if (target && owner) Assign(target, owner);
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(other, static_cast<T*>(other.raw())) {}
    Ref(const Ref& other) : RefBase(other, other.target_) {}
    Ref& operator=(const Ref& other) = default;

    T* get() const { return alive() ? raw() : nullptr; }
    explicit operator bool() const { return alive(); }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }

    template <class U>
    Ref<U> As() const {
        T* p = get();
        U* cast = p ? dynamic_cast<U*>(p) : nullptr;
        return cast ? Ref<U>(cast, detail::SlotTable::ObjectAt(index_)) : Ref<U>();
    }

    void Reset() { *this = Ref(); }
    T* raw() const { return static_cast<T*>(target_); }  // without the existence test

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    void Assign(T* target, const Object* owner) {
        target_ = target;
        index_ = detail::SlotOf(owner);
        generation_ = detail::GenerationOf(owner);
    }
    T* checked() const {
        T* p = get();
        if (!p) detail::ThrowMissingReference();
        return p;
    }
};

}  // namespace engine
