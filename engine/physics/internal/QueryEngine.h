#pragma once
// Rays, sweeps and overlaps over the world: candidates from the broadphase trees, then the exact
// test per collider, results kept in a deterministic order. Rays and sweeps walk the trees nearest
// box first and stop looking past the farthest hit a collector can still keep, so that a first-hit
// query ends at its first hit.
#include <span>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/physics/internal/Narrowphase.h"

namespace engine::detail {

class BulletScene;
class CollisionRules;

struct QueryFilter {
    int layerMask = -1;
    bool hitTriggers = true;
    const BodyRecord* ignoreBody = nullptr;  // its colliders are left out
    const Collider* ignoredBy = nullptr;     // colliders told to ignore this one are left out
};

// Where hits go: the nearest one, all of them, or the nearest that fit a caller's buffer.
class HitCollector {
public:
    // The record reads all zero until a hit is kept.
    static HitCollector First(RaycastHit& hit) {
        hit = RaycastHit{};
        return HitCollector(Mode::First, &hit, {}, nullptr);
    }
    static HitCollector All(std::vector<RaycastHit>& hits) { return HitCollector(Mode::All, nullptr, {}, &hits); }
    static HitCollector Buffer(std::span<RaycastHit> buffer) {
        return HitCollector(Mode::Buffer, nullptr, buffer, nullptr);
    }

    void Add(const ColliderRecord& record, const ContactResult& contact, const Vector3& direction);
    // Puts the hits in order; the number of hits kept.
    int Finish();
    // How far a hit may lie and still be kept (ties included): `length` until the collector is full.
    float Reach(float length) const;

private:
    enum class Mode { First, All, Buffer };
    HitCollector(Mode mode, RaycastHit* first, std::span<RaycastHit> buffer, std::vector<RaycastHit>* all)
        : mode_(mode), first_(first), buffer_(buffer), all_(all) {}

    Mode mode_;
    RaycastHit* first_;
    std::span<RaycastHit> buffer_;
    std::vector<RaycastHit>* all_;
    // First: the nearest so far, made into a hit once at the end.
    const ColliderRecord* bestRecord_ = nullptr;
    ContactResult bestContact_;
    Vector3 direction_;
    int count_ = 0;
};

// Where overlapping colliders go, in creation order.
class ColliderCollector {
public:
    static ColliderCollector Any() { return ColliderCollector({}, nullptr); }
    static ColliderCollector All(std::vector<Collider*>& out) { return ColliderCollector({}, &out); }
    static ColliderCollector Buffer(std::span<Collider*> buffer) { return ColliderCollector(buffer, nullptr); }

    void Add(Collider& collider);
    int Finish();
    bool any() const { return count_ > 0; }
    bool satisfied() const { return !all_ && buffer_.empty() && count_ > 0; }

private:
    ColliderCollector(std::span<Collider*> buffer, std::vector<Collider*>* all) : buffer_(buffer), all_(all) {}
    std::span<Collider*> buffer_;
    std::vector<Collider*>* all_;
    int count_ = 0;
};

class QueryEngine {
public:
    QueryEngine(BulletScene& scene, const CollisionRules& rules) : scene_(scene), rules_(rules) {
        candidates_.reserve(256);
    }

    // direction: unit length. maxDistance may be infinite.
    void Ray(const Vector3& origin, const Vector3& direction, float maxDistance, const QueryFilter& filter,
             HitCollector& out);
    void Sweep(const WorldShape& cast, const Vector3& direction, float maxDistance, const QueryFilter& filter,
               HitCollector& out);
    void Overlap(const WorldShape& query, const QueryFilter& filter, ColliderCollector& out);

private:
    // An infinite reach ends past everything in the world along the path.
    float Reach(const Vector3& origin, const Vector3& direction, float maxDistance, const Vector3& halfExtents) const;
    // Calls visit(object, reach) for each object whose box, grown by halfExtents, the path from
    // `from` along the unit direction reaches within `reach`, nearest boxes first; visit returns the
    // reach left (never more than it was given).
    template <class Visit>
    void WalkAlong(const Vector3& from, const Vector3& direction, const Vector3& halfExtents, float reach,
                   const QueryFilter& filter, Visit&& visit);
    void CollectIn(const Bounds& bounds);
    bool Passes(const ColliderRecord& record, const QueryFilter& filter) const;
    template <class Test>
    void ForEachCollider(const btCollisionObject* object, const QueryFilter& filter, Test&& test);

    BulletScene& scene_;
    const CollisionRules& rules_;
    std::vector<const btCollisionObject*> candidates_;  // reused by every overlap
};

}  // namespace engine::detail
