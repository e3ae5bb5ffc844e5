/*
 * Two tweens each drive an offset of their own, and Apply adds both to the start height to set the
 * local y. Neither tween writes the transform directly, so a recoil can play over the hover
 * without one overwriting the other. Start must store the initial position before the hover
 * begins, because Apply builds on it.
 */
#include "modes/population/DroneAnimation.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "kits/tween/Tweens.h"

void DroneAnimation::Start() {
    initialPosition = transform().localPosition();
    PlayIdleAnimation();
}

void DroneAnimation::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space) && !isShooting) ShootAnimation();
}

void DroneAnimation::PlayIdleAnimation() {
    tween::To([this] { return hover_; },
              [this](float value) {
                  hover_ = value;
                  Apply();
              },
              idleMoveAmount, idleDuration)
        .SetEase(tween::Ease::InOutSine)
        .SetLoops(-1, tween::LoopType::Yoyo)
        .SetLink(*this);
}

void DroneAnimation::ShootAnimation() {
    // Stays set until the sequence completes, 0.2 s at the default durations, so key presses in
    // between are ignored.
    isShooting = true;
    const auto recoil = [this](float to, float duration, tween::Ease ease) {
        return tween::To([this] { return recoil_; },
                         [this](float value) {
                             recoil_ = value;
                             Apply();
                         },
                         to, duration)
            .SetEase(ease)
            .SetLink(*this);
    };
    tween::NewSequence()
        .Append(recoil(-shootMoveAmount, shootDuration, tween::Ease::OutQuad))
        .Append(recoil(0, shootDuration, tween::Ease::InQuad))
        .OnComplete([this] { isShooting = false; })
        .SetLink(*this);
}

void DroneAnimation::Apply() {
    // Reading the position back keeps x and z as they are. With hover_ 0.3 and recoil_ -0.2, y is
    // 0.1 above the start.
    engine::Vector3 position = transform().localPosition();
    position.y = initialPosition.y + hover_ + recoil_;
    transform().SetLocalPosition(position);
}
