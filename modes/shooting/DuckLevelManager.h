#pragma once
// The duck placer on each level template of duck shooting: floating, flying, idle and walking ducks on
// their points, each of a template of its kind drawn at random.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "modes/shooting/Duck.h"

class DuckLevelManager : public engine::Behaviour {
    ENGINE_COMPONENT(DuckLevelManager)
public:
    using Points = std::vector<engine::Ref<engine::Transform>>;

    std::vector<engine::Ref<engine::SceneObject>> duckPrefabs;  // of every kind
    Points floatingDuckStartPoints, floatingDuckEndPoints;
    int floatingDuckCount = 0;
    Points flyingDuckStartPoints, flyingDuckEndPoints;
    int flyingDuckCount = 0;
    Points idleDuckPoints;
    int idleDuckCount = 0;
    Points walkingDuckStartPoints, walkingDuckEndPoints;
    int walkingDuckCount = 0;
    std::vector<engine::Ref<engine::SceneObject>> ducks;  // the ducks placed

    void OnCreate() override { ducks.clear(); }
    void InstantiateDucks();
    void DestroyDucks();
    int GetDuckCount() const { return static_cast<int>(ducks.size()); }
    void OnDuckDestroyed(engine::SceneObject* duck);

private:
    void PlaceMoving(Duck::DuckType type, const Points& starts, const Points& ends, int count, const char* kind);
    void PlaceIdle();
    void PlaceDuck(Duck::DuckType type, engine::Transform& at, engine::Transform* end);
};
