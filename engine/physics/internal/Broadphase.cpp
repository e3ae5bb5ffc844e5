#include "engine/physics/internal/Broadphase.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <algorithm>

namespace engine::detail {

namespace {

// How many of its last moves a moving object's box reaches ahead: a kinematic body is driven along its
// way, a dynamic one may turn back sooner.
constexpr btScalar kKinematicLookAhead = 8;
constexpr btScalar kDynamicLookAhead = 4;

Vector3 ToVector(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// A body without mass reads as static to Bullet: kinematic bodies are told by their own flag.
Broadphase::Set SetOf(const btCollisionObject& object) {
    if (object.getInternalType() == btCollisionObject::CO_RIGID_BODY)
        return object.isKinematicObject() ? Broadphase::Set::Kinematic : Broadphase::Set::Moving;
    if (object.isStaticObject())
        return object.hasContactResponse() ? Broadphase::Set::StaticSolids : Broadphase::Set::StaticTriggers;
    return object.hasContactResponse() ? Broadphase::Set::Moving : Broadphase::Set::MovingTriggers;
}

// The box round the boxes added to it.
struct Union {
    btDbvtVolume volume;
    bool any = false;
    void Add(const btDbvtVolume& box) {
        if (any) {
            Merge(volume, box, volume);
        } else {
            volume = box;
            any = true;
        }
    }
};

// Frees the proxy of every leaf of a moving tree.
struct FreeLeaves : btDbvt::ICollide {
    void Process(const btDbvtNode* leaf) override { delete static_cast<Broadphase::Proxy*>(leaf->data); }
};

}  // namespace

Broadphase::Broadphase() {
    changed_.reserve(256);
    stack_.reserve(256);
    pending_.reserve(256);
    GrowPairTables();
}

// Bullet's pair cache grows its tables when a pair comes past their size: grown here for the pairs of
// a busy scene at once (pairs of stand-in proxies, added and taken away before any filter is set), so
// that a steady world does not allocate when more pairs than ever before touch at once.
void Broadphase::GrowPairTables() {
    constexpr int kSide = 48;  // kSide * kSide pairs
    btBroadphaseProxy proxies[2 * kSide];
    for (int i = 0; i < 2 * kSide; ++i) {
        proxies[i].m_uniqueId = -1 - i;
        proxies[i].m_collisionFilterGroup = proxies[i].m_collisionFilterMask = -1;
    }
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) pairs_.addOverlappingPair(&proxies[i], &proxies[kSide + j]);
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) pairs_.removeOverlappingPair(&proxies[i], &proxies[kSide + j], nullptr);
}

Broadphase::~Broadphase() {
    FreeLeaves free;
    for (btDbvt* tree : {&moving_, &movingTriggers_, &kinematic_})
        if (tree->m_root) tree->enumLeaves(tree->m_root, free);
    for (StaticSet& statics : statics_)
        for (Proxy* proxy : statics.proxies()) delete proxy;
}

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int, void* userPtr,
                                           int collisionFilterGroup, int collisionFilterMask, btDispatcher*) {
    auto* proxy = new Proxy;
    proxy->m_clientObject = userPtr;
    proxy->m_collisionFilterGroup = collisionFilterGroup;
    proxy->m_collisionFilterMask = collisionFilterMask;
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    proxy->m_uniqueId = ++nextId_;
    // Room for every proxy to change in one step.
    if (changed_.capacity() < static_cast<std::size_t>(++proxies_)) changed_.reserve(2 * static_cast<std::size_t>(proxies_));
    proxy->set = SetOf(*static_cast<const btCollisionObject*>(userPtr));
    if (IsStatic(proxy->set)) {
        Statics(proxy->set).Add(*proxy);
    } else {
        proxy->leaf = Tree(proxy->set).insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
    }
    Changed(*proxy);
    return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* base, btDispatcher* dispatcher) {
    auto* proxy = static_cast<Proxy*>(base);
    pairs_.removeOverlappingPairsContainingProxy(proxy, dispatcher);
    if (IsStatic(proxy->set)) {
        Statics(proxy->set).Remove(*proxy);
    } else {
        Tree(proxy->set).remove(proxy->leaf);
    }
    if (proxy->changed) changed_.erase(std::find(changed_.begin(), changed_.end(), proxy));
    anyChange_ = true;
    --proxies_;
    delete proxy;
}

