#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {

World* World::current = nullptr;

namespace {
// A total order: the creation index, each component's own, breaks every tie. So a sort in place
// gives the order a stable sort would, without the stable sort's buffer.
bool RunsBefore(const Component* a, const Component* b) {
    int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
    return oa != ob ? oa < ob : a->creationIndex() < b->creationIndex();
}

World& CurrentWorld() {
    // Game code runs inside an engine; there is always a world when it calls these.
    return *World::current;
}
}  // namespace

World::World() {
    behaviours_.reserve(256);
    startQueue_.reserve(64);
    dying_.reserve(64);
}

World::~World() {
    // Objects go without callbacks: the game is over.
    for (auto& object : objects_) object->transform_->parent_ = nullptr, object->transform_->children_.clear();
    objects_.clear();
}

SceneObject& World::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& created = *object;
    created.creationIndex_ = ++nextCreation_;
    objects_.push_back(std::move(object));
    Attach(created, std::make_unique<Transform>());
    created.transform_ = static_cast<Transform*>(created.components_.front().get());
    if (parent) created.transform_->SetParent(parent, false);
    return created;
}

void World::Attach(SceneObject& object, std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner_ = &object;
    added.creationIndex_ = ++nextCreation_;
    object.components_.push_back(std::move(component));
    if (object.destroyed()) {
        // Added by a callback to an object that is going: it goes with it, unheard.
        added.MarkDestroyed();
        anyDestroyed_ = true;
        return;
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(&added)) {
        behaviour->callbacks_ = behaviour->OverriddenCallbacks();
        newBehaviours_.push_back(behaviour);
        // At the end, as the component: a contact delivery walking this object reaches it too.
        if (behaviour->Overrides(callbacks::kContacts)) object.contactReceivers_.push_back(behaviour);
    }
    if (!object.activeInHierarchy_) return;
    if (batchDepth_ > 0)
        batchQueue_.push_back(&added);
    else
        Create(added);
}

void World::Create(Component& component) {
    if (component.created_ || component.destroyed()) return;
    component.created_ = true;
    Guarded(&component, "creation", [&] { component.OnCreate(); });
    if (component.enabled_ && !component.destroyed() && component.owner_->activeInHierarchy_) Enable(component);
}

void World::Enable(Component& component) {
    if (component.enabledCalled_ || component.destroyed()) return;
    component.enabledCalled_ = true;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component);
        behaviour && !behaviour->started_ && !behaviour->queuedForStart_) {
        behaviour->queuedForStart_ = true;
        startQueue_.push_back(behaviour);
    }
    Guarded(&component, "enable", [&] { component.OnEnable(); });
}

void World::Disable(Component& component) {
    if (!component.enabledCalled_) return;
    component.enabledCalled_ = false;
    Guarded(&component, "disable", [&] { component.OnDisable(); });
}

void World::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    auto queue = std::move(batchQueue_);
    batchQueue_.clear();
    std::sort(queue.begin(), queue.end(), RunsBefore);
    for (Component* component : queue) {
        if (!component->destroyed() && component->owner_->activeInHierarchy_) Create(*component);
    }
}

void World::SetActive(SceneObject& object, bool active) {
    if (object.activeSelf_ == active || object.destroyed()) return;
    object.activeSelf_ = active;
    const SceneObject* parent = object.ParentObject();
    RefreshActivity(object, parent ? parent->activeInHierarchy_ : true);
}

void World::OnParentChanged(SceneObject& object) {
    ++parentChanges_;
    const SceneObject* parent = object.ParentObject();
    // A child put under an object destroyed this frame goes with it, so that no object outlives its parent.
    if (parent && parent->destroyed()) {
        MarkDestroyed(object);
        return;
    }
    RefreshActivity(object, parent ? parent->activeInHierarchy_ : true);
}

void World::RefreshActivity(SceneObject& object, bool parentActive) {
    if (object.destroyed()) return;
    const bool active = parentActive && object.activeSelf_;
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    if (active)
        Activate(object);
    else
        Deactivate(object);
    RefreshChildren(object);
}

