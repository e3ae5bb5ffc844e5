#pragma once
// A rotor of the helicopter: it spins its object about one local axis at `RotarSpeed` degrees per
// second, the other two angles staying as the scene set them.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class HeliRotorController : public engine::Behaviour {
    ENGINE_COMPONENT(HeliRotorController)
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    static constexpr float kMaxRotarSpeed = 3000;  // degrees per second

    Axis RotateAxis = Axis::Y;
    float rotateDegree = 0;          // degrees, the current angle about RotateAxis, 0..360
    engine::Vector3 OriginalRotate;  // the local Euler angles at start

    float RotarSpeed() const { return _rotarSpeed; }
    // Clamped to 0..kMaxRotarSpeed.
    void SetRotarSpeed(float speed);

    void Start() override;
    void Update() override;

private:
    float _rotarSpeed = 0;  // degrees per second
};
