// The animator's state machine: play, cross-fade, transitions, time, hashes, state behaviours.
#include <fmt/format.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "AnimationTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/EngineTest.h"

using namespace engine;
using animtest::Journal;
using animtest::MakeController;

namespace {

// Drives the state machine with exact times and checks which state plays, how far it has come and
// which callbacks were heard. A request from Play or a cross-fade is taken up by the next advance,
// and the time of that advance already counts for the requested state. An immediate transition of
// the controller works the other way round: it is taken after the time has been applied, so its
// destination stands at 0 until the next advance. Recorders write into one shared journal, and the
// order of its lines is checked too.
class AnimatorStates : public engine::testing::EngineTest {
protected:
    Animator& AddAnimator(const std::string& name = "hero") {
        SceneObject& object = Create(name);
        Animator& animator = object.AddComponent<Animator>();
        animator.SetController(MakeController(&journal));
        return animator;
    }
    // During a fade the current state is still the one faded from, so this turns true for the
    // destination only when the fade has ended.
    static bool Plays(Animator& animator, const char* state) {
        return animator.GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    Journal journal;
};

TEST_F(AnimatorStates, StartsInTheDefaultStateAndCrossFadesIntoAnother) {
    Animator& animator = AddAnimator();
    EXPECT_TRUE(Plays(animator, "Idle"));  // before the first advance too
    Step();
    animator.CrossFadeInFixedTime("Walk", 0.25f);
    EXPECT_FALSE(animator.IsInTransition(0));  // taken up at the next advance
    // Takes up the request and counts as the first of the fade's frames: 0.25 s at 1/60 s a frame
    // is 15.
    Step();
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(Plays(animator, "Idle"));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Walk"));
    Step(12);  // 13 frames of the 15 the fade lasts
    EXPECT_TRUE(animator.IsInTransition(0));
    Step(4);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(Plays(animator, "Walk"));
    EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).fullPathHash, 0);
    // The destination played from the start of the fade.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 17.0f / 60.0f, 1e-4f);
}

TEST_F(AnimatorStates, NormalisedTimeRunsPastOneAndTheStateKeepsPlaying) {
    Animator& animator = AddAnimator();
    animator.Update(1.5f);
    AnimatorStateInfo idle = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(idle.IsName("Idle"));
    EXPECT_TRUE(idle.loop);
    EXPECT_FLOAT_EQ(idle.normalizedTime, 1.5f);
    EXPECT_FLOAT_EQ(idle.length, 1.0f);

    // A state that does not loop counts on past its end too (Dead has no way out).
    animator.Play("Dead");
    // All three seconds go to Dead, which is 2 s long: 3 / 2 = 1.5.
    animator.Update(3.0f);
    EXPECT_TRUE(Plays(animator, "Dead"));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);
}

