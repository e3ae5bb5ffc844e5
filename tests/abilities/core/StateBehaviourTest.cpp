// The eight-way classifier and the sign clamp; the scene-linked state phases over a scripted state
// machine; the time-scale and sound states, acting once per visit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/core/zk8WayType.h"
#include "abilities/core/zkSceneLinkedSMB.h"
#include "abilities/core/zkTimeScaleSMB.h"
#include "abilities/core/zkTriggerSoundSMB.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

namespace {

using namespace engine;

// The table fixes the bands on both sides: an axis at 0.5 counts as pushed while 0.4 does not, and
// the other axis counts as centred at 0.2 but no longer at 0.25. Input between the bands, such as
// (0.5, 0.25), has no direction at all instead of the nearest one.
TEST(EightWay, ClassifiesByBandsAndClampsToSigns) {
    struct Case {
        Vector2 input;
        zk8WayType expected;
    };
    const Case cases[] = {
        {{0, 0}, zk8WayType::None},
        {{0.4f, 0.4f}, zk8WayType::None},
        {{0.5f, 0.2f}, zk8WayType::East},
        {{0.5f, 0.25f}, zk8WayType::None},
        {{0.5f, 0.5f}, zk8WayType::NorthEast},
        {{0.7f, -0.6f}, zk8WayType::SouthEast},
        {{0.1f, -1}, zk8WayType::South},
        {{-0.5f, -0.5f}, zk8WayType::SouthWest},
        {{-1, 0}, zk8WayType::West},
        {{-0.5f, 0.9f}, zk8WayType::NorthWest},
        {{-0.2f, 0.5f}, zk8WayType::North},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.ToString());
        EXPECT_EQ(EightWayTypeExtension::Get8WayType(c.input), c.expected);
        // The 7 in y would upset the result if the height were read, so this also proves that it
        // is ignored.
        EXPECT_EQ(EightWayTypeExtension::Get8WayType(Vector3(c.input.x, 7, c.input.y)), c.expected);  // x and z
    }

    // Clamping has no dead zone: even -0.0001 becomes -1, and only an exact zero stays 0.
    const std::pair<Vector2, Vector2> clamps[] = {
        {{0.3f, -0.01f}, {1, -1}}, {{0, -2}, {0, -1}}, {{-0.0001f, 0}, {-1, 0}}};
    for (const auto& [input, expected] : clamps) {
        EXPECT_EQ(EightWayTypeExtension::ClampInput(input), expected) << input.ToString();
        EXPECT_EQ(EightWayTypeExtension::ClampInput(Vector3(input.x, 5, input.y)), expected) << input.ToString();
    }
}

// The component a scene-linked behaviour is linked to: the record of the phases.
class PhaseLog : public Behaviour {
    ENGINE_COMPONENT(PhaseLog)
public:
    std::vector<std::string> phases;
    // Counts calls of the overloads that also receive the controller, apart from the ordered list,
    // so they don't disturb the expected sequence.
    int withController = 0;
};

// Writes every phase callback to the linked component. `behaviour` is used without a check, so
// Initialize has to link it before the animator first enters the state.
class LoggingSMB : public zkSceneLinkedSMB<PhaseLog> {
public:
    using Info = AnimatorStateInfo;
    void OnStart(Animator&) override { Log("start"); }
    void OnSLStateEnter(Animator&, const Info&, int) override { Log("enter"); }
    void OnSLTransitionToStateUpdate(Animator&, const Info&, int) override { Log("into"); }
    void OnSLStatePostEnter(Animator&, const Info&, int) override { Log("post-enter"); }
    void OnSLStateNoTransitionUpdate(Animator&, const Info&, int) override { Log("in"); }
    void OnSLStatePreExit(Animator&, const Info&, int) override { Log("pre-exit"); }
    void OnSLTransitionFromStateUpdate(Animator&, const Info&, int) override { Log("out of"); }
    void OnSLStateExit(Animator&, const Info&, int) override { Log("exit"); }
    void OnSLStateEnter(Animator&, const Info&, int, const AnimatorController&) override {
        ++behaviour->withController;
    }
    void OnSLStateExit(Animator&, const Info&, int, const AnimatorController&) override { ++behaviour->withController; }

private:
    void Log(const char* phase) {
        std::vector<std::string>& phases = behaviour->phases;
        // The update phases run every frame; folding neighbouring repeats makes the list
        // independent of the frame count. A phase that comes back after another one is still
        // recorded again, which is how the second visit shows up.
        if (phases.empty() || phases.back() != phase) phases.emplace_back(phase);  // repeats as one
    }
};

