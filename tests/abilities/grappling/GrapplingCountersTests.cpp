// Counted hooks and ropes: the on-screen counters, the empty throw, and the pick-ups at 9 and 10 of 10.
#include <gtest/gtest.h>

#include <string>

#include "GrapplingFixture.h"
#include "abilities/grappling/GrapplingCollectables.h"
#include "abilities/grappling/GrapplingCounterUI.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"

namespace grappletest {
namespace {

// Gives the hero a counted hook and rope, two on-screen counters and two pick-ups of each kind,
// then compares amounts, texts and events. The fixture turns the unlimited modes off after the
// hero is built and steps once, so each test starts at zero with the counters already showing it.
// The tests set the amounts directly and call the pick-ups' collect methods themselves, which puts
// the edge at 9 and 10 within reach without walking the hero about.
template <class Counter>
Counter& AddCounter(World& world, const char* name) {
    SceneObject& object = world.CreateObject(name);
    auto& counter = object.AddComponent<Counter>();
    // The counter component sits on the parent of the background, so hiding the background leaves
    // the component's own object active and able to show it again.
    SceneObject& background = world.CreateObject("background", &object.transform());
    counter.background = &background;
    counter.amountText = &world.CreateObject("amountText", &background.transform()).AddComponent<Text>();
    return counter;
}

// A pick-up whose trigger the hero stands in.
template <class Collectable>
Collectable& AddCollectable(World& world, const Vector3& at) {
    SceneObject& object = world.CreateObject("Collectable");
    // A radius of 1 around a centre raised by 1 covers heights 0 to 2 at the given spot, so a hero
    // standing at the origin is inside the trigger.
    object.transform().SetPosition(at + Vector3(0, 1, 0));
    auto& trigger = object.AddComponent<SphereCollider>();
    trigger.SetRadius(1);
    trigger.SetIsTrigger(true);
    return object.AddComponent<Collectable>();
}

// The listeners capture this, so an Events object must not be moved or die while its pick-ups can
// still raise events. One object can listen to several pick-ups and adds up their counts.
struct Events {
    int collected = 0;
    int full = 0;
    template <class Collectable>
    void Listen(Collectable& pickUp) {
        pickUp.onCollected.AddListener([this] { ++collected; });
        pickUp.onReachedMaxAmount.AddListener([this] { ++full; });
    }
};

class CountersTest : public GrapplingTest {
protected:
    CountersTest() {
        hero_ = MakeHero({0, 0.05f, 0}, [&](World& world) {
            AddTarget(world, "Target", {0, 8, 24}, {0, 0, 24});
            hookCounter_ = &AddCounter<zkGrapplingHookUI>(world, "HookCounter");
            ropeCounter_ = &AddCounter<zkGrapplingRopeUI>(world, "RopeCounter");
            // Two of each kind on the same spot: the first is taken at nine, the second is refused
            // at ten.
            for (auto*& pickUp : hookPickUps_) pickUp = &AddCollectable<zkGrapplingHookCollectable>(world, {0, 0, 0});
            for (auto*& pickUp : ropePickUps_) pickUp = &AddCollectable<zkGrapplingRopeCollectable>(world, {0, 0, 0});
        });
        hook_ = hero_.grapplingHook;
        rope_ = hero_.grapplingRope;
        // Both flags are cleared once MakeHero has returned, since the hook and rope don't exist
        // before that.
        hook_->useUnlimitedHook = rope_->useUnlimitedRope = false;
        Step();
    }

    const std::string& HookText() const { return hookCounter_->amountText->text(); }
    const std::string& RopeText() const { return ropeCounter_->amountText->text(); }

