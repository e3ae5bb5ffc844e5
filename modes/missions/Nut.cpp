/*
 * Animates a nut with three looping tweens and hands it to NutMode when the player enters its
 * trigger. Counting, coins and removal are left to NutMode::CollectNut.
 */
#include "modes/missions/Nut.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "kits/tween/Tweens.h"
#include "modes/missions/NutMode.h"

namespace {

constexpr float kTurn = 2;       // s for a full turn
constexpr float kBob = 0.3f;     // m up
constexpr float kBobTime = 1;    // s up, and as long down
constexpr float kPulse = 1.1f;   // times the scale
constexpr float kPulseTime = 0.6f;

}  // namespace

void Nut::Start() { StartAnimations(); }

void Nut::StartAnimations() {
    // Both NutMode::SpawnNut and Start call this; a second pass would take a scale already in
    // mid-pulse as startScale and stack more tweens.
    if (animated_) return;
    animated_ = true;
    engine::Transform& body = transform();
    startScale = body.localScale();
    // A full turn ends facing as it began, so the restart shows no jump, and linear easing keeps
    // the speed even across it.
    tween::Rotate(body, body.eulerAngles() + engine::Vector3{0, 360, 0}, kTurn, tween::RotateMode::Beyond360)
        .SetEase(tween::Ease::Linear)
        .SetLoops(-1, tween::LoopType::Restart);
    tween::MoveY(body, body.position().y + kBob, kBobTime)
        .SetEase(tween::Ease::InOutSine)
        .SetLoops(-1, tween::LoopType::Yoyo);
    tween::Scale(body, startScale * kPulse, kPulseTime)
        .SetEase(tween::Ease::InOutSine)
        .SetLoops(-1, tween::LoopType::Yoyo);
}

void Nut::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (NutMode* hunt = NutMode::Instance.get()) hunt->CollectNut(gameObject());
}