void World::RefreshChildren(SceneObject& object) {
    // Each child follows its parent's state as it is now, not as it was when the walk began: a callback
    // may have switched the object back, taken a child out (the next one moves into its place and is
    // not skipped) or put one in (it is reached too; one already right is left as it is).
    const auto& children = object.transform_->children_;
    for (std::size_t i = 0; i < children.size();) {
        Transform* child = children[i];
        RefreshActivity(child->gameObject(), object.activeInHierarchy_);
        if (i < children.size() && children[i] == child) ++i;
    }
}

void World::Activate(SceneObject& object) {
    // Index loop: a callback may add components to its own object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (!object.activeInHierarchy_) return;  // switched off again by a callback
        if (!component.created_) {
            if (batchDepth_ > 0)
                batchQueue_.push_back(&component);
            else
                Create(component);
        } else if (component.enabled_) {
            Enable(component);
        }
    }
}

void World::Deactivate(SceneObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (object.activeInHierarchy_) return;  // switched on again by a callback
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviour->StopAllRoutines();
        Disable(component);
    }
}

void World::MarkDestroyed(Component& component) {
    if (component.destroyed()) return;
    // Its delayed calls need no cancelling: they find their target gone and lapse.
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviour->StopAllRoutines();
    Disable(component);
    if (component.created_) Guarded(&component, "destroy", [&] { component.OnDestroy(); });
    component.MarkDestroyed();
    anyDestroyed_ = true;
}

void World::CollectTree(SceneObject& object) {
    object.MarkDestroyed();
    for (Transform* child : object.transform_->children_)
        if (!child->gameObject().destroyed()) CollectTree(child->gameObject());
    dying_.push_back(&object);
}

void World::MarkDestroyed(SceneObject& object) {
    if (object.destroyed()) return;
    anyDestroyed_ = true;
    // The whole tree is marked first, with no callback, so that nothing a callback then does to the
    // hierarchy (a child detaching itself, objects created under it) can keep one of them alive. The
    // callbacks follow, children before their parents. A destroy from a callback uses the range
    // after this one and gives it back before returning.
    const std::size_t begin = dying_.size();
    CollectTree(object);
    const std::size_t end = dying_.size();
    for (std::size_t i = begin; i < end; ++i) {
        SceneObject& going = *dying_[i];
        // By index: a callback may add components to its own object.
        for (std::size_t c = 0; c < going.components_.size(); ++c) MarkDestroyed(*going.components_[c]);
    }
    dying_.resize(begin);
}

void World::Destroy(SceneObject& object) { MarkDestroyed(object); }

void World::Destroy(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error(fmt::format("A transform cannot be destroyed on its own (\"{}\"); destroy the object.",
                               component.gameObject().name()));
        return;
    }
    MarkDestroyed(component);
}

void World::DestroyAfter(Object& target, float seconds) {
    delayedDestroys_.push_back({Time::timeAsDouble() + std::max(0.0f, seconds), Ref<Object>(&target)});
}

void World::PruneDestroyedChildren(Transform& parent) {
    auto& children = parent.children_;
    std::size_t kept = 0;
    for (Transform* child : children) {
        if (child->gameObject().destroyed())
            child->parent_ = nullptr;
        else
            children[kept++] = child;
    }
    children.resize(kept);
}

void World::RunDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    const double now = Time::timeAsDouble() + 1e-7;
    for (std::size_t i = 0; i < delayedDestroys_.size();) {
        auto& entry = delayedDestroys_[i];
        if (!entry.target) {
            delayedDestroys_[i] = delayedDestroys_.back();
            delayedDestroys_.pop_back();
        } else if (entry.due <= now) {
            Object* target = entry.target.get();
            delayedDestroys_[i] = delayedDestroys_.back();
            delayedDestroys_.pop_back();
            if (auto* object = dynamic_cast<SceneObject*>(target))
                Destroy(*object);
            else if (auto* component = dynamic_cast<Component*>(target))
                Destroy(*component);
        } else {
            ++i;
        }
    }
}

