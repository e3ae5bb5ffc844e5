// Actions offered by triggers: a generic action started by its button or by itself and finished
// when its state has played, a ladder taken on the ground and in the air, and the simple holder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ThirdPersonFixture.h"
#include "kits/third_person/actions/vStandardActions.h"
#include "kits/third_person/combat/vSimpleHolder.h"

namespace tptest {
namespace {

// The constructor builds the world, so a test body can place triggers and heroes straight away.
class TriggerActionTest : public ThirdPersonTest {
protected:
    TriggerActionTest() { BuildWorld(); }

    // A trigger box of `size` standing on the ground at `at` (the object's position is its foot).
    SceneObject& Trigger(const char* name, const Vector3& at, const Vector3& size) {
        SceneObject& object = Create(name);
        object.transform().SetPosition(at);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        // The centre is raised by half the height so that the box rests on the object's position:
        // a size of 2 puts it at 1, and the box spans 0 to 2.
        box.SetCenter({0, size.y * 0.5f, 0});
        box.SetIsTrigger(true);
        return object;
    }
};

TEST_F(TriggerActionTest, AGenericActionStartsByItsButtonOrByItselfAndFinishesWhenItsStateHasPlayed) {
    // Both passes share one world, so a pass has to end with its lever destroyed and its hero
    // switched off, or the next would meet them.
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic" : "by the button");
        SceneObject& lever = Trigger("Lever", {0, 0, 0}, {2, 2, 2});
        auto& trigger = lever.AddComponent<vTriggerGenericAction>();
        trigger.playAnimation = "Action";
        trigger.autoAction = automatic;
        trigger.destroyAfter = true;
        std::vector<std::string> events;
        trigger.OnValidate.AddListener([&](SceneObject* who) { events.push_back("validate " + who->name()); });
        trigger.OnPressActionInput.AddListener([&] { events.push_back("press"); });
        trigger.OnEndAnimation.AddListener([&] { events.push_back("end"); });

        // Five metres short of the lever's box, which spans z -1 to 1, so the first tap must raise
        // no event.
        Hero hero = MakeHero({0, 0.05f, -6});
        auto& action = hero.object->AddComponent<vStandardGenericAction>();
        action.onStartAction.AddListener([&](vTriggerGenericAction*) { events.push_back("start"); });
        StepPhysics(5);
        Tap("A");  // out of the trigger: nothing
        StepPhysics(5);
        EXPECT_TRUE(events.empty());
        hero.object->transform().SetPosition({0, 0.05f, 0});
        StepPhysics(5);
        // By now the automatic action has already started from the overlap alone. The other has
        // raised only its validate event and still waits for the button.
        if (!automatic) {
            EXPECT_EQ(events, std::vector<std::string>{"validate Hero"});
            Tap("A");
            Step();
        }
        EXPECT_TRUE(action.doingAction);
        EXPECT_TRUE(hero.input->lockInput);
        // The press event comes before the start in the automatic pass too, although no button was
        // pressed inside the trigger.
        EXPECT_EQ(events, (std::vector<std::string>{"validate Hero", "press", "start"}));
        // Two samples bracket the end of the state: after 0.2 s it still plays and holds the input
        // lock, and 0.5 s later the action has ended and released it.
        StepSeconds(0.2);
        EXPECT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName("Action"));
        EXPECT_TRUE(action.doingAction);
        StepSeconds(0.5);
        EXPECT_FALSE(action.doingAction);
        EXPECT_FALSE(hero.input->lockInput);
        EXPECT_EQ(events.back(), "end");
        Step();
        EXPECT_EQ(world().Find("Lever"), nullptr);  // destroyed after its action
        hero.object->SetActive(false);
    }
}

