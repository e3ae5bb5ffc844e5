// The pack's time (unscaled mode, slow motion with its physics step, a layer's place in its clip)
// and its image and text setters.
#include <gtest/gtest.h>

#include <memory>

#include "abilities/core/ZRKUI.h"
#include "abilities/core/zkTime.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

class PackTime : public engine::testing::EngineTest {};

TEST_F(PackTime, UnscaledTimeOnlyWhileTheGameIsSlowedAndAskedFor) {
    Step();
    zkTime::UseUnscaledTime = true;
    // The flag alone changes nothing: unscaled time also needs a scale other than 1.
    EXPECT_FLOAT_EQ(zkTime::deltaTime(), Time::deltaTime());  // at exactly 1 the scaled time serves
    zkTime::SetTimeScale(0.5f);
    Step();
    EXPECT_TRUE(zkTime::IsUnscaledTime());
    EXPECT_FLOAT_EQ(zkTime::deltaTime(), 1.0f / 60);
    EXPECT_FLOAT_EQ(zkTime::smoothDeltaTime(), 1.0f / 60);
    // The physics step is divided by the scale: 0.02 / 0.5 = 0.04.
    EXPECT_FLOAT_EQ(zkTime::fixedDeltaTime(), 0.04f);
    EXPECT_FLOAT_EQ(zkTime::time(), Time::unscaledTime());
    // The flag is static, so it would outlast this test. Clearing it while the scale is still 0.5
    // also shows that the scaled values return at once.
    zkTime::UseUnscaledTime = false;
    EXPECT_FLOAT_EQ(zkTime::deltaTime(), 0.5f / 60);
    EXPECT_FLOAT_EQ(zkTime::fixedDeltaTime(), 0.02f);
}

TEST_F(PackTime, SlowMotionShortensThePhysicsStepAndTheResetRestoresBoth) {
    zkTime::SetMotionTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    // Unlike a plain change of scale, this shortens the step with it: 0.02 x 0.5 = 0.01. At half
    // speed such a step still takes 0.02 s of real time, so physics keeps its rate.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
    zkTime::ResetMotionTimeScale();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(PackTime, ALayersNormalisedTimeIsItsPlaceInThePassRounded) {
    auto controller = std::make_shared<AnimatorController>("Clock");
    AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    base.AddState("Loop", 1.0f, true);
    base.AddState("Next", 1.0f, true);
    Animator* animator = nullptr;
    Build([&](World& world) {
        animator = &world.CreateObject("Body").AddComponent<Animator>();
        animator->SetController(controller);
    });
    animator->Play("Loop", 0, 2.375f);
    // A zero update applies the requested state without moving its time on.
    animator->Update(0);
    // The whole passes are dropped, 2.375 to 0.375, and two digits make that a tie which rounds to
    // the even 0.38; 0.125 below goes down to 0.12 for the same reason.
    EXPECT_FLOAT_EQ(zkTime::GetNormalizedTime(*animator, 0, 2), 0.38f);
    animator->CrossFade("Next", 0.5f, 0, 0.125f);  // in the transition the state faded into counts
    animator->Update(0);
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(zkTime::GetNormalizedTime(*animator, 0, 2), 0.12f);
}

class InterfaceSetters : public engine::testing::EngineTest {};

TEST_F(InterfaceSetters, SpritesColoursAndAlphas) {
    auto& image = Create("Icon").AddComponent<Image>();
    auto& raw = Create("Picture").AddComponent<RawImage>();
    auto& text = Create("Label").AddComponent<Text>();
    const Sprite star = Sprite::Create("Star");
    const Color red{1, 0, 0, 1};

    ZRKUI::SetSprite(nullptr, star, 0.5f);  // no image: nothing
    // The separate alpha replaces the one in the colour: red comes in with 1 and ends with 0.5.
    ZRKUI::SetSprite(&image, star, red, 0.5f);
    EXPECT_EQ(image.sprite(), star);
    EXPECT_EQ(image.color(), Color(1, 0, 0, 0.5f));
    ZRKUI::SetSprite(&image, Sprite::Create("Moon"), 0.8f);
    EXPECT_EQ(image.color(), Color(1, 0, 0, 0.8f));  // red, green and blue kept
    // Clearing also makes the image transparent but keeps its red, green and blue.
    ZRKUI::ClearSprite(image);
    EXPECT_FALSE(image.sprite());
    EXPECT_EQ(image.color(), Color(1, 0, 0, 0));

    ZRKUI::SetColor(image, Color(0.2f, 0.4f, 0.6f, 1));
    ZRKUI::SetAlpha(image, 0.25f);
    EXPECT_EQ(image.color(), Color(0.2f, 0.4f, 0.6f, 0.25f));
    ZRKUI::SetAlpha(raw, 0.5f);
    EXPECT_EQ(raw.color(), Color(1, 1, 1, 0.5f));
    ZRKUI::SetColor(text, red);
    ZRKUI::SetAlpha(text, 0.1f);
    EXPECT_EQ(text.color(), Color(1, 0, 0, 0.1f));
}

}  // namespace