TEST_F(AnimatorStates, SpeedsScaleTimeAndLength) {
    Animator& animator = AddAnimator();
    animator.SetSpeed(2);
    animator.Update(0.25f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("Rate", 1);
    AnimatorState& run = controller->AddLayer("Base Layer").AddState("Run", 2.0f, true);
    run.speed = 2;
    run.speedParameter = "Rate";
    Animator& runner = Create("runner").AddComponent<Animator>();
    runner.SetController(controller);
    runner.SetFloat("Rate", 0.5f);
    // State speed 2 times Rate 0.5 gives 1, so one second covers half of the 2 s clip.
    // speedMultiplier reports the parameter alone, not the product.
    runner.Update(1.0f);
    const AnimatorStateInfo info = runner.GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_FLOAT_EQ(info.speedMultiplier, 0.5f);
}

TEST_F(AnimatorStates, PlayingTheStateThatPlaysDoesNotRestartItUnlessATimeIsGiven) {
    Animator& animator = AddAnimator();
    animator.Play("Walk");
    animator.Update(0.25f);
    // Three repeats add 0.25 each to the first 0.25, which ends at 1.0; a restart in the last
    // round would leave 0.25.
    for (int i = 0; i < 3; ++i) {
        animator.Play("Walk");  // as game code does every frame
        animator.CrossFadeInFixedTime("Walk", 0.1f);
        animator.Update(0.25f);
    }
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_FALSE(animator.IsInTransition(0));

    // An explicit time restarts the state that already plays: 0.25 + 0.5 = 0.75. It also counts as
    // a new entry, which makes the second "Walk enter" in the journal.
    animator.Play("Walk", 0, 0.25f);
    animator.Update(0.5f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Walk enter"), 2);
}

TEST_F(AnimatorStates, CrossFadeTakesItsDurationFromTheCurrentStateAndItsOffsetFromTheDestination) {
    Animator& animator = AddAnimator();
    animator.Update(0.1f);
    animator.CrossFade("Jump", 0.5f, 0, 0.2f);  // half of Idle's second, from 20 % into Jump
    animator.Update(0.1f);
    EXPECT_TRUE(animator.IsInTransition(0));
    // 0.1 s is 0.2 of Jump's half second, on top of the offset of 0.2, so 0.4.
    EXPECT_FLOAT_EQ(animator.GetNextAnimatorStateInfo(0).normalizedTime, 0.2f + 0.1f / 0.5f);
    animator.Update(0.35f);
    EXPECT_TRUE(animator.IsInTransition(0));
    animator.Update(0.1f);
    EXPECT_FALSE(animator.IsInTransition(0));
    // Jump stands at 0.2 + 0.55 / 0.5 = 1.3, past its exit time of 1, and still plays after the
    // advance that ends the fade.
    EXPECT_TRUE(Plays(animator, "Jump"));
}

TEST_F(AnimatorStates, ATriggerFiresItsTransitionOnceAndAnExitTimeLeadsBack) {
    Animator& animator = AddAnimator();
    animator.Update(0.1f);
    animator.SetTrigger("Jump");
    // A set trigger reads as true through GetBool until a transition uses it.
    EXPECT_TRUE(animator.GetBool("Jump"));
    animator.Update(0.1f);
    EXPECT_TRUE(Plays(animator, "Jump"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsTag("Air"));
    EXPECT_FALSE(animator.GetBool("Jump"));  // used up

    animator.Update(0.4f);  // Jump at 0.8 of its half second
    EXPECT_TRUE(Plays(animator, "Jump"));
    animator.Update(0.15f);  // passes 1: back to Idle, and the trigger is not set again
    EXPECT_TRUE(Plays(animator, "Idle"));
    animator.Update(0.1f);
    EXPECT_TRUE(Plays(animator, "Idle"));
}

TEST_F(AnimatorStates, ConditionsOnFloatsAndAnyStateTransitions) {
    Animator& animator = AddAnimator();
    animator.Update(0.1f);
    animator.SetFloat("Speed", 0.5f);  // not above the threshold
    animator.Update(0.1f);
    EXPECT_FALSE(animator.IsInTransition(0));
    animator.SetFloat("Speed", 0.6f);
    animator.Update(0.1f);
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Walk"));
    animator.Update(0.3f);
    EXPECT_TRUE(Plays(animator, "Walk"));

    animator.SetBool("Dead", true);
    animator.Update(0.1f);
    EXPECT_TRUE(Plays(animator, "Dead"));
    animator.Update(0.1f);  // no transition to itself
    // The bool is still true, but the any-state transition does not enter the state that already
    // plays. Dead moves on by 0.1 / 2 = 0.05; entered again it would stand at 0.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f);
}

TEST_F(AnimatorStates, StateIdsAreTheHashesOfTheNames) {
    // The CRC-32 check value: the hash is stable across runs and builds.
    EXPECT_EQ(static_cast<std::uint32_t>(Animator::StringToHash("123456789")), 0xCBF43926u);
    EXPECT_EQ(Animator::StringToHash(""), 0);

    Animator& animator = AddAnimator();
    // Play accepts the hash of the short name; the state then reports both this hash and the one
    // of its path, the layer name and state name joined by a dot.
    animator.Play(Animator::StringToHash("Walk"));
    animator.Update(0.1f);
    const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Walk"));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Walk"));
    EXPECT_EQ(info.tagHash, Animator::StringToHash("Move"));
    EXPECT_TRUE(info.IsName("Base Layer.Walk"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_TRUE(animator.HasState(0, Animator::StringToHash("Base Layer.Jump")));
    // Jump exists in the base layer only, and HasState looks in the one layer it is given.
    EXPECT_FALSE(animator.HasState(1, Animator::StringToHash("Jump")));

    animator.SetInteger(Animator::StringToHash("Mode"), 5);
    EXPECT_EQ(animator.GetInteger("Mode"), 5);
}

TEST_F(AnimatorStates, ManyParametersKeepTheirOwnValuesAndATwiceDeclaredNameKeepsTheFirst) {
    auto controller = std::make_shared<AnimatorController>("Crowd");
    for (int i = 0; i < 40; ++i) controller->AddFloat(fmt::format("P{}", i), static_cast<float>(i));
    controller->AddInt("P7", 3);  // declared twice: the float stays
    controller->AddLayer("Base Layer").AddState("Idle", 1.0f, true);
    Animator& animator = Create("crowd").AddComponent<Animator>();
    animator.SetController(controller);
    // Writes each third parameter; 7 is not among them, so P7 shows that the later int did not
    // disturb the float declared first.
    for (int i = 0; i < 40; i += 3) animator.SetFloat(fmt::format("P{}", i), -1.0f * i);
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(animator.GetFloat(fmt::format("P{}", i)), i % 3 == 0 ? -1.0f * i : 1.0f * i);
    }
    EXPECT_FALSE(animator.HasParameter("P40"));
    EXPECT_EQ(animator.GetInteger("P7"), 0);  // no int of that name
}

TEST_F(AnimatorStates, StateBehavioursHearEnterUpdateAndExitInOrder) {
    Animator& animator = AddAnimator();
    animator.Update(0.1f);
    animator.Update(0.1f);
    animator.SetFloat("Speed", 1);
    animator.Update(0.1f);  // the fade to Walk begins
    animator.Update(0.1f);
    animator.Update(0.2f);  // and ends
    // By advance: Idle is entered; Idle updates; Walk is entered before Idle's update as the fade
    // begins; both update, source first; the fade ends, so Idle exits and Walk updates. A state
    // gets no update in the advance that enters it.
    EXPECT_EQ(journal, (Journal{"Idle enter", "Idle update", "Walk enter", "Idle update", "Idle update", "Walk update",
                                "Idle exit", "Walk update"}));

    // Each animator works with its own copies, and the controller's form of each callback runs too.
    Animator& other = AddAnimator("other");
    auto* mine = animator.GetBehaviour<animtest::StateRecorder>();
    auto* theirs = other.GetBehaviour<animtest::StateRecorder>();
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(animator.GetBehaviours<animtest::StateRecorder>().size(), 3u);
    EXPECT_EQ(mine->controllerEnters, 1);  // Idle's copy
    // The other animator was never advanced: Idle is its current state, but the enter callback
    // waits for the first advance.
    EXPECT_EQ(theirs->controllerEnters, 0);
}

TEST_F(AnimatorStates, SubMachineBehavioursHearTheMachineEnterAndExit) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    base.AddState("Ground");
    // Ground, added first, is the default state and lies outside the machine, so Air is entered
    // only through the Play of Glide below.
    base.AddState("Glide").machine = "Air";
    auto& air = base.AddMachineBehaviour<animtest::StateRecorder>("Air");
    air.label = "Air";
    air.journal = &journal;
    Animator& animator = Create("flyer").AddComponent<Animator>();
    animator.SetController(controller);

    animator.Update(0.1f);
    animator.Play("Glide");
    animator.Update(0.1f);
    animator.Play("Ground");
    animator.Update(0.1f);
    const std::string air_hash = std::to_string(Animator::StringToHash("Base Layer.Air"));
    // The machine's enter comes before its state's and its exit after. Glide lasts a single
    // advance, so there is no update line.
    EXPECT_EQ(journal,
              (Journal{"Air machine enter " + air_hash, "Air enter", "Air exit", "Air machine exit " + air_hash}));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).fullPathHash, Animator::StringToHash("Base Layer.Ground"));
}