void World::ReleaseDestroyed() {
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    auto gone = [](auto* p) { return p->destroyed(); };
    std::erase_if(behaviours_, gone);
    std::erase_if(physicsUpdaters_, gone);
    std::erase_if(updaters_, gone);
    std::erase_if(lateUpdaters_, gone);
    std::erase_if(newBehaviours_, gone);
    std::erase_if(startQueue_, gone);
    for (auto& object : objects_) {
        if (object->destroyed()) continue;
        std::erase_if(object->contactReceivers_, gone);  // before their memory goes
        std::erase_if(object->components_, [](auto& c) { return c->destroyed(); });
    }
    // A destroyed object's children are all destroyed too, so the only links left to cut are those
    // of destroyed children under live parents; each parent is pruned once.
    for (auto& object : objects_) {
        if (!object->destroyed()) continue;
        Transform* parent = object->transform_->parent_;
        if (parent && !parent->gameObject().destroyed()) PruneDestroyedChildren(*parent);
    }
    for (auto& object : objects_) {
        if (!object->destroyed()) continue;
        object->transform_->children_.clear();
        object->transform_->parent_ = nullptr;
    }
    std::erase_if(objects_, [](auto& o) { return o->destroyed(); });
}

void World::MergeSorted(std::vector<Behaviour*>& list, const std::vector<Behaviour*>& added, std::uint32_t callback) {
    const std::size_t middle = list.size();
    for (Behaviour* b : added)
        if (callback == callbacks::kAll || b->Overrides(callback)) list.push_back(b);
    auto mid = list.begin() + static_cast<std::ptrdiff_t>(middle);
    if (middle > 0 && mid != list.end() && RunsBefore(*mid, *(mid - 1)))
        std::inplace_merge(list.begin(), mid, list.end(), RunsBefore);
}

void World::MergeNewBehaviours() {
    if (newBehaviours_.empty()) return;
    std::erase_if(newBehaviours_, [](const Behaviour* b) { return b->destroyed(); });
    std::sort(newBehaviours_.begin(), newBehaviours_.end(), RunsBefore);
    MergeSorted(behaviours_, newBehaviours_, callbacks::kAll);
    MergeSorted(physicsUpdaters_, newBehaviours_, callbacks::kPhysicsUpdate);
    MergeSorted(updaters_, newBehaviours_, callbacks::kUpdate);
    MergeSorted(lateUpdaters_, newBehaviours_, callbacks::kLateUpdate);
    newBehaviours_.clear();
}

void World::RunStarts() {
    MergeNewBehaviours();
    if (startQueue_.empty()) return;
    starting_.swap(startQueue_);
    // Sorted in place (RunsBefore is a total order): a component that starts when it is first shown
    // (an indicator's slider) allocates nothing in that frame.
    std::sort(starting_.begin(), starting_.end(), RunsBefore);
    for (Behaviour* behaviour : starting_) {
        behaviour->queuedForStart_ = false;
        if (behaviour->destroyed() || behaviour->started_) continue;
        if (!behaviour->enabledCalled_) continue;  // queued again when next enabled
        behaviour->started_ = true;
        Guarded(behaviour, "start", [&] { behaviour->Start(); });
    }
    starting_.clear();
}

template <class F>
void World::ForEachLive(const std::vector<Behaviour*>& list, std::string_view callback, bool startedOnly, F&& call) {
    MergeNewBehaviours();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* behaviour = list[i];
        if ((startedOnly && !behaviour->started_) || !behaviour->enabledCalled_ || behaviour->destroyed()) continue;
        Guarded(behaviour, callback, [&] { call(*behaviour); });
    }
}

