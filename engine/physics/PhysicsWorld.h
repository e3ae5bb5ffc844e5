#pragma once
// The physics module: owns the simulation, keeps it in step with the scene's colliders and bodies,
// runs one simulation step per physics step and delivers the contacts. Created on first use.
//
// A physics step: transforms moved by code since the last step move their bodies and colliders
// (the transform wins over the body's own motion); wheels push their bodies; forces, gravity and
// drag change the velocities; the simulation moves the bodies by exactly one step and writes their
// poses back to their transforms; then trigger and collision callbacks run. The step reads the
// bodies and their colliders, and of the static colliders only those whose transforms were moved
// (their transforms tell the world), so a large static level costs nothing while it stays put.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class RigidBody;
class Transform;

namespace detail {
class BulletScene;
class CollisionRules;
class ContactTracker;
class QueryEngine;
class MovedStatics;
struct BodyRecord;
struct ColliderRecord;
}  // namespace detail

class PhysicsWorld final : public EngineModule {
public:
    static constexpr ModuleOrder kOrder = ModuleOrder::Physics;
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running engine's module, created when needed.
    static PhysicsWorld& Get();
    // Null when there is no engine or no physics module yet.
    static PhysicsWorld* Existing();

    void PhysicsStep(float step) override;
    void SyncTransforms();

    // Colliders and bodies join when enabled on an active object and leave when disabled, switched
    // off or destroyed; the contact pairs of a collider that leaves end silently (no exit callback).
    // `live` false: the object's memory is going (the scene is torn down), so no transform is read.
    void Add(Collider& collider);
    void Remove(Collider& collider, bool live);
    // A collider's shape or trigger flag changed: its bounds follow at once, and Bullet's side is
    // rebuilt once, however many fields change, before the world is next read (a step, a sync, a
    // query, a body's settings or centre of mass).
    void ShapeChanged(Collider& collider);
    void ApplyShapeChanges();
    void Add(RigidBody& body);
    void Remove(RigidBody& body, bool live);
    void SettingsChanged(RigidBody& body);
    // A kinematic body was given a move target: the step visits it.
    void TargetSet(RigidBody& body);
    // A collider that is gone for good: its ignored pairs are dropped.
    void Forget(Collider& collider);

    const Vector3& gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity) { gravity_ = gravity; }
    // For tests only, the game never sets it: every contact found from now on reads `metres` farther
    // apart than it is (negative: nearer), so that a test can show a scene's outcome does not hang on
    // contact noise at that level. 0 (the default) is Bullet's own contacts.
    void SetContactShift(float metres);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    detail::CollisionRules& rules() { return *rules_; }
    detail::QueryEngine& queries() { return *queries_; }

private:
    void DropShapeChange(detail::ColliderRecord& record);
    detail::BodyRecord* FindBody(const Collider& collider, const detail::BodyRecord* leaving = nullptr) const;
    // The same, noting when it looked.
    detail::BodyRecord* FindBodyOf(detail::ColliderRecord& record) const;
    // Attach: ReadShape (the collider's fields and transform), then Build (Bullet's side).
    void Attach(detail::ColliderRecord& record);
    void ReadShape(detail::ColliderRecord& record);
    void Build(detail::ColliderRecord& record);
    bool Reshape(detail::ColliderRecord& record);
    // rebuilding: Build follows at once, with the collider where it was (a static one stays watched).
    void Detach(detail::ColliderRecord& record, bool rebuilding = false);
    void Rehome(detail::ColliderRecord& record, detail::BodyRecord* body);
    void ClaimColliders(detail::BodyRecord& body);
    void ReleaseColliders(detail::BodyRecord& body, bool live);
    void RemoveRecord(detail::ColliderRecord& record, bool live);
    void RebuildBody(detail::BodyRecord& body);
    void ApplyBodySettings(detail::BodyRecord& body);
    void AddBodyToScene(detail::BodyRecord& body);
    // `live` false: the body's transforms are going, and are not read.
    void RemoveBodyFromScene(detail::BodyRecord& body, bool live = true);
    void WatchKinematic(detail::BodyRecord& body);
    void UnwatchKinematic(detail::BodyRecord& body, bool live);
    void WatchMember(detail::ColliderRecord& record);
    void UnwatchMember(detail::ColliderRecord& record);
    void UpdateChildPoses(detail::BodyRecord& body);
    void PlaceLoose(detail::ColliderRecord& record);
    // Static colliders are watched through their transforms; `live` false: the transform is going.
    void Watch(detail::ColliderRecord& record);
    void Unwatch(detail::ColliderRecord& record, bool live);
    // Where a body's sync stands in its lists of colliders (solids, triggers, wheels): the list, and
    // the first collider of it not yet synced.
    struct MembersLeft {
        detail::BodyRecord* body;
        std::size_t list;
        std::size_t next;
    };
    void CopyMembersLeft(const MembersLeft& left);
    // True when it changed the body's lists (a hand-over or a rebuild); `left` given, the colliders
    // still to sync were copied into members_ first.
    bool SyncCollider(detail::ColliderRecord& record, const MembersLeft* left = nullptr);

    // The steps of PhysicsStep. They visit the bodies the step moves: the dynamic ones and the awake
    // kinematic ones.
    template <class Visit>
    void ForEachSteppedBody(Visit&& visit);
    void SyncBodies();
    void SyncBody(detail::BodyRecord& body);
    void SyncMembers(detail::BodyRecord& body);
    void SyncKinematic(detail::BodyRecord& body);
    void TakeMoveTargets(detail::BodyRecord& body);
    void SyncColliders();
    void SyncMovedStatics();
    void RunWheels(float step);
    void IntegrateForces(float step);
    void StepKinematic(float step);
    void WriteBack();
    void RefreshBodyColliders();

    std::unique_ptr<detail::CollisionRules> rules_;
    std::unique_ptr<detail::BulletScene> scene_;
    std::unique_ptr<detail::ContactTracker> contacts_;
    std::unique_ptr<detail::QueryEngine> queries_;
    std::vector<std::unique_ptr<detail::ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<detail::BodyRecord>> bodies_;
    std::vector<detail::BodyRecord*> dynamic_;  // the bodies that are not kinematic
    std::vector<detail::BodyRecord*> awake_;    // kinematic bodies the step visits; blanks for those gone
    std::unique_ptr<detail::MovedStatics> movedStatics_;
    std::vector<Collider*> scratch_;
    std::vector<detail::ColliderRecord*> members_;   // a body's colliders left to sync, once one changes the lists
    std::vector<detail::ColliderRecord*> movedRecords_;  // a moved static transform's, while they are synced
    std::vector<detail::ColliderRecord*> reshaped_;  // waiting for ApplyShapeChanges; blanks for those gone
    std::uint64_t steps_ = 0;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
};

}  // namespace engine
