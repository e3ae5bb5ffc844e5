#pragma once
// The hero's lock-on. It owns no targets: once a frame, while it is available, it drives the scene's
// target manager: switches it on, has it search every `findTargetRate` frames, lets the lock button
// lock or cycle the target (unless the manager locks on its own) and has it place the indicators. It
// registers the hero with the manager as the player (its transform and the head's position in it);
// on the hero's death it unregisters and removes itself. zkLockOnBasic, zkLockOnMelee and
// zkLockOnShooter (zkLockOnVariants.h) are the forms the hero carries by its input.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/input/GenericInput.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class zkHealthController;
class zkThirdPersonInput;

class zkLockOn : public vBehaviour {
    ENGINE_COMPONENT(zkLockOn)
public:
    GenericInput lockOnInput{"Mouse2", "", ""};
    // The search runs on frames whose number is a multiple of this; below 1 it counts as 1.
    int findTargetRate = 2;
    bool isPlayer = true;
    // Without isPlayer, the aim point: this far from the character's feet in world axes.
    engine::Vector3 nonPlayerCharacterOffset{0, 1, 0};
    bool isAvailable = false;
    engine::Ref<zkThirdPersonInput> tpInput;
    engine::Ref<engine::Transform> tr;
    engine::Ref<zkHealthController> healthController;
    bool useIndicator = true;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    bool UseIndicator() const { return useIndicator; }
    // A change goes to the manager too.
    void SetUseIndicator(bool value);

    void Start() override;
    void Update() override;

    // Waits for the end of the first frame, registers the player and becomes available.
    virtual engine::Routine StartAbility();
    // The manager has a current target.
    bool HasTarget() const;
    // ...and it is locked.
    virtual bool HasLockOnTarget() const;
    // The hero died: no player any more, no candidates, no indicators, and this component goes.
    virtual void ResetPlayer(engine::SceneObject* character);
    virtual bool HasWeapon() const { return false; }

protected:
    int SearchRate() const { return findTargetRate < 1 ? 1 : findTargetRate; }

private:
    // The player's aim point in its own space: the head, else the non-player offset.
    engine::Vector3 AimOffset() const;
};
