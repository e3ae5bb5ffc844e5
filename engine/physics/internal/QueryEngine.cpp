/*
 * Turns world queries into ordered results: the broadphase proposes objects, Passes filters their
 * colliders, the narrowphase tests those left, and a collector keeps what is found. During rays
 * and sweeps the collector reports how far a useful hit may still lie, and that reach limits both
 * the next exact test and the rest of the tree walk. Equal distances are ordered by collider
 * creation, not by the order of the walk. Finish has to follow the query, since it writes the
 * single hit and sorts the growing lists; fixed buffers stay sorted as results arrive.
 */
#include "engine/physics/internal/QueryEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/Broadphase.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/physics/internal/CollisionRules.h"

namespace engine::detail {

namespace {

// Dereferences the collider unchecked, so only hits filled by MakeHit may be compared, never
// unused buffer slots.
std::uint64_t OrderOf(const RaycastHit& hit) { return hit.collider.raw()->creationIndex(); }

// The tie-break matters because std::sort doesn't keep equal elements in their original order.
bool Nearer(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return OrderOf(a) < OrderOf(b);
}

bool EarlierCreated(const Collider* a, const Collider* b) { return a->creationIndex() < b->creationIndex(); }

// Metres an infinite reach goes past the world's box, for the rounding of the hits found at its edge.
constexpr float kReachSlack = 1.0f;

// A sweep that starts inside has no meaningful contact, so it reports distance 0, a zero point and
// a normal facing back along the motion. The transform is the body's when the collider has one,
// otherwise the collider's own.
RaycastHit MakeHit(const ColliderRecord& record, const ContactResult& contact, const Vector3& direction) {
    RaycastHit hit;
    hit.distance = contact.startedInside ? 0.0f : contact.distance;
    hit.point = contact.startedInside ? Vector3::zero : contact.point;
    hit.normal = contact.startedInside ? -direction : contact.normal;
    hit.triangleIndex = contact.triangleIndex;
    hit.barycentricCoordinate = contact.barycentric;
    hit.collider = Ref<Collider>(record.collider);
    RigidBody* body = record.body ? record.body->body : nullptr;
    hit.rigidbody = Ref<RigidBody>(body);
    hit.transform = Ref<Transform>(body ? &body->transform() : &record.collider->transform());
    return hit;
}

struct CandidateSink : btBroadphaseAabbCallback {
    explicit CandidateSink(std::vector<const btCollisionObject*>& out_) : out(out_) {}
    bool process(const btBroadphaseProxy* proxy) override {
        out.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<const btCollisionObject*>& out;
};

}  // namespace

void HitCollector::Add(const ColliderRecord& record, const ContactResult& contact, const Vector3& direction) {
    switch (mode_) {
        case Mode::First: {
            if (contact.startedInside) return;  // the first-hit form leaves out what the sweep starts in
            const bool nearer = count_ == 0 || contact.distance < bestContact_.distance ||
                                (contact.distance == bestContact_.distance && record.order() < bestRecord_->order());
            if (!nearer) return;
            // Only the record's address is kept, so the record must stay alive until Finish builds
            // the hit from it.
            bestRecord_ = &record;
            bestContact_ = contact;
            direction_ = direction;
            count_ = 1;
            return;
        }
        case Mode::All:
            all_->push_back(MakeHit(record, contact, direction));
            return;
        case Mode::Buffer: {
            if (buffer_.empty()) return;
            RaycastHit hit = MakeHit(record, contact, direction);
            const int size = static_cast<int>(buffer_.size());
            // A full buffer refuses a hit that doesn't come before its last one, which avoids
            // shifting anything.
            if (count_ == size && !Nearer(hit, buffer_[static_cast<std::size_t>(size - 1)])) return;
            // Insertion from the back: the free slot, or the last one when full, is filled by
            // moving farther hits down. A buffer of three holding 1, 4 and 6 that receives 2 drops
            // 6 and ends as 1, 2, 4.
            int slot = std::min(count_, size - 1);
            while (slot > 0 && Nearer(hit, buffer_[static_cast<std::size_t>(slot - 1)])) {
                buffer_[static_cast<std::size_t>(slot)] = buffer_[static_cast<std::size_t>(slot - 1)];
                --slot;
            }
            buffer_[static_cast<std::size_t>(slot)] = std::move(hit);
            count_ = std::min(count_ + 1, size);
            return;
        }
    }
}

int HitCollector::Finish() {
    switch (mode_) {
        case Mode::First:
            // With no hit kept, the caller's record is left as First cleared it.
            if (count_ > 0) *first_ = MakeHit(*bestRecord_, bestContact_, direction_);
            return count_;
        case Mode::All:
            std::sort(all_->begin(), all_->end(), Nearer);
            return static_cast<int>(all_->size());
        case Mode::Buffer:
            return count_;
    }
    return 0;
}

float HitCollector::Reach(float length) const {
    switch (mode_) {
        case Mode::First:
            // The best distance itself stays within reach, so an equally distant collider that was
            // created earlier can still replace it.
            return count_ > 0 ? bestContact_.distance : length;
        case Mode::All:
            return length;
        case Mode::Buffer:
            // A buffer with room must accept hits anywhere along the full length; only when full
            // does its farthest hit set the limit. The count_ > 0 check keeps an empty buffer from
            // reading slot -1.
            return count_ == static_cast<int>(buffer_.size()) && count_ > 0
                       ? buffer_[static_cast<std::size_t>(count_ - 1)].distance
                       : length;
    }
    return length;
}

void ColliderCollector::Add(Collider& collider) {
    if (all_) {
        all_->push_back(&collider);
    } else if (!buffer_.empty()) {
        const int size = static_cast<int>(buffer_.size());
        // When more colliders overlap than fit, the buffer keeps those created earliest, whatever
        // order they are found in.
        if (count_ == size && !EarlierCreated(&collider, buffer_[static_cast<std::size_t>(size - 1)])) return;
        int slot = std::min(count_, size - 1);
        while (slot > 0 && EarlierCreated(&collider, buffer_[static_cast<std::size_t>(slot - 1)])) {
            buffer_[static_cast<std::size_t>(slot)] = buffer_[static_cast<std::size_t>(slot - 1)];
            --slot;
        }
        buffer_[static_cast<std::size_t>(slot)] = &collider;
        count_ = std::min(count_ + 1, size);
        return;
    }
    // Reached when collecting into a list or only asking whether anything overlaps. Counting in
    // both cases keeps any() correct before Finish.
    ++count_;
}

int ColliderCollector::Finish() {
    if (!all_) return count_;
    std::sort(all_->begin(), all_->end(), EarlierCreated);
    return static_cast<int>(all_->size());
}

// An infinite reach ends where the path leaves the box round everything in the world (grown by the
// cast's half extents); a path that never meets that box meets nothing.
float QueryEngine::Reach(const Vector3& origin, const Vector3& direction, float maxDistance,
                         const Vector3& halfExtents) const {
    if (std::isfinite(maxDistance)) return maxDistance;
    const Bounds world = scene_.worldBounds();
    const Vector3 min = world.min() - halfExtents, max = world.max() + halfExtents;
    // Starting near at 0 ignores the part of the path behind the origin, so a world box lying
    // wholly behind gives near > far and a reach of 0.
    float near = 0.0f, far = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0.0f) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return 0.0f;
            continue;
        }
        float t0 = (min[axis] - origin[axis]) / direction[axis], t1 = (max[axis] - origin[axis]) / direction[axis];
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
    }
    // From x = -10 along +x, with the world spanning -5 to 5 and half extents of 0.5, the path
    // leaves the grown box at 15.5 and the reach is 16.5.
    return near > far ? 0.0f : far + kReachSlack;
}

