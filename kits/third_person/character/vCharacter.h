#pragma once
// Stand-in for the third-person controller package: the character, a health controller with the
// hit reaction and the active-ragdoll event. Its base is a template parameter so that another layer
// can be inserted between it and the health controller; the member definitions are in
// vCharacterImpl.h, included by the file that instantiates a chain.
// Inserting a layer after it: docs/inserting-a-layer.md.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kits/third_person/character/vICharacter.h"
#include "kits/third_person/health/vHealthController.h"

namespace engine {
class Animator;
}

template <class Base = vHealthController>
class vCharacter : public Base, public vICharacter {
public:
    engine::Event<const vDamage&> onActiveRagdoll;
    bool ragdolled = false;
    engine::Ref<engine::Animator> animator;

    // The health controller's intake, then the hit reaction, then the ragdoll when the record asks for it.
    void TakeDamage(vDamage damage) override;

    bool IsRagdolled() const override { return ragdolled; }
    void SetRagdolled(bool value) override { ragdolled = value; }
    bool IsDeadCharacter() const override { return this->isDead; }
    engine::Event<const vDamage&>& ActiveRagdollEvent() override { return onActiveRagdoll; }

protected:
    // Animator "ReactionID" and "TriggerReaction" for a hit that plays a reaction.
    virtual void TriggerDamageReaction(const vDamage& damage);
};
