/*
 * Runs the physics queries behind the shapes. A sweep carries its origin into world space, stops
 * at ReportNothing when useCast is off, and otherwise queries from a start pulled back by backOff
 * and lets the base choose among the hits. The CastOnly family instead goes through SingleSweep,
 * which takes one hit and judges it itself. Overlaps go through Run, which fills resultList and
 * has no travel distance to report.
 */
#include "abilities/casts/zkZRKShapes.h"

#include <algorithm>
#include <span>

#include "abilities/core/ZRKVorl.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using engine::Physics;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {
Vector3 StartOf(const Vector3& origin, const Vector3& direction, float backOff) { return origin - direction * backOff; }
}  // namespace

// ---- ray

zkZRKRayCast::zkZRKRayCast(const Vector3& origin_, float maxDistance_, float backOff_)
    : zkZRKRayCast(origin_, maxDistance_) {
    // Set in the body because backOff is a field of the base, which this initializer list cannot
    // name.
    backOff = backOff_;
}

void zkZRKRayCast::Sweep(const Transform* space, const Vector3& direction, const zkTagList* ignoreTags,
                         int targetLayerMask, Trigger query, IZRKColliderFilter* filter) {
    const Vector3 worldOrigin = InWorld(space, origin);
    if (!useCast) return ReportNothing();
    // The closest hit is chosen among those that fit in hits, which has kHitBufferSize (8)
    // entries.
    const int count = Physics::RaycastNonAlloc(StartOf(worldOrigin, direction, backOff), direction, hits, maxDistance,
                                               targetLayerMask, query);
    ReportSweep(count, ignoreTags, filter, 0);
}

// ---- sphere

zkZRKSphereCast::zkZRKSphereCast(const Vector3& origin_, float radius_, float maxDistance_, float backOff_)
    : zkZRKSphereCast(origin_, radius_, maxDistance_) {
    backOff = backOff_;
}

void zkZRKSphereCast::Sweep(const Transform* space, const Vector3& direction, const zkTagList* ignoreTags,
                            int targetLayerMask, Trigger query, IZRKColliderFilter* filter) {
    const Vector3 worldOrigin = InWorld(space, origin);
    if (!useCast) return ReportNothing();
    const int count = Physics::SphereCastNonAlloc(StartOf(worldOrigin, direction, backOff), radius, direction, hits,
                                                  maxDistance, targetLayerMask, query);
    // The sweep measures the travel of the centre, so the radius is passed as reach: 1.5 travelled
    // with radius 0.1 and backOff 0.2 gives a distance of 1.4.
    ReportSweep(count, ignoreTags, filter, radius);
}

// Uses two masks: sweepMask says what the sweep can meet, targetLayerMask what may count once met.
// With a wall on layer 0 at distance 1 and a target on layer 8 at 2, a target mask of 1 << 8
// detects nothing, because the wall is met first. A collider with an ignored tag blocks in the
// same way. No collider filter is asked, and the test against distance 0 in GetClosestHit does not
// apply.
void zkZRKSphereCast::SingleSweep(const Transform& transform, const Vector3& direction, const zkTagList* ignoreTags,
                                  int targetLayerMask, int sweepMask, Trigger triggers) {
    const Vector3 worldOrigin = transform.TransformPoint(origin);
    if (!useCast) return ReportNothing();
    const bool met = Physics::SphereCast(StartOf(worldOrigin, direction, backOff), radius, direction, hit, maxDistance,
                                         sweepMask, triggers);
    engine::Collider* collider = hit.collider.get();
    // Both tests are needed: after a miss, whatever collider hit holds must not count.
    bool accepted = met && collider;
    if (accepted && ignoreTags) {
        const auto& tag = collider->gameObject().tag();
        accepted = std::find(ignoreTags->begin(), ignoreTags->end(), tag) == ignoreTags->end();
    }
    // The earlier accepted test also guards the pointer, so a null collider is not asked for its
    // layer.
    accepted = accepted && ZRKVorl::LayerMaskContains(targetLayerMask, collider->gameObject().layer());
    // A rejected hit stays in hit, so readers must check isDetected before they use it.
    ReportSingle(accepted, radius);
}

// The mask given here only judges the hit; it does not narrow the sweep.
void zkZRKSphereCast::CastOnly(const Transform& transform, const Vector3& direction, int mask, bool) {
    SingleSweep(transform, direction, nullptr, mask, Physics::DefaultRaycastLayers, Trigger::UseGlobal);
}
void zkZRKSphereCast::CastOnly(const Transform& transform, const Vector3& direction, const zkTagList& tags, int mask,
                               bool) {
    SingleSweep(transform, direction, &tags, mask, Physics::DefaultRaycastLayers, Trigger::UseGlobal);
}
void zkZRKSphereCast::CastOnly(const Transform& transform, const Vector3& direction, int mask, float, bool, bool) {
    SingleSweep(transform, direction, nullptr, mask, Physics::DefaultRaycastLayers, Trigger::UseGlobal);
}
void zkZRKSphereCast::CastOnly(const Transform& transform, const Vector3& direction, const zkTagList& tags, int mask,
                               float, bool, bool) {
    SingleSweep(transform, direction, &tags, mask, Physics::DefaultRaycastLayers, Trigger::UseGlobal);
}
// The sweep mask is the complement of except, so 1 << 8 leaves out layer 8 alone, and 0 sweeps
// every layer instead of DefaultRaycastLayers. A layer set in both mask and except is never
// detected.
void zkZRKSphereCast::CastOnlyExcept(const Transform& transform, const Vector3& direction, int mask, int except, bool) {
    SingleSweep(transform, direction, nullptr, mask, ~except, Trigger::Ignore);
}
void zkZRKSphereCast::CastOnlyExcept(const Transform& transform, const Vector3& direction, const zkTagList& tags,
                                     int mask, int except, bool) {
    SingleSweep(transform, direction, &tags, mask, ~except, Trigger::Ignore);
}
void zkZRKSphereCast::CastOnlyExcept(const Transform& transform, const Vector3& direction, int mask, int except, float,
                                     bool, bool) {
    SingleSweep(transform, direction, nullptr, mask, ~except, Trigger::Ignore);
}
void zkZRKSphereCast::CastOnlyExcept(const Transform& transform, const Vector3& direction, const zkTagList& tags,
                                     int mask, int except, float, bool, bool) {
    SingleSweep(transform, direction, &tags, mask, ~except, Trigger::Ignore);
}

