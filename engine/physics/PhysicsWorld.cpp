#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/internal/BodyShape.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/physics/internal/CollisionRules.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/PhysicsAccess.h"
#include "engine/physics/internal/QueryEngine.h"
#include "engine/physics/internal/Records.h"
#include "engine/physics/internal/ShapeFactory.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace detail {

class MovedStatics;

// The static colliders of one transform: the transform reports its moves here, so that a sync finds
// its colliders without looking through the object's components.
struct StaticWatch final : TransformWatcher {
    MovedStatics* list = nullptr;
    std::vector<ColliderRecord*> records;
    void TransformMoved(Transform&) override;
};

// The watches of static colliders' transforms that moved since the last sync. A watch may be reported
// more than once; one that goes is blanked out.
class MovedStatics {
public:
    MovedStatics() { moved_.reserve(64); }
    void Moved(StaticWatch* watch) { moved_.push_back(watch); }
    std::vector<StaticWatch*>& moved() { return moved_; }

    void Watch(Transform& transform, ColliderRecord& record) {
        std::unique_ptr<StaticWatch>& watch = watches_[&transform];
        if (!watch) {
            watch = std::make_unique<StaticWatch>();
            watch->list = this;
            // Room for every watch to report in one frame: how many move at once is not learnt in the
            // first frames (a transform written with the value it holds reports nothing).
            if (moved_.capacity() < watches_.size()) moved_.reserve(2 * watches_.size());
        }
        watch->records.push_back(&record);
        transform.SetWatcher(watch.get());
    }

    // `live` false: the transform is going and is not touched.
    void Unwatch(Transform& transform, ColliderRecord& record, bool live) {
        const auto found = watches_.find(&transform);
        if (found == watches_.end()) return;
        StaticWatch* watch = found->second.get();
        std::erase(watch->records, &record);
        if (!watch->records.empty()) return;  // another static collider of the object keeps it
        if (live && transform.watcher() == watch) transform.SetWatcher(nullptr);
        std::replace(moved_.begin(), moved_.end(), watch, static_cast<StaticWatch*>(nullptr));
        watches_.erase(found);
    }

private:
    std::unordered_map<const Transform*, std::unique_ptr<StaticWatch>> watches_;
    std::vector<StaticWatch*> moved_;
};

void StaticWatch::TransformMoved(Transform&) { list->Moved(this); }

}  // namespace detail

using detail::BodyRecord;
using detail::ColliderRecord;
using detail::PhysicsAccess;