void World::RunPhysicsUpdate() {
    ForEachLive(physicsUpdaters_, "physics step", true, [](Behaviour& b) { b.PhysicsUpdate(); });
}
void World::RunUpdate() {
    ForEachLive(updaters_, "frame", true, [](Behaviour& b) { b.Update(); });
}
void World::RunLateUpdate() {
    ForEachLive(lateUpdaters_, "late", true, [](Behaviour& b) { b.LateUpdate(); });
}
// Focus reaches every enabled behaviour on an active object, whether it has started or not: a
// behaviour made this frame hears the change that comes before its start.
void World::DispatchFocus(bool hasFocus) {
    ForEachLive(behaviours_, "focus", false, [hasFocus](Behaviour& b) { b.OnFocusChanged(hasFocus); });
}
void World::DispatchQuit() {
    ForEachLive(behaviours_, "quit", true, [](Behaviour& b) { b.OnQuit(); });
}

void World::KeepAcrossLoads(SceneObject& object) {
    // Only whole hierarchies survive: a kept child is taken out of its parent first.
    if (object.transform_->parent_) object.transform_->SetParent(nullptr, true);
    object.survivesLoad_ = true;
}

void World::DestroyAllButKept() {
    // By index up to the end as it grows: a callback may create objects while the scene goes.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject& object = *objects_[i];
        if (object.destroyed() || object.transform_->parent_ || object.survivesLoad_) continue;
        Destroy(object);
    }
}

int World::RootIndexOf(const SceneObject& object) const {
    // Roots destroyed this frame still count, as destroyed children do among their siblings.
    int index = 0;
    for (const auto& o : objects_) {
        if (o.get() == &object) return index;
        if (!o->transform_->parent_) ++index;
    }
    return -1;
}

SceneObject* World::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->destroyed() && o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->destroyed() && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

void World::FindGameObjectsWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
    for (const auto& o : objects_)
        if (!o->destroyed() && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
}

SceneObject& World::CopyTree(const SceneObject& original, Transform* parent, detail::CloneContext& context) {
    SceneObject& copy = CreateObject(original.name_);
    context.Map(&original, &copy);
    context.Map(original.transform_, copy.transform_);
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    if (parent) {
        copy.transform_->parent_ = parent;
        parent->children_.push_back(copy.transform_);
    }
    copy.activeInHierarchy_ = copy.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    Transform& t = *copy.transform_;
    t.localPosition_ = original.transform_->localPosition_;
    t.localRotation_ = original.transform_->localRotation_;
    t.localScale_ = original.transform_->localScale_;
    t.Invalidate();
    copy.components_.reserve(original.components_.size());
    for (std::size_t i = 1; i < original.components_.size(); ++i) {
        const Component& source = *original.components_[i];
        if (source.destroyed()) continue;
        auto clone = source.Clone();
        context.Map(&source, clone.get());
        Attach(copy, std::move(clone));
    }
    for (Transform* child : original.transform_->children_)
        if (!child->gameObject().destroyed()) CopyTree(child->gameObject(), copy.transform_, context);
    return copy;
}

SceneObject& World::Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
    BeginBatch();
    SceneObject* copy;
    {
        detail::CloneContext context;
        copy = &CopyTree(original, nullptr, context);
        context.RemapRecorded();
    }
    if (parent) {
        copy->transform_->SetParent(parent, worldPositionStays);
    }
    EndBatch();
    return *copy;
}

SceneObject& World::Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    BeginBatch();
    SceneObject* copy;
    {
        detail::CloneContext context;
        copy = &CopyTree(original, nullptr, context);
        context.RemapRecorded();
    }
    if (parent) copy->transform_->SetParent(parent, false);
    copy->transform_->SetPositionAndRotation(position, rotation);
    EndBatch();
    return *copy;
}

SceneObject& CreateObject(std::string name, Transform* parent) {
    return CurrentWorld().CreateObject(std::move(name), parent);
}

void Destroy(SceneObject& object, float delay) {
    if (delay > 0)
        CurrentWorld().DestroyAfter(object, delay);
    else
        CurrentWorld().Destroy(object);
}

void Destroy(Component& component, float delay) {
    if (delay > 0)
        CurrentWorld().DestroyAfter(component, delay);
    else
        CurrentWorld().Destroy(component);
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
    return CurrentWorld().Instantiate(original, parent, worldPositionStays);
}

SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    return CurrentWorld().Instantiate(original, position, rotation, parent);
}

}  // namespace engine