// Drives a two-state machine through its "Go" flag. A test attaches its behaviours to Move()
// first, then calls MakeAnimator, and makes one visit by setting the flag and clearing it again.
class StateBehaviourTest : public engine::testing::EngineTest {
protected:
    // "Idle" and a looping "Move" of one second, faded into and out of over 0.1 s as "Go" says.
    std::shared_ptr<AnimatorController> controller = [] {
        auto made = std::make_shared<AnimatorController>("States");
        made->AddBool("Go");
        AnimatorControllerLayer& base = made->AddLayer("Base Layer");
        // The two transitions test the same flag in opposite senses, so whichever state is active
        // stays until the flag changes.
        base.AddState("Idle", 1.0f, true).AddTransition("Move").When("Go", AnimatorConditionMode::If).duration = 0.1f;
        base.AddState("Move", 1.0f, true).AddTransition("Idle").When("Go", AnimatorConditionMode::IfNot).duration =
            0.1f;
        return made;
    }();

    Animator& MakeAnimator() {
        Animator* animator = nullptr;
        Build([&](World& world) {
            animator = &world.CreateObject("Body").AddComponent<Animator>();
            animator->SetController(controller);
        });
        // One frame runs before the animator is handed out, so tests start with it resting in
        // "Idle".
        Step();
        return *animator;
    }
    AnimatorState& Move() { return *controller->layers[0].FindState("Move"); }
};

TEST_F(StateBehaviourTest, SceneLinkedPhasesFollowTheTransitionsInOrder) {
    Move().AddBehaviour<LoggingSMB>();
    Animator& animator = MakeAnimator();
    auto& log = animator.gameObject().AddComponent<PhaseLog>();
    // Done while still in "Idle", before any phase of "Move" can be reported.
    zkSceneLinkedSMB<PhaseLog>::Initialize(animator, log);
    for (int visit = 0; visit < 2; ++visit) {
        animator.SetBool("Go", true);
        // Half a second covers the 0.1 s fade and leaves frames with no transition, without which
        // "in" would never be logged.
        StepSeconds(0.5);
        animator.SetBool("Go", false);
        StepSeconds(0.5);
    }
    const std::vector<std::string> visit{"enter", "into", "post-enter", "in", "pre-exit", "out of", "exit"};
    // "start" belongs to the linking and is expected once, not once per visit.
    std::vector<std::string> expected{"start"};
    for (int i = 0; i < 2; ++i) expected.insert(expected.end(), visit.begin(), visit.end());
    EXPECT_EQ(log.phases, expected);
    EXPECT_EQ(log.withController, 4);  // each enter and exit in both forms
}