namespace {

// A transform's version once its world pose is up to date, so that any later move of it or of a
// parent shows as a new version.
std::uint64_t CleanVersion(const Transform& transform) {
    (void)transform.localToWorldMatrix();
    return transform.version();
}

template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Removes an element that knows its index by moving the last one into its place.
template <class Record>
void EraseRecord(std::vector<std::unique_ptr<Record>>& list, Record& record) {
    const std::size_t index = record.index;
    if (index + 1 != list.size()) {
        list[index] = std::move(list.back());
        list[index]->index = index;
    }
    list.pop_back();
}

// Continuous detection (RigidBody::SetCollisionDetectionMode).
constexpr float kAllowedCcdPenetration = 0.04f;  // metres a step into a surface that do not stop a body
constexpr float kCcdSkin = 0.01f;                // metres a stopped body stays off the surface

// The share of `motion` a body's solids can sweep through before they come within the skin of a
// solid they may touch, and that solid's normal.
detail::BulletScene::Clamped ClampMotion(detail::QueryEngine& queries, const detail::CollisionRules& rules,
                                         const BodyRecord& body, const Vector3& motion) {
    detail::BulletScene::Clamped clamped;
    const float length = motion.magnitude();
    if (!(length > 0.0f) || !std::isfinite(length)) return clamped;
    const Vector3 direction = motion / length;
    // Where the solver has left the body so far in this step, against where its solids were read.
    const btTransform read = body.pose * body.rigidOffset;
    const Vector3 moved = detail::FromBullet(body.rigid->getWorldTransform().getOrigin() - read.getOrigin());
    for (const ColliderRecord* solid : body.solids) {
        if (solid->world.kind == detail::ShapeKind::Mesh) continue;  // a moving mesh is not swept
        detail::WorldShape cast = solid->world;
        cast.center += moved;
        cast.bounds.center += moved;
        detail::QueryFilter filter;
        filter.layerMask = rules.LayerMask(solid->collider->gameObject().layer());
        filter.hitTriggers = false;
        filter.ignoreBody = &body;
        filter.ignoredBy = solid->collider;
        RaycastHit hit;
        detail::HitCollector first = detail::HitCollector::First(hit);
        queries.Sweep(cast, direction, length * clamped.fraction + kCcdSkin, filter, first);
        if (first.Finish() == 0) continue;
        // Sliding along a surface or leaving it is the contacts' business: only a move into it stops.
        if (Vector3::Dot(hit.normal, motion) >= -kAllowedCcdPenetration) continue;
        const float fraction = std::max(0.0f, hit.distance - kCcdSkin) / length;
        if (fraction >= clamped.fraction) continue;
        clamped.fraction = fraction;
        clamped.normal = detail::ToBullet(hit.normal);
    }
    return clamped;
}

bool SamePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
           std::fabs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : rules_(std::make_unique<detail::CollisionRules>()),
      scene_(std::make_unique<detail::BulletScene>(*rules_)),
      contacts_(std::make_unique<detail::ContactTracker>()),
      queries_(std::make_unique<detail::QueryEngine>(*scene_, *rules_)),
      movedStatics_(std::make_unique<detail::MovedStatics>()) {
    colliders_.reserve(64);
    bodies_.reserve(32);
    dynamic_.reserve(32);
    awake_.reserve(32);
    members_.reserve(16);
    movedRecords_.reserve(8);
    reshaped_.reserve(16);
    scene_->SetMotionClamp([this](const btRigidBody& rigid, const btVector3& motion) {
        const BodyRecord* body = detail::BodyOf(&rigid);
        return body ? ClampMotion(*queries_, *rules_, *body, detail::FromBullet(motion))
                    : detail::BulletScene::Clamped{};
    });
}

PhysicsWorld::~PhysicsWorld() {
    // The scene's components left before the module; take out whatever Bullet still holds.
    for (auto& record : colliders_) {
        if (record->watched) record->watched->SetWatcher(nullptr);
        if (record->loose) scene_->Remove(*record->loose);
    }
    for (auto& body : bodies_)
        if (body->inWorld) scene_->Remove(*body->rigid);
}

void PhysicsWorld::SetContactShift(float metres) { scene_->SetContactShift(metres); }

PhysicsWorld& PhysicsWorld::Get() { return Engine::Current().Module<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Existing() {
    return Engine::HasCurrent() ? Engine::Current().FindModule<PhysicsWorld>() : nullptr;
}

// ---- Membership -------------------------------------------------------------------------------

BodyRecord* PhysicsWorld::FindBody(const Collider& collider, const BodyRecord* leaving) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        const RigidBody* body = t->gameObject().GetComponent<RigidBody>();
        BodyRecord* record = body ? PhysicsAccess::Record(*body) : nullptr;
        if (record && record != leaving) return record;
    }
    return nullptr;
}

BodyRecord* PhysicsWorld::FindBodyOf(ColliderRecord& record) const {
    record.bodyFoundAt = record.transform->gameObject().world().parentChanges();
    return FindBody(*record.collider);
}

void PhysicsWorld::Add(Collider& collider) {
    if (PhysicsAccess::Record(collider)) return;
    auto owned = std::make_unique<ColliderRecord>();
    ColliderRecord& record = *owned;
    record.collider = &collider;
    record.transform = &collider.transform();
    record.index = colliders_.size();
    colliders_.push_back(std::move(owned));
    PhysicsAccess::Record(collider) = &record;
    record.body = FindBodyOf(record);
    Attach(record);
}

void PhysicsWorld::Remove(Collider& collider, bool live) {
    ColliderRecord* record = PhysicsAccess::Record(collider);
    if (!record) return;
    contacts_->Forget(collider);
    RemoveRecord(*record, live);
}

void PhysicsWorld::RemoveRecord(ColliderRecord& record, bool live) {
    if (live) {
        Detach(record);
    } else {
        // Torn down with the scene: no transform may be read any more.
        Unwatch(record, false);
        if (record.loose) scene_->Remove(*record.loose);
        if (record.body) {
            detail::DropSolid(*record.body, record);
            EraseValue(record.body->triggers, &record);
            EraseValue(record.body->wheels, &record);
        }
    }
    DropShapeChange(record);
    PhysicsAccess::Record(*record.collider) = nullptr;
    EraseRecord(colliders_, record);
}

