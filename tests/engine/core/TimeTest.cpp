// The writable time scale and physics step, and what they refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class TimeSettings : public engine::testing::EngineTest {};

// One value to try on either setter.
struct Setting {
    bool scale;  // the time scale, else the physics step
    float value;
    bool accepted;
};

// Time scale: 0 to 100. Physics step: 0.0001 s to 1 s.
TEST_F(TimeSettings, AValueOutsideItsBoundsIsRefusedWithAWarningAndTheOldOneStands) {
    const Setting cases[] = {
        {true, 2.5f, true},        {true, 0.0f, true},       {true, 100.0f, true},     {true, -1.0f, false},
        {true, 100.5f, false},     {true, kNaN, false},      {true, kInfinity, false}, {true, -kInfinity, false},
        {false, 0.01f, true},      {false, 0.0001f, true},   {false, 1.0f, true},      {false, 0.0f, false},
        {false, -0.02f, false},    {false, 0.00005f, false}, {false, 1.5f, false},     {false, kNaN, false},
        {false, kInfinity, false},
    };
    for (const Setting& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.scale ? "time scale " : "physics step ") << c.value);
        // Neither old value is among the accepted ones, so a setter that did nothing would fail:
        // after 2.5 the scale must read 2.5, not 0.5.
        const float old = c.scale ? 0.5f : 0.02f;
        // The two setters share a signature, as do the two getters, which lets one loop body serve
        // both settings.
        auto set = c.scale ? &Time::SetTimeScale : &Time::SetFixedDeltaTime;
        auto get = c.scale ? &Time::timeScale : &Time::fixedDeltaTime;
        set(old);
        // Taken after the old value is set, so the difference below belongs to the tried value.
        const int warnings = Count(LogLevel::Warning);
        set(c.value);
        // A refused NaN is checked through the old value, since NaN does not equal even itself.
        EXPECT_EQ(get(), c.accepted ? c.value : old);
        EXPECT_EQ(Count(LogLevel::Warning), warnings + (c.accepted ? 0 : 1));
    }
}

TEST_F(TimeSettings, PhysicsGoesOnAfterARefusedStepOrScale) {
    // Both calls are refused, so the step stays at 0.02 s and 1.0 s of frames gives 50 steps.
    Time::SetFixedDeltaTime(kInfinity);
    Time::SetTimeScale(kInfinity);
    const int before = physicsSteps();
    StepSeconds(1.0);
    EXPECT_EQ(physicsSteps() - before, 50);
    EXPECT_TRUE(std::isfinite(Time::time()));
}

}  // namespace
