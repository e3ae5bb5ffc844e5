#pragma once
// Draws the mesh of the object's mesh filter.
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
public:
    // The mesh filter's mesh box in the world; a point at the object without a mesh.
    Bounds bounds() const override;
};

}  // namespace engine