// The new shape is read at once, where the collider stands now (a later move of its transform is
// a move like any other); only Bullet's side waits for the next read of the world.
void PhysicsWorld::ShapeChanged(Collider& collider) {
    ColliderRecord* record = PhysicsAccess::Record(collider);
    if (!record) return;
    ReadShape(*record);
    if (record->reshaped) return;
    record->reshaped = true;
    reshaped_.push_back(record);
}

// A record waiting for ApplyShapeChanges is in `reshaped_` exactly while its flag is up: one that is
// rebuilt or removed before then leaves a blank there.
void PhysicsWorld::DropShapeChange(ColliderRecord& record) {
    if (!record.reshaped) return;
    record.reshaped = false;
    std::replace(reshaped_.begin(), reshaped_.end(), &record, static_cast<ColliderRecord*>(nullptr));
}

void PhysicsWorld::ApplyShapeChanges() {
    // By index: a rebuild may hand colliders to other bodies but never reshapes one.
    for (std::size_t i = 0; i < reshaped_.size(); ++i) {
        ColliderRecord* record = reshaped_[i];
        if (!record) continue;  // gone, or rebuilt on the way
        if (Reshape(*record)) continue;
        Detach(*record, true);  // a static one stays watched: a move made meanwhile is still due
        Build(*record);
    }
    reshaped_.clear();
}

// New sizes or a new place on its body, where the collider stays what it was (solid or trigger, the
// same mesh): the shape is rebuilt where it is and the body's mass follows, with no object leaving
// the world. False when the collider must be built anew.
bool PhysicsWorld::Reshape(ColliderRecord& record) {
    if (record.collider->isTrigger() != record.trigger) return false;  // its pairs change
    if (record.desc.kind == detail::ShapeKind::Mesh || !record.shape) return false;
    DropShapeChange(record);
    record.shape.Rebuild(record.world, nullptr);
    record.shape->setUserPointer(&record);
    if (record.loose) {
        PlaceLoose(record);
        return true;
    }
    BodyRecord& body = *record.body;
    detail::ReadBodyPose(body);
    const bool newShape = detail::RefreshCompoundPoses(body);
    detail::ApplyBodySettings(body);
    detail::PlaceRigid(body, true);
    body.version = CleanVersion(*body.transform);
    if (newShape && body.inWorld) {
        RemoveBodyFromScene(body);  // the pairs of the old shape go
        AddBodyToScene(body);
    }
    scene_->Place(*body.rigid);
    return true;
}

void PhysicsWorld::Forget(Collider& collider) { rules_->Forget(collider); }

void PhysicsWorld::Attach(ColliderRecord& record) {
    ReadShape(record);
    Build(record);
}

void PhysicsWorld::ReadShape(ColliderRecord& record) {
    const Collider& collider = *record.collider;
    record.desc = collider.Describe();
    const Transform& transform = collider.transform();
    const bool sameMesh = record.mesh && record.mesh->data == record.desc.mesh;
    record.world = detail::MakeWorldShape(record.desc, transform, sameMesh ? &record.mesh->bounds : nullptr);
    record.scale = transform.lossyScale();
    record.version = CleanVersion(transform);
}

void PhysicsWorld::Build(ColliderRecord& record) {
    DropShapeChange(record);
    record.trigger = record.collider->isTrigger();
    if (record.desc.kind == detail::ShapeKind::Mesh && (!record.mesh || record.mesh->data != record.desc.mesh))
        record.mesh = detail::BuildMeshBackend(record.desc.mesh);
    record.shape.Rebuild(record.world, record.mesh.get());
    WatchMember(record);
    if (record.isWheel()) {
        if (record.body) record.body->wheels.push_back(&record);
        return;
    }
    if (!record.shape) return;
    record.shape->setUserPointer(&record);
    if (record.isSolidOnBody()) {
        record.body->solids.push_back(&record);
        if (!record.body->rebuildHeld) RebuildBody(*record.body);
        return;
    }
    record.loose = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *record.loose;
    object.setCollisionShape(record.shape.get());
    object.setUserPointer(&record);
    object.setUserIndex(detail::kLooseObject);
    int flags = record.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.setWorldTransform(detail::ShapePose(record.world));
    if (record.body) record.body->triggers.push_back(&record);
    scene_->AddLoose(object, record.body != nullptr);
    if (!record.body && !record.watched) Watch(record);
}