TEST_F(StateBehaviourTest, TimeScaleStatesActOncePerVisit) {
    // Three behaviours share the state, each with its own trigger and target scale, so the value
    // of the time scale tells which of them acted last.
    auto& halfway = Move().AddBehaviour<zkTimeScaleSMB>();
    halfway.triggerType = zkTimeScaleSMB::TriggerType::NormalizedTime;
    halfway.normalizedTime = 0.5f;
    halfway.targetTimeScale = 0.5f;
    auto& onEnter = Move().AddBehaviour<zkTimeScaleSMB>();
    onEnter.targetTimeScale = 2.0f;  // EnterState by default
    auto& onExit = Move().AddBehaviour<zkTimeScaleSMB>();
    // Its target keeps the default, which the last check of the loop shows to be 1.
    onExit.triggerType = zkTimeScaleSMB::TriggerType::ExitState;
    Animator& animator = MakeAnimator();

    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        animator.SetBool("Go", true);
        Step(2);
        EXPECT_EQ(Time::timeScale(), 2.0f);  // entered, and not again in its updates
        // Putting the scale back by hand exposes a repeat: if the enter behaviour acted again in
        // an update, the next check would read 2. It also lets the clip run at normal speed for
        // the timings below.
        Time::SetTimeScale(1);
        // Brings the one-second clip to a little over 0.4, still short of the 0.5 trigger; the
        // next 0.2 s carries it past.
        StepSeconds(0.4);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        StepSeconds(0.2);
        EXPECT_EQ(Time::timeScale(), 0.5f);  // past half of the first pass
        Time::SetTimeScale(1);
        // Long enough to cross the middle of the second pass, at 1.5, where a trigger looking only
        // at the fraction would fire again.
        StepSeconds(1.5);
        EXPECT_EQ(Time::timeScale(), 1.0f);  // later passes leave it alone
        // A value none of the behaviours sets, so the 1 read after leaving can only come from the
        // exit behaviour.
        Time::SetTimeScale(3);
        animator.SetBool("Go", false);
        StepSeconds(0.5);
        EXPECT_EQ(Time::timeScale(), 1.0f);  // left
    }
}

TEST_F(StateBehaviourTest, ASoundStateMakesItsAudioObjectOnceAndPlaysAClipEachVisit) {
    SceneObject* prefab = nullptr;
    Build([&](World& world) {
        SceneObject& templates = world.CreateObject("Templates");
        prefab = &world.CreateObject("StepSound", &templates.transform());
        prefab->AddComponent<AudioSource>().SetPlayOnAwake(false);
        // The template sits under an inactive parent, so it takes no part in the scene and serves
        // only for copying.
        templates.SetActive(false);
    });
    auto& sound = Move().AddBehaviour<zkTriggerSoundSMB>();
    sound.audioSourcePrefab = prefab;
    sound.clipList = {AudioClip::Create("Step", 0.3f)};
    auto& silent = Move().AddBehaviour<zkTriggerSoundSMB>();
    silent.audioSourcePrefab = prefab;  // no clips: makes nothing
    Animator& animator = MakeAnimator();
    // Moved before the first visit, because the audio object is expected to appear at the
    // animator's position.
    animator.transform().SetPosition({3, 0, 4});
    for (int visit = 0; visit < 2; ++visit) {
        animator.SetBool("Go", true);
        StepSeconds(0.3);
        animator.SetBool("Go", false);
        StepSeconds(0.3);
    }
    // Asked from the animator instead of using the references above, since what was made at run
    // time is looked up on the animator's own behaviours. They come in the order they were added.
    std::vector<zkTriggerSoundSMB*> behaviours = animator.GetBehaviours<zkTriggerSoundSMB>();
    ASSERT_EQ(behaviours.size(), 2u);
    SceneObject* made = behaviours[0]->audioSourceObject.get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().position(), Vector3(3, 0, 4));
    // Two visits give two one-shots on the same source; a new object per visit would leave each
    // with one.
    EXPECT_EQ(made->GetComponent<AudioSource>()->oneShotCount(), 2);
    EXPECT_NEAR(made->GetComponent<AudioSource>()->pitch(), 1.0f, 0.2f + 1e-6f);
    EXPECT_EQ(behaviours[1]->audioSourceObject.get(), nullptr);
    std::vector<AudioSource*> sources;
    // `true` includes inactive objects, without which the template's source would not be counted.
    world().FindObjectsOfType(sources, true);
    EXPECT_EQ(sources.size(), 2u);  // the template's and the one copy's
}

}  // namespace
