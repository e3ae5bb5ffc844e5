#pragma once
// Member definitions of vControlAICombat; include only where an AI chain is instantiated.
#include "kits/third_person/ai/vControlAICombat.h"
#include "kits/third_person/ai/vControlAIImpl.h"

namespace vAIDetail {

// Once in combat, the target must get this much farther than attackDistance before the AI chases
// it again, so that it does not start and stop at the edge.
inline constexpr float kCombatMargin = 0.5f;

}  // namespace vAIDetail

template <class Base>
void vControlAICombat<Base>::UpdateBehaviour() {
    const engine::Transform* target = this->CurrentTarget();
    if (!target) {
        if (isInCombat) ExitCombat();
        Base::UpdateBehaviour();
        return;
    }
    const engine::Vector3 toward = target->position() - this->transform().position();
    const float reach = attackDistance + (isInCombat ? vAIDetail::kCombatMargin : 0.0f);
    if (vAIDetail::Level(toward).magnitude() > reach) {
        if (isInCombat) ExitCombat();
        this->MoveTo(target->position(), chaseSpeed);
        return;
    }
    isInCombat = true;
    this->Stop();
    this->RotateTo(toward);
    AttackTarget();
}

template <class Base>
void vControlAICombat<Base>::RemoveCurrentTarget() {
    if (isInCombat) ExitCombat();
    Base::RemoveCurrentTarget();
}

template <class Base>
void vControlAICombat<Base>::CheckHealth() {
    const bool wasDead = this->isDead;
    Base::CheckHealth();
    if (!wasDead && this->isDead && isInCombat) ExitCombat();
}
