#pragma once
// Trigger and collision contacts per collider pair, from one step to the next: enter when a pair
// starts touching, stay every step it goes on, exit when it stops touching. A pair whose collider
// leaves the world (disabled, switched off, destroyed, its scene unloaded) ends silently; if the
// collider comes back inside the other, that is a new pair with a new enter. Callbacks go to the
// behaviours on each collider's object and on its body's object.
#include <cstdint>
#include <vector>

#include "engine/physics/Collision.h"

class btDispatcher;

namespace engine::detail {

struct ColliderRecord;

class ContactTracker {
public:
    ContactTracker();

    // Reads the pairs the last step left touching and calls enter, stay and exit, in that order,
    // each in the order of the pairs' creation indexes.
    void Update(btDispatcher& dispatcher);
    // A collider leaves the world: its pairs end at once, with no callback.
    void Forget(const Collider& collider);

private:
    struct Touch {
        Vector3 point;
        Vector3 normal;  // toward a
        float separation;
        Vector3 impulse;  // on a
    };
    // Touches that follow one another in the order they were found and belong to one pair (a
    // manifold's points, mostly): sorted as runs, a pair's points stay in the order they were found.
    struct Run {
        std::uint64_t first, second;
        bool trigger;
        ColliderRecord* a;  // the record with the first index
        ColliderRecord* b;
        std::uint32_t begin, end;  // in touches_
    };
    struct Pair {
        std::uint64_t first = 0, second = 0;  // the colliders' creation indexes, first < second
        bool trigger = false;
        Collider* a = nullptr;  // the collider with the first index
        Collider* b = nullptr;
        bool touching = false;
        bool entered = false;  // enter delivered, exit not yet
        bool fresh = false;    // entered in this step: no stay yet
        bool dead = false;
        bool pointsListed = false;              // in pointsA_ and pointsB_, once a callback wanted them
        std::uint32_t firstRun = 0, runEnd = 0;  // in runs_, while touching
        std::uint32_t firstPoint = 0, pointCount = 0;
        Vector3 relativeVelocity;  // b's minus a's
        Vector3 impulse;           // on a
    };
    enum class Event { Enter, Stay, Exit };

    void Gather(btDispatcher& dispatcher);
    void GroupTouches();
    void ListPoints(Pair& pair);
    void Merge();
    void Deliver(Event event);
    void DeliverPair(Pair& pair, Event event);
    void DeliverSide(Pair& pair, bool sideA, Event event);
    static bool Before(const Pair& x, const Pair& y);

    std::vector<Touch> touches_;
    std::vector<Run> runs_;
    std::vector<Pair> fresh_;
    std::vector<Pair> pairs_;
    std::vector<Pair> merged_;
    std::vector<ContactPoint> pointsA_;  // seen from a
    std::vector<ContactPoint> pointsB_;  // seen from b
};

}  // namespace engine::detail
