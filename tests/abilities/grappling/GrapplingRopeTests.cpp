// The rope's aim through the hub's crosshair, the delayed throw, the timed curve pull and the ways
// the rope ends or refuses.
#include <gtest/gtest.h>

#include "GrapplingFixture.h"
#include "abilities/grappling/zkSpringRope.h"
#include "engine/animation/Animator.h"
#include "engine/log/LogLevel.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"

namespace grappletest {
namespace {

// Sets a hero in front of a tagged building, wires the hub by hand and follows the rope from the
// crosshair to the end of the pull. The hub finds the building under the crosshair and offers the
// throw through THrowRopeBool and aimPosition. The T key then starts the aim, a delay leads to the
// throw, and the pull starts after the line has left. SetUpHero must run first in each test, since
// Aim and StartPull rely on its offer. The finish and cancel counters add up over a whole test
// unless it resets them.
class RopeTest : public GrapplingTest {
protected:
    // A building 16 m ahead, under the crosshair at the centre of the screen, and the hub with its
    // crosshair, rope marker and throw-rope button, offering the rope.
    void SetUpHero() {
        hero_ = MakeHero({0, 0.05f, 0}, [&](World& world) {
            building_ = &world.CreateObject("Building");
            building_->SetTag("Buildings");
            building_->transform().SetPosition({0, 5, 21});
            // The box is 10 deep around z = 21, so its near face is at 16; it is also 10 high
            // around y = 5, so it stands on the ground.
            building_->AddComponent<BoxCollider>().SetSize({20, 10, 10});
            SceneObject& canvas = world.CreateObject("PlayerCanvas");
            canvas.AddComponent<Canvas>();
            crosshair_ = &RectTransform::Of(world.CreateObject("crosshair", &canvas.transform()));
            crosshair_->SetAnchorMin({0.5f, 0.5f});
            crosshair_->SetAnchorMax({0.5f, 0.5f});
            crosshair_->SetSizeDelta({40, 40});
            crosshairImage_ = &crosshair_->gameObject().AddComponent<Image>();
            ropeImage_ = &world.CreateObject("RopeImage", &canvas.transform());
            throwRopeButton_ = &world.CreateObject("ThrowRopeButton", &canvas.transform());
            // Both start hidden, so seeing them active later shows that the hub turned them on.
            ropeImage_->SetActive(false);
            throwRopeButton_->SetActive(false);
            SceneObject& hubObject = world.CreateObject("HeroPlayerSkinsHandler");
            hub_ = &hubObject.AddComponent<HeroPlayerSkinsHandler>();
        });
        powers_ = hero_.powers;  // the hero's own
        // The hub is made in the scene callback, which runs before the hero is built, so its links
        // to the hero's powers and camera can be filled in only now.
        hub_->_SuperHeroController = powers_;
        hub_->targetCamera = hero_.camera->gameObject().GetComponent<Camera>();
        hub_->crosshair = crosshair_;
        hub_->crosshairImage = crosshairImage_;
        hub_->crosshairSprite = Sprite::Create("Crosshair");
        hub_->RopeImage = ropeImage_;
        hub_->ThrowRopeButton = throwRopeButton_;
        hub_->RopeBool = true;
        rope_ = hero_.grapplingRope;
        rope_->OnFinishAction.AddListener([this] { ++finished_; });
        rope_->OnCancelAction.AddListener([this] { ++cancelled_; });
        StepPhysics(10);  // the camera settles behind the hero
    }

    // A failed ASSERT here leaves this helper but not the test that called it, so the checks after
    // the call still run.
    void Aim() {
        PressKey("T");
        ASSERT_EQ(rope_->GrapplingRopeState(), RopeState::Aiming);
    }
    void StartPull() {
        Aim();
        // The 1.5 s has to cover the delay of the aim as well as the throw that comes before the
        // pull.
        ASSERT_TRUE(StepUntil([&] { return rope_->isOnMoveAction; }, 1.5f));
    }

    Vector3 position() const { return hero_.object->transform().position(); }

