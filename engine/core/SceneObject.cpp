/*
 * The parts of a scene object that need the full World, Transform and Behaviour types. Activation
 * and attaching are handed to the World, and the parent and child lookups behind the header's
 * search templates go through the Transform.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning(fmt::format("Layer {} is outside 0..31; \"{}\" keeps layer {}.", layer, name_, layer_));
        return;
    }
    layer_ = layer;
}

void SceneObject::SetActive(bool active) { world_->SetActive(*this, active); }

void SceneObject::Attach(std::unique_ptr<Component> component) { world_->Attach(*this, std::move(component)); }

const SceneObject* SceneObject::ParentObject() const {
    Transform* parent = transform_->parent();
    return parent ? &parent->gameObject() : nullptr;
}

std::size_t SceneObject::ChildCount() const { return transform_->childCount(); }

// The index is not checked; it must be below ChildCount().
const SceneObject* SceneObject::ChildObject(std::size_t index) const {
    return &transform_->children_[index]->gameObject();
}

void SceneObject::SendMessage(std::string_view name, const MessageArg& arg) {
    bool received = false;
    // Goes by index and reads the size again on each pass, because a called method may add
    // components and iterators could then be invalid.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
        if (!behaviour || behaviour->destroyed() || !behaviour->Binds(name)) continue;
        // Set before the call, so even a rejected argument counts as received.
        received = true;
        behaviour->CallBound(name, arg);
    }
    if (!received) Log::Error(fmt::format("SendMessage {} has no receiver on \"{}\".", name, name_));
}

}  // namespace engine
