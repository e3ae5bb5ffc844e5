#pragma once
// The hero camera's yaw limits and mouse sensitivity for the bottle range, the duck pond and free roam,
// for the hub's own .cpp files.
class HeroPlayerSkinsHandler;
class vThirdPersonCamera;

namespace hub {

struct CameraLimits {
    float xMin, xMax;  // degrees of yaw
    float sensitivity;
};
inline constexpr CameraLimits kBottleLimits{-140.0837f, -58.74477f, 0.6f};
inline constexpr CameraLimits kDuckLimits{-67.80571f, 35.7726f, 0.6f};
inline constexpr CameraLimits kFreeLimits{-360, 360, 1.5f};

// The limits of the mode that runs (the bottle range's, the duck pond's or free roam's), on the camera's
// lerp state.
const CameraLimits& LimitsOfTheMode(const HeroPlayerSkinsHandler& hub);
void ApplyLimits(vThirdPersonCamera& camera, const CameraLimits& limits);

}  // namespace hub
