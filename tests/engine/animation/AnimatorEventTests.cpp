// Animation events, missing names, root motion, IK, target matching and humanoid bones.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "AnimationTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/testing/EngineTest.h"

using namespace engine;
using animtest::EventReceiver;
using animtest::MakeController;

namespace {

// Tests what an animator does to the objects around it and how it treats bad input: events, root
// motion, IK goals, target matching, bone lookup, parameter places, damping and the warnings for
// unknown names. Tests either call Update with an exact time, which advances one animator, or
// Step, which runs whole engine frames of 1/60 s. Play leaves a request that the next advance
// takes up. Reports are counted through the log, where a repeated mistake must show up once.
class AnimatorEvents : public engine::testing::EngineTest {
protected:
    // Each call builds a controller of its own, so two animators in one test share no controller.
    // No journal is passed, which leaves the state recorders silent.
    Animator& AddAnimator(const std::string& name = "hero") {
        SceneObject& object = Create(name);
        Animator& animator = object.AddComponent<Animator>();
        animator.SetController(MakeController());
        return animator;
    }
};

// An event at `at` of a state whose clip runs `from` -> `to` within one advance.
struct CrossingCase {
    const char* name;
    bool loop;
    float at;
    float from;
    float to;
    int calls;
};

class EventCrossings : public AnimatorEvents, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(EventCrossings, AnEventFiresOncePerCrossing) {
    const CrossingCase& c = GetParam();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddLayer("Base Layer").AddState("Clip", 1.0f, c.loop).AddEvent(c.at, "Land");
    SceneObject& object = Create("hero");
    Animator& animator = object.AddComponent<Animator>();
    EventReceiver& receiver = object.AddComponent<EventReceiver>();
    animator.SetController(controller);
    animator.Play("Clip", 0, c.from);
    // An advance of zero time takes up the Play request, so the clip stands exactly at its
    // starting time before the measured advance.
    animator.Update(0);
    receiver.lands = 0;  // an event at the very start fires on the first advance; not counted here
    // The clip is 1 s long, so a distance in normalised time is also the number of seconds to
    // advance.
    animator.Update(c.to - c.from);
    EXPECT_EQ(receiver.lands, c.calls);
}

// In a loop the event comes round once per pass: from 0.4 to 2.6 an event at 0.5 is met at 0.5,
// 1.5 and 2.5, hence 3 calls, and an event at 0 is met at 1.0 between 0.9 and 1.2. A one-shot
// meets its event only in the first pass, so for an event at 0.1 nothing is left to cross after
// 0.9.
INSTANTIATE_TEST_SUITE_P(Animator, EventCrossings,
                         ::testing::Values(CrossingCase{"Before", false, 0.5f, 0.1f, 0.4f, 0},
                                           CrossingCase{"Across", false, 0.5f, 0.4f, 0.6f, 1},
                                           CrossingCase{"AtTheEndOfAOneShot", false, 1.0f, 0.9f, 1.2f, 1},
                                           CrossingCase{"OneShotNeverWraps", false, 0.1f, 0.9f, 1.2f, 0},
                                           CrossingCase{"AcrossTheWrap", true, 0.1f, 0.9f, 1.2f, 1},
                                           CrossingCase{"StartOfTheNextPass", true, 0.0f, 0.9f, 1.2f, 1},
                                           CrossingCase{"TwoPassesInOneStep", true, 0.5f, 0.4f, 2.6f, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorEvents, EventsCallTheBoundMethodWithTheirParameterOnEveryBehaviourThatBindsIt) {
    Animator& animator = AddAnimator();
    EventReceiver& first = animator.gameObject().AddComponent<EventReceiver>();
    EventReceiver& second = animator.gameObject().AddComponent<EventReceiver>();
    second.SetEnabled(false);  // disabled behaviours still receive events
    animator.Play("Walk");
    Step(40);  // Walk passes 0.5 once
    EXPECT_EQ(first.steps, 1);
    EXPECT_EQ(first.lastStep, 7);
    EXPECT_EQ(second.steps, 1);
    // 100 frames in all put Walk at 1.667, past the event's second place at 1.5; 40 frames had put
    // it at 0.667.
    Step(60);  // and once more each pass
    EXPECT_EQ(first.steps, 2);

    animator.FireEvent("Step", 3);  // as a test or a tool fires one
    EXPECT_EQ(first.steps, 3);
    EXPECT_EQ(second.lastStep, 3);
}

TEST_F(AnimatorEvents, AnEventNobodyReceivesIsAnErrorOncePerName) {
    Animator& animator = AddAnimator();
    animator.FireEvent("StartBoost");
    animator.FireEvent("StartBoost");
    EXPECT_EQ(log().Count(LogLevel::Error, "Animator on \"hero\": the animation event \"StartBoost\" has no receiver."),
              1);
}

TEST_F(AnimatorEvents, NamesTheControllerLacksAreWarnedOnceAndChangeNothing) {
    Animator& animator = AddAnimator();
    animator.Update(0.1f);
    // Each wrong call runs twice; a report per call would give sixteen warnings instead of eight.
    for (int i = 0; i < 2; ++i) {
        animator.SetFloat("Sped", 1);
        animator.SetBool("Speed", true);  // a float, not a bool
        animator.Play("Wlak");
        animator.CrossFadeInFixedTime("Walk", 0.1f, 7);
        animator.SetLayerWeight(-1, 1);
        EXPECT_EQ(animator.GetLayerIndex("Legs"), -1);
        EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(9).IsName("Idle"));
        EXPECT_EQ(animator.GetInteger(Animator::StringToHash("Nope")), 0);
    }
    animator.Update(0.1f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.0f);

    const std::vector<std::string> expected = {
        "Animator on \"hero\": no float parameter \"Sped\".",
        "Animator on \"hero\": no bool parameter \"Speed\".",
        "Animator on \"hero\": no state \"Wlak\" in any layer.",
        "Animator on \"hero\": no layer 7.",
        "Animator on \"hero\": no layer -1.",
        "Animator on \"hero\": no layer \"Legs\".",
        "Animator on \"hero\": no layer 9.",
        "Animator on \"hero\": no integer parameter with id " + std::to_string(Animator::StringToHash("Nope")) + ".",
    };
    for (const auto& line : expected) EXPECT_EQ(log().Count(LogLevel::Warning, line), 1) << line;
    EXPECT_EQ(Count(LogLevel::Warning), static_cast<int>(expected.size()));

    // Without a controller there are no names to look up, so SetTrigger and Play share one warning
    // between them.
    Animator& bare = Create("bare").AddComponent<Animator>();
    bare.SetTrigger("Jump");
    bare.Play("Idle");
    EXPECT_EQ(log().Count(LogLevel::Warning, "Animator on \"bare\" has no controller."), 1);
}

TEST_F(AnimatorEvents, TheControllerReportsItsOwnMistakesOnceAndLeavesThemOut) {
    auto controller = std::make_shared<AnimatorController>("Broken");
    controller->AddBool("Ready");
    AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    // No state has this name, so the layer falls back to A, its only state.
    base.defaultState = "Missing";
    AnimatorState& a = base.AddState("A", 0);
    a.AddTransition("Nowhere");
    a.AddTransition("A").When("Unknown", AnimatorConditionMode::If);
    a.AddTransition("A").When("Ready", AnimatorConditionMode::Greater, 1);
    Animator& first = Create("one").AddComponent<Animator>();
    Animator& second = Create("two").AddComponent<Animator>();
    first.SetController(controller);
    second.SetController(controller);
    first.Update(0.5f);
    EXPECT_TRUE(first.GetCurrentAnimatorStateInfo(0).IsName("A"));
    EXPECT_FLOAT_EQ(first.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);  // played as 1 s long
    // One warning each for the default state, the zero length, the missing destination, the
    // unknown parameter and the mode that does not suit a bool. The second animator takes up the
    // same controller and adds none, since the reports belong to the controller.
    EXPECT_EQ(Count(LogLevel::Warning), 5);
    EXPECT_TRUE(
        Logged(LogLevel::Warning,
               "AnimatorController \"Broken\": the transition from \"A\" to \"Nowhere\" is left out: layer \"Base "
               "Layer\" has no such state."));
}

TEST_F(AnimatorEvents, TheControllerListsEachClipOnce) {
    AnimatorController controller;
    AnimatorControllerLayer& base = controller.AddLayer("Base Layer");
    base.AddState("Fly", 0.8f);
    // Glide plays the clip of Fly, so it adds no entry and its 1.2 s is not listed: the first
    // state to use a clip sets the length.
    base.AddState("Glide", 1.2f).clip = "Fly";
    base.AddState("Land", 0.4f);
    // Clips are merged across layers too: Land keeps the 0.4 s from the base layer. A state
    // without a clip name is listed under its own name.
    controller.AddLayer("Arms").AddState("Land", 0.6f);
    const auto& clips = controller.animationClips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].name, "Fly");
    EXPECT_FLOAT_EQ(clips[0].length, 0.8f);
    EXPECT_EQ(clips[1].name, "Land");
    EXPECT_FLOAT_EQ(clips[1].length, 0.4f);
}