void PhysicsWorld::Detach(ColliderRecord& record, bool rebuilding) {
    UnwatchMember(record);
    if (record.loose) {
        if (!rebuilding) Unwatch(record, true);
        scene_->Remove(*record.loose);
        record.loose.reset();
    }
    if (BodyRecord* body = record.body) {
        EraseValue(body->triggers, &record);
        EraseValue(body->wheels, &record);
        auto solid = std::find(body->solids.begin(), body->solids.end(), &record);
        if (solid != body->solids.end()) {
            body->solids.erase(solid);
            detail::ReleaseShape(*body, record);
            if (!body->rebuildHeld) RebuildBody(*body);
        }
    }
    record.shape.Reset();
}

// The transform's pose was read when the collider was placed, so its next move is reported.
void PhysicsWorld::Watch(ColliderRecord& record) {
    Transform& transform = *record.transform;
    movedStatics_->Watch(transform, record);
    record.watched = &transform;
}

void PhysicsWorld::Unwatch(ColliderRecord& record, bool live) {
    Transform* transform = record.watched;
    if (!transform) return;
    record.watched = nullptr;
    movedStatics_->Unwatch(*transform, record, live);
}

void PhysicsWorld::Rehome(ColliderRecord& record, BodyRecord* body) {
    Detach(record);
    record.body = body;
    Attach(record);
}

void PhysicsWorld::Add(RigidBody& body) {
    if (PhysicsAccess::Record(body)) return;
    auto owned = std::make_unique<BodyRecord>();
    BodyRecord& record = *owned;
    record.body = &body;
    record.transform = &body.transform();
    record.index = bodies_.size();
    record.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(body.mass(), nullptr, record.compound.get(), btVector3(1, 1, 1));
    info.m_friction = 0.6f;
    record.rigid = std::make_unique<btRigidBody>(info);
    record.rigid->setUserPointer(&record);
    record.rigid->setUserIndex(detail::kBodyObject);
    record.kinematic = body.isKinematic();
    bodies_.push_back(std::move(owned));
    PhysicsAccess::Record(body) = &record;
    record.rebuildHeld = true;
    ClaimColliders(record);
    record.rebuildHeld = false;
    RebuildBody(record);
    AddBodyToScene(record);
}

void PhysicsWorld::Remove(RigidBody& body, bool live) {
    BodyRecord* record = PhysicsAccess::Record(body);
    if (!record) return;
    PhysicsAccess::Record(body) = nullptr;  // no collider finds it from now on
    record->rebuildHeld = true;             // it is going: no rebuild at all
    ReleaseColliders(*record, live);
    RemoveBodyFromScene(*record, live);
    EraseValue(dynamic_, record);
    EraseRecord(bodies_, *record);
}

void PhysicsWorld::TargetSet(RigidBody& body) {
    if (BodyRecord* record = PhysicsAccess::Record(body)) record->Wake();
}

void PhysicsWorld::SettingsChanged(RigidBody& body) {
    BodyRecord* record = PhysicsAccess::Record(body);
    if (!record) return;
    ApplyShapeChanges();
    const bool newShape = detail::RefreshCompoundPoses(*record);
    detail::PlaceRigid(*record, false);
    if ((detail::ApplyBodySettings(*record) || newShape) && record->inWorld) {
        RemoveBodyFromScene(*record);  // its pairs change with its kind and its shape
        AddBodyToScene(*record);
    }
}

void PhysicsWorld::ClaimColliders(BodyRecord& body) {
    scratch_.clear();
    body.body->gameObject().GetComponentsInChildren<Collider>(scratch_);
    for (Collider* collider : scratch_) {
        ColliderRecord* record = PhysicsAccess::Record(*collider);
        if (record && record->body != &body && FindBody(*collider) == &body) Rehome(*record, &body);
    }
}

