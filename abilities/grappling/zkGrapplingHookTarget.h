#pragma once
// An object the grappling hook can reach (tagged "GrapplingTarget"): the two end points of a pull,
// its speed and animation, when the rope lets go, and three flags with their events: the hook has
// chosen it as the nearest target, it counts as on screen, and it is in sight. Each flag raises its
// events only when it changes.
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Transform;
}

// The hero's animation for a pull; each name is a state of the hero's animator.
enum class GrapplingAnimationType : int {
    GrapplingTwistFlip = 0,
    GrapplingSwing = 1,
    GrapplingUp = 2,
    GrapplingNormal = 3
};

class zkGrapplingHookTarget : public vBehaviour {
    ENGINE_COMPONENT(zkGrapplingHookTarget)
public:
    engine::Ref<engine::Transform> hookTargetTransform;   // where the rope attaches; also a pull's end point
    engine::Ref<engine::Transform> destinationTransform;  // the other end point
    GrapplingAnimationType animationState = GrapplingAnimationType::GrapplingTwistFlip;
    float releaseHookTime = 1;  // share of the pull after which the rope lets go; 1 holds it to the end
    float moveSpeed = 12;       // m/s

    engine::Event<> OnPlayerEnter;
    engine::Event<> OnTargetInScreen;
    engine::Event<> OnTargetOutofScreen;
    engine::Event<> OnTargetEnabled;
    engine::Event<> OnTargetDisabled;
    engine::Event<> OnPlayerExit;
    bool debugMode = false;  // logs every event raised

    bool isPlayerEnter = false;
    bool isHookTargetOnScreen = false;
    bool isHookTargetEnabled = false;
    engine::Ref<engine::Transform> tr;

    // Chosen: on screen and not yet in sight. Dropped: off screen and out of sight.
    bool IsPlayerEnter() const { return isPlayerEnter; }
    void SetIsPlayerEnter(bool value);
    bool IsHookTargetOnScreen() const { return isHookTargetOnScreen; }
    void SetIsHookTargetOnScreen(bool value);
    bool IsHookTargetEnabled() const { return isHookTargetEnabled; }
    void SetIsHookTargetEnabled(bool value);

    void Start() override;

private:
    void Raise(engine::Event<>& event, std::string_view name);
};
