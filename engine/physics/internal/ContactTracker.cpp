#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/PhysicsAccess.h"
#include "engine/physics/internal/Records.h"

namespace engine::detail {

namespace {

// Solids count as touching up to this gap, as resting contacts hover about zero.
constexpr float kContactOffset = 0.01f;

RigidBody* BodyOfCollider(const Collider& collider) {
    const ColliderRecord* record = PhysicsAccess::Record(collider);
    return record && record->body ? record->body->body : nullptr;
}

Vector3 PointVelocity(const ColliderRecord& record, const Vector3& point) {
    return record.body ? record.body->PointVelocity(point) : Vector3::zero;
}

const char* CallbackName(bool trigger, int event) {
    static const char* const names[2][3] = {{"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
                                            {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
    return names[trigger ? 1 : 0][event];
}

// The behaviours of an object, while it stays active; they may switch it off or add components.
template <class Call>
void VisitBehaviours(SceneObject& object, const char* callback, Call& call) {
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (object.destroyed() || !object.activeInHierarchy()) return;
        auto* behaviour = dynamic_cast<Behaviour*>(components[i].get());
        if (!behaviour || behaviour->destroyed()) continue;
        Guarded(behaviour, callback, [&] { call(*behaviour); });
    }
}

// The collider's object, then its body's object when that is another one.
template <class Call>
void VisitReceivers(Collider& self, const char* callback, Call&& call) {
    SceneObject& own = self.gameObject();
    RigidBody* body = BodyOfCollider(self);
    SceneObject* bodyObject = body ? &body->gameObject() : nullptr;
    VisitBehaviours(own, callback, call);
    if (bodyObject && bodyObject != &own) VisitBehaviours(*bodyObject, callback, call);
}

}  // namespace

ContactTracker::ContactTracker() {
    touches_.reserve(256);
    fresh_.reserve(128);
    pairs_.reserve(128);
    merged_.reserve(128);
    pointsA_.reserve(256);
    pointsB_.reserve(256);
}

bool ContactTracker::Before(const Pair& x, const Pair& y) {
    if (x.first != y.first) return x.first < y.first;
    if (x.second != y.second) return x.second < y.second;
    return x.trigger < y.trigger;
}

void ContactTracker::Gather(btDispatcher& dispatcher) {
    touches_.clear();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            ColliderRecord* a = ColliderOf(manifold.getBody0(), point.m_index0);
            ColliderRecord* b = ColliderOf(manifold.getBody1(), point.m_index1);
            if (!a || !b) continue;
            const bool trigger = a->trigger || b->trigger;
            const float separation = point.getDistance();
            if (separation > (trigger ? 0.0f : kContactOffset)) continue;
            Vector3 normal = FromBullet(point.m_normalWorldOnB);
            Vector3 impulse = normal * point.getAppliedImpulse();
            if (b->order() < a->order()) {
                std::swap(a, b);
                normal = -normal;
                impulse = -impulse;
            }
            const Vector3 at = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            touches_.push_back({a->order(), b->order(), static_cast<std::uint32_t>(touches_.size()), trigger, a, b, at,
                                normal, separation, impulse});
        }
    }
    std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
        if (x.first != y.first) return x.first < y.first;
        if (x.second != y.second) return x.second < y.second;
        if (x.trigger != y.trigger) return x.trigger < y.trigger;
        return x.sequence < y.sequence;
    });
    GroupTouches();
}

void ContactTracker::GroupTouches() {
    fresh_.clear();
    pointsA_.clear();
    pointsB_.clear();
    for (std::size_t i = 0; i < touches_.size();) {
        const Touch& head = touches_[i];
        Pair pair;
        pair.first = head.first;
        pair.second = head.second;
        pair.trigger = head.trigger;
        pair.a = head.a->collider;
        pair.b = head.b->collider;
        pair.touching = true;
        pair.firstPoint = static_cast<std::uint32_t>(pointsA_.size());
        pair.relativeVelocity = PointVelocity(*head.b, head.point) - PointVelocity(*head.a, head.point);
        for (; i < touches_.size() && touches_[i].first == head.first && touches_[i].second == head.second &&
               touches_[i].trigger == head.trigger;
             ++i) {
            const Touch& t = touches_[i];
            pair.impulse += t.impulse;
            if (pair.trigger) continue;
            pointsA_.push_back({t.point, t.normal, t.separation, pair.a, pair.b});
            pointsB_.push_back({t.point, -t.normal, t.separation, pair.b, pair.a});
        }
        pair.pointCount = static_cast<std::uint32_t>(pointsA_.size()) - pair.firstPoint;
        fresh_.push_back(pair);
    }
}

