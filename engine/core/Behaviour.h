#pragma once
// A component with frame callbacks, delayed calls by name, routines and contact callbacks.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;
struct RoutineRecord;

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    // Frame callbacks: enabled behaviours on active objects only. Start runs once before the first.
    virtual void Start() {}
    virtual void Update() {}
    virtual void PhysicsUpdate() {}
    virtual void LateUpdate() {}

    // Contact callbacks reach disabled behaviours too, never inactive objects.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // From the animator on this object.
    virtual void OnRootMotion() {}
    virtual void OnIK(int /*layerIndex*/) {}

    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    // Calls by name. A name that is not bound logs an error and changes nothing.
    void Invoke(std::string_view name, float seconds);
    void InvokeRepeating(std::string_view name, float first, float every);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;
    // Runs the bound method now; false (and an error) when the name is not bound.
    bool CallBound(std::string_view name, const MessageArg& arg = {});
    bool Binds(std::string_view name) const { return bindings().Find(name) != nullptr; }

    // Routines run at once up to their first wait. They stop when the object is switched off or
    // destroyed, not when only the behaviour is disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    bool started() const { return started_; }
    // Whether the class overrides that callback (a `callbacks::` bit); the phases call no other.
    bool Overrides(std::uint32_t callback) const { return (callbacks_ & callback) != 0; }

private:
    friend class World;
    friend class Scheduler;

    RoutineRecord* routines_ = nullptr;  // the running routines of this behaviour, linked
    std::uint32_t callbacks_ = 0;        // OverriddenCallbacks(), read once when attached
    bool started_ = false;
    bool queuedForStart_ = false;
    int pendingCalls_ = 0;  // delayed calls scheduled and neither fired nor cancelled
};

}  // namespace engine
