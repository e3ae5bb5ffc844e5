/*
 * Keeps a renderer's material slots and works out the box it covers. materials_ and instanced_ run
 * in parallel, so whatever changes the number of slots changes both; the flag tells MakeInstance
 * whether a slot still needs copying. The shared getters leave the slots alone, while material()
 * and materials() put copies in place of shared entries.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace engine {

namespace {
const std::shared_ptr<Material> noMaterial;
}

// Grows a box from the transformed centre around the eight transformed corners. The bits of corner
// pick the signs: 5 is binary 101, giving (+, -, +). Extents (1, 1, 1) turned 45 degrees about z
// become about (1.41, 1.41, 1).
Bounds WorldBounds(const Transform& transform, const Bounds& local) {
    const Matrix4x4& toWorld = transform.localToWorldMatrix();
    Bounds world(toWorld.MultiplyPoint3x4(local.center), Vector3::zero);
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        world.Encapsulate(toWorld.MultiplyPoint3x4(local.center + Vector3::Scale(local.extents, sign)));
    }
    return world;
}

// Flags start false even for the original's own instances, as both renderers now hold them.
Renderer::Renderer(const Renderer& other)
    : Component(other), materials_(other.materials_), instanced_(other.materials_.size(), false) {}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    return materials_.empty() ? noMaterial : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        instanced_.push_back(false);
        return;
    }
    materials_.front() = std::move(material);
    instanced_.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
}

void Renderer::MakeInstance(std::size_t slot) {
    if (instanced_[slot] || !materials_[slot]) return;
    materials_[slot] = std::make_shared<Material>(*materials_[slot]);
    instanced_[slot] = true;
}

const std::shared_ptr<Material>& Renderer::material() {
    if (materials_.empty()) return noMaterial;
    MakeInstance(0);
    return materials_.front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // SetSharedMaterial has made sure of a slot and cleared its flag, so this comes after it.
    instanced_.front() = true;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t slot = 0; slot < materials_.size(); ++slot) MakeInstance(slot);
    return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), true);
}

Bounds Renderer::bounds() const { return Bounds(transform().position(), Vector3::zero); }

}  // namespace engine