    scenes::world::Hero hero_;
    zkGrapplingHook* hook_ = nullptr;
    zkGrapplingRope* rope_ = nullptr;
    zkGrapplingHookUI* hookCounter_ = nullptr;
    zkGrapplingRopeUI* ropeCounter_ = nullptr;
    zkGrapplingHookCollectable* hookPickUps_[2] = {};
    zkGrapplingRopeCollectable* ropePickUps_[2] = {};
};

TEST_F(CountersTest, CountedHooksShowOnTheCounterAndAnEmptyThrowOnlyTellsSo) {
    EXPECT_EQ(HookText(), "0/10");
    EXPECT_TRUE(hookCounter_->background->activeSelf());
    int empty = 0;
    hook_->OnHookEmpty.AddListener([&] { ++empty; });
    // With an amount of 0 the key raises the empty event once and the state stays None, so no
    // throw begins.
    PressKey("Y");
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(hook_->GrapplingHookState(), HookState::None);

    hook_->hookAmount = 1;
    PressKey("Y");
    // The amount is checked when isOnAction turns true and not right after the key, because the
    // throw state comes before the line leaves.
    ASSERT_TRUE(StepUntil([&] { return hook_->isOnAction; }, 1));  // the line leaves: one hook spent
    EXPECT_EQ(hook_->hookAmount, 0);
    EXPECT_EQ(HookText(), "0/10");
    hook_->useUnlimitedHook = true;
    Step();
    EXPECT_FALSE(hookCounter_->background->activeSelf());
}

TEST_F(CountersTest, APickUpIsTakenAtNineOfTenAndRefusedAtTenOfTen) {
    Events hookEvents, ropeEvents;
    for (auto* pickUp : hookPickUps_) hookEvents.Listen(*pickUp);
    for (auto* pickUp : ropePickUps_) ropeEvents.Listen(*pickUp);
    int hooksAdded = 0, ropesAdded = 0;
    hook_->OnHookCollected.AddListener([&](int added) { hooksAdded += added; });
    rope_->OnRopeCollected.AddListener([&](int added) { ropesAdded += added; });
    // Set without a step afterwards, so the "10/10" below has to come from the collect calls
    // themselves and not from a later frame.
    hook_->hookAmount = 9;
    rope_->ropeAmount = 9;

    hookPickUps_[0]->CollectGrapplingHook();
    ropePickUps_[0]->CollectGrapplingRope();
    EXPECT_EQ(hook_->hookAmount, 10);
    EXPECT_EQ(rope_->ropeAmount, 10);
    EXPECT_EQ(hooksAdded, 1);
    EXPECT_EQ(ropesAdded, 1);
    EXPECT_EQ(HookText(), "10/10");
    EXPECT_EQ(RopeText(), "10/10");
    EXPECT_EQ(hookEvents.collected, 1);
    EXPECT_EQ(ropeEvents.collected, 1);
    EXPECT_TRUE(hookPickUps_[0]->destroyed());

    // A refused pick-up changes no amount, reports that the maximum is reached and stays in the
    // world, so it can still be taken later.
    hookPickUps_[1]->CollectGrapplingHook();
    ropePickUps_[1]->CollectGrapplingRope();
    EXPECT_EQ(hook_->hookAmount, 10);
    EXPECT_EQ(rope_->ropeAmount, 10);
    EXPECT_EQ(hookEvents.full, 1);
    EXPECT_EQ(ropeEvents.full, 1);
    EXPECT_FALSE(hookPickUps_[1]->destroyed());
    EXPECT_FALSE(ropePickUps_[1]->destroyed());
}

TEST_F(CountersTest, APickUpNoPlayerHasTouchedGivesNothing) {
    zkGrapplingRopeCollectable* untouched = nullptr;
    // Far from the hero at the origin, so its trigger doesn't meet him. It is added in a second
    // build, after the fixture's own.
    Build([&](World& world) { untouched = &AddCollectable<zkGrapplingRopeCollectable>(world, {50, 0, 50}); });
    Step(2);
    // Calling collect directly is not enough: without a player's touch the amount stays 0 and the
    // pick-up is kept.
    untouched->CollectGrapplingRope();
    EXPECT_EQ(rope_->ropeAmount, 0);
    EXPECT_FALSE(untouched->destroyed());
}

}  // namespace
}  // namespace grappletest