void ContactTracker::Merge() {
    merged_.clear();
    std::size_t i = 0, j = 0;
    while (i < pairs_.size() || j < fresh_.size()) {
        if (i < pairs_.size() && pairs_[i].dead) {
            ++i;
            continue;
        }
        const bool takeOld = j == fresh_.size() || (i < pairs_.size() && Before(pairs_[i], fresh_[j]));
        const bool takeNew = i == pairs_.size() || (j < fresh_.size() && Before(fresh_[j], pairs_[i]));
        if (takeOld) {
            Pair old = pairs_[i++];
            old.touching = false;
            merged_.push_back(old);
        } else if (takeNew) {
            merged_.push_back(fresh_[j++]);
        } else {
            Pair both = fresh_[j++];
            both.entered = pairs_[i++].entered;
            merged_.push_back(both);
        }
    }
    pairs_.swap(merged_);
}

void ContactTracker::Update(btDispatcher& dispatcher) {
    Gather(dispatcher);
    Merge();
    Deliver(Event::Enter);
    Deliver(Event::Stay);
    Deliver(Event::Exit);
    std::erase_if(pairs_, [](const Pair& pair) { return pair.dead || !pair.touching; });
    for (Pair& pair : pairs_) pair.fresh = false;
}

void ContactTracker::Deliver(Event event) {
    // By index: callbacks may end pairs (marking them dead) but never add any.
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        Pair& pair = pairs_[i];
        if (pair.dead) continue;
        switch (event) {
            case Event::Enter:
                if (!pair.touching || pair.entered) continue;
                pair.entered = true;
                pair.fresh = true;
                break;
            case Event::Stay:
                if (!pair.touching || !pair.entered || pair.fresh) continue;
                break;
            case Event::Exit:
                if (pair.touching || !pair.entered) continue;
                pair.entered = false;
                pair.dead = true;
                break;
        }
        DeliverPair(pair, event);
    }
}

void ContactTracker::DeliverPair(Pair& pair, Event event) {
    DeliverSide(pair, true, event);
    if (event == Event::Exit || !pair.dead) DeliverSide(pair, false, event);
}

void ContactTracker::DeliverSide(Pair& pair, bool sideA, Event event) {
    Collider& self = sideA ? *pair.a : *pair.b;
    Collider& other = sideA ? *pair.b : *pair.a;
    const char* callback = CallbackName(pair.trigger, static_cast<int>(event));
    if (pair.trigger) {
        VisitReceivers(self, callback, [&](Behaviour& behaviour) {
            if (event == Event::Enter)
                behaviour.OnTriggerEnter(other);
            else if (event == Event::Stay)
                behaviour.OnTriggerStay(other);
            else
                behaviour.OnTriggerExit(other);
        });
        return;
    }
    Collision collision;
    RigidBody* otherBody = BodyOfCollider(other);
    SceneObject& otherObject = otherBody ? otherBody->gameObject() : other.gameObject();
    collision.collider = Ref<Collider>(&other);
    collision.rigidbody = Ref<RigidBody>(otherBody);
    collision.gameObject = Ref<SceneObject>(&otherObject);
    collision.transform = Ref<Transform>(&otherObject.transform());
    if (event != Event::Exit) {
        const auto& points = sideA ? pointsA_ : pointsB_;
        collision.contacts = std::span<const ContactPoint>(points.data() + pair.firstPoint, pair.pointCount);
    }
    collision.relativeVelocity = sideA ? pair.relativeVelocity : -pair.relativeVelocity;
    collision.impulse = sideA ? pair.impulse : -pair.impulse;
    VisitReceivers(self, callback, [&](Behaviour& behaviour) {
        if (event == Event::Enter)
            behaviour.OnCollisionEnter(collision);
        else if (event == Event::Stay)
            behaviour.OnCollisionStay(collision);
        else
            behaviour.OnCollisionExit(collision);
    });
}

void ContactTracker::Forget(const Collider& collider) {
    for (Pair& pair : pairs_)
        if (pair.a == &collider || pair.b == &collider) pair.dead = true;
}

}  // namespace engine::detail
