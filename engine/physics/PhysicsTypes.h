#pragma once
// The small value types of the physics layer: force modes, body constraints and settings, the
// trigger mode of queries and the way two materials combine.

namespace engine {

enum class ForceMode {
    Force,           // newtons, over the physics step
    Impulse,         // newton-seconds, at once
    Acceleration,    // metres per second squared, whatever the mass
    VelocityChange,  // metres per second, at once, whatever the mass
};

// Bit flags with the engine's usual values (freezing every rotation is 112).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & static_cast<int>(RigidbodyConstraints::FreezeAll));
}
constexpr bool HasFlag(RigidbodyConstraints value, RigidbodyConstraints flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

// Kept for game code that sets it; a headless run shows no frames between steps, so it changes nothing.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// Discrete steps by default; the continuous modes sweep a sphere along the step so fast bodies do
// not pass through thin geometry.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// Whether a query reports trigger colliders: as Physics::queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

// When two materials meet, the mode that ranks higher in this list wins.
enum class PhysicsMaterialCombine { Average, Minimum, Multiply, Maximum };

}  // namespace engine
