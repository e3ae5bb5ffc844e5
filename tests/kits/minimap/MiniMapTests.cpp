// The minimap: items placed around the target, turned with its heading or not, off the map beyond
// its range; items that are switched off leave it; no target, nothing on the map; its canvas.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kits/minimap/MiniMap.h"
#include "kits/minimap/MiniMapItem.h"

namespace {

using namespace engine;

class MiniMapTest : public engine::testing::EngineTest {
protected:
    MiniMapTest() {
        SceneObject& canvas = Create("_MiniMapCanvas");
        canvas.AddComponent<Canvas>();
        SceneObject& panel = Create("MiniMapPanel", &canvas.transform());
        map = &Create("_MiniMap", &panel.transform()).AddComponent<MiniMap>();
        hero = &Create("Hero");
        map->target = &hero->transform();
        map->mapRange = 100;
    }
    MiniMapItem& Item(const char* name, const Vector3& at) {
        SceneObject& car = Create(name);
        car.transform().SetPosition(at);
        return car.AddComponent<MiniMapItem>();
    }

    MiniMap* map = nullptr;
    SceneObject* hero = nullptr;
};

TEST_F(MiniMapTest, PlacesItemsAroundTheTargetTurnedWithItsHeading) {
    hero->transform().SetPosition({10, 0, 10});
    MiniMapItem& ahead = Item("ahead", {10, 3, 60});  // 50 m north of the hero
    MiniMapItem& east = Item("east", {40, 0, 10});    // 30 m east
    MiniMapItem& far = Item("far", {10, 0, -150});    // beyond the range
    struct Case {
        float heading;  // the hero's yaw, degrees
        bool rotate;
        Vector2 ahead, east;  // relative positions, metres
    };
    const Case cases[] = {{0, true, {0, 50}, {30, 0}},
                          {90, true, {-50, 0}, {0, 30}},  // facing east: north is to the left
                          {90, false, {0, 50}, {30, 0}},
                          {180, true, {0, -50}, {-30, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        hero->transform().SetRotation(Quaternion::Euler(0, c.heading, 0));
        map->rotateWithTarget = c.rotate;
        Step();
        EXPECT_TRUE(ahead.relativePosition() == c.ahead)
            << ahead.relativePosition().x << " " << ahead.relativePosition().y;
        EXPECT_TRUE(east.relativePosition() == c.east);
        EXPECT_TRUE(ahead.mapPosition() == c.ahead / 100.0f);
        EXPECT_TRUE(ahead.onMap());
        EXPECT_FALSE(far.onMap());
        EXPECT_TRUE(far.mapPosition() == Vector2::zero);
    }
    EXPECT_EQ(map->canvas(), world().Find("_MiniMapCanvas")->GetComponent<Canvas>());
}

TEST_F(MiniMapTest, ItemsSwitchedOffLeaveTheMapAndWithoutATargetNothingIsOnIt) {
    MiniMapItem& car = Item("car", {5, 0, 5});
    MiniMapItem& other = Item("other", {-5, 0, 5});
    Step();
    ASSERT_EQ(MiniMap::items().size(), 2u);
    EXPECT_TRUE(car.onMap());

    car.SetEnabled(false);  // the car the hero drives shows no icon of its own
    other.gameObject().SetActive(false);
    Step();
    EXPECT_TRUE(MiniMap::items().empty());
    EXPECT_FALSE(car.onMap());
    EXPECT_FALSE(other.onMap());

    car.SetEnabled(true);
    Step();
    EXPECT_TRUE(car.onMap());
    Destroy(*hero);  // a target that goes leaves the map empty
    Step();
    EXPECT_FALSE(car.onMap());
    Destroy(car.gameObject());
    Step();
    EXPECT_TRUE(MiniMap::items().empty());
}

}  // namespace
