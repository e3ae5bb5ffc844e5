#pragma once
// Every object of the running game, their lifecycle and the frame callbacks in their fixed order.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

class Behaviour;
class Component;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* current;

    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);

    // Marks the object and all its children at once (no further callbacks, Refs read empty), then
    // calls their disable and destroy callbacks, children before parents. The object stays in its
    // parent's children (child count and indexes unchanged) until its memory goes at the end of the
    // frame, so that a loop over the children that destroys them all works. Look-ups in children and
    // activity walks pass over destroyed objects. A child put under a destroyed object goes with it.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void DestroyAfter(Object& target, float seconds);  // scaled seconds

    // Copies a template with its children, components and field values. References inside the
    // template point into the copy. The copy of an inactive template stays inactive.
    SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
    SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                             Transform* parent = nullptr);

    // Creation callbacks wait while a batch is open (a scene being built, a template being copied),
    // so that every field is set and every reference wired before any component wakes.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();

    // Look-ups.
    SceneObject* Find(std::string_view name) const;  // first active object with that name
    SceneObject* FindWithTag(std::string_view tag) const;
    void FindGameObjectsWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (o->destroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
            if (T* found = o->template GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (o->destroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
            o->template GetComponents<T>(out);
        }
    }
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

    // Frame phases, called by the engine's loop.
    void RunStarts();
    void RunPhysicsUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void DispatchFocus(bool hasFocus);
    void DispatchQuit();
    void RunDelayedDestroys();
    void ReleaseDestroyed();

    // Scene loads: everything not kept goes, and so does every object that a callback creates outside
    // a kept hierarchy while the scene goes.
    void KeepAcrossLoads(SceneObject& object);
    void DestroyAllButKept();

    std::size_t behaviourCount() const { return behaviours_.size(); }

    // Used by scene objects and transforms.
    void Attach(SceneObject& object, std::unique_ptr<Component> component);
    void SetActive(SceneObject& object, bool active);
    void SetEnabled(Component& component, bool enabled) { enabled ? Enable(component) : Disable(component); }
    void OnParentChanged(SceneObject& object);
    int RootIndexOf(const SceneObject& object) const;
    // Changes of parent anywhere in the world so far: a cache of what lies above an object (the
    // physics world's body of a static collider) looks again only when this has moved on.
    std::uint64_t parentChanges() const { return parentChanges_; }

private:
    void Create(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void RefreshActivity(SceneObject& object, bool parentActive);
    void RefreshChildren(SceneObject& object);
    void Activate(SceneObject& object);
    void Deactivate(SceneObject& object);
    void MarkDestroyed(SceneObject& object);
    void MarkDestroyed(Component& component);
    void CollectTree(SceneObject& object);
    static void PruneDestroyedChildren(Transform& parent);
    void MergeNewBehaviours();
    // Adds those of `added` (sorted) that override `callback` (kAll: every one) to a sorted list.
    static void MergeSorted(std::vector<Behaviour*>& list, const std::vector<Behaviour*>& added,
                            std::uint32_t callback);
    SceneObject& CopyTree(const SceneObject& original, Transform* parent, detail::CloneContext& context);
    template <class F>
    void ForEachLive(const std::vector<Behaviour*>& list, std::string_view callback, bool startedOnly, F&& call);

    std::vector<std::unique_ptr<SceneObject>> objects_;  // in creation order
    std::vector<Behaviour*> behaviours_;                 // by execution order, then creation
    // Those of them whose class overrides the phase's callback, in the same order.
    std::vector<Behaviour*> physicsUpdaters_;
    std::vector<Behaviour*> updaters_;
    std::vector<Behaviour*> lateUpdaters_;
    std::vector<Behaviour*> newBehaviours_;
    std::vector<Behaviour*> startQueue_;
    std::vector<Behaviour*> starting_;
    std::vector<Component*> batchQueue_;
    std::vector<SceneObject*> dying_;  // trees being destroyed, a range per Destroy under way
    struct DelayedDestroy {
        double due;
        Ref<Object> target;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    int batchDepth_ = 0;
    bool anyDestroyed_ = false;
    std::uint64_t nextCreation_ = 0;
    std::uint64_t parentChanges_ = 0;
};

// The running world's operations, as game code calls them.
SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
void Destroy(SceneObject& object, float delay = 0);
void Destroy(Component& component, float delay = 0);
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);
// The copy of a component's object; returns the matching component of the copy (components
// destroyed this frame are not copied, so they do not count).
template <class T>
T& InstantiateComponent(const T& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr) {
    std::size_t index = 0;
    for (const auto& component : original.gameObject().components()) {
        if (component.get() == &original) break;
        if (!component->destroyed()) ++index;
    }
    SceneObject& copy = Instantiate(original.gameObject(), position, rotation, parent);
    return static_cast<T&>(*copy.components()[index]);
}

}  // namespace engine
