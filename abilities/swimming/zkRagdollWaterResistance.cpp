/*
 * A start routine gathers the swimming, the ragdoll and the rigid bodies, and only then opens the
 * gate that lets each physics step damp those bodies' velocities.
 */
#include "abilities/swimming/zkRagdollWaterResistance.h"

#include "abilities/swimming/zkSwimming.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/character/vRagdoll.h"

void zkRagdollWaterResistance::Start() { StartRoutine(StartAbility()); }

engine::Routine zkRagdollWaterResistance::StartAbility() {
    co_await engine::EndOfFrame();
    const engine::SceneObject& self = gameObject();
    mSwimming = self.GetComponent<zkSwimming>();
    ragdoll = self.GetComponent<vRagdoll>();
    if (!mSwimming || !ragdoll) {
        engine::Destroy(*this);
        co_return;
    }
    std::vector<engine::RigidBody*> bodies;
    self.GetComponentsInChildren<engine::RigidBody>(bodies, true);
    ragdollRBs.assign(bodies.begin(), bodies.end());
    // Set last, so that PhysicsUpdate does nothing until the body list is filled.
    SetIsAvailable(true);
    SetIsOnAction(false);
}

void zkRagdollWaterResistance::PhysicsUpdate() {
    const zkSwimming* swimming = mSwimming.get();
    const vRagdoll* body = ragdoll.get();
    if (!IsAvailable() || !swimming || swimming->SwimMode() == zkSwimming::SwimModeAnimatorState::None) return;
    // Worked out anew each step, so the drag stops by itself once the ragdoll ends or the water is
    // gone.
    SetIsOnAction(swimming->HasWater() && body && body->isActive());
    if (!IsOnAction()) return;
    const float rate = waterResistance > 0 ? waterResistance : swimming->waterResistance;
    // At 2.5 per second and a step of 0.02 s, each step removes 5% of the velocity. The clamp
    // keeps a large rate from reversing the motion: at most the body stops.
    const float fraction = engine::Mathf::Clamp01(rate * engine::Time::fixedDeltaTime());
    for (const engine::Ref<engine::RigidBody>& ref : ragdollRBs)
        if (engine::RigidBody* rigidBody = ref.get())
            rigidBody->SetVelocity(engine::Vector3::Lerp(rigidBody->velocity(), engine::Vector3::zero, fraction));
}