TEST_F(TriggerActionTest, TheLadderIsTakenOnTheGroundAndInTheAirAndLeftAtItsTop) {
    Block("Loft", {0, 1.5f, 9}, {4, 3, 4});  // its top at 3 m, from z 7
    for (const bool airborne : {false, true}) {
        SCOPED_TRACE(airborne ? "in the air" : "on the ground");
        SceneObject& ladderObject = Trigger("Ladder", {0, 0, 6}, {1.5f, 3, 1.5f});
        auto& ladder = ladderObject.AddComponent<vTriggerLadderAction>();
        SceneObject& enter = Create("LadderEnter", &ladderObject.transform());
        // In the world this is (0, 0, 6.5), at the ladder's foot; the exit below comes to (0,
        // 3.05, 8), one metre in from the loft's edge and just above its top.
        enter.transform().SetLocalPosition({0, 0, 0.5f});
        ladder.enterMatchTarget = &enter.transform();
        SceneObject& exit = Create("LadderExit", &ladderObject.transform());
        exit.transform().SetLocalPosition({0, 3.05f, 2});
        ladder.exitMatchTarget = &exit.transform();

        // Both starts lie inside the ladder's trigger, which reaches from z 5.25 to 6.75 and up to
        // 3 m. Three physics steps are few enough that the hero dropped from 2 m has not landed
        // when the button is tapped.
        Hero hero = MakeHero({0, airborne ? 2.0f : 0.05f, 5.8f});
        auto& climber = hero.object->AddComponent<vStandardLadderAction>();
        StepPhysics(3);
        EXPECT_EQ(hero.controller->isGrounded, !airborne);
        Tap("A");
        StepSeconds(1);
        ASSERT_TRUE(climber.isUsingLadder);
        // Wherever the hero took the ladder, even from 2 m up, it is brought to the enter target
        // at height 0. The climb below is measured from there: 1.5 m after one second.
        EXPECT_TRUE(hero.position() == enter.transform().position()) << hero.position().ToString();
        EXPECT_TRUE(hero.body->isKinematic());
        EXPECT_TRUE(hero.input->lockInput);

        SetAxis("Vertical", 1);
        StepSeconds(1);
        EXPECT_NEAR(hero.position().y, 1.5f, 0.1f);  // climbing at 1.5 m/s
        // The axis stays held until the ladder lets go. The limit of 60 frames makes a hero that
        // never leaves fail the next expectation instead of looping for ever.
        for (int frame = 0; frame < 60 && climber.enterLadderStarted; ++frame) Step();
        SetAxis("Vertical", 0);
        EXPECT_FALSE(climber.enterLadderStarted);
        EXPECT_LT(Vector3::Distance(hero.position(), exit.transform().position()), 0.1f);  // stepped off there
        EXPECT_FALSE(hero.body->isKinematic());
        EXPECT_FALSE(hero.input->lockInput);
        StepPhysics(10);
        EXPECT_TRUE(hero.controller->isGrounded);  // on the loft
        EXPECT_NEAR(hero.position().y, 3.0f, 0.1f);
        // The second pass puts its own ladder and hero in the same place, so these must be out of
        // the way; the loft is shared by both.
        hero.object->SetActive(false);
        ladderObject.SetActive(false);
    }
}

TEST_F(TriggerActionTest, AHolderSwitchesItsObjectsWithTheirEventsAtOnceOrAfterItsDelay) {
    SceneObject& hero = Create("Holder");
    SceneObject& holster = Create("Holster", &hero.transform());
    SceneObject& gun = Create("Gun", &hero.transform());
    // The starting state is the reverse of what equipping leaves: the holder object is off and the
    // weapon object on, so both have to change.
    holster.SetActive(false);
    auto& holder = hero.AddComponent<vSimpleHolder>();
    holder.holderObject = &holster;
    holder.weaponObject = &gun;
    std::vector<std::string> events;
    holder.onEnableHolder.AddListener([&] { events.push_back("holder on"); });
    holder.onDisableHolder.AddListener([&] { events.push_back("holder off"); });
    holder.onEnableWeapon.AddListener([&] { events.push_back("weapon on"); });
    holder.onDisableWeapon.AddListener([&] { events.push_back("weapon off"); });

    holder.EquipWeapon();
    // Nothing has happened after 0.4 s and everything has by 0.6 s, so the switch must fall
    // between the two checks.
    StepSeconds(0.4);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(holder.isEquipping());
    holder.UnequipWeapon();  // refused while equipping
    StepSeconds(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"holder on", "weapon off"}));
    EXPECT_TRUE(holder.isEquiped);
    EXPECT_TRUE(holster.activeSelf());
    EXPECT_FALSE(gun.activeSelf());

    events.clear();
    holder.UnequipWeapon();
    StepSeconds(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"holder off", "weapon on"}));
    EXPECT_FALSE(holder.isEquiped);
    EXPECT_TRUE(gun.activeSelf());

    // Without objects the immediate forms still raise their events.
    events.clear();
    holder.holderObject = nullptr;
    holder.weaponObject = nullptr;
    // No frame is stepped between these calls and the check, so the events have to be raised
    // inside the calls themselves.
    holder.EquipWeaponImmediatly();
    holder.UnequipWeaponImmediatly();
    EXPECT_EQ(events, (std::vector<std::string>{"holder on", "weapon off", "holder off", "weapon on"}));
}

}  // namespace
}  // namespace tptest