void PhysicsWorld::ReleaseColliders(BodyRecord& body, bool live) {
    std::vector<Collider*> members;
    for (auto* list : {&body.solids, &body.triggers, &body.wheels})
        for (ColliderRecord* record : *list) members.push_back(record->collider);
    // No callback runs on the way (pairs end silently), so each member is still this body's here.
    for (Collider* collider : members) {
        const bool staying = live && !collider->destroyed() && collider->gameObject().activeInHierarchy();
        if (staying)
            Rehome(*PhysicsAccess::Record(*collider), FindBody(*collider, &body));
        else
            Remove(*collider, live);
    }
}

void PhysicsWorld::RebuildBody(BodyRecord& body) {
    detail::ReadBodyPose(body);
    detail::RebuildCompound(body);
    detail::ApplyBodySettings(body);
    detail::PlaceRigid(body, true);
    body.version = CleanVersion(*body.transform);
    if (body.inWorld) {
        // New children: the pairs of the old shape go, the broadphase finds the new ones.
        RemoveBodyFromScene(body);
        AddBodyToScene(body);
    }
}

void PhysicsWorld::AddBodyToScene(BodyRecord& body) {
    const auto listed = std::find(dynamic_.begin(), dynamic_.end(), &body);
    if (body.kinematic) {
        scene_->AddKinematic(*body.rigid);
        if (listed != dynamic_.end()) dynamic_.erase(listed);
        // Room for every body to wake in one step, blanks of those put back on the way included.
        if (awake_.capacity() < 2 * bodies_.size()) awake_.reserve(4 * bodies_.size());
        WatchKinematic(body);
    } else {
        scene_->AddBody(*body.rigid);
        if (listed == dynamic_.end()) dynamic_.push_back(&body);
    }
    body.inWorld = true;
}

void PhysicsWorld::RemoveBodyFromScene(BodyRecord& body, bool live) {
    if (!body.inWorld) return;
    if (body.awakeList) UnwatchKinematic(body, live);
    scene_->Remove(*body.rigid);
    body.inWorld = false;
}

// The body's own transform and its colliders' report their moves to the body, which wakes.
void PhysicsWorld::WatchKinematic(BodyRecord& body) {
    body.awakeList = &awake_;
    body.transform->SetWatcher(&body);
    for (auto* list : {&body.solids, &body.triggers, &body.wheels})
        for (ColliderRecord* record : *list) record->transform->SetWatcher(&body);
    body.Wake();
}

void PhysicsWorld::UnwatchKinematic(BodyRecord& body, bool live) {
    if (live) {
        const auto unwatch = [&](Transform& transform) {
            if (transform.watcher() == &body) transform.SetWatcher(nullptr);
        };
        unwatch(*body.transform);
        for (auto* list : {&body.solids, &body.triggers, &body.wheels})
            for (ColliderRecord* record : *list) unwatch(*record->transform);
    }
    body.awakeList = nullptr;
    body.moved = false;
    if (!body.awake) return;
    body.awake = false;
    std::replace(awake_.begin(), awake_.end(), &body, static_cast<BodyRecord*>(nullptr));
}

void PhysicsWorld::WatchMember(ColliderRecord& record) {
    BodyRecord* body = record.body;
    if (!body || !body->awakeList) return;
    record.transform->SetWatcher(body);
    body->Wake();
}

// A collider leaving a kinematic body: its transform stops reporting, unless the body or another of
// its colliders stands on it.
void PhysicsWorld::UnwatchMember(ColliderRecord& record) {
    BodyRecord* body = record.body;
    if (!body || !body->awakeList) return;
    Transform& transform = *record.transform;
    if (transform.watcher() != body || &transform == &*body->transform) return;
    for (auto* list : {&body->solids, &body->triggers, &body->wheels})
        for (const ColliderRecord* other : *list)
            if (other != &record && &*other->transform == &transform) return;
    transform.SetWatcher(nullptr);
}

// ---- The step ---------------------------------------------------------------------------------

void PhysicsWorld::PhysicsStep(float step) {
    ApplyShapeChanges();
    SyncBodies();
    SyncColliders();
    RunWheels(step);
    IntegrateForces(step);
    StepKinematic(step);
    scene_->Step(step);
    WriteBack();
    RefreshBodyColliders();
    contacts_->Update(scene_->dispatcher());
}

// By index, skipping blanks: a body woken on the way (a kinematic body carried by a moved parent)
// is visited too.
template <class Visit>
void PhysicsWorld::ForEachSteppedBody(Visit&& visit) {
    for (std::size_t i = 0; i < dynamic_.size(); ++i) visit(*dynamic_[i]);
    for (std::size_t i = 0; i < awake_.size(); ++i)
        if (BodyRecord* body = awake_[i]) visit(*body);
}

void PhysicsWorld::SyncTransforms() {
    ApplyShapeChanges();
    SyncBodies();
    SyncColliders();
    for (std::size_t i = 0; i < awake_.size(); ++i)
        if (BodyRecord* body = awake_[i]) SyncKinematic(*body);
    for (auto& body : bodies_) scene_->Place(*body->rigid);
}

void PhysicsWorld::SyncBodies() {
    for (BodyRecord* body : dynamic_) SyncBody(*body);
}

void PhysicsWorld::SyncBody(BodyRecord& body) {
    body.moved = false;
    const Transform& transform = *body.transform;
    if (transform.version() == body.version) return;
    const Vector3 position = transform.position();
    const Quaternion rotation = transform.rotation();
    if (!detail::IsFinite(position) || !detail::IsFinite(rotation)) {
        Log::Warning("\"{}\" was moved to a non-finite pose; its body keeps its last good one.",
                     body.body->gameObject().name());
        body.transform->SetPositionAndRotation(detail::FromBullet(body.pose.getOrigin()),
                                                      detail::FromBullet(body.pose.getRotation()));
    } else {
        body.SetPose(detail::ToBullet(position, rotation));
        detail::PlaceRigid(body, true);
    }
    body.version = CleanVersion(transform);
}

// Most syncs only place what moved, straight from the body's lists. One that hands a collider to another
// body or rebuilds it changes the lists on the way: the colliders not yet synced are copied first, and
// synced from the copy.
void PhysicsWorld::SyncMembers(BodyRecord& body) {
    const std::vector<ColliderRecord*>* const lists[] = {&body.solids, &body.triggers, &body.wheels};
    for (std::size_t l = 0; l < std::size(lists); ++l) {
        const std::vector<ColliderRecord*>& list = *lists[l];
        for (std::size_t i = 0; i < list.size(); ++i) {
            const MembersLeft left{&body, l, i + 1};
            if (!SyncCollider(*list[i], &left)) continue;
            for (ColliderRecord* record : members_) SyncCollider(*record);
            return;
        }
    }
}

void PhysicsWorld::CopyMembersLeft(const MembersLeft& left) {
    const std::vector<ColliderRecord*>* const lists[] = {&left.body->solids, &left.body->triggers, &left.body->wheels};
    members_.assign(lists[left.list]->begin() + static_cast<std::ptrdiff_t>(left.next), lists[left.list]->end());
    for (std::size_t l = left.list + 1; l < std::size(lists); ++l)
        members_.insert(members_.end(), lists[l]->begin(), lists[l]->end());
}

void PhysicsWorld::PlaceLoose(ColliderRecord& record) {
    record.loose->setWorldTransform(detail::ShapePose(record.world));
    scene_->Place(*record.loose);
}

void PhysicsWorld::SyncColliders() {
    // The colliders of each body (a collider handed to another body may be read twice; the second
    // time finds it up to date), then the static ones that moved.
    for (BodyRecord* body : dynamic_) SyncMembers(*body);
    SyncMovedStatics();
    for (BodyRecord* body : dynamic_)
        if (std::exchange(body->childPosesMoved, false)) UpdateChildPoses(*body);
}

void PhysicsWorld::SyncMovedStatics() {
    // By index, skipping blanks: a collider that leaves the world on the way blanks its watch. A
    // watch's colliders are copied first, for a sync may hand one to a body and end the watch.
    std::vector<detail::StaticWatch*>& moved = movedStatics_->moved();
    for (std::size_t i = 0; i < moved.size(); ++i) {
        detail::StaticWatch* watch = moved[i];
        if (!watch) continue;
        movedRecords_.assign(watch->records.begin(), watch->records.end());
        for (ColliderRecord* record : movedRecords_)
            if (record->watched) SyncCollider(*record);
    }
    moved.clear();
}

