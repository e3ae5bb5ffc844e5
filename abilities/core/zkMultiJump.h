#pragma once
// The hero's multi jump: it takes over the jump button. The first jump starts on the ground, further
// jumps follow in the air up to maxJumpCount.origin jumps in all, and the count starts again once the
// hero is back on the ground and no longer jumping. Each jump is the controller's own jump; a jump
// from the water's surface ends swimming.
#include <string>

#include "abilities/core/zkValueTypes.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "kits/third_person/input/GenericInput.h"
#include "kits/third_person/vBehaviour.h"

class zkThirdPersonInput;
class zkThirdPersonController;

class zkMultiJump : public vBehaviour {
    ENGINE_COMPONENT(zkMultiJump)
public:
    GenericInput jumpInput{"Space", "X", "X"};
    zkIntOrigin maxJumpCount{3, 0};  // origin: jumps per ground contact; current: jumps made since
    std::string chainedAction = "Chained-Actions are provided as an option";
    bool allowFromCrouch = true;
    bool allowFromAboveWater = true;  // a jump from the surface ends swimming
    float jumpTimerInWater = 0.5f;    // s, the controller's jump timer for a jump out of the water
    // Raised before each jump with the number of jumps made so far (0 for the first).
    engine::Event<int> OnMultiJump;
    bool debugMode = false;  // log why a press is refused

    bool isAvailable = false;
    bool canStartAction = false;  // the last condition check
    engine::Ref<zkThirdPersonInput> tpInput;
    float jumpInputDealy = 0.1f;        // s after a first jump during which the button is ignored
    float jumpInputDealyTimestamp = 0;  // s, when the first jump was made
    float oldJumpTimer = 0;             // the controller's own jump timer

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }

    void Start() override;
    // Waits for the end of the first frame, then finds the hero's input and follows its updates.
    virtual engine::Routine StartAbility();
    // Each update of the hero's input: the count's reset on the ground, then the button.
    virtual void OnUpdate();
    virtual void MultiJumpInput();
    // Whether a jump may be made now; also stored in canStartAction.
    virtual bool MultiJumpConditions();
    // Out of the water from the surface, with the water's jump timer; otherwise the own one.
    virtual void CheckChainedAction();
    // The controller's jump, which always spends the jump's stamina; the argument is not read.
    void Jump(bool consumeStamina);
    // With debugMode: the first reason, in a fixed order, that refuses a jump now.
    void DebugMultiJumpCondition();

private:
    // The hero's controller (also its motor): the input's.
    zkThirdPersonController* Motor() const;
    bool IsSwimming() const;
    bool SwimsAtTheSurface() const;
};
