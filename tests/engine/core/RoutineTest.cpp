/*
 * Tests when coroutines started on a behaviour resume, and how they nest, stop and fail. Runner
 * supplies small routines that write to a journal around their waits, while its Update and
 * LateUpdate leave marks that show where in a frame a resume fell. StartRoutine runs a routine up
 * to its first wait at once, and later steps carry it on. Runners made by the fixture share one
 * journal and write no id, so tests with two of them rely on counts.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/EngineTest.h"

using namespace engine;
using coretest::Journal;

namespace {

class Runner : public Behaviour {
    ENGINE_COMPONENT(Runner)
public:
    // Used without a null check, so it must be set before a routine starts or a frame runs.
    Journal* journal = nullptr;
    RoutineHandle handle;

    Routine WaitOnce(Wait wait) {
        journal->Add("before");
        co_await wait;
        journal->Add("after");
    }
    Routine Child() {
        journal->Add("child begins");
        co_await WaitSeconds(0.1);
        journal->Add("child ends");
    }
    Routine Parent() {
        journal->Add("parent begins");
        // Awaiting a routine starts it at once and holds this one back until the child has ended.
        co_await Child();
        journal->Add("parent resumes");
    }
    Routine Forever() {
        while (true) {
            co_await NextFrame();
            journal->Add("tick");
        }
    }
    Routine StopsItself() {
        journal->Add("stopping");
        // This does not cut the routine off on the spot: it runs on to the co_await below and is
        // not resumed from there.
        StopAllRoutines();
        co_await NextFrame();
        journal->Add("never");
    }
    Routine Fails() {
        co_await NextFrame();
        Ref<SceneObject> none;
        // The empty Ref throws after a resume, so the failure arises inside a step and not inside
        // StartRoutine.
        none->SetName("x");
    }
    void Update() override { journal->Add("update"); }
    void LateUpdate() override { journal->Add("late"); }
};

class Routines : public engine::testing::EngineTest {
protected:
    Runner& AddRunner() {
        auto& r = Create("runner").AddComponent<Runner>();
        r.journal = &journal;
        return r;
    }
    Journal journal;
};

enum class Phase { BeforeUpdate, BetweenUpdateAndLate, AfterLate };

struct WaitCase {
    const char* name;
    Wait wait;
    int frames;   // frames stepped until it resumes
    Phase phase;  // where in that frame
};

TEST_F(Routines, EveryWaitKindResumesInItsPhase) {
    // Half a second takes 30 frames, as a test frame lasts 1/60 s.
    const WaitCase cases[] = {
        {"next frame", NextFrame(), 1, Phase::BetweenUpdateAndLate},
        {"zero seconds", WaitSeconds(0), 1, Phase::BetweenUpdateAndLate},
        {"end of frame", EndOfFrame(), 1, Phase::AfterLate},
        {"physics step", NextPhysicsStep(), 1, Phase::BeforeUpdate},  // frame 2 has the first step
        {"seconds", WaitSeconds(0.5), 30, Phase::BetweenUpdateAndLate},
        {"real seconds", WaitRealSeconds(0.5), 30, Phase::BetweenUpdateAndLate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, so that physics timing starts afresh and one case cannot
        // shift the next.
        engine::testing::TestEngine fresh;
        Journal local;
        auto& runner = fresh.Create("runner").AddComponent<Runner>();
        runner.journal = &local;
        // Uses up frame 1, which at 1/60 s is shorter than the 0.02 s physics step; frame 2
        // reaches 0.033 s and holds the first one.
        fresh.Step();
        runner.StartRoutine(runner.WaitOnce(c.wait));
        int frames = 0;
        // The limit ends the loop if a wait does not resume; frames is then 100, which matches no
        // case.
        while (local.Count("after") == 0 && frames < 100) {
            // Emptied before each frame, so the positions compared below all come from the frame
            // that resumed the routine.
            local.lines.clear();
            fresh.Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        const auto after = local.IndexOf("after");
        switch (c.phase) {
            case Phase::BeforeUpdate:
                EXPECT_LT(after, local.IndexOf("update"));
                break;
            case Phase::BetweenUpdateAndLate:
                EXPECT_GT(after, local.IndexOf("update"));
                EXPECT_LT(after, local.IndexOf("late"));
                break;
            case Phase::AfterLate:
                EXPECT_GT(after, local.IndexOf("late"));
                break;
        }
    }
}

TEST_F(Routines, AWaitOfSecondsFollowsTheTimeScaleAndRealSecondsDoNot) {
    Runner& runner = AddRunner();
    runner.StartRoutine(runner.WaitOnce(WaitSeconds(0.1)));
    Runner& real = AddRunner();
    real.StartRoutine(real.WaitOnce(WaitRealSeconds(0.1)));
    Time::SetTimeScale(0);
    // 20 frames are about 0.33 s of real time, past the 0.1 s wait, while scaled time gains
    // nothing. The one "after" is the second runner's.
    Step(20);
    EXPECT_EQ(journal.Count("after"), 1);
}

TEST_F(Routines, ANestedRoutineRunsAtOnceAndResumesItsParentWhenDone) {
    Runner& runner = AddRunner();
    runner.StartRoutine(runner.Parent());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"parent begins", "child begins"}));
    // Just past the child's wait of 0.1 s.
    StepSeconds(0.12);
    EXPECT_LT(journal.IndexOf("child ends"), journal.IndexOf("parent resumes"));
}

TEST_F(Routines, StopByHandleAndSwitchingTheObjectOffStopThem) {
    Runner& runner = AddRunner();
    RoutineHandle handle = runner.StartRoutine(runner.Forever());
    Step(2);
    EXPECT_EQ(journal.Count("tick"), 2);
    EXPECT_TRUE(handle.running());
    runner.StopRoutine(handle);
    EXPECT_FALSE(handle.running());
    Step(2);
    EXPECT_EQ(journal.Count("tick"), 2);

    RoutineHandle second = runner.StartRoutine(runner.Forever());
    runner.SetEnabled(false);  // disabling the behaviour alone keeps it running
    Step();
    EXPECT_EQ(journal.Count("tick"), 3);
    // Switching the whole object off ends the routine at once, without a step.
    runner.gameObject().SetActive(false);
    EXPECT_FALSE(second.running());
}

TEST_F(Routines, ARoutineThatStopsItselfEndsAtItsNextWait) {
    Runner& runner = AddRunner();
    runner.StartRoutine(runner.StopsItself());
    Step(3);
    EXPECT_EQ(journal.Count("stopping"), 1);
    EXPECT_EQ(journal.Count("never"), 0);
}

TEST_F(Routines, AFailureInsideARoutineIsLoggedAndTheGameGoesOn) {
    Runner& runner = AddRunner();
    runner.StartRoutine(runner.Fails());
    Step(3);
    // The exception ends the routine, so three steps log one error, and the runner's own Update
    // still runs in all three.
    EXPECT_EQ(Count(LogLevel::Error), 1);
    EXPECT_EQ(journal.Count("update"), 3);
}

TEST_F(Routines, AnInactiveObjectCannotStartOne) {
    Runner& runner = AddRunner();
    runner.gameObject().SetActive(false);
    // A refused start logs an error and returns a handle that is not running; it does not throw.
    EXPECT_FALSE(runner.StartRoutine(runner.Forever()).running());
    EXPECT_EQ(Count(LogLevel::Error), 1);
}

}  // namespace
