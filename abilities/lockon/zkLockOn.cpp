/*
 * Keeps the target manager in step with this character. StartAbility() hands over the aim point
 * and marks the component available, Update() then works the manager frame by frame, and
 * ResetPlayer() undoes the registration. The methods that need the manager look it up at each use
 * and skip its part when there is none. The two queries read the manager's state, so no second
 * copy of the target is kept here.
 */
#include "abilities/lockon/zkLockOn.h"

#include "abilities/core/zkHealthController.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/lockon/zkTargetManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

using engine::Vector3;

void zkLockOn::SetUseIndicator(bool value) {
    if (value == useIndicator) return;
    useIndicator = value;
    if (zkTargetManager* manager = zkTargetManager::Instance()) manager->SetUseIndicator(value);
}

void zkLockOn::Start() { StartRoutine(StartAbility()); }

// Brings a world point into the character's own space, so the stored offset still fits after it
// moves or turns. For an upright, unscaled hero at (5, 0, 2) with its head at (5, 1.7, 2) the
// result is (0, 1.7, 0).
Vector3 zkLockOn::AimOffset() const {
    const engine::Transform& self = *tr;
    if (isPlayer) {
        engine::Animator* animator = tpInput ? tpInput->animator() : nullptr;
        if (const engine::Transform* head =
                animator ? animator->GetBoneTransform(engine::HumanBodyBones::Head) : nullptr)
            return self.InverseTransformPoint(head->position());
        engine::Log::Warning("[ZRK-LockOn] {} has no head bone: targets are seen from {} m above its feet",
                             gameObject().name(), nonPlayerCharacterOffset.y);
    }
    return self.InverseTransformPoint(self.position() + nonPlayerCharacterOffset);
}

engine::Routine zkLockOn::StartAbility() {
    // The references below stay null until this wait ends. AimOffset() dereferences tr and reads
    // tpInput, so both are filled before SetPlayer() is called.
    co_await engine::EndOfFrame();
    tr = &transform();
    zkTargetManager* manager = zkTargetManager::Instance();
    if (isPlayer) tpInput = gameObject().GetComponent<zkThirdPersonInput>();
    // A player without the hero's input registers nothing.
    if (manager && (!isPlayer || tpInput)) manager->SetPlayer(tr.get(), AimOffset());
    if (manager) manager->SetIndicatorVisible(true);
    healthController = gameObject().GetComponentInParent<zkHealthController>();
    if (zkHealthController* health = healthController.get()) health->onDead.AddListener(this, &zkLockOn::ResetPlayer);
    SetIsAvailable(true);
}

void zkLockOn::Update() {
    zkTargetManager* manager = zkTargetManager::Instance();
    if (!manager) return;
    const bool managerOn = manager->IsOnAction();
    if (IsAvailable()) {
        if (!managerOn) {
            manager->SetIsOnAction(true);
            manager->SetIndicatorVisible(true);
        }
        // With the default rate of 2, frames 10 and 12 search and frame 11 does not. SearchRate()
        // is at least 1, so the remainder never divides by zero. The search comes before the
        // button, so a press works on the newest candidates.
        if (engine::Time::frameCount() % SearchRate() == 0) manager->FindTarget();
        if (!manager->AutoLockOn() && lockOnInput.useInput && lockOnInput.GetButtonDown())
            manager->ChangeLockOnTarget();
        manager->UpdateIndicators();
    } else if (managerOn) {
        manager->SetIsOnAction(false);
        manager->ClearAllTargetList();
        manager->SetIndicatorVisible(false);
    }
}

bool zkLockOn::HasTarget() const {
    const zkTargetManager* manager = zkTargetManager::Instance();
    return manager && manager->currentTarget;
}

// A current target is merely the preferred candidate until the button or the manager's auto lock
// sets isLocked, so HasTarget() can be true while this is false.
bool zkLockOn::HasLockOnTarget() const {
    const zkTargetManager* manager = zkTargetManager::Instance();
    const zkTarget* current = manager ? manager->CurrentTarget() : nullptr;
    return current && current->isLocked;
}

void zkLockOn::ResetPlayer(engine::SceneObject*) {
    SetIsAvailable(false);
    if (zkTargetManager* manager = zkTargetManager::Instance()) {
        // Without a player FindTarget() returns at once, so a later call, such as one from a
        // target's Deregister(), cannot fill the lists again.
        manager->SetPlayer(nullptr, Vector3::zero);
        manager->ClearAllTargetList();
        manager->SetIndicatorVisible(false);
    }
    engine::Destroy(*this);
}
