#pragma once
// Stand-in for the third-person controller package: the ragdoll component. A headless run has no
// limbs to throw about: the ragdoll switches the character's animator off and marks it ragdolled
// (so the motor and the inputs leave it alone) until it stands up again, which a living character
// does after standUpTime seconds.
#include "engine/core/Ref.h"
#include "kits/third_person/health/vDamage.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Animator;
}
class vICharacter;

class vRagdoll : public vBehaviour {
    ENGINE_COMPONENT(vRagdoll)
public:
    float standUpTime = 2.0f;  // seconds a living character stays down; 0 or less: until told

    bool isActive() const { return active_; }
    void ActivateRagdoll();
    void ActivateRagdoll(const vDamage& damage);
    // Back on its feet: the animator on again, the character no longer ragdolled.
    void ResetRagdoll();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnActiveRagdoll(const vDamage& damage) { ActivateRagdoll(damage); }
    vICharacter* character() const;

    engine::Ref<engine::Component> characterComponent_;  // the vICharacter found at start
    engine::Ref<engine::Animator> animator_;
    bool active_ = false;
    float downTime_ = 0;
};
