/*
 * Picks the local box: one set by SetLocalBounds wins over the mesh's, even if it has no size.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/Mesh.h"

namespace engine {

Bounds SkinnedMeshRenderer::localBounds() const {
    if (hasLocalBounds_) return localBounds_;
    return mesh_ ? mesh_->bounds() : Bounds{};
}

void SkinnedMeshRenderer::SetLocalBounds(const Bounds& bounds) {
    localBounds_ = bounds;
    hasLocalBounds_ = true;
}

}  // namespace engine
