#pragma once
// A part of a scene object. Components with callbacks derive from Behaviour.
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/Message.h"
#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class Collider;
struct Collision;
class SceneObject;
class Transform;

// The callbacks a behaviour class overrides, as ENGINE_COMPONENT finds them at compile time: each
// frame phase, each contact and the animator's root motion and IK passes walk only the behaviours
// whose class overrides their callback.
namespace callbacks {
inline constexpr std::uint32_t kUpdate = 1u << 0;
inline constexpr std::uint32_t kPhysicsUpdate = 1u << 1;
inline constexpr std::uint32_t kLateUpdate = 1u << 2;
inline constexpr std::uint32_t kTriggerEnter = 1u << 3;
inline constexpr std::uint32_t kTriggerStay = 1u << 4;
inline constexpr std::uint32_t kTriggerExit = 1u << 5;
inline constexpr std::uint32_t kCollisionEnter = 1u << 6;
inline constexpr std::uint32_t kCollisionStay = 1u << 7;
inline constexpr std::uint32_t kCollisionExit = 1u << 8;
inline constexpr std::uint32_t kRootMotion = 1u << 9;  // the animator's calls
inline constexpr std::uint32_t kIK = 1u << 10;
inline constexpr std::uint32_t kContacts =
    kTriggerEnter | kTriggerStay | kTriggerExit | kCollisionEnter | kCollisionStay | kCollisionExit;
inline constexpr std::uint32_t kAll = ~0u;
}  // namespace callbacks

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override = default;

    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, created and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Copies the component with its field values, for Instantiate. Declared by ENGINE_COMPONENT.
    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual std::string_view TypeName() const = 0;
    // Callbacks of one kind run in this order, then in creation order.
    virtual int ExecutionOrder() const { return 0; }
    // Declared by ENGINE_COMPONENT: the callbacks the class overrides (a class without the macro is
    // called in every phase), and the methods it binds for calls by name, one table per class.
    virtual std::uint32_t OverriddenCallbacks() const { return callbacks::kAll; }
    virtual const BindingTable& bindings() const;

    template <class T>
    T* GetComponent() const;

    // Lifecycle, for every component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    std::uint64_t creationIndex() const { return creationIndex_; }
    bool created() const { return created_; }

protected:
    // The methods a class binds, declared once per class and read on first use:
    //     static void BindMethods(engine::MethodBinder& bind) { bind("ShowSuccessPanel", &Manager::ShowSuccessPanel); }
    // A class that binds nothing of its own inherits its base's; one that binds more calls
    // `Base::BindMethods(bind)` first.
    static void BindMethods(MethodBinder&) {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* owner_ = nullptr;
    std::uint64_t creationIndex_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine

namespace engine::detail {

// What ENGINE_COMPONENT declares for its class; a friend of the class, so that it reads overrides and
// bindings whatever their access.
template <class T>
struct ComponentClass {
    // A callback the class (or a base between it and Behaviour) overrides names a member of that class.
    template <class Member, class Plain>
    static constexpr std::uint32_t Bit(std::uint32_t bit) {
        return std::is_same_v<Member, Plain> ? 0u : bit;
    }
    static constexpr std::uint32_t Callbacks() {
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            using Frame = void (Behaviour::*)();
            using Trigger = void (Behaviour::*)(Collider&);
            using Contact = void (Behaviour::*)(const Collision&);
            using IK = void (Behaviour::*)(int);
            return Bit<decltype(&T::Update), Frame>(callbacks::kUpdate) |
                   Bit<decltype(&T::PhysicsUpdate), Frame>(callbacks::kPhysicsUpdate) |
                   Bit<decltype(&T::LateUpdate), Frame>(callbacks::kLateUpdate) |
                   Bit<decltype(&T::OnTriggerEnter), Trigger>(callbacks::kTriggerEnter) |
                   Bit<decltype(&T::OnTriggerStay), Trigger>(callbacks::kTriggerStay) |
                   Bit<decltype(&T::OnTriggerExit), Trigger>(callbacks::kTriggerExit) |
                   Bit<decltype(&T::OnCollisionEnter), Contact>(callbacks::kCollisionEnter) |
                   Bit<decltype(&T::OnCollisionStay), Contact>(callbacks::kCollisionStay) |
                   Bit<decltype(&T::OnCollisionExit), Contact>(callbacks::kCollisionExit) |
                   Bit<decltype(&T::OnRootMotion), Frame>(callbacks::kRootMotion) |
                   Bit<decltype(&T::OnIK), IK>(callbacks::kIK);
        } else {
            return 0u;
        }
    }
    // Built on first use, then shared by every object of the class and by their copies.
    static const BindingTable& Bindings() {
        static const BindingTable table = [] {
            BindingTable built;
            MethodBinder binder(built);
            T::BindMethods(binder);
            return built;
        }();
        return table;
    }
};

}  // namespace engine::detail

// Inside a concrete component class: gives it the copy used by Instantiate, its type name, the
// callbacks it overrides and its table of methods bound by name.
#define ENGINE_COMPONENT(Type)                                                                                         \
public:                                                                                                                \
    std::unique_ptr<::engine::Component> Clone() const override { return std::make_unique<Type>(*this); }              \
    std::string_view TypeName() const override { return #Type; }                                                       \
    std::uint32_t OverriddenCallbacks() const override { return ::engine::detail::ComponentClass<Type>::Callbacks(); } \
    const ::engine::BindingTable& bindings() const override {                                                          \
        return ::engine::detail::ComponentClass<Type>::Bindings();                                                     \
    }                                                                                                                  \
    friend struct ::engine::detail::ComponentClass<Type>;                                                              \
                                                                                                                       \
private:
