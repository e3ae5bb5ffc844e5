/*
 * Plays one tour segment alone against the engine. Start loads the world, lets it settle, applies
 * the segment's checkpoint and moves the script onto the run's clock; the play and expect methods
 * then step frames, counting seconds from that moment. They rely on the start time and script it
 * stores, so Start comes first.
 */
#include "SegmentRun.h"

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scenes/Scenes.h"
#include "scenes/HeroProbe.h"
#include "scenes/SceneRegistry.h"
#include "scenes/tour/Checkpoint.h"
#include "scenes/tour/Tour.h"

namespace scenarios {

namespace {

// Long enough for every component to start and the world's bodies to settle.
constexpr double kSettleSeconds = 1;

// The run's clock, as scripts count it: whole frames of unscaled time.
double RunClock() { return static_cast<double>(engine::Time::frameCount()) * engine::TimeState::current->frameStep; }

}  // namespace

void SegmentRun::Start(const std::string& segment, float contactShift) {
    const scenes::TourSegment* found = scenes::FindTourSegment(segment);
    ASSERT_NE(found, nullptr) << segment;
    herocity::ScriptError error;
    auto script = herocity::ParseScript(found->script, segment, error);
    ASSERT_TRUE(script) << error.Describe();
    engine::PhysicsWorld::Get().SetContactShift(contactShift);
    if (!scenesRegistered_) scenes::RegisterScenes(engine().scenes());
    scenesRegistered_ = true;
    ASSERT_TRUE(engine().scenes().LoadNow(scenes::kGameWorld, world()));
    StepSeconds(kSettleSeconds);
    ASSERT_TRUE(scenes::ApplyCheckpoint(world(), segment));
    // Second 0 falls after settling and the checkpoint: with the clock at 1, an action scripted at
    // 2 runs at 3.
    start_ = RunClock();
    for (herocity::ScriptAction& action : script->actions) action.time += start_;
    script_ = std::move(*script);
}

void SegmentRun::PlayTo(double seconds) { herocity::PlayScript(engine(), script_, start_ + seconds); }

// The condition is tested before any frame is played, so one that already holds passes without
// time moving, even after the deadline.
bool SegmentRun::PlayUntil(double seconds, const std::function<bool()>& reached) {
    const double step = engine::TimeState::current->frameStep;
    while (!reached()) {
        // Stops before a frame that would overshoot; the 1e-9 absorbs rounding, so a frame ending
        // exactly on the deadline still plays.
        if (Now() + step > seconds + 1e-9) return false;
        PlayTo(Now() + step);
    }
    return true;
}

// A miss is non-fatal, and the next check continues from the frame reached here.
void SegmentRun::ExpectBy(double seconds, const std::string& what, const std::function<bool()>& reached) {
    EXPECT_TRUE(PlayUntil(seconds, reached)) << what << ": not by " << seconds << " s into the segment";
}

double SegmentRun::Now() const { return RunClock() - start_; }

engine::SceneObject& SegmentRun::Hero() { return *world().FindWithTag("Player"); }

nlohmann::json SegmentRun::Described() {
    nlohmann::json summary;
    scenes::DescribeRun(summary);
    return summary;
}

std::string SegmentRun::TracedAction() {
    scenes::HeroProbe probe;
    scenes::HeroState state;
    return probe.Read(state) && state.action ? state.action : "";
}

// Null counts as not shown, so a negated check also passes for an absent object.
bool Shown(const engine::SceneObject* object) { return object && object->activeSelf(); }

bool Shown(const engine::Ref<engine::SceneObject>& object) { return Shown(object.get()); }

}  // namespace scenarios
