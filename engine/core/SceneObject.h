#pragma once
// An object of the scene: name, tag, layer, active flag, transform and an ordered list of components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class Transform;
class World;

class SceneObject : public Object {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31; another value is refused with a warning

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* found = Match<T>(c.get())) return found;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* found = Match<T>(c.get())) out.push_back(found);
    }
    // The object itself first, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // The object itself first, then its children depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The behaviours here whose class overrides a contact callback, in component order; kept as
    // components come and go (destroyed ones stay until the end of the frame).
    const std::vector<Behaviour*>& contactReceivers() const { return contactReceivers_; }

    // Calls the method bound under `name` on each behaviour here that binds it.
    void SendMessage(std::string_view name, const MessageArg& arg = {});

    std::uint64_t creationIndex() const { return creationIndex_; }

private:
    friend class World;
    friend class Transform;

    template <class T>
    static T* Match(Component* c) {
        if (!c || c->destroyed()) return nullptr;
        return dynamic_cast<T*>(c);
    }
    void Attach(std::unique_ptr<Component> component);
    const SceneObject* ParentObject() const;
    std::size_t ChildCount() const;
    const SceneObject* ChildObject(std::size_t index) const;

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool survivesLoad_ = false;
    std::uint64_t creationIndex_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Behaviour*> contactReceivers_;
};

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->ParentObject()) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

// Objects destroyed this frame, still among their parent's children, are passed over.
template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (destroyed() || (!includeInactive && !activeInHierarchy_)) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (std::size_t i = 0; i < ChildCount(); ++i)
        if (T* found = ChildObject(i)->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (destroyed() || (!includeInactive && !activeInHierarchy_)) return;
    GetComponents<T>(out);
    for (std::size_t i = 0; i < ChildCount(); ++i) ChildObject(i)->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
