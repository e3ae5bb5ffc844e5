#pragma once
// The component placed on the hero: the kit's controller at the top of the pack's character chain,
// so it is also the pack's motor, animator layer and health controller. It adds the falling and
// gravity switches the abilities and scene events use, and the hold through which abilities, riders
// and vehicles take the hero over and give it back (abilities/core/HeroHold.h).
#include "abilities/core/HeroHold.h"
#include "abilities/core/zkThirdPersonAnimator.h"
#include "kits/third_person/character/vThirdPersonController.h"

extern template class vThirdPersonController<zkThirdPersonAnimator>;

class zkThirdPersonController : public vThirdPersonController<zkThirdPersonAnimator> {
    ENGINE_COMPONENT(zkThirdPersonController)
public:
    bool ignoreFalling = false;
    bool lockGravity = false;
    HeroHold hold;

    void OnCreate() override;
    // Each step first releases a holder that has been destroyed.
    void PhysicsUpdate() override;
    void Update() override;

    bool IgnoreFalling() const { return ignoreFalling; }
    // Stores the value and writes it to the animator's "IgnoreFalling".
    void SetIgnoreFalling(bool value);
    bool LockGravity() const { return lockGravity; }
    // Stores the value, switches the body's gravity to the opposite, stops the body when locking,
    // and sets IgnoreFalling alike. An ability that locks gravity unlocks it when it ends.
    void SetLockGravity(bool value);

    // For scene-bound events.
    virtual void EnableGravity();
    virtual void DisableGravity();
};
