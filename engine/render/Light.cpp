/*
 * Limits what a light stores: negative intensity or range becomes zero, and the spot angle is
 * clamped.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

void Light::SetIntensity(float intensity) { intensity_ = std::max(intensity, 0.0f); }

void Light::SetRange(float range) { range_ = std::max(range, 0.0f); }

void Light::SetSpotAngle(float degrees) { spotAngle_ = Mathf::Clamp(degrees, 1.0f, 179.0f); }

}  // namespace engine