template <class Visit>
void QueryEngine::WalkAlong(const Vector3& from, const Vector3& direction, const Vector3& halfExtents, float reach,
                            const QueryFilter& filter, Visit&& visit) {
    scene_.broadphase().ForEachAlong(ToBullet(from), ToBullet(direction), ToBullet(halfExtents), reach,
                                     filter.hitTriggers,
                                     [&](const Broadphase::Proxy& proxy, float within) {
                                         return visit(static_cast<const btCollisionObject*>(proxy.m_clientObject),
                                                      within);
                                     });
}

void QueryEngine::CollectIn(const Bounds& bounds) {
    // Clearing keeps the vector's capacity, so overlaps stop allocating once it has grown large
    // enough.
    candidates_.clear();
    CandidateSink sink(candidates_);
    scene_.broadphase().aabbTest(ToBullet(bounds.min()), ToBullet(bounds.max()), sink);
}

bool QueryEngine::Passes(const ColliderRecord& record, const QueryFilter& filter) const {
    // Destroyed colliders are turned away before their game object is asked for its layer.
    if (record.isWheel() || record.collider->destroyed()) return false;
    const int layer = record.collider->gameObject().layer();
    // The layer is a bit number: layer 3 passes if the mask contains 8. The default mask of -1 has
    // all bits set.
    if ((filter.layerMask & (1 << layer)) == 0) return false;
    if (record.trigger && !filter.hitTriggers) return false;
    // The null check comes first because a collider without a body has a null body as well, and
    // would otherwise match an unset ignoreBody.
    if (filter.ignoreBody && record.body == filter.ignoreBody) return false;
    return !filter.ignoredBy || !rules_.Ignores(*filter.ignoredBy, *record.collider);
}

