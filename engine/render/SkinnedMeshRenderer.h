#pragma once
// Draws a skinned mesh (a character body). Its box is given in local space, from the mesh unless set.
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class SkinnedMeshRenderer final : public Renderer {
    ENGINE_COMPONENT(SkinnedMeshRenderer)
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    // The set box, else the mesh's, else an empty box at the origin.
    Bounds localBounds() const;
    void SetLocalBounds(const Bounds& bounds);

    Bounds bounds() const override { return WorldBounds(transform(), localBounds()); }

private:
    std::shared_ptr<Mesh> mesh_;
    Bounds localBounds_;
    bool hasLocalBounds_ = false;
};

}  // namespace engine