TEST_F(AnimatorEvents, LayerWeightsAreClampedAndTheBaseLayerStaysFull) {
    Animator& animator = AddAnimator();
    EXPECT_EQ(animator.GetLayerIndex("Arms"), 1);
    EXPECT_EQ(animator.GetLayerName(1), "Arms");
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.0f);
    animator.SetLayerWeight(1, 1.5f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 1.0f);
    animator.SetLayerWeight(0, 0.2f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 1.0f);
}

TEST_F(AnimatorEvents, PlacesWriteTheParameterTheIdFindsUntilAnotherControllerIsTakenUp) {
    Animator& animator = AddAnimator();
    // A place is found once from an id and a type, and later writes use it instead of the id. It
    // is 0 or more when found, and -1 when the id is unknown or the type does not fit.
    const int speed = animator.ParameterPlace(Animator::StringToHash("Speed"), AnimatorControllerParameterType::Float);
    const int dead = animator.ParameterPlace(Animator::StringToHash("Dead"), AnimatorControllerParameterType::Bool);
    const int jump = animator.ParameterPlace(Animator::StringToHash("Jump"), AnimatorControllerParameterType::Bool);
    ASSERT_GE(speed, 0);
    ASSERT_GE(dead, 0);
    ASSERT_GE(jump, 0);  // a trigger stands in for a bool
    EXPECT_EQ(animator.ParameterPlace(Animator::StringToHash("Speed"), AnimatorControllerParameterType::Int), -1);
    EXPECT_EQ(animator.ParameterPlace(Animator::StringToHash("Sped"), AnimatorControllerParameterType::Float), -1);

    animator.SetFloatAt(speed, 0.75f);
    animator.SetBoolAt(dead, true);
    animator.SetBoolAt(jump, true);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.75f);
    EXPECT_TRUE(animator.GetBool("Dead"));
    EXPECT_TRUE(animator.GetBool("Jump"));

    // Damped by place: the same steps as damped by id.
    Animator& byId = AddAnimator("by id");
    // Starts the second animator from the same value and with no damping velocity built up, so ten
    // equal steps must give exactly equal floats.
    byId.SetFloat("Speed", 0.75f);
    for (int i = 0; i < 10; ++i) {
        animator.SetFloatAt(speed, 0.0f, 0.2f, 1.0f / 60.0f);
        byId.SetFloat("Speed", 0.0f, 0.2f, 1.0f / 60.0f);
    }
    EXPECT_EQ(animator.GetFloat("Speed"), byId.GetFloat("Speed"));
    EXPECT_LT(animator.GetFloat("Speed"), 0.75f);

    // A copy writes its own values at the same places.
    Animator* copy = Instantiate(animator.gameObject()).GetComponent<Animator>();
    ASSERT_NE(copy, nullptr);
    const float before = animator.GetFloat("Speed");
    copy->SetFloatAt(speed, 2.0f);
    EXPECT_FLOAT_EQ(copy->GetFloat("Speed"), 2.0f);
    EXPECT_EQ(animator.GetFloat("Speed"), before);

    // A place the controller lacks changes nothing and is reported once.
    for (int i = 0; i < 2; ++i) {
        // The controller has four parameters, so 40 is out of range. -1 is what a failed
        // ParameterPlace returns, so a caller that writes through it unchecked changes nothing and
        // gets one warning.
        animator.SetFloatAt(40, 1);
        animator.SetBoolAt(-1, true);
    }
    EXPECT_EQ(log().Count(LogLevel::Warning, "Animator on \"hero\": no parameter at place 40."), 1);
    EXPECT_EQ(log().Count(LogLevel::Warning, "Animator on \"hero\": no parameter at place -1."), 1);

    // The serial: 0 without a controller, kept through a reset, new for each controller taken up (the same
    // one again too), and never another animator's.
    Animator& bare = Create("bare").AddComponent<Animator>();
    EXPECT_EQ(bare.playbackSerial(), 0u);
    EXPECT_EQ(bare.ParameterPlace(Animator::StringToHash("Speed"), AnimatorControllerParameterType::Float), -1);
    // A caller that keeps places can keep this number with them: while it is unchanged the places
    // still fit, and once it differs they have to be looked up again.
    const std::uint64_t first = animator.playbackSerial();
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, byId.playbackSerial());
    animator.Rebind();
    EXPECT_EQ(animator.playbackSerial(), first);
    std::shared_ptr<AnimatorController> other = MakeController();
    animator.SetController(other);
    const std::uint64_t second = animator.playbackSerial();
    EXPECT_NE(second, first);
    animator.SetController(other);
    EXPECT_NE(animator.playbackSerial(), second);
    bare.SetController(other);
    EXPECT_NE(bare.playbackSerial(), animator.playbackSerial());
}

