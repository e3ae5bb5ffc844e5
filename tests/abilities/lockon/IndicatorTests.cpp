// The indicators: their three forms as the manager places them, the distance text and icon, the scale
// by distance, and the delayed damage bar.
#include <gtest/gtest.h>

#include "LockOnFixture.h"
#include "abilities/lockon/zkIndicator.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kits/third_person/health/vHealthController.h"

namespace lockontest {
namespace {

using Form = zkIndicator::IndicatorType;

// Which forms show: selected, on screen, off screen; empty when the indicator itself is off.
std::string Forms(const zkTarget& target) {
    const zkIndicator& indicator = *target.indicator;
    if (!indicator.gameObject().activeInHierarchy()) return "";
    std::string shown;
    for (const Ref<RectTransform>* form :
         {&indicator.onSelectedRect, &indicator.onScreenRect, &indicator.offScreenRect})
        shown += (*form)->gameObject().activeSelf() ? "1" : "0";
    return shown;
}

TEST_F(TargetRangeTest, TheCurrentTargetShowsTheSelectedFormOthersOnScreenAndOffScreenForms) {
    BuildRange();
    zkTarget& current = Dummy("Current", 0, 10);
    zkTarget& other = Dummy("Other", 20, 15);
    zkTarget& aside = Dummy("Aside", 70, 12);
    zkTarget& behind = Dummy("Behind", 150, 12);
    behind.useOffScreenIndicator = false;
    zkTarget& sign = Dummy("Sign", -10, 8, false, 0);
    Search();
    ASSERT_EQ(Current(), "Current");
    EXPECT_EQ(Forms(current), "100");
    EXPECT_EQ(Forms(other), "010");
    EXPECT_EQ(Forms(aside), "001");
    EXPECT_EQ(Forms(behind), "");
    EXPECT_EQ(Forms(sign), "010");  // no enemy: marked, never chosen
    EXPECT_EQ(other.indicator->onScreenNameText->text(), "Other");

    // The off-screen pointer sits inside the screen's border, turned toward the target's side.
    const Vector3 border = aside.indicator->transform().position();
    EXPECT_GT(border.x, 0);
    EXPECT_LT(border.x, 1920 * 0.5f);
    EXPECT_GT(aside.indicator->offScreenPointerRect->transform().eulerAngles().z, 0);
    EXPECT_EQ(current.indicator->transform().position(), current.screenPosition);
}

TEST_F(TargetRangeTest, TheDistanceShowsInWholeMetresFromTheMinimumAndTheIconTurnsRedWhenLocked) {
    BuildRange();
    zkTarget& target = Dummy("T", 0, 12.4f);
    Search();
    const zkIndicator& indicator = *target.indicator;
    EXPECT_TRUE(indicator.onSelectedDistanceText->enabled());
    EXPECT_EQ(indicator.onSelectedDistanceText->text(), "12m");
    EXPECT_EQ(indicator.onSelectedIcon->color(), Color::white);
    manager().ChangeLockOnTarget();
    Place(target, 0, 1234);
    manager().maxDistance = 0;
    Search();
    EXPECT_EQ(indicator.onSelectedDistanceText->text(), "1,234m");
    EXPECT_EQ(indicator.onSelectedIcon->color(), Color::red);
    Place(target, 0, 2.9f);  // below minDisplayDistance 3
    Search();
    EXPECT_FALSE(indicator.onSelectedDistanceText->enabled());
}

TEST_F(TargetRangeTest, TheScaleArgumentRunsFromOneMetreToMaxDistanceAndNeverDividesByZero) {
    BuildRange();
    struct Case {
        float maxDistance;
        float distance;
        float argument;
    };
    for (const Case& c : {Case{50, 1, 0}, Case{50, 50, 1}, Case{50, 25.5f, 0.5f}, Case{1, 1, 0}, Case{1, 30, 0},
                          Case{0, 30, 0}, Case{-5, 30, 0}, Case{0.5f, 30, 0}}) {
        manager().maxDistance = c.maxDistance;
        EXPECT_FLOAT_EQ(manager().IndicatorScale(c.distance), c.argument) << c.maxDistance << " " << c.distance;
    }
    zkTarget& target = Dummy("T", 0, 10);
    Search();
    zkIndicator& indicator = *target.indicator;
    const Transform& selected = indicator.onSelectedRect->transform();
    for (const auto& [argument, scale] :
         {std::pair{0.0f, 1.0f}, {0.5f, 0.75f}, {1.0f, 1.0f}, {2.0f, 2.0f}, {-1.0f, 1.0f}}) {
        indicator.SetPosition({100, 200, 5}, argument);
        EXPECT_EQ(selected.localScale(), Vector3(scale, scale, 0)) << argument;
    }
    EXPECT_EQ(indicator.transform().position(), Vector3(100, 200, 5));
}

TEST_F(TargetRangeTest, TheDelayedBarFollowsTheHealthBarDownFrameByFrameThenWaits) {
    BuildRange();
    zkTarget& target = Dummy("T", 0, 10);
    Step();  // the target's start shows full bars
    Search();
    zkIndicator& indicator = *target.indicator;
    const Slider& health = *indicator.healthSlider;
    const Slider& delayed = *indicator.subHealthSlider;
    indicator.smoothDamageDelay = 1;
    ASSERT_EQ(health.value(), 100);
    target.healthController->TakeDamage(vDamage(30));
    EXPECT_EQ(health.value(), 70);
    EXPECT_EQ(delayed.value(), 99);  // the routine runs at once up to its first frame
    Step(10);
    EXPECT_EQ(delayed.value(), 89);
    Step(20);
    EXPECT_EQ(delayed.value(), 70);
    // While the routine waits its 1.5 s, damage lowers the health bar only.
    target.healthController->TakeDamage(vDamage(10));
    Step(5);
    EXPECT_EQ(health.value(), 60);
    EXPECT_EQ(delayed.value(), 70);
    StepSeconds(1.5);
    target.healthController->TakeDamage(vDamage(5));
    EXPECT_EQ(delayed.value(), 69);

    // With no step per frame the delayed bar joins the health bar at once instead of never.
    indicator.smoothDamageDelay = 0;
    StepSeconds(2);
    target.healthController->TakeDamage(vDamage(5));
    EXPECT_EQ(health.value(), 50);
    EXPECT_EQ(delayed.value(), 50);

    // A template without bars shows no health and ignores damage.
    indicator.healthSlider.Reset();
    indicator.SetDamage(10);
    indicator.SetMaxHealth(200);
    EXPECT_EQ(delayed.value(), 50);
}

}  // namespace
}  // namespace lockontest
