/*
 * Fills a level with ducks and keeps the list of those still counted. InstantiateDucks goes
 * through the four kinds; PlaceMoving and PlaceIdle choose the points, and PlaceDuck draws a
 * template, copies it and adds the copy to ducks. OnDuckDestroyed takes a single duck off that
 * list, while DestroyDucks removes the rest from the world and empties it. GetDuckCount is simply
 * the size of the list.
 */
#include "modes/shooting/DuckLevelManager.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"

namespace {

// The paths go one to one when there are exactly this many ducks and start points.
constexpr int kPairedPaths = 3;

// Used for the error text alone; a value outside the four kinds reads "Unknown".
const char* KindName(Duck::DuckType type) {
    switch (type) {
    case Duck::DuckType::Floating: return "Floating";
    case Duck::DuckType::Flying: return "Flying";
    case Duck::DuckType::Idle: return "Idle";
    case Duck::DuckType::Walking: return "Walking";
    }
    return "Unknown";
}

template <class List>
engine::Transform* Pick(const List& points) {
    // The list must not be empty, which both callers check first. The slot drawn may itself be
    // empty, and the result is then null.
    return points[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())))].get();
}

}  // namespace

void DuckLevelManager::InstantiateDucks() {
    if (duckPrefabs.empty()) {
        engine::Log::Error("No duck prefabs assigned.");
        return;
    }
    // A kind without points only logs a warning and returns, so the other kinds are still placed.
    PlaceMoving(Duck::DuckType::Floating, floatingDuckStartPoints, floatingDuckEndPoints, floatingDuckCount, "floating");
    PlaceMoving(Duck::DuckType::Flying, flyingDuckStartPoints, flyingDuckEndPoints, flyingDuckCount, "flying");
    PlaceIdle();
    PlaceMoving(Duck::DuckType::Walking, walkingDuckStartPoints, walkingDuckEndPoints, walkingDuckCount, "walking");
}

void DuckLevelManager::PlaceMoving(Duck::DuckType type, const Points& starts, const Points& ends, int count,
                                   const char* kind) {
    if (starts.empty() || ends.empty()) {
        engine::Log::Warning("No {} duck start or end points assigned.", kind);
        return;
    }
    // The shorter list limits the count: 5 wanted with 4 starts and 3 ends gives 3. That case is
    // still not paired, because there are 4 starts, so its points are drawn at random.
    const int n = std::min({count, static_cast<int>(starts.size()), static_cast<int>(ends.size())});
    const bool paired = n == kPairedPaths && static_cast<int>(starts.size()) == kPairedPaths;
    for (int i = 0; i < n; ++i) {
        // Random starts and ends are drawn separately and may repeat, so two ducks can share a
        // point. An empty start slot skips its duck, and fewer than n are then placed.
        engine::Transform* start = paired ? starts[static_cast<std::size_t>(i)].get() : Pick(starts);
        engine::Transform* end = paired ? ends[static_cast<std::size_t>(i)].get() : Pick(ends);
        if (start) PlaceDuck(type, *start, end);
    }
}

void DuckLevelManager::PlaceIdle() {
    if (idleDuckPoints.empty()) {
        engine::Log::Warning("No idle duck points assigned.");
        return;
    }
    // The same rule as for the moving kinds, with one list of points: exactly three ducks on three
    // points take one each, otherwise the points are drawn and may repeat.
    const int n = std::min(idleDuckCount, static_cast<int>(idleDuckPoints.size()));
    const bool paired = n == kPairedPaths && static_cast<int>(idleDuckPoints.size()) == kPairedPaths;
    for (int i = 0; i < n; ++i) {
        engine::Transform* at = paired ? idleDuckPoints[static_cast<std::size_t>(i)].get() : Pick(idleDuckPoints);
        if (at) PlaceDuck(Duck::DuckType::Idle, *at, nullptr);
    }
}

void DuckLevelManager::PlaceDuck(Duck::DuckType type, engine::Transform& at, engine::Transform* end) {
    // The templates of this kind, drawn among uniformly.
    int ofKind = 0;
    for (const auto& prefab : duckPrefabs)
        if (const Duck* duck = prefab ? prefab->GetComponent<Duck>() : nullptr; duck && duck->duckType == type) ++ofKind;
    if (ofKind == 0) {
        engine::Log::Error("No duck prefabs found for type {0}", KindName(type));
        return;
    }
    // Picks among the matches by counting down. With three matches and a pick of 1, the first
    // lowers it to 0, the second is chosen, and the third finds it below zero. The kind is tested
    // first, so other templates do not lower the count.
    int pick = engine::Random::Range(0, ofKind);
    const engine::SceneObject* chosen = nullptr;
    for (const auto& prefab : duckPrefabs) {
        const Duck* duck = prefab ? prefab->GetComponent<Duck>() : nullptr;
        if (duck && duck->duckType == type && pick-- == 0) chosen = prefab.get();
    }
    // The copy wakes once its kind and path are set.
    engine::World& world = gameObject().world();
    world.BeginBatch();
    engine::SceneObject& copy = world.Instantiate(*chosen, at.position(), at.rotation());
    Duck& duck = *copy.GetComponent<Duck>();
    // Duck::OnCreate plays the animation for the kind and checks its points, so these are filled
    // in before the copy is made active.
    duck.duckType = type;
    if (type == Duck::DuckType::Walking) {
        duck.walkStartPoint = &at;
        duck.walkEndPoint = end;
    } else if (type != Duck::DuckType::Idle) {
        duck.startPoint = &at;
        duck.endPoint = end;
    }
    copy.SetActive(true);
    world.EndBatch();
    ducks.emplace_back(&copy);
}

void DuckLevelManager::DestroyDucks() {
    engine::World& world = gameObject().world();
    for (const auto& duck : ducks)
        if (duck) world.Destroy(*duck);
    ducks.clear();
}

void DuckLevelManager::OnDuckDestroyed(engine::SceneObject* duck) {
    // Ducks are matched by address; one that is not on the list, such as a duck already taken off,
    // changes nothing.
    auto found = std::find_if(ducks.begin(), ducks.end(), [&](const auto& kept) { return kept.get() == duck; });
    if (found != ducks.end()) ducks.erase(found);
}
