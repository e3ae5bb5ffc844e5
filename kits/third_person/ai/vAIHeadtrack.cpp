/*
 * Eases one look weight up or down after the updates, so a lost target fades the look out instead
 * of cutting it.
 */
#include "kits/third_person/ai/vAIHeadtrack.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "kits/third_person/ai/vIControlAI.h"

void vAIHeadtrack::Start() {
    animator_ = gameObject().GetComponentInChildren<engine::Animator>(true);
    vIControlAI* ai = gameObject().GetComponent<vIControlAI>();
    ai_ = engine::Ref<vIControlAI>(ai, dynamic_cast<engine::Object*>(ai));
}

void vAIHeadtrack::LateUpdate() {
    engine::Animator* animator = animator_.get();
    const vIControlAI* ai = ai_.get();
    if (!animator || !ai) return;
    const engine::Transform* target = ai->CurrentTarget();
    bool looking = false;
    if (target) {
        const engine::Vector3 toward = target->position() - transform().position();
        // Height is dropped, so a target above or below is judged by its level direction alone.
        const engine::Vector3 level{toward.x, 0.0f, toward.z};
        const engine::Vector3 forward = transform().forward();
        looking = engine::Vector3::Angle({forward.x, 0.0f, forward.z}, level) <= maxAngle;
        animator->SetLookAtPosition(target->position() + offsetLookTarget);
    }
    // At 0.02 s and a smooth of 6, each frame covers 12% of the remaining way: 0, 0.12, then about
    // 0.226.
    weight = engine::Mathf::Lerp(weight, looking ? 1.0f : 0.0f, smooth * engine::Time::deltaTime());
    animator->SetLookAtWeight(weight);
}