template <class Test>
void QueryEngine::ForEachCollider(const btCollisionObject* object, const QueryFilter& filter, Test&& test) {
    // One body object stands for all its solid colliders, so each is filtered and tested
    // separately; any other object maps to at most one collider.
    if (const BodyRecord* body = BodyOf(object)) {
        for (const ColliderRecord* record : body->solids)
            if (Passes(*record, filter)) test(*record);
    } else if (const ColliderRecord* record = ColliderOf(object, -1); record && Passes(*record, filter)) {
        test(*record);
    }
}

void QueryEngine::Ray(const Vector3& origin, const Vector3& direction, float maxDistance, const QueryFilter& filter,
                      HitCollector& out) {
    // The mesh raycast multiplies by this length, so an infinite distance has to be made finite
    // before any test runs.
    const float length = Reach(origin, direction, maxDistance, Vector3::zero);
    WalkAlong(origin, direction, Vector3::zero, length, filter, [&](const btCollisionObject* object, float reach) {
        ForEachCollider(object, filter, [&](const ColliderRecord& record) {
            ContactResult contact;
            if (RayTest(record, origin, direction, reach, contact)) {
                out.Add(record, contact, direction);
                // The inner lambda changes the walk's own reach, so the next collider of the same
                // body is already tested against the shorter limit. Passing the full length lets a
                // collector with room left keep the whole path open.
                reach = out.Reach(length);
            }
        });
        return reach;
    });
}

void QueryEngine::Sweep(const WorldShape& cast, const Vector3& direction, float maxDistance, const QueryFilter& filter,
                        HitCollector& out) {
    // Growing the world's box by the cast's extents lets the path be followed as a single point,
    // the cast's centre.
    const float length = Reach(cast.center, direction, maxDistance, cast.bounds.extents);
    WalkAlong(cast.center, direction, cast.bounds.extents, length, filter,
              [&](const btCollisionObject* object, float reach) {
        ForEachCollider(object, filter, [&](const ColliderRecord& record) {
            ContactResult contact;
            if (SweepTest(cast, direction, reach, record, contact)) {
                out.Add(record, contact, direction);
                reach = out.Reach(length);
            }
        });
        return reach;
    });
}

void QueryEngine::Overlap(const WorldShape& query, const QueryFilter& filter, ColliderCollector& out) {
    CollectIn(query.bounds);
    // The candidates live in a member, so another Overlap on this engine must not start until this
    // loop has ended, or it would overwrite the list being read.
    for (const btCollisionObject* object : candidates_)
        ForEachCollider(object, filter, [&](const ColliderRecord& record) {
            // satisfied() is true only for a yes-or-no query that already has its answer, and
            // skips the exact tests still to come.
            if (!out.satisfied() && OverlapTest(query, record)) out.Add(*record.collider);
        });
}

}  // namespace engine::detail
