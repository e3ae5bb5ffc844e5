#pragma once
// A damped spring on one value, stepped with semi-implicit Euler: the velocity first, then the value
// with the new velocity. The rope lines kick it with a velocity and let it swing back to its target,
// so that the line waves and calms down as it flies.

class zkSpring {
public:
    float strength = 0;
    float damper = 0;
    float target = 0;
    float velocity = 0;
    float value = 0;

    void Update(float deltaTime) {
        const float force = strength * (target - value);
        velocity += (force - damper * velocity) * deltaTime;
        value += velocity * deltaTime;
    }
    // At rest at 0.
    void Reset() {
        velocity = 0;
        value = 0;
    }
    void SetValue(float v) { value = v; }
    void SetTarget(float t) { target = t; }
    void SetDamper(float d) { damper = d; }
    void SetStrength(float s) { strength = s; }
    void SetVelocity(float v) { velocity = v; }
    float Value() const { return value; }
};

// The hook's line waves with the same spring.
using zkHookSpring = zkSpring;
