#pragma once
// What draws an object, recorded: the enabled flag, the material slots and the box it covers.
// Materials are shared through std::shared_ptr. `material()`/`materials()` give the renderer's own
// instances, copied from the shared ones on first use (and kept from then on); `sharedMaterial()`/
// `sharedMaterials()` give what the slots hold without copying.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

namespace engine {

class Material;
class Transform;

// The world box around a box given in the transform's local space.
Bounds WorldBounds(const Transform& transform, const Bounds& local);

class Renderer : public Component {
public:
    Renderer() = default;
    // A copy shares the original's materials; it makes instances of its own when asked.
    Renderer(const Renderer& other);

    // The first slot; null when there is none.
    const std::shared_ptr<Material>& sharedMaterial() const;
    // Puts the material in the first slot (adding the slot when there is none).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // The first slot's instance; null when there is no slot or it is empty.
    const std::shared_ptr<Material>& material();
    void SetMaterial(std::shared_ptr<Material> material);
    // Every slot as an instance of this renderer.
    const std::vector<std::shared_ptr<Material>>& materials();
    // Takes the given materials as this renderer's own (no copies are made of them).
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    // The world box covered by what this renderer draws.
    virtual Bounds bounds() const;
    // Recorded: whether some camera sees it. False until set.
    bool isVisible() const { return isVisible_; }
    void SetVisible(bool visible) { isVisible_ = visible; }

private:
    void MakeInstance(std::size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;  // per slot: the material is this renderer's own copy
    bool isVisible_ = false;
};

}  // namespace engine
