/*
 * Answers ray, sweep and overlap queries against the current PhysicsWorld and forwards its global
 * settings and collision rules. A sweep or overlap first has Sphere, Box or Capsule check its
 * input and build a WorldShape; rays skip that stage. CastRay, CastShape or OverlapShape then
 * brings shape changes into the world, builds the filter and runs the query engine. The collector
 * passed in decides the form of the answer: the first hit, all of them, as many as fit a buffer,
 * or just whether there is one. No state is kept here between calls.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/CollisionRules.h"
#include "engine/physics/internal/QueryEngine.h"

namespace engine {

using detail::ColliderCollector;
using detail::HitCollector;
using detail::WorldShape;

namespace {

// Looked up afresh by each call, so no reference to a world outlives the call that fetched it.
PhysicsWorld& World() { return PhysicsWorld::Get(); }

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The result is false in every case, so that a check can log and refuse in one return statement.
// The query argument is the public method's name, which tells the reader of the log which call had
// the bad input.
bool RefuseNonFinite(const char* query) {
    Log::Warning("Physics.{}: non-finite input; no hit.", query);
    return false;
}

// The unit direction of a query; false (no hit) for a zero direction or a bad input.
bool Direction(const char* query, const Vector3& origin, const Vector3& direction, float maxDistance, Vector3& unit) {
    // Only NaN is refused for the length, because infinity is the default and means no limit.
    // Without this test a NaN would still fail the comparison below, but with no warning.
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) return RefuseNonFinite(query);
    unit = direction.normalized();
    // Zero directions and negative lengths are refused silently, unlike non-finite input. Since
    // the direction is reduced to unit length, maxDistance is in world units: direction (0, 0, 5)
    // with a length of 10 reaches 10 units, not 50.
    return unit != Vector3::zero && maxDistance >= 0.0f;
}

// Query sizes must be positive: a zero or negative one becomes a small positive size, with a warning.
bool Size(const char* query, float& size) {
    // Unlike a cast's length, a size may not be infinite.
    if (!std::isfinite(size)) return RefuseNonFinite(query);
    if (size <= 0.0f) {
        // Logged before the assignment, so that the message shows the size the caller gave.
        Log::Warning("Physics.{}: size {} must be positive; {} is used.", query, size, detail::kMinimumSize);
        size = detail::kMinimumSize;
    }
    return true;
}

// Corrects each axis by itself: (1, 0, 2) keeps its x and z and gets kMinimumSize for y. The chain
// stops at the first non-finite axis, so such input is reported once, and the axes after it are
// left unchecked.
bool Size(const char* query, Vector3& size) {
    return Size(query, size.x) && Size(query, size.y) && Size(query, size.z);
}

// The world a query reads, with the shape changes made since it was last read.
PhysicsWorld& QueriedWorld() {
    // Only shape changes are applied here, not moved transforms; those wait for the next step or
    // for SyncTransforms. This must come before the query engine is used, or the query would miss
    // the pending changes.
    PhysicsWorld& world = World();
    world.ApplyShapeChanges();
    return world;
}

// UseGlobal takes the world's setting at the moment of the query, so a later SetQueriesHitTriggers
// affects later queries only. Otherwise triggers count just for Collide, which leaves Ignore with
// false.
detail::QueryFilter Filter(const PhysicsWorld& world, int layerMask, QueryTriggerInteraction triggers) {
    detail::QueryFilter filter;
    filter.layerMask = layerMask;
    filter.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? world.queriesHitTriggers()
                                                                        : triggers == QueryTriggerInteraction::Collide;
    return filter;
}

// The shared end of the ray and line queries. The collector is the caller's choice of output, and
// the number that Finish returns is what the public methods return as a count or compare with 0.
int CastRay(const char* query, const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
            QueryTriggerInteraction triggers, HitCollector collector) {
    Vector3 unit;
    // Refused input returns before the world is touched, so neither the query nor Finish runs.
    // Callers must therefore go by the returned 0 and not by what their output holds.
    if (!Direction(query, origin, direction, maxDistance, unit)) return 0;
    PhysicsWorld& world = QueriedWorld();
    world.queries().Ray(origin, unit, maxDistance, Filter(world, layerMask, triggers), collector);
    return collector.Finish();
}

// The sweep counterpart of CastRay. It expects a shape that Sphere, Box or Capsule has accepted,
// since it does not check sizes or rotation itself.
int CastShape(const char* query, const WorldShape& cast, const Vector3& direction, float maxDistance, int layerMask,
              QueryTriggerInteraction triggers, HitCollector collector) {
    Vector3 unit;
    // The shape's center serves as the origin for the check; direction and length follow the same
    // rules as for rays.
    if (!Direction(query, cast.center, direction, maxDistance, unit)) return 0;
    PhysicsWorld& world = QueriedWorld();
    world.queries().Sweep(cast, unit, maxDistance, Filter(world, layerMask, triggers), collector);
    return collector.Finish();
}

// An overlap has no direction or length, so all its input checks lie in the shape builders. That
// is why this helper takes no query name: it has nothing to report.
int OverlapShape(const WorldShape& query, int layerMask, QueryTriggerInteraction triggers,
                 ColliderCollector collector) {
    PhysicsWorld& world = QueriedWorld();
    world.queries().Overlap(query, Filter(world, layerMask, triggers), collector);
    return collector.Finish();
}

// Query shapes, checked; false when the input cannot be used.
bool Sphere(const char* query, const Vector3& center, float radius, WorldShape& shape) {
    if (!Finite(center)) return RefuseNonFinite(query);
    // radius is a by-value parameter, so Size may raise it to the minimum without changing the
    // caller's variable, and the corrected value is what builds the shape below.
    if (!Size(query, radius)) return false;
    shape = detail::MakeSphere(center, radius);
    return true;
}

// halfExtents is taken by value, unlike center, because Size may rewrite its axes. The shape is
// assigned only on success, so callers must not use it after false.
bool Box(const char* query, const Vector3& center, Vector3 halfExtents, const Quaternion& orientation,
         WorldShape& shape) {
    const bool finiteRotation = std::isfinite(orientation.x) && std::isfinite(orientation.y) &&
                                std::isfinite(orientation.z) && std::isfinite(orientation.w);
    // Center and rotation are tested before the sizes, so a call that is refused here logs no size
    // correction as well.
    if (!Finite(center) || !finiteRotation) return RefuseNonFinite(query);
    if (!Size(query, halfExtents)) return false;
    shape = detail::MakeBox(center, halfExtents, orientation);
    return true;
}

bool Capsule(const char* query, const Vector3& point0, const Vector3& point1, float radius, WorldShape& shape) {
    // Only finiteness is asked of the end points; two equal points are accepted.
    if (!Finite(point0) || !Finite(point1)) return RefuseNonFinite(query);
    if (!Size(query, radius)) return false;
    shape = detail::MakeCapsule(point0, point1, radius);
    return true;
}

}  // namespace

Vector3 Physics::gravity() { return World().gravity(); }

void Physics::SetGravity(const Vector3& gravity) {
    // Refusing the whole vector when one component is bad keeps the previous gravity intact, and
    // the warning prints that value.
    if (!Finite(gravity)) {
        Log::Warning("Physics gravity must be finite; it stays {}.", World().gravity().ToString());
        return;
    }
    World().SetGravity(gravity);
}

bool Physics::queriesHitTriggers() { return World().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { World().SetQueriesHitTriggers(hit); }
// Needed between moving a transform and querying it in the same step, since the queries themselves
// apply shape changes only.
void Physics::SyncTransforms() { World().SyncTransforms(); }

// ---- Rays ---------------------------------------------------------------------------------------

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      Trigger triggers) {
    // A throwaway hit lets this form share the path of the one below, so both agree on whether
    // something was hit.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, Trigger triggers) {
    // The first-hit collector reports at most the nearest hit, so the count serves as a yes or no.
    return CastRay("Raycast", origin, direction, maxDistance, layerMask, triggers, HitCollector::First(hit)) > 0;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, Trigger triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, Trigger triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, Trigger triggers) {
    // Stays empty when the input is refused, which a caller cannot tell from a ray that hit
    // nothing except by the warning in the log.
    std::vector<RaycastHit> hits;
    CastRay("RaycastAll", origin, direction, maxDistance, layerMask, triggers, HitCollector::All(hits));
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, Trigger triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, Trigger triggers) {
    // The return value is the number of entries filled. Read only that many: the rest of the span
    // holds no hits of this call, and after refused input the count is 0.
    return CastRay("RaycastNonAlloc", origin, direction, maxDistance, layerMask, triggers,
                   HitCollector::Buffer(results));
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             Trigger triggers) {
    return RaycastNonAlloc(ray.origin, ray.direction, results, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, Trigger triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask, Trigger triggers) {
    // The segment gives both direction and length, and the length must be taken before CastRay
    // normalizes. From (1, 0, 0) to (1, 0, 4) the segment is (0, 0, 4): unit direction (0, 0, 1),
    // length 4. Equal end points give a zero direction and so no hit.
    const Vector3 segment = end - start;
    return CastRay("Linecast", start, segment, segment.magnitude(), layerMask, triggers, HitCollector::First(hit)) > 0;
}

// ---- Sphere sweeps ------------------------------------------------------------------------------

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, Trigger triggers) {
    WorldShape cast;
    // Checks run in two stages: center and radius here, then direction and length in CastShape.
    // Both are given the same name, so a warning from either names the public method.
    if (!Sphere("SphereCast", origin, radius, cast)) return false;
    return CastShape("SphereCast", cast, direction, maxDistance, layerMask, triggers, HitCollector::First(hit)) > 0;
}

bool Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask, Trigger triggers) {
    RaycastHit hit;
    // The argument order changes here: the ray forms take the radius after the ray, while the full
    // form wants it between origin and direction.
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         Trigger triggers) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, Trigger triggers) {
    std::vector<RaycastHit> hits;
    WorldShape cast;
    // The count from CastShape is dropped, as the vector carries its own size.
    if (Sphere("SphereCastAll", origin, radius, cast))
        CastShape("SphereCastAll", cast, direction, maxDistance, layerMask, triggers, HitCollector::All(hits));
    return hits;
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask, Trigger triggers) {
    WorldShape cast;
    // Returning here leaves the results span unused, and the 0 tells the caller to read none of
    // it.
    if (!Sphere("SphereCastNonAlloc", origin, radius, cast)) return 0;
    return CastShape("SphereCastNonAlloc", cast, direction, maxDistance, layerMask, triggers,
                     HitCollector::Buffer(results));
}

// ---- Box sweeps ---------------------------------------------------------------------------------

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      const Quaternion& orientation, float maxDistance, int layerMask, Trigger triggers) {
    // The hit is discarded; only the overload choice differs. Passing it before orientation
    // selects the form that does the work.
    RaycastHit hit;
    return BoxCast(center, halfExtents, direction, hit, orientation, maxDistance, layerMask, triggers);
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hit,
                      const Quaternion& orientation, float maxDistance, int layerMask, Trigger triggers) {
    WorldShape cast;
    // halfExtents reach from the center to the faces, so (1, 1, 1) sweeps a box 2 units wide. A
    // zero extent is raised to the minimum size, with a warning, and does not fail the cast.
    if (!Box("BoxCast", center, halfExtents, orientation, cast)) return false;
    return CastShape("BoxCast", cast, direction, maxDistance, layerMask, triggers, HitCollector::First(hit)) > 0;
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                                            const Quaternion& orientation, float maxDistance, int layerMask,
                                            Trigger triggers) {
    std::vector<RaycastHit> hits;
    WorldShape cast;
    if (Box("BoxCastAll", center, halfExtents, orientation, cast))
        CastShape("BoxCastAll", cast, direction, maxDistance, layerMask, triggers, HitCollector::All(hits));
    return hits;
}

int Physics::BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                             std::span<RaycastHit> results, const Quaternion& orientation, float maxDistance,
                             int layerMask, Trigger triggers) {
    WorldShape cast;
    // Box must succeed before cast is used, as it fills the shape in only on success.
    if (!Box("BoxCastNonAlloc", center, halfExtents, orientation, cast)) return 0;
    return CastShape("BoxCastNonAlloc", cast, direction, maxDistance, layerMask, triggers,
                     HitCollector::Buffer(results));
}

// ---- Capsule sweeps -----------------------------------------------------------------------------

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          float maxDistance, int layerMask, Trigger triggers) {
    // As with the other short forms, the nearest hit is found and then thrown away.
    RaycastHit hit;
    return CapsuleCast(point1, point2, radius, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          RaycastHit& hit, float maxDistance, int layerMask, Trigger triggers) {
    WorldShape cast;
    // The two points define the capsule's segment at the start of the sweep; direction then moves
    // the whole capsule and need not follow that segment.
    if (!Capsule("CapsuleCast", point1, point2, radius, cast)) return false;
    return CastShape("CapsuleCast", cast, direction, maxDistance, layerMask, triggers, HitCollector::First(hit)) > 0;
}

std::vector<RaycastHit> Physics::CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                const Vector3& direction, float maxDistance, int layerMask,
                                                Trigger triggers) {
    std::vector<RaycastHit> hits;
    WorldShape cast;
    // A refused capsule skips the sweep and returns the empty list.
    if (Capsule("CapsuleCastAll", point1, point2, radius, cast))
        CastShape("CapsuleCastAll", cast, direction, maxDistance, layerMask, triggers, HitCollector::All(hits));
    return hits;
}

int Physics::CapsuleCastNonAlloc(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                                 std::span<RaycastHit> results, float maxDistance, int layerMask, Trigger triggers) {
    WorldShape cast;
    if (!Capsule("CapsuleCastNonAlloc", point1, point2, radius, cast)) return 0;
    // The span bounds the result: with room for 4 and 6 colliders in the path, the nearest 4 are
    // kept and 4 is returned.
    return CastShape("CapsuleCastNonAlloc", cast, direction, maxDistance, layerMask, triggers,
                     HitCollector::Buffer(results));
}

// ---- Overlaps -----------------------------------------------------------------------------------

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask, Trigger triggers) {
    // The pointers are plain and do not own their colliders, so a caller who stores the list must
    // make sure the colliders still exist when it is used later.
    std::vector<Collider*> found;
    WorldShape query;
    if (Sphere("OverlapSphere", position, radius, query))
        OverlapShape(query, layerMask, triggers, ColliderCollector::All(found));
    return found;
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results, int layerMask,
                                   Trigger triggers) {
    WorldShape query;
    if (!Sphere("OverlapSphereNonAlloc", position, radius, query)) return 0;
    // Colliders come in creation order, not by distance, so a buffer that is too small does not
    // favor the nearest ones.
    return OverlapShape(query, layerMask, triggers, ColliderCollector::Buffer(results));
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask, Trigger triggers) {
    std::vector<Collider*> found;
    WorldShape query;
    // Overlaps use the same shape builders as sweeps, so a zero extent is raised to the minimum
    // here too.
    if (Box("OverlapBox", center, halfExtents, orientation, query))
        OverlapShape(query, layerMask, triggers, ColliderCollector::All(found));
    return found;
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                const Quaternion& orientation, int layerMask, Trigger triggers) {
    WorldShape query;
    if (!Box("OverlapBoxNonAlloc", center, halfExtents, orientation, query)) return 0;
    // A count equal to the buffer's size may mean that more colliders overlapped than could be
    // stored.
    return OverlapShape(query, layerMask, triggers, ColliderCollector::Buffer(results));
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               int layerMask, Trigger triggers) {
    std::vector<Collider*> found;
    WorldShape query;
    // Passing the address-free query shape on is allowed only after Capsule has accepted it;
    // otherwise the empty list is returned.
    if (Capsule("OverlapCapsule", point0, point1, radius, query))
        OverlapShape(query, layerMask, triggers, ColliderCollector::All(found));
    return found;
}

int Physics::OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                    std::span<Collider*> results, int layerMask, Trigger triggers) {
    WorldShape query;
    if (!Capsule("OverlapCapsuleNonAlloc", point0, point1, radius, query)) return 0;
    return OverlapShape(query, layerMask, triggers, ColliderCollector::Buffer(results));
}

// The Check forms ask only whether something is there, so they collect no colliders. Their default
// mask differs from that of the Overlap forms: with defaults, a collider on layer 2 is found by
// OverlapSphere but not by CheckSphere.
bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, Trigger triggers) {
    WorldShape query;
    return Sphere("CheckSphere", position, radius, query) &&
           OverlapShape(query, layerMask, triggers, ColliderCollector::Any()) > 0;
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation, int layerMask,
                       Trigger triggers) {
    WorldShape query;
    // The && keeps a refused box from reaching the world, so bad input reads as nothing there.
    return Box("CheckBox", center, halfExtents, orientation, query) &&
           OverlapShape(query, layerMask, triggers, ColliderCollector::Any()) > 0;
}

bool Physics::CheckCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask, Trigger triggers) {
    WorldShape query;
    // A false answer can mean free space or refused input; callers that treat it as free space
    // should pass finite values.
    return Capsule("CheckCapsule", start, end, radius, query) &&
           OverlapShape(query, layerMask, triggers, ColliderCollector::Any()) > 0;
}

// ---- Collision rules ----------------------------------------------------------------------------

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) { World().rules().SetIgnored(a, b, ignore); }

// Reads the same rules object that IgnoreCollision writes to.
bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) { return World().rules().Ignores(a, b); }

// The rules store whether layers collide, the opposite of this method's flag, hence the negation:
// ignore = true stores false. GetIgnoreLayerCollision negates again on the way out, and the two
// must stay in step.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    World().rules().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return !World().rules().LayersCollide(layer1, layer2); }

}  // namespace engine
