#pragma once
// A height field: a square grid of heights over an area of the world, shared by terrains by identity.
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class TerrainData {
public:
    // Samples per side, 2 to 4097 (values outside are brought in with a warning); the heights go back to 0.
    void SetHeightmapResolution(int resolution);
    int heightmapResolution() const { return resolution_; }
    // Width (x), greatest height (y) and length (z) in metres.
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);
    // Heights from 0 to 1 (of size().y), row by row along x: index = z * resolution + x. A list of
    // another length is refused with a warning; values are clamped to 0..1.
    void SetHeights(const std::vector<float>& heights);
    // The sample at grid point (x, z), in metres; indices are clamped to the grid.
    float GetHeight(int x, int z) const;
    // Bilinear height in metres at normalised coordinates (0..1 across the area, clamped).
    float GetInterpolatedHeight(float u, float v) const;

private:
    int resolution_ = 33;
    Vector3 size_{1000.0f, 600.0f, 1000.0f};
    std::vector<float> heights_ = std::vector<float>(33 * 33, 0.0f);
};

}  // namespace engine
