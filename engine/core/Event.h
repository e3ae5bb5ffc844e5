#pragma once
// Scene events: listeners added in code or bound by a scene builder to a method of a component.
// A listener may remove itself, destroy its object or add others while the event runs.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

namespace engine {

using ListenerId = std::uint32_t;

template <class... Args>
class Event {
public:
    Event() = default;
    // A copied event (Instantiate) keeps its listeners; those bound inside the template follow the copy.
    Event(const Event& other) : listeners_(other.listeners_), added_(other.added_), nextId_(other.nextId_) {
        Compact();
    }
    Event& operator=(const Event& other) {
        listeners_ = other.listeners_;
        added_ = other.added_;
        nextId_ = other.nextId_;
        Compact();
        return *this;
    }

    ListenerId AddListener(std::function<void(Args...)> call) {
        Listener l;
        l.id = ++nextId_;
        l.call = [call = std::move(call)](Component*, Args... args) { call(args...); };
        return Add(std::move(l));
    }

    // A method of a component; removable by the same pair.
    template <class T>
    ListenerId AddListener(T* target, void (T::*method)(Args...)) {
        Listener l = Bound(target, method);
        l.call = [method](Component* c, Args... args) { (static_cast<T*>(c)->*method)(args...); };
        return Add(std::move(l));
    }

    // A method that takes none of the event's arguments (a death event that carries the dead object,
    // bound to a reaction that needs nothing of it); removable by the same pair, and re-pointed into
    // copies like any method listener.
    template <class T>
    ListenerId AddListener(T* target, void (T::*method)()) requires(sizeof...(Args) > 0) {
        Listener l = Bound(target, method);
        l.call = [method](Component* c, Args...) { (static_cast<T*>(c)->*method)(); };
        return Add(std::move(l));
    }

    // A method with one argument fixed by the scene (a button that passes an int, a bool, an object).
    template <class T, class P, class V>
    ListenerId AddListener(T* target, void (T::*method)(P), V bound) {
        Listener l = Bound(target, method);
        l.call = [method, bound](Component* c, Args...) { (static_cast<T*>(c)->*method)(bound); };
        return Add(std::move(l));
    }

    void RemoveListener(ListenerId id) {
        ForEach([&](Listener& l) {
            if (l.id == id) l.removed = true;
        });
        Compact();
    }

    template <class T, class M>
    void RemoveListener(T* target, M method) {
        auto key = KeyOf(method);
        ForEach([&](Listener& l) {
            if (l.hasKey && l.key == key && l.target.get() == static_cast<Component*>(target)) l.removed = true;
        });
        Compact();
    }

    void RemoveAllListeners() {
        ForEach([](Listener& l) { l.removed = true; });
        Compact();
    }

    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (auto& l : listeners_) n += !l.removed;
        for (auto& l : added_) n += !l.removed;
        return n;
    }

    void Invoke(Args... args) {
        ++raising_;
        // Listeners added during the raise are kept aside and wait for the next one, so the list
        // never moves while one of its listeners runs.
        for (auto& listener : listeners_) {
            if (listener.removed) continue;
            Component* target = nullptr;
            if (listener.bound) {
                target = listener.target.get();
                if (!target) continue;  // its component is gone
            }
            Guarded(target, "event listener", [&] { listener.call(target, args...); });
        }
        --raising_;
        Compact();
    }

private:
    using Key = std::array<unsigned char, 16>;
    struct Listener {
        ListenerId id = 0;
        std::function<void(Component*, Args...)> call;
        Ref<Component> target;
        Key key{};
        bool bound = false;
        bool hasKey = false;
        bool removed = false;
    };

    template <class M>
    static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    template <class T, class M>
    Listener Bound(T* target, M method) {
        Listener l;
        l.id = ++nextId_;
        l.target = Ref<Component>(target);
        l.key = KeyOf(method);
        l.bound = true;
        l.hasKey = true;
        return l;
    }

    ListenerId Add(Listener l) {
        ListenerId id = l.id;
        (raising_ > 0 ? added_ : listeners_).push_back(std::move(l));
        return id;
    }
    template <class F>
    void ForEach(F&& f) {
        for (auto& l : listeners_) f(l);
        for (auto& l : added_) f(l);
    }
    void Compact() {
        if (raising_ > 0) return;
        std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
        for (auto& l : added_)
            if (!l.removed) listeners_.push_back(std::move(l));
        added_.clear();
    }

    std::vector<Listener> listeners_;
    std::vector<Listener> added_;
    ListenerId nextId_ = 0;
    int raising_ = 0;
};

}  // namespace engine
