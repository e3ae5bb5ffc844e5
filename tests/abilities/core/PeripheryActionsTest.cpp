// The pack's holder, ladder, top-down follow camera and equip-area rule, on the scene's hero.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "abilities/core/zkEquipAreaControl.h"
#include "abilities/core/zkLadderAction.h"
#include "abilities/core/zkSimpleFollowTopDown.h"
#include "abilities/core/zkSimpleHolder.h"
#include "abilities/core/zkTriggerLadderAction.h"
#include "kits/third_person/inventory/vEquipArea.h"
#include "kits/third_person/inventory/vInventory.h"
#include "kits/third_person/inventory/vItem.h"

namespace spinetest {
namespace {

class PeripheryTest : public SpineTest {
protected:
    // Builds the world before any test body runs, so the tests can create objects and heroes at
    // once.
    PeripheryTest() { BuildWorld(); }
};

TEST_F(PeripheryTest, AHolderEquipsOnStartWithItsEventsAndSwitchesAtOnceWithoutItsObjects) {
    std::vector<std::string> events;
    // Both holders report into the same list without saying which one spoke. The test therefore
    // has to keep their activity apart in time and clear the list between them.
    auto listen = [&](vSimpleHolder& holder) {
        holder.onEnableHolder.AddListener([&] { events.push_back("holder on"); });
        holder.onDisableHolder.AddListener([&] { events.push_back("holder off"); });
        holder.onEnableWeapon.AddListener([&] { events.push_back("weapon on"); });
        holder.onDisableWeapon.AddListener([&] { events.push_back("weapon off"); });
    };
    SceneObject& body = Create("Body");
    SceneObject& holster = Create("Holster", &body.transform());
    SceneObject& gun = Create("Gun", &body.transform());
    auto& holder = body.AddComponent<zkSimpleHolder>();
    holder.holderObject = &holster;
    holder.weaponObject = &gun;
    listen(holder);
    auto& bare = Create("Bare").AddComponent<zkSimpleHolder>();
    // Left unequipped at the start, or its events would mix with those of the holder that equips
    // itself.
    bare.equipOnStart = false;
    listen(bare);

    Step();
    EXPECT_TRUE(holder.isEquipping());  // the animated equip, started by itself
    // The switch comes only after the equip delay; the extra 0.05 s keeps the check clear of the
    // exact moment.
    StepSeconds(holder.equipDelayTime + 0.05);
    EXPECT_EQ(events, (std::vector<std::string>{"holder on", "weapon off"}));
    EXPECT_TRUE(holder.isEquiped && holster.activeSelf() && !gun.activeSelf());

    events.clear();
    bare.EquipWeaponImmediatly();  // no objects: the events all the same
    EXPECT_TRUE(bare.isEquiped);
    bare.UnequipWeaponImmediatly();
    EXPECT_FALSE(bare.isEquiped);
    EXPECT_EQ(events, (std::vector<std::string>{"holder on", "weapon off", "holder off", "weapon on"}));
}

TEST_F(PeripheryTest, TheLadderIsTakenInTheAirOnlyWhenNotLimitedToTheGround) {
    struct Case {
        const char* name;
        bool airborne;
        bool onlyOnGrounded;
        // When set, enterMatchTarget stays where the scene put it; otherwise its height follows
        // the hero at the moment of entering.
        bool staticTarget;
        bool enters;
    };
    const Case cases[] = {
        {"on the ground, limited", false, true, true, true},
        {"in the air, limited", true, true, true, false},
        {"in the air, by default", true, false, false, true},
        {"in the air, fixed match target", true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& ladderObject = Create("Ladder");
        ladderObject.transform().SetPosition({-10, 0, 6});
        auto& box = ladderObject.AddComponent<BoxCollider>();
        // With its centre at height 2 the box spans heights 0 to 4 and, around z = 6, depths 5.25
        // to 6.75. The hero's z of 5.6 and both starting heights, 0.05 and 3, are therefore inside
        // the trigger.
        box.SetSize({1.5f, 4, 1.5f});
        box.SetCenter({0, 2, 0});
        box.SetIsTrigger(true);
        auto& ladder = ladderObject.AddComponent<zkTriggerLadderAction>();
        ladder.isStaticEnterMatchTarget = c.staticTarget;
        ladder.ladderHeight = 6;
        SceneObject& enter = Create("LadderEnter", &ladderObject.transform());
        // In the world this is (-10, 0, 5.5), the position expected below when the target is not
        // moved.
        enter.transform().SetLocalPosition({0, 0, -0.5f});
        ladder.enterMatchTarget = &enter.transform();

        Hero<zkThirdPersonInput> hero = MakeHero<zkThirdPersonInput>({-10, c.airborne ? 3.0f : 0.05f, 5.6f});
        auto* climber = hero.object->GetComponent<zkLadderAction>();
        climber->useOnlyOnGrounded = c.onlyOnGrounded;
        // Lets the ground check settle while a hero starting at height 3 is still falling. The
        // assertion that follows stops the test if the hero is not in the state its case is about.
        StepPhysics(3);
        ASSERT_EQ(hero.controller->isGrounded, !c.airborne);
        // Read before the button press, because entering the ladder moves the hero.
        const float pressedAt = hero.position().y;
        Tap("A");
        StepSeconds(1);
        EXPECT_EQ(climber->enterLadderStarted, c.enters);
        // An unfixed target is brought to the hero's height plus its offset, so an airborne hero
        // starts climbing where he is instead of being pulled to the ground. The wider tolerance
        // leaves room for the fall between reading the height and entering. A fixed target, or a
        // refused entry, leaves the transform untouched.
        if (c.enters && !c.staticTarget) {
            EXPECT_NEAR(enter.transform().position().y, pressedAt + ladder.enterMatchTargetYOffset, 0.05f);
            EXPECT_NEAR(hero.position().y, enter.transform().position().y, 0.01f);  // climbing from there
        } else {
            EXPECT_EQ(enter.transform().position(), Vector3(-10, 0, 5.5f));
        }
        // Every case uses the same spot, so the old hero and ladder have to be out of the way
        // before the next pair is made.
        hero.object->SetActive(false);
        ladderObject.SetActive(false);
    }
}

// The wheel's axis holds the notches turned in a frame: each moves the camera by the zoom speed,
// whatever the frame time.
TEST_F(PeripheryTest, TheTopDownCameraZoomsByItsSpeedPerNotchWithinItsRange) {
    SceneObject& target = Create("Target");
    target.transform().SetPosition({5, 1, 5});
    auto& follow = Create("TopDownCamera").AddComponent<zkSimpleFollowTopDown>();
    follow.target = &target.transform();
    follow.height.current = 200;
    // The turns form one sequence: each starts from the height the previous one left, so they
    // can't be reordered or removed singly.
    struct Turn {
        float notches;
        float height;  // after the frame that reads them
    };
    // One notch is worth 100. From 200 the heights go to 100, stay, rise by 50 to 150 and drop to
    // 50; the next notch would give -50 and is held at 10, and three notches back would give 310
    // and are held at 300.
    const Turn turns[] = {
        {1, 100},      // one notch toward the target
        {0, 100},      // the wheel at rest
        {-0.5f, 150},  // half a notch away
        {1, 50},       // and another toward it
        {1, 10},       // no nearer than the least height
        {-3, 300},     // nor farther than the most
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.notches);
        // Has to be set before the step, since the camera reads the axis during that frame.
        SetAxis("Mouse ScrollWheel", turn.notches);
        Step();
        EXPECT_FLOAT_EQ(follow.height.current, turn.height);
        // The camera hangs straight above the target, whose own height is 1, and reaches its new
        // place in the same frame, without smoothing.
        EXPECT_EQ(follow.transform().position(), Vector3(5, 1 + turn.height, 5));
    }
}

TEST_F(PeripheryTest, AnItemPickedUpIntoAnEquipAreaLeavesItsOtherSlots) {
    SceneObject& body = Create("Body");
    body.AddComponent<vInventory>();
    SceneObject& hands = Create("Hands", &body.transform());
    auto& area = hands.AddComponent<vEquipArea>();
    area.equipSlots.resize(3);
    hands.AddComponent<zkEquipAreaControl>().area = &area;
    Step();
    // Each call makes a separate item, so slots 0 and 2 hold different objects that share only the
    // id 7. The match therefore has to go by id, not by pointer.
    auto item = [](int id) { return std::make_shared<vItem>(vItem{id, "item", 1}); };
    area.AddItemToEquipSlot(0, item(7));
    area.AddItemToEquipSlot(1, item(9));
    area.AddItemToEquipSlot(2, item(7));
    EXPECT_FALSE(area.equipSlots[0].HasItem());  // the same id: only the newest slot keeps it
    // An item with another id is not disturbed by the clearing.
    EXPECT_EQ(area.equipSlots[1].item->id, 9);
    EXPECT_EQ(area.equipSlots[2].item->id, 7);
}

}  // namespace
}  // namespace spinetest
