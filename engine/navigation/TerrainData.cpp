/*
 * Stores normalised heights in one row-major array and scales them by size_.y only when they are
 * read, so a new size needs no change to the samples. The setters keep the array at resolution
 * squared and its values finite within 0..1, which the readers rely on.
 */
#include "engine/navigation/TerrainData.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

namespace {
// Interpolation needs two samples per side to form a cell.
constexpr int kMinimumResolution = 2;
constexpr int kMaximumResolution = 4097;
}  // namespace

void TerrainData::SetHeightmapResolution(int resolution) {
    const int clamped = std::clamp(resolution, kMinimumResolution, kMaximumResolution);
    if (clamped != resolution)
        Log::Warning("Terrain heightmap resolution {} is outside {}..{}; {} is used.", resolution, kMinimumResolution,
                     kMaximumResolution, clamped);
    resolution_ = clamped;
    // Replaces the whole array, so heights must be set after the resolution, not before.
    heights_.assign(static_cast<std::size_t>(clamped) * static_cast<std::size_t>(clamped), 0.0f);
}

void TerrainData::SetSize(const Vector3& size) {
    // Terrain divides by x and z, so these must be above 0; a y of 0 is allowed and gives flat
    // ground.
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || !std::isfinite(size.z) || size.x <= 0 || size.z <= 0 ||
        size.y < 0) {
        Log::Warning("Terrain size {} must be finite, with a positive width and length; the change is refused.",
                     size.ToString());
        return;
    }
    size_ = size;
}

void TerrainData::SetHeights(const std::vector<float>& heights) {
    if (heights.size() != heights_.size()) {
        Log::Warning("Terrain heights: {} values given for a {} by {} grid; the change is refused.", heights.size(),
                     resolution_, resolution_);
        return;
    }
    // Clamping alone would let NaN through. Infinity also becomes 0, not 1.
    std::transform(heights.begin(), heights.end(), heights_.begin(),
                   [](float h) { return std::isfinite(h) ? std::clamp(h, 0.0f, 1.0f) : 0.0f; });
}

float TerrainData::GetHeight(int x, int z) const {
    x = std::clamp(x, 0, resolution_ - 1);
    z = std::clamp(z, 0, resolution_ - 1);
    return heights_[static_cast<std::size_t>(z) * static_cast<std::size_t>(resolution_) + static_cast<std::size_t>(x)] *
           size_.y;
}

float TerrainData::GetInterpolatedHeight(float u, float v) const {
    const float gx = Mathf::Clamp01(std::isfinite(u) ? u : 0.0f) * static_cast<float>(resolution_ - 1);
    const float gz = Mathf::Clamp01(std::isfinite(v) ? v : 0.0f) * static_cast<float>(resolution_ - 1);
    // The cell's lower corner stops one short of the last sample so that x0 + 1 exists. At
    // resolution 33, u = 1 gives gx = 32, x0 = 31 and fx = 1, which yields sample 32 exactly.
    const int x0 = std::min(static_cast<int>(gx), resolution_ - 2);
    const int z0 = std::min(static_cast<int>(gz), resolution_ - 2);
    const float fx = gx - static_cast<float>(x0), fz = gz - static_cast<float>(z0);
    const float near = Mathf::LerpUnclamped(GetHeight(x0, z0), GetHeight(x0 + 1, z0), fx);
    const float far = Mathf::LerpUnclamped(GetHeight(x0, z0 + 1), GetHeight(x0 + 1, z0 + 1), fx);
    return Mathf::LerpUnclamped(near, far, fz);
}

}  // namespace engine
