/*
 * Turns the contact points in Bullet's manifolds into enter, stay and exit callbacks on
 * behaviours. On each Update, Gather collects the touches and groups them into pairs sorted by
 * key, Merge joins these with the pairs kept from the update before, and Deliver then goes over
 * the result once per event. A pair's flags (touching, entered, fresh, dead) decide which event it
 * gets. Callbacks may end pairs while delivery runs, so pairs are marked dead there and erased
 * only after the last event.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>
#include <utility>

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

// Null when the collider has no record, or its record has no body.
RigidBody* BodyOfCollider(const Collider& collider) {
    const ColliderRecord* record = PhysicsAccess::Record(collider);
    return record && record->body ? record->body->body : nullptr;
}

// A collider without a body counts as standing still.
Vector3 PointVelocity(const ColliderRecord& record, const Vector3& point) {
    return record.body ? record.body->PointVelocity(point) : Vector3::zero;
}

struct Callback {
    const char* name;
    std::uint32_t bit;
};

// The event is the column of the table, so the values of Event must run Enter, Stay, Exit:
// DeliverSide casts them straight to this index.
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
    // By index, with the size read again on each pass: a callback that adds a receiver may make
    // the list reallocate, which would invalidate an iterator.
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
    // Lets DeliverSide give up before it builds a Collision or lists any points.
    bool Any(const Callback& callback) const { return Receives(*own, callback) || (body && Receives(*body, callback)); }
    template <class Call>
    void Visit(const Callback& callback, Call&& call) const {
        VisitBehaviours(*own, callback, call);
        if (body) VisitBehaviours(*body, callback, call);
    }
};

}  // namespace

// Clearing a vector keeps its capacity, so these lists allocate again only when a step outgrows
// the largest one so far.
ContactTracker::ContactTracker() {
    touches_.reserve(256);
    runs_.reserve(128);
    fresh_.reserve(128);
    pairs_.reserve(128);
    merged_.reserve(128);
    pointsA_.reserve(256);
    pointsB_.reserve(256);
}

// Must order pairs as the sort in Gather orders runs, or Merge would miss matches. The trigger
// flag is part of the key: a pair that turns from solid to trigger while touching gets
// OnCollisionExit for the old entry and OnTriggerEnter for the new one.
bool ContactTracker::Before(const Pair& x, const Pair& y) {
    if (x.first != y.first) return x.first < y.first;
    if (x.second != y.second) return x.second < y.second;
    return x.trigger < y.trigger;
}

// The touches in the order the manifolds hold them, in runs of one pair; the runs sorted by pair
// and, within a pair, by where they start, so that each pair's points come in the order found.
void ContactTracker::Gather(btDispatcher& dispatcher) {
    touches_.clear();
    runs_.clear();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            // Looked up for each point rather than each manifold, so points of one manifold may
            // belong to different pairs.
            ColliderRecord* a = ColliderOf(manifold.getBody0(), point.m_index0);
            ColliderRecord* b = ColliderOf(manifold.getBody1(), point.m_index1);
            if (!a || !b) continue;
            const bool trigger = a->trigger || b->trigger;
            const float separation = point.getDistance();
            // A separation of 0.004 is a touch between solids but not for a trigger, which needs
            // contact or overlap.
            if (separation > (trigger ? 0.0f : kContactOffset)) continue;
            Run* run = runs_.empty() ? nullptr : &runs_.back();
            // The same two colliders as the last accepted point, either way round. Such a point
            // extends the run and needs no new order lookup; a pair that comes up again later
            // starts another run, which GroupTouches joins to the first.
            const bool sameRun = run && ((run->a == a && run->b == b) || (run->a == b && run->b == a));
            std::uint64_t first = 0, second = 0;
            if (!sameRun) {
                first = a->order();
                second = b->order();
            }
            // In a run, a is the collider of lower order: with orders 9 and 4 the two are swapped.
            // Later points of the run follow its a.
            const bool swapped = sameRun ? run->a != a : second < first;
            Vector3 normal = FromBullet(point.m_normalWorldOnB);
            // Bullet's normal points from B towards A, so this is the impulse on A. A swap negates
            // both, which keeps them pointing towards the run's a.
            Vector3 impulse = normal * point.getAppliedImpulse();
            if (swapped) {
                std::swap(a, b);
                normal = -normal;
                impulse = -impulse;
            }
            const Vector3 at = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            const auto index = static_cast<std::uint32_t>(touches_.size());
            touches_.push_back({at, normal, separation, impulse});
            if (sameRun)
                ++run->end;
            else
                runs_.push_back({std::min(first, second), std::max(first, second), trigger, a, b, index, index + 1});
        }
    }
    // No two runs share a begin, so the order is total and std::sort, which is not stable, still
    // leaves a pair's runs in the order found.
    std::sort(runs_.begin(), runs_.end(), [](const Run& x, const Run& y) {
        if (x.first != y.first) return x.first < y.first;
        if (x.second != y.second) return x.second < y.second;
        if (x.trigger != y.trigger) return x.trigger < y.trigger;
        return x.begin < y.begin;
    });
    GroupTouches();
}

// A pair for each run of runs with one pair's key; their points are listed only when a callback
// asks for them (ListPoints).
void ContactTracker::GroupTouches() {
    fresh_.clear();
    pointsA_.clear();
    pointsB_.clear();
    // Room for every point, so that listing them during the callbacks moves none already handed out.
    if (pointsA_.capacity() < touches_.size()) {
        // Each touch is listed at most once per step, so this capacity is never exceeded while
        // callbacks hold spans into the lists. With 300 touches and room for 256, it becomes 600.
        pointsA_.reserve(2 * touches_.size());
        pointsB_.reserve(2 * touches_.size());
    }
    for (std::size_t r = 0; r < runs_.size();) {
        const Run& run = runs_[r];
        const Touch& head = touches_[run.begin];
        Pair pair;
        pair.first = run.first;
        pair.second = run.second;
        pair.trigger = run.trigger;
        pair.a = run.a->collider;
        pair.b = run.b->collider;
        pair.touching = true;
        pair.firstRun = static_cast<std::uint32_t>(r);
        // How b moves as seen from a, measured at the pair's first touch only; the impulse below
        // is summed over all its touches.
        pair.relativeVelocity = PointVelocity(*run.b, head.point) - PointVelocity(*run.a, head.point);
        // Moves r past every run of this key. Runs keyed (1,2), (1,2), (1,5) give one pair over
        // runs 0 up to 2 and another over 2 up to 3, ends excluded.
        for (; r < runs_.size() && runs_[r].first == run.first && runs_[r].second == run.second &&
               runs_[r].trigger == run.trigger;
             ++r)
            for (std::uint32_t i = runs_[r].begin; i < runs_[r].end; ++i) pair.impulse += touches_[i].impulse;
        pair.runEnd = static_cast<std::uint32_t>(r);
        fresh_.push_back(pair);
    }
}

void ContactTracker::ListPoints(Pair& pair) {
    // Both sides and several events may ask; the first one fills the two lists. These grow in
    // step, so one firstPoint and pointCount serve both.
    if (std::exchange(pair.pointsListed, true)) return;
    pair.firstPoint = static_cast<std::uint32_t>(pointsA_.size());
    for (std::uint32_t r = pair.firstRun; r < pair.runEnd; ++r)
        for (std::uint32_t i = runs_[r].begin; i < runs_[r].end; ++i) {
            const Touch& t = touches_[i];
            pointsA_.push_back({t.point, t.normal, t.separation, pair.a, pair.b});
            pointsB_.push_back({t.point, -t.normal, t.separation, pair.b, pair.a});
        }
    pair.pointCount = static_cast<std::uint32_t>(pointsA_.size()) - pair.firstPoint;
}

// Walks two lists sorted by Before, as in a merge sort, so pairs_ comes out sorted for the next
// update.
void ContactTracker::Merge() {
    merged_.clear();
    std::size_t i = 0, j = 0;
    while (i < pairs_.size() || j < fresh_.size()) {
        // A pair forgotten since the last update is dropped without an exit. If its key turns up
        // in fresh_, that one starts as a new pair.
        if (i < pairs_.size() && pairs_[i].dead) {
            ++i;
            continue;
        }
        const bool takeOld = j == fresh_.size() || (i < pairs_.size() && Before(pairs_[i], fresh_[j]));
        const bool takeNew = i == pairs_.size() || (j < fresh_.size() && Before(fresh_[j], pairs_[i]));
        if (takeOld) {
            Pair old = pairs_[i++];
            // Kept for one more round so that Deliver can send its exit. Its impulse and relative
            // velocity are still those of the last step it touched.
            old.touching = false;
            merged_.push_back(old);
        } else if (takeNew) {
            merged_.push_back(fresh_[j++]);
        } else {
            Pair both = fresh_[j++];
            // Neither is before the other, so the keys match: this step's data is taken, and
            // entered carried over so that the pair gets a stay instead of a second enter.
            both.entered = pairs_[i++].entered;
            merged_.push_back(both);
        }
    }
    pairs_.swap(merged_);
}

void ContactTracker::Update(btDispatcher& dispatcher) {
    Gather(dispatcher);
    Merge();
    // All enters go out before any stay, and all stays before any exit, across every pair.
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
        // A pair that touches in three updates and is apart in the fourth gets Enter, Stay, Stay,
        // Exit. The fresh flag holds back the stay in the update of its enter.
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
    // Exit marks the pair dead before either side is told, so the flag is not consulted for it. On
    // enter and stay, a pair ended by the first side's callback is not passed to the second.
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
    // With a body, the object and transform reported are the body's, while collider stays the one
    // actually touched.
    SceneObject& otherObject = otherBody ? otherBody->gameObject() : other.gameObject();
    collision.collider = Ref<Collider>(&other);
    collision.rigidbody = Ref<RigidBody>(otherBody);
    collision.gameObject = Ref<SceneObject>(&otherObject);
    collision.transform = Ref<Transform>(&otherObject.transform());
    // An exiting pair's run indices belong to an earlier step, whose runs are gone, so its
    // contacts stay empty.
    if (event != Event::Exit) {
        ListPoints(pair);
        const auto& points = sideA ? pointsA_ : pointsB_;
        // A view into the tracker's own list, which the next Gather clears: a behaviour that wants
        // the points for longer must copy them.
        collision.contacts = std::span<const ContactPoint>(points.data() + pair.firstPoint, pair.pointCount);
    }
    collision.relativeVelocity = sideA ? pair.relativeVelocity : -pair.relativeVelocity;
    // The pair stores the impulse on a; b receives the opposite.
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

// Only marks, since it may run inside a callback while Deliver holds a reference into pairs_.
// Pairs ended this way get no exit.
void ContactTracker::Forget(const Collider& collider) {
    for (Pair& pair : pairs_)
        if (pair.a == &collider || pair.b == &collider) pair.dead = true;
}

}  // namespace engine::detail