// A state in a sub-machine is heard by the behaviours of the state, of its machine and of the layer's
// own machine, and by no others; the layer's machine hears the layer's own states too.
TEST_F(AnimatorStates, EachPlaceOfABehaviourHearsTheStatesItHolds) {
    const std::string air = std::to_string(Animator::StringToHash("Base Layer.Air"));
    struct Case {
        const char* place;
        Journal heard;
    };
    // The layer's recorder hears no machine lines, although Air is entered and left.
    const Case cases[] = {
        {"state", {"R enter", "R update", "R exit"}},
        {"machine", {"R machine enter " + air, "R enter", "R update", "R exit", "R machine exit " + air}},
        {"layer", {"R enter", "R update", "R exit", "R enter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        // The journal is shared by all cases. Flyers of earlier cases add nothing to it, because
        // just the new one is advanced with Update.
        journal.clear();
        auto controller = std::make_shared<AnimatorController>();
        AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
        base.AddState("Ground");
        AnimatorState& glide = base.AddState("Glide");
        glide.machine = "Air";
        base.defaultState = "Glide";
        const std::string place = c.place;
        auto& recorder = place == "state"     ? glide.AddBehaviour<animtest::StateRecorder>()
                         : place == "machine" ? base.AddMachineBehaviour<animtest::StateRecorder>("Air")
                                              : base.AddMachineBehaviour<animtest::StateRecorder>("");
        recorder.label = "R";
        recorder.journal = &journal;
        Animator& animator = Create("flyer").AddComponent<Animator>();
        animator.SetController(controller);

        animator.Update(0.1f);
        animator.Update(0.1f);
        // Ground belongs to the layer and not to Air, so the layer's recorder hears one more
        // enter, while the two others hear nothing of Ground.
        animator.Play("Ground");
        animator.Update(0.1f);
        EXPECT_EQ(journal, c.heard);
    }
}

class Throwing : public animtest::StateRecorder {
public:
    // Writes its line first and then fails through an empty Ref, so the journal shows that the
    // callback was reached.
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override {
        animtest::StateRecorder::OnStateEnter(animator, info, layer);
        Ref<Transform> gone;
        gone->position();  // a missing reference
    }
};

TEST_F(AnimatorStates, AFailingStateBehaviourIsReportedAndTheOthersStillRun) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState& idle = controller->AddLayer("Base Layer").AddState("Idle");
    auto& failing = idle.AddBehaviour<Throwing>();
    failing.label = "failing";
    failing.journal = &journal;
    auto& after = idle.AddBehaviour<animtest::StateRecorder>();
    after.label = "after";
    after.journal = &journal;
    Animator& animator = Create("hero").AddComponent<Animator>();
    animator.SetController(controller);
    animator.Update(0.1f);
    EXPECT_EQ(journal, (Journal{"failing enter", "after enter"}));
    // The failure is contained per behaviour: one error is logged and the recorder behind it is
    // still called.
    EXPECT_EQ(Count(LogLevel::Error), 1);
}

// Replaces the animator's controller from inside its own callback, and asks for a nested advance.
class Replacer : public StateMachineBehaviour {
public:
    std::shared_ptr<const AnimatorController> next;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        // The call comes while the animator is in the middle of an advance, so the replacement
        // waits until the events of that advance have run.
        animator.SetController(next);
        // A nested advance is refused with a warning and moves nothing.
        animator.Update(1);
    }
};

