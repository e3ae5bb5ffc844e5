#pragma once
// The hero's landing roll: when the hero falls fast onto near ground (the motor's air control starts
// it), the hero rolls instead of landing hard. The roll slows the fall, cancels the fall height
// gathered so far, spends a lump of stamina, plays "LandingRoll" and, by default, keeps damage and
// active ragdoll off the hero until the roll's animation ends.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Animator;
}
class zkThirdPersonInput;

class zkLandingRoll : public vBehaviour {
    ENGINE_COMPONENT(zkLandingRoll)
public:
    float maxActionGroundDistance = 2.5f;  // m: the roll starts only while the ground is nearer than this
    bool noDamageWhileAction = true;
    bool noActiveRagdollWhileAction = true;
    float stamina = 50;                 // spent at once when a roll starts
    float staminaRecoveryDelay = 2.5f;  // s
    engine::Event<> OnStartAction;
    engine::Event<> OnFinishAction;

    bool isAvailable = false;
    bool isOnAction = false;
    engine::Ref<zkThirdPersonInput> tpInput;
    engine::Ref<engine::Animator> animator;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    bool IsOnAction() const { return isOnAction; }
    void SetIsOnAction(bool value) { isOnAction = value; }

    void Start() override;
    // A hero switched off mid-roll comes back not rolling: the roll's watch stops with the object.
    void OnDisable() override;
    static void BindMethods(engine::MethodBinder& bind);

    // Waits for the end of the first frame, then finds the hero's input and animator.
    virtual engine::Routine StartAbility();
    // Ends a wall run that a starting roll interrupts.
    virtual void CheckChainedAction();
    // The motor's air control calls it every step its conditions hold; a running roll is left alone.
    virtual void StartAction();
    // The roll animation's end (an animation event). It always raises OnFinishAction.
    virtual void FinishAction();

private:
    // Ends the roll once the animator has left "LandingRoll" without its end event (the state was
    // cut short, or has no such event), so that the hero is never left rolling.
    engine::Routine EndWithTheAnimation();
    bool PlaysTheRoll() const;
};