// ---- box

zkZRKBoxCast::zkZRKBoxCast(const Vector3& origin_, const Vector3& halfExtents_, float maxDistance_, float backOff_)
    : zkZRKBoxCast(origin_, halfExtents_, maxDistance_) {
    backOff = backOff_;
}

// The orientation reaches the query unchanged even when a space is given; only the origin is
// carried into world space.
void zkZRKBoxCast::Sweep(const Transform* space, const Vector3& direction, const Quaternion& orientation,
                         const Vector3& /*lossyScale*/, const zkTagList* ignoreTags, int targetLayerMask, Trigger query,
                         IZRKColliderFilter* filter) {
    const Vector3 worldOrigin = InWorld(space, origin);
    if (!useCast) return ReportNothing();
    const int count = Physics::BoxCastNonAlloc(StartOf(worldOrigin, direction, backOff), halfExtents, direction, hits,
                                               orientation, maxDistance, targetLayerMask, query);
    // Reach is 0, so the distance is the travel of the box's centre, without its half extents.
    ReportSweep(count, ignoreTags, filter, 0);
}

// ---- capsule

zkZRKCapsuleCast::zkZRKCapsuleCast(const Vector3& origin1_, const Vector3& origin2_, float radius_, float maxDistance_,
                                   float backOff_)
    : zkZRKCapsuleCast(origin1_, origin2_, radius_, maxDistance_) {
    backOff = backOff_;
}

// Each end is carried into world space by itself, then both move back by the same offset, which
// keeps the capsule's axis intact. The radius is not scaled by the space.
void zkZRKCapsuleCast::Sweep(const Transform* space, const Vector3& direction, const zkTagList* ignoreTags,
                             int targetLayerMask, Trigger query, IZRKColliderFilter* filter) {
    const Vector3 end1 = InWorld(space, origin1);
    const Vector3 end2 = InWorld(space, origin2);
    if (!useCast) return ReportNothing();
    const int count = Physics::CapsuleCastNonAlloc(StartOf(end1, direction, backOff), StartOf(end2, direction, backOff),
                                                   radius, direction, hits, maxDistance, targetLayerMask, query);
    ReportSweep(count, ignoreTags, filter, radius);
}

// ---- overlap sphere

zkZRKOverlapSphere::zkZRKOverlapSphere(float radius_, int resultCount)
    : radius(radius_), results(static_cast<std::size_t>(std::max(0, resultCount))) {}

// The count fixes the size of results, and so the most colliders one overlap can report; a
// negative count gives room for none.
zkZRKOverlapSphere::zkZRKOverlapSphere(const Vector3& origin_, float radius_, int resultCount)
    : zkZRKOverlapSphere(radius_, resultCount) {
    // A delegating constructor cannot initialize other members, so origin is assigned here.
    origin = origin_;
}

zkZRKOverlapSphere::zkZRKOverlapSphere(const Vector3& origin_, float radius_, int resultCount, float backOff_)
    : zkZRKOverlapSphere(origin_, radius_, resultCount) {
    backOff = backOff_;
}

// Expects a world position, so the overloads that take a transform convert the origin first.
void zkZRKOverlapSphere::Run(const Vector3& worldOrigin, const zkTagList* ignoreTags, int targetLayerMask,
                             Trigger query, IZRKColliderFilter* filter) {
    distance = 0;
    // resultList keeps the colliders of the last query that ran, so isDetected has to be checked
    // before the list is used.
    if (!useCast) {
        isDetected = false;
        return;
    }
    const int count = Physics::OverlapSphereNonAlloc(worldOrigin, radius, results, targetLayerMask, query);
    // Only the first count entries are passed on, as later ones may be left from an earlier query.
    const int accepted = ignoreTags ? GetOverlaps(count, *ignoreTags, filter, results.data(), resultList)
                                    : GetOverlaps(count, filter, results.data(), resultList);
    isDetected = accepted > 0;
}

void zkZRKOverlapSphere::Overlap(const Transform& t, int mask, Trigger query, IZRKColliderFilter* filter, bool) {
    Run(t.TransformPoint(origin), nullptr, mask, query, filter);
}
void zkZRKOverlapSphere::Overlap(const Transform& t, const zkTagList& tags, int mask, Trigger query,
                                 IZRKColliderFilter* filter, bool) {
    Run(t.TransformPoint(origin), &tags, mask, query, filter);
}
void zkZRKOverlapSphere::Overlap(int mask, Trigger query, IZRKColliderFilter* filter, bool) {
    Run(origin, nullptr, mask, query, filter);
}
void zkZRKOverlapSphere::Overlap(const zkTagList& tags, int mask, Trigger query, IZRKColliderFilter* filter, bool) {
    Run(origin, &tags, mask, query, filter);
}

// Leaves hit alone, since an overlap does not write it.
void zkZRKOverlapSphere::ClearResult() {
    isDetected = false;
    distance = 0;
    resultList.clear();
}