TEST_F(AnimatorEvents, DampedFloatsApproachTheirTargetWithoutOvershoot) {
    Animator& animator = AddAnimator();
    float previous = 0;
    // 120 steps of 1/60 s make 2 s, ten times the damp time, enough to come within 0.001 of the
    // target. No Update runs: each damped write moves the value by the delta time it is given.
    for (int i = 0; i < 120; ++i) {
        animator.SetFloat("Speed", 1.0f, 0.2f, 1.0f / 60.0f);
        const float now = animator.GetFloat("Speed");
        EXPECT_GE(now, previous);
        EXPECT_LE(now, 1.0f);
        previous = now;
    }
    EXPECT_NEAR(previous, 1.0f, 1e-3f);
}

// A damped write by place gives Mathf::SmoothDamp's answer to the bit, the parameter at rest on its value
// included (signed zeros, infinities, odd damp and delta times), and the same velocity after: a few more
// steps toward another value follow each case.
TEST_F(AnimatorEvents, DampedWritesGiveSmoothDampsAnswerToTheBit) {
    constexpr float dt = 1.0f / 60.0f;
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Write {
        float value;
        float dampTime;  // negative: set at once, not damped
        float deltaTime;
        bool held = false;  // toward the value the parameter holds then
    };
    struct Case {
        const char* name;
        std::vector<Write> writes;
    };
    // One immediate write of 1, then 300 damped steps, 5 s or 25 damp times, so the value goes all
    // the way from moving to rest.
    std::vector<Write> approach = {{1, -1, 0}};
    for (int i = 0; i < 300; ++i) approach.push_back({0, 0.2f, dt});
    const Case cases[] = {
        {"at rest at zero", {{0, 0.1f, dt}, {0, 0.1f, dt}}},
        {"signed zeros", {{-0.0f, 0.1f, 0}, {-0.0f, 0.1f, dt}, {-0.0f, -1, 0}, {0.0f, 0.1f, dt}}},
        {"a held value", {{0.5f, -1, 0}, {0.5f, 0.1f, dt}}},
        {"infinite", {{inf, -1, 0}, {inf, 0.1f, dt}, {-inf, 0.1f, dt}}},
        {"no time", {{0.5f, -1, 0}, {0.5f, 0.1f, 0}, {0.5f, 0.1f, nan}, {0.5f, 0.1f, -1}}},
        {"odd damp times", {{0.5f, -1, 0}, {0.5f, 0, dt}, {0.5f, nan, dt}, {0.5f, 1e30f, dt}, {0.5f, inf, dt}}},
        {"an infinite step", {{0.5f, -1, 0}, {0.5f, 0.1f, inf}}},
        {"moving through its value", {{1, 0.1f, dt}, {0, 0.1f, dt, true}}},
        {"settling to rest", approach},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& animator = AddAnimator(c.name);
        const int place =
            animator.ParameterPlace(Animator::StringToHash("Speed"), AnimatorControllerParameterType::Float);
        ASSERT_GE(place, 0);
        // The model: number and velocity are stepped by SmoothDamp beside the animator. Each case
        // starts with both at 0, on a new animator.
        float number = 0;
        float velocity = 0;
        std::vector<Write> writes = c.writes;
        for (int i = 0; i < 3; ++i) writes.push_back({2, 0.1f, dt});
        for (std::size_t i = 0; i < writes.size(); ++i) {
            const Write& w = writes[i];
            // An immediate write replaces the value and leaves the model's velocity as it was, so
            // the animator must keep its velocity too. A NaN damp time compares false here and
            // takes the damped branch.
            if (w.dampTime < 0) {
                animator.SetFloatAt(place, w.value);
                number = w.value;
            } else {
                // For a held write the target equals the value while the velocity from the step
                // before is not zero, so equal numbers alone do not mean that the parameter is at
                // rest.
                const float value = w.held ? number : w.value;
                animator.SetFloatAt(place, value, w.dampTime, w.deltaTime);
                number = Mathf::SmoothDamp(number, value, velocity, w.dampTime, w.deltaTime);
            }
            const float held = animator.GetFloat("Speed");
            // Compares bytes, because == treats 0 and -0 as equal and NaN as unequal to itself.
            // The assert ends the test at the first mismatch, before later steps drift further.
            ASSERT_EQ(std::memcmp(&held, &number, sizeof held), 0)
                << "write " << i << ": " << held << " against " << number;
        }
    }
}

