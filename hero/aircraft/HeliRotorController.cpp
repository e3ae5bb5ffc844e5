/*
 * Keeps its own angle and writes all three local Euler angles anew each frame, so nothing is read
 * back from the transform after Start.
 */
#include "hero/aircraft/HeliRotorController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

void HeliRotorController::SetRotarSpeed(float speed) {
    _rotarSpeed = engine::Mathf::Clamp(speed, 0.0f, kMaxRotarSpeed);
}

void HeliRotorController::Start() { OriginalRotate = transform().localEulerAngles(); }

void HeliRotorController::Update() {
    // The wrap keeps the angle small: 350 plus 1280 degrees per second over 0.02 s is 375.6, kept
    // as 15.6.
    rotateDegree = std::fmod(rotateDegree + _rotarSpeed * engine::Time::deltaTime(), 360.0f);
    engine::Vector3 angles = OriginalRotate;
    switch (RotateAxis) {
        case Axis::X:
            angles.x = rotateDegree;
            break;
        case Axis::Y:
            angles.y = rotateDegree;
            break;
        case Axis::Z:
            angles.z = rotateDegree;
            break;
    }
    transform().SetLocalEulerAngles(angles);
}