// A collider whose transform moved: handed to the body it now belongs to, rebuilt for a new scale,
// or placed anew.
bool PhysicsWorld::SyncCollider(ColliderRecord& record, const MembersLeft* left) {
    const Transform& transform = *record.transform;
    if (transform.version() == record.version) return false;
    const bool leftBody = record.body && !transform.IsChildOf(*record.body->transform);
    // A static collider gains a body by a change of parent: one added above it claims it at once.
    const bool mayHaveGainedOne = !record.body && record.bodyFoundAt != transform.gameObject().world().parentChanges();
    if (leftBody || mayHaveGainedOne) {
        if (BodyRecord* now = FindBodyOf(record); now != record.body) {
            if (left) CopyMembersLeft(*left);
            Rehome(record, now);
            return true;
        }
    }
    if (!(transform.lossyScale() == record.scale)) {
        if (left) CopyMembersLeft(*left);
        Detach(record);  // rebuilt at once, for the new scale
        Attach(record);
        return true;
    }
    record.world = detail::MakeWorldShape(record.desc, transform, record.mesh ? &record.mesh->bounds : nullptr);
    record.version = CleanVersion(transform);
    if (record.loose) {
        PlaceLoose(record);
    } else if (record.isSolidOnBody()) {
        const btTransform local = record.body->InversePose() * detail::ShapePose(record.world);
        if (SamePose(local, record.localToBody)) return false;
        record.localToBody = local;
        record.body->childPosesMoved = true;
    }
    return false;
}

void PhysicsWorld::UpdateChildPoses(BodyRecord& body) {
    const bool newShape = detail::RefreshCompoundPoses(body);
    detail::ApplyBodySettings(body);
    detail::PlaceRigid(body, false);
    if (newShape && body.inWorld) {
        RemoveBodyFromScene(body);  // the pairs of the old shape go
        AddBodyToScene(body);
    }
    scene_->Place(*body.rigid);
}

void PhysicsWorld::RunWheels(float step) {
    for (BodyRecord* body : dynamic_) {
        if (body->wheels.empty()) continue;
        const int count = static_cast<int>(body->wheels.size());
        for (ColliderRecord* wheel : body->wheels)
            PhysicsAccess::SimulateWheel(static_cast<WheelCollider&>(*wheel->collider), *body->body, count, step);
    }
}

// MovePosition and MoveRotation: the body is placed there, and the step starts from there.
void PhysicsWorld::TakeMoveTargets(BodyRecord& record) {
    Vector3 targetPosition;
    Quaternion targetRotation;
    const bool moved = PhysicsAccess::TakeMoveTarget(*record.body, targetPosition);
    const bool turned = PhysicsAccess::TakeRotateTarget(*record.body, targetRotation);
    if (moved || turned) {
        const btTransform current = record.pose;
        record.SetPose(btTransform(turned ? detail::ToBullet(targetRotation) : current.getRotation(),
                                   moved ? detail::ToBullet(targetPosition) : current.getOrigin()));
        detail::PlaceRigid(record, !record.kinematic);  // a kinematic body sweeps there
        record.movedByTarget = true;
    }
    record.stepCenter = detail::FromBullet(record.rigid->getCenterOfMassPosition());
}

void PhysicsWorld::IntegrateForces(float step) {
    for (BodyRecord* owned : dynamic_) {
        BodyRecord& record = *owned;
        RigidBody& body = *record.body;
        const detail::PendingForces forces = PhysicsAccess::TakePendingForces(body);
        btRigidBody& rigid = *record.rigid;
        TakeMoveTargets(record);
        const float inverseMass = 1.0f / body.mass();
        Vector3 velocity = body.velocity() + forces.impulse * inverseMass + forces.force * (inverseMass * step);
        if (body.useGravity()) velocity += gravity_ * step;
        const btMatrix3x3& inverseInertia = rigid.getInvInertiaTensorWorld();
        Vector3 spin =
            body.angularVelocity() + forces.angularAcceleration * step + forces.angularVelocityChange +
            detail::FromBullet(inverseInertia * detail::ToBullet(forces.torque * step + forces.angularImpulse));
        velocity *= 1.0f / (1.0f + body.drag() * step);
        spin *= 1.0f / (1.0f + body.angularDrag() * step);
        velocity = Vector3::Scale(velocity, detail::FromBullet(rigid.getLinearFactor()));
        spin = Vector3::ClampMagnitude(Vector3::Scale(spin, detail::FromBullet(rigid.getAngularFactor())),
                                       body.maxAngularVelocity());
        rigid.setLinearVelocity(detail::ToBullet(velocity));
        rigid.setAngularVelocity(detail::ToBullet(spin));
        record.stepVelocity = velocity;
        record.stepAngularVelocity = spin;
    }
}

