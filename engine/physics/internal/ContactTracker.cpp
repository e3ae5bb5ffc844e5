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

struct Callback {
    const char* name;
    std::uint32_t bit;
};

Callback CallbackOf(bool trigger, int event) {
    static const Callback callbacks[2][3] = {{{"OnCollisionEnter", callbacks::kCollisionEnter},
                                              {"OnCollisionStay", callbacks::kCollisionStay},
                                              {"OnCollisionExit", callbacks::kCollisionExit}},
                                             {{"OnTriggerEnter", callbacks::kTriggerEnter},
                                              {"OnTriggerStay", callbacks::kTriggerStay},
                                              {"OnTriggerExit", callbacks::kTriggerExit}}};
    return callbacks[trigger ? 1 : 0][event];
}

bool Receives(const SceneObject& object, const Callback& callback) {
    for (const Behaviour* behaviour : object.contactReceivers())
        if (behaviour->Overrides(callback.bit)) return true;
    return false;
}

// The behaviours of an object that override the callback, while it stays active; they may switch it
// off or add components (an added receiver is reached too).
template <class Call>
void VisitBehaviours(SceneObject& object, const Callback& callback, Call& call) {
    const auto& receivers = object.contactReceivers();
    for (std::size_t i = 0; i < receivers.size(); ++i) {
        if (object.destroyed() || !object.activeInHierarchy()) return;
        Behaviour* behaviour = receivers[i];
        if (behaviour->destroyed() || !behaviour->Overrides(callback.bit)) continue;
        Guarded(behaviour, callback.name, [&] { call(*behaviour); });
    }
}

// The objects that hear a collider's contacts: its own, then its body's when that is another one.
struct Receivers {
    SceneObject* own;
    SceneObject* body;  // null when none or the same object

    explicit Receivers(Collider& self) : own(&self.gameObject()), body(nullptr) {
        if (RigidBody* rigidBody = BodyOfCollider(self); rigidBody && &rigidBody->gameObject() != own)
            body = &rigidBody->gameObject();
    }
    bool Any(const Callback& callback) const { return Receives(*own, callback) || (body && Receives(*body, callback)); }
    template <class Call>
    void Visit(const Callback& callback, Call&& call) const {
        VisitBehaviours(*own, callback, call);
        if (body) VisitBehaviours(*body, callback, call);
    }
};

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
    const Callback callback = CallbackOf(pair.trigger, static_cast<int>(event));
    const Receivers receivers(self);
    if (!receivers.Any(callback)) return;
    if (pair.trigger) {
        receivers.Visit(callback, [&](Behaviour& behaviour) {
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
    receivers.Visit(callback, [&](Behaviour& behaviour) {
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