// Records the root-motion and IK callbacks it gets, and sets IK goals in them.
class RigScript : public Behaviour {
    ENGINE_COMPONENT(RigScript)
public:
    // Must be set before the first frame, because OnIK uses it without a check.
    Animator* animator = nullptr;
    int rootMotions = 0;
    std::vector<int> ikLayers;
    void OnRootMotion() override { ++rootMotions; }
    void OnIK(int layer) override {
        ikLayers.push_back(layer);
        animator->SetIKPosition(AvatarIKGoal::LeftHand, {1, 2, 3});
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 2);
    }
};

TEST_F(AnimatorEvents, RootMotionAndIKCallbacksReachTheEnabledBehavioursOfTheObject) {
    Animator& animator = AddAnimator();
    RigScript& script = animator.gameObject().AddComponent<RigScript>();
    RigScript& off = animator.gameObject().AddComponent<RigScript>();
    script.animator = &animator;
    off.animator = &animator;
    // Unlike animation events, these callbacks skip a disabled behaviour.
    off.SetEnabled(false);
    animator.transform().SetPosition({4, 0, 0});
    Step(3);
    EXPECT_EQ(script.rootMotions, 3);
    // The Arms layer has weight 0 and still gets its IK pass each frame.
    EXPECT_EQ(script.ikLayers, (std::vector<int>{1, 1, 1}));  // only the layer with an IK pass
    EXPECT_EQ(off.rootMotions, 0);
    EXPECT_EQ(animator.GetIKPosition(AvatarIKGoal::LeftHand), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f);
    // A goal never set reads as the animator's own pose when the rig has no such bone.
    EXPECT_EQ(animator.GetIKPosition(AvatarIKGoal::RightFoot), Vector3(4, 0, 0));
    EXPECT_EQ(animator.rootPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(animator.deltaPosition(), Vector3::zero);
}

TEST_F(AnimatorEvents, TargetMatchingBringsTheRootToTheMatchPositionByTheTargetTime) {
    Animator& animator = AddAnimator();
    animator.SetApplyRootMotion(true);
    animator.Play("Walk");
    Step();
    MatchTargetWeightMask mask;
    mask.positionXYZWeight = {1, 0, 1};  // height is left alone
    // The last two numbers are a window in Walk's normalised time: the root starts to move at 0.25
    // and has arrived by 0.5.
    animator.MatchTarget({10, 5, 0}, Quaternion::identity, AvatarTarget::Root, mask, 0.25f, 0.5f);
    EXPECT_TRUE(animator.isMatchingTarget());
    Step(10);  // Walk at 11/60: before the start
    EXPECT_EQ(animator.transform().position(), Vector3::zero);
    Step(8);  // 19/60: part of the way
    const float x = animator.transform().position().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 10.0f);
    // 31 frames put Walk at 0.517. The y of the target, 5, has weight 0, so the final height is
    // still 0.
    Step(12);  // past 0.5
    EXPECT_FALSE(animator.isMatchingTarget());
    EXPECT_EQ(animator.transform().position(), Vector3(10, 0, 0));

    // Handled by script, the animator leaves the transform to the script.
    animator.SetRootMotionHandledByScript(true);
    // The given time 0 starts Idle from its beginning, so the window of 0 to 0.1 lies ahead and
    // lasts about six frames.
    animator.Play("Idle", 0, 0);
    Step();
    animator.MatchTarget({0, 0, 0}, Quaternion::identity, AvatarTarget::Root, {}, 0, 0.1f);
    // The limit of ten frames makes a match that never ends fail the check below instead of
    // hanging the test.
    for (int frame = 0; frame < 10 && animator.isMatchingTarget(); ++frame) Step();
    EXPECT_FALSE(animator.isMatchingTarget());
    EXPECT_EQ(animator.rootPosition(), Vector3::zero);  // where the script would put it
    EXPECT_EQ(animator.transform().position(), Vector3(10, 0, 0));
}

TEST_F(AnimatorEvents, HumanoidBonesAreTheDescendantsNamedAfterThem) {
    Animator& animator = AddAnimator();
    SceneObject& hips = Create("Hips", &animator.transform());
    SceneObject& spine = Create("Spine", &hips.transform());
    SceneObject& hand = Create("LeftHand", &spine.transform());
    hand.transform().SetLocalPosition({0.5f, 1, 0});
    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::LeftHand), &hand.transform());
    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::Hips), &hips.transform());
    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::Head), nullptr);
    EXPECT_EQ(animator.GetBoneTransform(static_cast<HumanBodyBones>(99)), nullptr);
    // No goal was set, so the bone's own position is read. Hero, hips and spine stand at the
    // origin, which makes the hand's local offset its world position too.
    EXPECT_EQ(animator.GetIKPosition(AvatarIKGoal::LeftHand), Vector3(0.5f, 1, 0));

    // A destroyed bone is looked for again.
    Destroy(hand);
    // The new hand hangs from the hips and not from the spine: bones are found by name at any
    // depth.
    SceneObject& newHand = Create("LeftHand", &hips.transform());
    EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::LeftHand), &newHand.transform());
}

}  // namespace
