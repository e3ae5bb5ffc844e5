#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

// A copy keeps the field values, not the identity: it belongs to no object until attached.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

const BindingTable& Component::bindings() const {
    static const BindingTable none;
    return none;
}

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!created_ || destroyed() || !owner_->activeInHierarchy()) return;
    owner_->world().SetEnabled(*this, value);
}

bool Component::isActiveAndEnabled() const { return enabledCalled_ && !destroyed(); }

}  // namespace engine