void Broadphase::setAabb(btBroadphaseProxy* base, const btVector3& aabbMin, const btVector3& aabbMax, btDispatcher*) {
    auto& proxy = static_cast<Proxy&>(*base);
    if (IsStatic(proxy.set)) {
        proxy.m_aabbMin = aabbMin;
        proxy.m_aabbMax = aabbMax;
        Statics(proxy.set).Moved(proxy);
        Changed(proxy);
        return;
    }
    // A moving object's box reaches the way ahead of it (no farther than its own size, so that a
    // teleport makes no huge box), and its leaf is put back seldom: while its grown box still holds
    // the new one, nothing changes (the test Bullet's update makes first, asked here before the call).
    const btVector3 previousMin = proxy.m_aabbMin;
    proxy.m_aabbMin = aabbMin;
    proxy.m_aabbMax = aabbMax;
    btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    if (proxy.leaf->volume.Contain(volume)) return;
    btVector3 ahead = (aabbMin - previousMin) * (proxy.set == Set::Kinematic ? kKinematicLookAhead : kDynamicLookAhead);
    const btVector3 size = aabbMax - aabbMin;
    ahead.setMax(-size);
    ahead.setMin(size);
    if (Tree(proxy.set).update(proxy.leaf, volume, ahead, gDbvtMargin)) Changed(proxy);
}

void Broadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

// Nothing of the world asks Bullet's own ray queries: every proxy the ray's box reaches will do.
void Broadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                         const btVector3& aabbMin, const btVector3& aabbMax) {
    btVector3 min = rayFrom, max = rayFrom;
    min.setMin(rayTo);
    max.setMax(rayTo);
    aabbTest(min + aabbMin, max + aabbMax, callback);
}

void Broadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    for (const Set set : {Set::StaticSolids, Set::StaticTriggers, Set::Moving, Set::MovingTriggers, Set::Kinematic})
        ForEachOverlapping(set, aabbMin, aabbMax, [&](Proxy& proxy) { callback.process(&proxy); });
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    BuildStale();
    for (Proxy* proxy : changed_) {
        proxy->changed = false;
        FindPairs(*proxy);
    }
    changed_.clear();
    // A leaf a step taken out and put back from the top, as Bullet's own broadphase does, so that the
    // trees do not wear out of shape as their objects move.
    for (btDbvt* tree : {&moving_, &movingTriggers_, &kinematic_}) tree->optimizeIncremental(1);
    if (anyChange_) DropParted(dispatcher);
    anyChange_ = false;
}

void Broadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    Union all;
    for (const StaticSet& statics : statics_) {
        btDbvtVolume bounds;
        if (statics.Bounds(bounds)) {
            all.Add(bounds);
            continue;
        }
        for (const Proxy* proxy : statics.proxies()) all.Add(btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax));
    }
    for (const btDbvt* tree : {&moving_, &movingTriggers_, &kinematic_})
        if (tree->m_root) all.Add(tree->m_root->volume);
    aabbMin = all.any ? all.volume.Mins() : btVector3(0, 0, 0);
    aabbMax = all.any ? all.volume.Maxs() : btVector3(0, 0, 0);
}

bool Broadphase::empty() const {
    return statics_[0].proxies().empty() && statics_[1].proxies().empty() && !moving_.m_root &&
           !movingTriggers_.m_root && !kinematic_.m_root;
}

void Broadphase::BuildStale() {
    for (StaticSet& statics : statics_) statics.Build(boxes_, centres_);
}

void Broadphase::StaticSet::Add(Proxy& proxy) {
    proxy.index = static_cast<int>(proxies_.size());
    proxies_.push_back(&proxy);
    stale_ = true;
}

void Broadphase::StaticSet::Remove(Proxy& proxy) {
    Proxy* last = proxies_.back();
    proxies_[static_cast<std::size_t>(proxy.index)] = last;
    last->index = proxy.index;
    proxies_.pop_back();
    stale_ = true;
}

void Broadphase::StaticSet::Moved(const Proxy& proxy) {
    const int slot = stale_ ? -1 : slots_[static_cast<std::size_t>(proxy.index)];
    if (slot >= 0) tree_.Refit(slot, {ToVector(proxy.m_aabbMin), ToVector(proxy.m_aabbMax)});
}

