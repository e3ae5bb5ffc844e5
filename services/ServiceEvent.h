#pragma once
// An event a service raises to the game: the stand-in for an SDK's callback list. Handlers are methods
// of components; a handler whose component is gone is skipped, and one that fails is reported at the
// callback boundary like any engine callback, so that the others still run.
#include <array>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

namespace services {

template <class... Args>
class ServiceEvent {
public:
    explicit ServiceEvent(std::string_view name) : name_(name) {}

    // Attaching the same method of the same component twice makes it run twice, as an SDK's callback
    // lists do; detach it first to have it once.
    template <class T>
    void Attach(T& owner, void (T::*method)(Args...)) {
        T* target = &owner;
        handlers_.push_back({engine::Ref<engine::Component>(owner), KeyOf(method),
                             [target, method](Args... args) { (target->*method)(args...); }});
    }
    // A handler that is not a method: it stays attached as long as the event and its owner last.
    void Listen(engine::Component& owner, std::function<void(Args...)> handler) {
        handlers_.push_back({engine::Ref<engine::Component>(owner), MethodKey{}, std::move(handler)});
    }
    // Removes one attachment of that method; none attached is harmless.
    template <class T>
    void Detach(T& owner, void (T::*method)(Args...)) {
        const MethodKey key = KeyOf(method);
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->owner.raw() == &owner && it->method == key) {
                handlers_.erase(it);
                return;
            }
        }
    }
    // A handler may attach or detach handlers while the event runs; the raise goes over the list as it
    // stood when it began.
    void Raise(Args... args) const {
        const std::vector<Handler> handlers = handlers_;
        for (const Handler& handler : handlers) {
            engine::Component* owner = handler.owner.get();
            if (!owner) continue;
            engine::Guarded(owner, name_, [&] { handler.call(args...); });
        }
    }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    struct Handler {
        engine::Ref<engine::Component> owner;
        MethodKey method;
        std::function<void(Args...)> call;
    };

    std::string_view name_;
    std::vector<Handler> handlers_;
};

}  // namespace services