// The awake kinematic bodies, each in one visit: its pose and its colliders' where their transforms
// put them, a move target taken, its motion saved, its box placed. One that stands still with nothing
// to write back sleeps until it moves again (a body woken later in the step comes back in the list).
void PhysicsWorld::StepKinematic(float step) {
    ++steps_;
    for (std::size_t i = 0; i < awake_.size(); ++i) {
        BodyRecord* body = awake_[i];
        if (!body || body->steppedAt == steps_) continue;  // a body put back in the list on the way is seen once
        body->steppedAt = steps_;
        SyncKinematic(*body);
        TakeMoveTargets(*body);
        body->stepVelocity = Vector3::zero;
        body->stepAngularVelocity = Vector3::zero;
        // A body that stood still is still: placing it changes neither its pose nor its motion.
        const bool stood = detail::BulletScene::MoveKinematic(*body->rigid, step);
        scene_->Place(*body->rigid);
        if (awake_[i] == body && !body->movedByTarget && !body->moved &&
            (stood || detail::BulletScene::IsStill(*body->rigid))) {
            body->awake = false;
            awake_[i] = nullptr;
        }
    }
    std::erase(awake_, nullptr);
}

void PhysicsWorld::SyncKinematic(BodyRecord& body) {
    SyncBody(body);
    SyncMembers(body);
    if (std::exchange(body.childPosesMoved, false)) UpdateChildPoses(body);
}

void PhysicsWorld::WriteBack() {
    ForEachSteppedBody([this](BodyRecord& record) {
        if (record.kinematic && !record.movedByTarget) return;
        btRigidBody& rigid = *record.rigid;
        const btTransform pose = rigid.getWorldTransform() * record.rigidOffsetInverse;
        const Vector3 position = detail::FromBullet(pose.getOrigin());
        const Quaternion rotation = detail::FromBullet(pose.getRotation());
        const Vector3 velocity = detail::FromBullet(rigid.getLinearVelocity());
        const Vector3 spin = detail::FromBullet(rigid.getAngularVelocity());
        if (!detail::IsFinite(position) || !detail::IsFinite(rotation) || !detail::IsFinite(velocity) ||
            !detail::IsFinite(spin)) {
            Log::Warning("The simulation of \"{}\" went non-finite; the body keeps its last good pose, at rest.",
                         record.body->gameObject().name());
            PhysicsAccess::SetMotion(*record.body, Vector3::zero, Vector3::zero);
            rigid.setLinearVelocity(btVector3(0, 0, 0));
            rigid.setAngularVelocity(btVector3(0, 0, 0));
            detail::PlaceRigid(record, true);
            return;
        }
        if (!record.kinematic) PhysicsAccess::SetMotion(*record.body, velocity, spin);
        record.SetPose(pose);
        record.transform->SetPositionAndRotation(position, rotation);
    });
    ForEachSteppedBody([](BodyRecord& record) { record.version = CleanVersion(*record.transform); });
}

// Bodies and the colliders they carry, where the step left them, for the queries until the next one.
// The step moves no kinematic body but those placed by MovePosition or MoveRotation: the others are
// where the sync before the step left them, colliders and boxes, and cost nothing here.
void PhysicsWorld::RefreshBodyColliders() {
    ForEachSteppedBody([this](BodyRecord& body) {
        const bool moved = std::exchange(body.movedByTarget, false);
        if (body.kinematic && !moved) return;
        for (auto* list : {&body.solids, &body.triggers, &body.wheels}) {
            for (ColliderRecord* record : *list) {
                const Transform& transform = *record->transform;
                record->world =
                    detail::MakeWorldShape(record->desc, transform, record->mesh ? &record->mesh->bounds : nullptr);
                record->version = CleanVersion(transform);
                if (!record->loose) continue;
                record->loose->setWorldTransform(detail::ShapePose(record->world));
                scene_->Place(*record->loose);
            }
        }
        scene_->Place(*body.rigid);
    });
}

}  // namespace engine