// A proxy is large when its box spans an eighth of all of them or more on two axes: it stays out of
// the tree, whose nodes it would make as large as itself.
void Broadphase::StaticSet::Build(std::vector<BoxTree::Box>& boxes, std::vector<Vector3>& centres) {
    if (!stale_) return;
    stale_ = false;
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (const Proxy* proxy : proxies_) {
        low.setMin(proxy->m_aabbMin);
        high.setMax(proxy->m_aabbMax);
    }
    const btVector3 span = high - low;
    large_.clear();
    boxes.clear();
    centres.clear();
    std::vector<int>& tracked = slots_;  // the proxy index of each box, until the tree gives the slots
    tracked.clear();
    for (std::size_t i = 0; i < proxies_.size(); ++i) {
        const Proxy& proxy = *proxies_[i];
        const btVector3 size = proxy.m_aabbMax - proxy.m_aabbMin;
        const int wide = (size.x() * 8 >= span.x()) + (size.y() * 8 >= span.y()) + (size.z() * 8 >= span.z());
        if (wide >= 2) {
            large_.push_back(proxies_[i]);
            continue;
        }
        boxes.push_back({ToVector(proxy.m_aabbMin), ToVector(proxy.m_aabbMax)});
        centres.push_back((boxes.back().min + boxes.back().max) * 0.5f);
        tracked.push_back(static_cast<int>(i));
    }
    tree_.Build(boxes, centres, BoxTree::Split::Area, order_);
    for (int& slot : order_) slot = tracked[static_cast<std::size_t>(slot)];  // box index -> proxy index
    slots_.assign(proxies_.size(), -1);
    for (std::size_t slot = 0; slot < order_.size(); ++slot)
        slots_[static_cast<std::size_t>(order_[slot])] = static_cast<int>(slot);
}

bool Broadphase::StaticSet::Bounds(btDbvtVolume& bounds) const {
    if (stale_ || proxies_.empty()) return false;
    Union all;
    for (const Proxy* proxy : large_) all.Add(btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax));
    if (!tree_.empty()) {
        const BoxTree::Box box = tree_.bounds();
        all.Add(btDbvtVolume::FromMM(btVector3(box.min.x, box.min.y, box.min.z), btVector3(box.max.x, box.max.y, box.max.z)));
    }
    bounds = all.volume;
    return all.any;
}

void Broadphase::Changed(Proxy& proxy) {
    anyChange_ = true;
    if (proxy.changed) return;
    proxy.changed = true;
    changed_.push_back(&proxy);
}

// The pairs the proxy's box may make with the others, by the sets whose objects it may meet:
// statics never meet statics, and kinematic bodies never meet static solids or one another.
void Broadphase::FindPairs(Proxy& proxy) {
    const btDbvtVolume volume = VolumeOf(proxy);
    const auto pair = [&](Proxy& other) {
        if (&other != &proxy) pairs_.addOverlappingPair(&proxy, &other);
    };
    const auto withStatics = [&](Set set) {
        Statics(set).ForEachOverlapping(ToVector(volume.Mins()), ToVector(volume.Maxs()), pair);
    };
    const auto withMoving = [&] {
        ForEachLeafOverlapping(moving_, volume, pair);
        ForEachLeafOverlapping(movingTriggers_, volume, pair);
    };
    switch (proxy.set) {
        case Set::StaticSolids:
            withMoving();
            break;
        case Set::StaticTriggers:
            withMoving();
            ForEachLeafOverlapping(kinematic_, volume, pair);
            break;
        case Set::Kinematic:
            withStatics(Set::StaticTriggers);
            withMoving();
            break;
        case Set::Moving:
        case Set::MovingTriggers:
            withStatics(Set::StaticSolids);
            withStatics(Set::StaticTriggers);
            withMoving();
            ForEachLeafOverlapping(kinematic_, volume, pair);
            break;
    }
}

// Pairs whose boxes no longer overlap go (their narrowphase and its manifold with them). By index
// from the end: the cache fills the place of a pair it drops with its last one, already seen.
void Broadphase::DropParted(btDispatcher* dispatcher) {
    btBroadphasePairArray& pairs = pairs_.getOverlappingPairArray();
    for (int i = pairs.size() - 1; i >= 0; --i) {
        btBroadphasePair& pair = pairs[i];
        auto* a = static_cast<Proxy*>(pair.m_pProxy0);
        auto* b = static_cast<Proxy*>(pair.m_pProxy1);
        if (!Intersect(VolumeOf(*a), VolumeOf(*b))) pairs_.removeOverlappingPair(a, b, dispatcher);
    }
}

btDbvtVolume Broadphase::VolumeOf(const Proxy& proxy) const {
    return proxy.leaf ? proxy.leaf->volume : btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
}

}  // namespace engine::detail
