/*
 * Turns changes of three flags into events, with a setter that returns early when its flag already
 * has the value. SetIsPlayerEnter drives the other two flags through their own setters, so one
 * call can raise several events in a fixed order. Raise invokes the event first and logs it
 * afterwards.
 */
#include "abilities/grappling/zkGrapplingHookTarget.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

void zkGrapplingHookTarget::SetIsPlayerEnter(bool value) {
    if (value == isPlayerEnter) return;
    // Stored before the events go out, so a handler that sets the same value again returns at the
    // check above.
    isPlayerEnter = value;
    if (value) {
        Raise(OnPlayerEnter, "OnPlayerEnter");
        SetIsHookTargetOnScreen(true);
        SetIsHookTargetEnabled(false);
    } else {
        SetIsHookTargetOnScreen(false);
        SetIsHookTargetEnabled(false);
        // Raised last, after the other two flags have been cleared.
        Raise(OnPlayerExit, "OnPlayerExit");
    }
}

void zkGrapplingHookTarget::SetIsHookTargetOnScreen(bool value) {
    if (value == isHookTargetOnScreen) return;
    isHookTargetOnScreen = value;
    if (value)
        Raise(OnTargetInScreen, "OnTargetInScreen");
    else
        Raise(OnTargetOutofScreen, "OnTargetOutofScreen");
}

void zkGrapplingHookTarget::SetIsHookTargetEnabled(bool value) {
    if (value == isHookTargetEnabled) return;
    isHookTargetEnabled = value;
    if (value)
        Raise(OnTargetEnabled, "OnTargetEnabled");
    else
        Raise(OnTargetDisabled, "OnTargetDisabled");
}

void zkGrapplingHookTarget::Start() { tr = &transform(); }

void zkGrapplingHookTarget::Raise(engine::Event<>& event, std::string_view name) {
    event.Invoke();
    if (debugMode) engine::Log::Info("{} of {} invoked", name, gameObject().name());
}