class Destroyer : public Behaviour {
    ENGINE_COMPONENT(Destroyer)
public:
    int lands = 0;
    static void BindMethods(MethodBinder& bind) { bind("Land", &Destroyer::Land); }
    void Land() {
        ++lands;
        // Destroys the animator that is firing this very event, while a second one may still be
        // due.
        Destroy(*gameObject().GetComponent<Animator>());
    }
};

TEST_F(AnimatorStates, ItsOwnCallbacksMayReplaceTheControllerOrDestroyTheAnimator) {
    auto second = std::make_shared<AnimatorController>();
    second->AddLayer("Base Layer").AddState("B");
    auto first = std::make_shared<AnimatorController>();
    AnimatorState& a = first->AddLayer("Base Layer").AddState("A");
    a.AddBehaviour<Replacer>().next = second;
    a.AddEvent(0.2f, "Land").AddEvent(0.4f, "Land");

    SceneObject& object = Create("hero");
    Destroyer& destroyer = object.AddComponent<Destroyer>();
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(first);
    animator.Update(0.5f);          // A is entered, asks for B, and its events run first
    EXPECT_EQ(destroyer.lands, 1);  // the second event finds the animator gone
    EXPECT_TRUE(animator.destroyed());
    EXPECT_EQ(animator.runtimeAnimatorController(), second.get());
    EXPECT_TRUE(Logged(LogLevel::Warning, "Animator on \"hero\": Update from inside its own callbacks is ignored."));
    // Runs a few engine frames to show that the animation phase copes with an animator destroyed
    // in mid-advance.
    Step(3);
}

TEST_F(AnimatorStates, AnimatorsAdvanceOnlyWhileEnabledOnAnActiveObject) {
    Animator& animator = AddAnimator();
    Step(30);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    animator.SetEnabled(false);
    Step(30);
    // Enabled again, it starts over from the controller's defaults.
    animator.SetFloat("Speed", 0.75f);
    // Enabling resets playback and parameters, so the 0.75 written while disabled is lost and six
    // frames later Idle stands at 0.1.
    animator.SetEnabled(true);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.0f);
    Step(6);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-4f);

    // With the state kept, six more frames take Idle from 0.1 to 0.2; the 30 frames spent inactive
    // count for nothing.
    animator.SetKeepAnimatorStateOnDisable(true);
    animator.gameObject().SetActive(false);
    Step(30);
    animator.gameObject().SetActive(true);
    Step(6);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-4f);
}

TEST_F(AnimatorStates, UnscaledAnimatorsKeepMovingWhileTheGameIsPaused) {
    Animator& scaled = AddAnimator("scaled");
    Animator& unscaled = AddAnimator("unscaled");
    unscaled.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // At scale 0 the game clock stands still; the unscaled animator still gets 30 frames of 1/60
    // s, which is 0.5.
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_FLOAT_EQ(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_NEAR(unscaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorStates, ACopyPlaysTheSameControllerFromItsStart) {
    Animator& animator = AddAnimator();
    animator.SetSpeed(0.5f);
    animator.Update(0.5f);
    // The copy takes over the controller and the speed but not the playback position: the source
    // is at 0.25, the copy at 0.
    SceneObject& copy = Instantiate(animator.gameObject());
    Animator* copied = copy.GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->runtimeAnimatorController(), animator.runtimeAnimatorController());
    EXPECT_FLOAT_EQ(copied->speed(), 0.5f);
    EXPECT_FLOAT_EQ(copied->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    Step(60);
    EXPECT_NEAR(copied->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

}  // namespace
