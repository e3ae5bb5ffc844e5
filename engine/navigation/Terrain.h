#pragma once
// A terrain placed in the world: its height field starts at the object's position and spreads along
// +x and +z (terrains are neither turned nor scaled).
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class TerrainData;

class Terrain : public Component {
    ENGINE_COMPONENT(Terrain)
public:
    Terrain() = default;
    Terrain(const Terrain& other);
    ~Terrain() override;

    const std::shared_ptr<TerrainData>& terrainData() const { return data_; }
    void SetTerrainData(std::shared_ptr<TerrainData> data) { data_ = std::move(data); }
    // The ground's height under a world position, above the terrain object's own height. Positions
    // beyond the edges take the edge's height; a terrain without data gives 0.
    float SampleHeight(const Vector3& worldPosition) const;

    // The terrain enabled first among those enabled, or null.
    static Terrain* activeTerrain();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<TerrainData> data_;
    bool registered_ = false;
};

}  // namespace engine