    scenes::world::Hero hero_;
    SceneObject* building_ = nullptr;
    RectTransform* crosshair_ = nullptr;
    Image* crosshairImage_ = nullptr;
    SceneObject* ropeImage_ = nullptr;
    SceneObject* throwRopeButton_ = nullptr;
    HeroPlayerSkinsHandler* hub_ = nullptr;
    SuperHero_CharacterController* powers_ = nullptr;
    zkGrapplingRope* rope_ = nullptr;
    int finished_ = 0;
    int cancelled_ = 0;
};

TEST_F(RopeTest, ABuildingUnderTheCrosshairIsAimedAtThrownAtAfterTheDelayAndReachedAlongTheCurve) {
    SetUpHero();
    ASSERT_TRUE(rope_->THrowRopeBool);
    EXPECT_NEAR(rope_->aimPosition.z, 16, 0.01f);  // the building's face
    EXPECT_TRUE(ropeImage_->activeSelf());
    EXPECT_TRUE(throwRopeButton_->activeSelf());
    EXPECT_FALSE(crosshairImage_->enabled());

    int started = 0;
    rope_->OnStartAction.AddListener([&] { ++started; });
    Aim();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(rope_->isAiming);
    // The two steps bracket the delay: 0.05 s before its end the rope must still be aiming, 0.05 s
    // after it the throw must have begun.
    StepSeconds(zkGrapplingRope::kThrowDelay - 0.05f);
    EXPECT_EQ(rope_->GrapplingRopeState(), RopeState::Aiming);
    StepSeconds(0.1f);
    EXPECT_EQ(rope_->GrapplingRopeState(), RopeState::Throw);
    EXPECT_EQ(hero_.animator->GetInteger("GrapplingRopeState"), 2);

    const zkSpringRope& line = *rope_->springRope;
    ASSERT_TRUE(StepUntil([&] { return line.isOnAction; }, 1));  // the clip's first event throws the line
    // A copy, so the comparison below uses the point the line was thrown at even if the line's own
    // target changes.
    const Vector3 aim = line.targetPosition;
    EXPECT_NEAR(aim.z, 16, 0.3f);
    ASSERT_TRUE(StepUntil([&] { return rope_->isOnMoveAction; }, 1));
    EXPECT_EQ(rope_->GrapplingRopeState(), RopeState::GrapplingMove);
    // The pull doesn't end at the aimed point but one capsule height above it.
    EXPECT_EQ(rope_->targetPosition, aim + Vector3::up * hero_.capsule->height());
    EXPECT_FALSE(hero_.body->useGravity());
    EXPECT_TRUE(hero_.controller->disableCheckGround);

    ASSERT_TRUE(StepUntil([&] { return !rope_->isOnMoveAction; }, 3));
    // The speed curve's push makes it arrive before the time a lerp alone would take.
    EXPECT_LT(rope_->timer, rope_->targetDistance / rope_->moveSpeed);
    // Together with the check above, the time must lie between 70% and 100% of distance over
    // speed; an arrival below that would mean the pull had jumped and not followed the curve.
    EXPECT_GT(rope_->timer, 0.7f * rope_->targetDistance / rope_->moveSpeed);
    EXPECT_LE(Vector3::Distance(position(), rope_->targetPosition), rope_->colliderRadius + 0.3f);
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(rope_->GrapplingRopeState(), RopeState::None);
    EXPECT_FALSE(rope_->IsOnAction());
    EXPECT_FALSE(hero_.input->lockInput);
    EXPECT_TRUE(hero_.body->useGravity());
    EXPECT_FALSE(hero_.controller->disableCheckGround);
}

TEST_F(RopeTest, ACancelOrAnInterruptWithinTheDelayEndsTheAimAndNoThrowFollows) {
    SetUpHero();
    // The two ways out share one hero, so the second pass also shows that the rope can aim again
    // after a cancel.
    for (bool byCancel : {true, false}) {
        SCOPED_TRACE(byCancel ? "cancel" : "interrupt");
        cancelled_ = 0;
        Aim();
        StepSeconds(0.1f);
        if (byCancel)
            PressKey("Y");
        else
            rope_->Interrupt();
        EXPECT_EQ(rope_->GrapplingRopeState(), RopeState::None);
        // An interrupt within the delay raises the cancel event too, as the key does.
        EXPECT_EQ(cancelled_, 1);
        // Waits on after the aim has ended, so a delayed throw that was still pending would show
        // up here.
        StepSeconds(0.5f);
        EXPECT_EQ(rope_->GrapplingRopeState(), RopeState::None);
        EXPECT_FALSE(rope_->isThrowing);
        EXPECT_FALSE(hero_.input->lockInput);
    }
    PressKey("Y");  // nothing runs: nothing to cancel
    // Still 1 from the interrupt pass, as the count is reset at the start of a pass and not at its
    // end.
    EXPECT_EQ(cancelled_, 1);
}

TEST_F(RopeTest, WithoutABuildingUnderTheCrosshairTheAimButtonDoesNothingAndNoThrowGoesToTheOrigin) {
    SetUpHero();
    // Changing the tag takes the building out of the offer while its box stays under the
    // crosshair, so the tag alone decides.
    building_->SetTag("Untagged");
    Step();
    EXPECT_FALSE(rope_->THrowRopeBool);
    EXPECT_EQ(rope_->aimPosition, Vector3::zero);
    EXPECT_FALSE(throwRopeButton_->activeSelf());
    EXPECT_TRUE(crosshairImage_->enabled());
    // With nothing to throw at, the crosshair is back and green.
    EXPECT_EQ(crosshairImage_->color(), Color(0, 1, 0, 1));
    PressKey("T");
    EXPECT_EQ(rope_->GrapplingRopeState(), RopeState::None);

    // The aim starts on the building; the building is no longer one when the line would leave.
    building_->SetTag("Buildings");
    Step();
    Aim();
    building_->SetTag("Untagged");
    // Two waits follow the states in order: first out of Aiming, then out of Throw. The throw does
    // begin, but with nothing under the crosshair no line leaves and no pull starts.
    ASSERT_TRUE(StepUntil([&] { return rope_->GrapplingRopeState() != RopeState::Aiming; }, 1));
    ASSERT_TRUE(StepUntil([&] { return rope_->GrapplingRopeState() != RopeState::Throw; }, 1));
    EXPECT_EQ(rope_->GrapplingRopeState(), RopeState::None);
    EXPECT_FALSE(rope_->isOnMoveAction);
    EXPECT_FALSE(rope_->springRope->isOnAction);
    // The hero began near the origin and must still be there, so he was not pulled anywhere.
    EXPECT_LT(position().magnitude(), 0.5f);
}

TEST_F(RopeTest, ABusyOrFullHandedHeroAimsAtNothingNewAndNoHubOrNoRopeOfferMeansNoAim) {
    SetUpHero();
    struct Case {
        const char* name;
        // Called with true to set up the obstacle and with false to take it away again, so each
        // case hands a free hero to the next.
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {"punching", [&](bool on) { powers_->PunchAttackBool = on; }},
        {"holding a stone", [&](bool on) { powers_->currentStone = on ? building_ : nullptr; }},
        // The power controller offers the rope on every frame it targets nothing: held off here.
        {"rope not offered",
         [&](bool on) {
             powers_->SetEnabled(!on);
             hub_->RopeBool = !on;
         }},
        {"crosshair taken", [&](bool on) { hub_->crosshairBool = on; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared by hand first, so the check after the step shows that the obstacle keeps the
        // offer from being raised anew. The check after set(false) then shows that the obstacle
        // was what held it back.
        rope_->THrowRopeBool = false;
        c.set(true);
        Step();
        EXPECT_FALSE(rope_->THrowRopeBool);
        c.set(false);
        Step();
        EXPECT_TRUE(rope_->THrowRopeBool);
    }
}

TEST_F(RopeTest, ADeadHerosPullEndsInItsStepAndRunningOutOfStaminaEndsItToo) {
    SetUpHero();
    StartPull();
    int moved = 0;
    // Added once the pull is running, so it counts moves from the fatal step onwards.
    rope_->OnMoving.AddListener([&] { ++moved; });
    hero_.controller->ChangeHealth(0);
    // A single step: the pull must notice the death within it and end before it reports another
    // move.
    StepPhysics(1);
    EXPECT_FALSE(rope_->isOnMoveAction);
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(moved, 0);  // the step stops with the pull
    EXPECT_FALSE(Logged(LogLevel::Error, "FinishGrapplingMove"));

    // Health must be back before the second pull, or that one would end for the first reason and
    // not for want of stamina.
    hero_.controller->ResetHealth();
    StepPhysics(5);
    StartPull();
    hero_.controller->currentStamina = 0;
    StepPhysics(1);
    EXPECT_FALSE(rope_->isOnMoveAction);
    // The count carries on from the first pull, so 2 means one finish for each.
    EXPECT_EQ(finished_, 2);
}

TEST_F(RopeTest, CountedRopesAreSpentByTheThrowAndAnEmptyAimOnlyTellsSo) {
    SetUpHero();
    rope_->useUnlimitedRope = false;
    rope_->ropeAmount = 1;
    int empty = 0;
    rope_->OnRopeEmpty.AddListener([&] { ++empty; });
    StartPull();
    EXPECT_EQ(rope_->ropeAmount, 0);
    ASSERT_TRUE(StepUntil([&] { return !rope_->isOnMoveAction; }, 3));
    StepPhysics(60);
    Step();
    // The offer must be there again before the key is pressed, otherwise the aim could be refused
    // for lack of a target and the empty event would prove nothing.
    ASSERT_TRUE(rope_->THrowRopeBool);
    PressKey("T");
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(rope_->GrapplingRopeState(), RopeState::None);
    EXPECT_EQ(rope_->ropeAmount, 0);
}

}  // namespace
}  // namespace grappletest
