#pragma once
// A callable kept inside the tween it belongs to, never on the heap, so that making and recycling tweens
// allocates nothing. It holds lambdas whose captures fit in kCapacity bytes (a `this`, a few Refs or
// numbers); a larger capture fails to compile: capture a pointer to the owner instead.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace tween {

template <class Signature>
class InlineFunction;

template <class R, class... Args>
class InlineFunction<R(Args...)> {
public:
    static constexpr std::size_t kCapacity = 48;

    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, InlineFunction> &&
                                                std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
    InlineFunction(F&& function) {
        using Stored = std::decay_t<F>;
        static_assert(sizeof(Stored) <= kCapacity, "tween callbacks capture at most 48 bytes: capture the owner");
        static_assert(alignof(Stored) <= alignof(std::max_align_t), "over-aligned tween callback");
        ::new (storage_) Stored(std::forward<F>(function));
        invoke_ = [](void* self, Args... args) -> R {
            return (*static_cast<Stored*>(self))(std::forward<Args>(args)...);
        };
        manage_ = [](void* self, void* to) noexcept {
            auto* stored = static_cast<Stored*>(self);
            if (to) ::new (to) Stored(std::move(*stored));
            stored->~Stored();
        };
    }
    InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return invoke_ != nullptr; }
    R operator()(Args... args) const {
        return invoke_(const_cast<unsigned char*>(storage_), std::forward<Args>(args)...);
    }

    void Reset() {
        if (manage_) manage_(storage_, nullptr);
        invoke_ = nullptr;
        manage_ = nullptr;
    }

private:
    void TakeFrom(InlineFunction& other) {
        if (!other.manage_) return;
        other.manage_(other.storage_, storage_);  // moves, then ends the moved-from capture
        invoke_ = other.invoke_;
        manage_ = other.manage_;
        other.invoke_ = nullptr;
        other.manage_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char storage_[kCapacity];
    R (*invoke_)(void*, Args...) = nullptr;
    void (*manage_)(void*, void*) noexcept = nullptr;  // moves into the second (when given), then destroys
};

using TweenCallback = InlineFunction<void()>;
using FloatGetter = InlineFunction<float()>;
using FloatSetter = InlineFunction<void(float)>;

}  // namespace tween
