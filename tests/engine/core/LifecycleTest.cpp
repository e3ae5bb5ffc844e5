/*
 * Checks the order and number of the callbacks a behaviour receives as its object is created,
 * switched on and off, stepped and destroyed, and how a Ref behaves once its target is gone. A
 * test sets up objects, sometimes inside Build, and Recorder components write their callbacks as
 * "id.callback" lines into the fixture's journal. Step then runs frames, and the test compares the
 * journal's order and counts. Some tests empty the journal midway so that the lines compared come
 * from the last action.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/EngineTest.h"

using namespace engine;
using coretest::Journal;
using coretest::Recorder;

namespace {

class Lifecycle : public engine::testing::EngineTest {
protected:
    // The journal is set after AddComponent returns, so a callback that runs inside AddComponent
    // finds it null and leaves no line. Inside Build the callbacks wait until the lambda has
    // ended, so creation is recorded too.
    Recorder& AddRecorder(SceneObject& object, const std::string& id) {
        auto& r = object.AddComponent<Recorder>();
        r.journal = &journal;
        r.id = id;
        return r;
    }
    Journal journal;
};

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdateAndNeverForAnObjectDestroyedFirst) {
    Build([&](World&) {
        AddRecorder(Create("kept"), "a");
        AddRecorder(Create("gone"), "b");
    });
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable"}));
    // Destroyed after creation but before any step, so b gets OnDestroy but neither Start nor
    // Update.
    Destroy(*world().Find("gone"));
    Step(3);
    EXPECT_EQ(journal.Count("a.start"), 1);
    EXPECT_LT(journal.IndexOf("a.start"), journal.IndexOf("a.update"));
    EXPECT_EQ(journal.Count("b.start"), 0);
    EXPECT_EQ(journal.Count("b.update"), 0);
    EXPECT_EQ(journal.Count("b.destroy"), 1);
}

TEST_F(Lifecycle, FieldsSetInABuildAreInPlaceBeforeCreation) {
    struct Reader : Behaviour {
        ENGINE_COMPONENT(Reader)
    public:
        int value = 0;
        // -1 tells a callback that did not run from one that read the default 0.
        int seenAtCreation = -1;
        void OnCreate() override { seenAtCreation = value; }
    };
    Reader* reader = nullptr;
    Build([&](World&) {
        reader = &Create("o").AddComponent<Reader>();
        reader->value = 7;
    });
    EXPECT_EQ(reader->seenAtCreation, 7);
}

TEST_F(Lifecycle, AnInactiveObjectWakesOnFirstActivation) {
    SceneObject* object = nullptr;
    Build([&](World&) {
        object = &Create("pooled");
        // Switched off before the recorder is added, so even OnCreate is held back until the
        // activation below.
        object->SetActive(false);
        AddRecorder(*object, "p");
    });
    Step();
    EXPECT_TRUE(journal.lines.empty());
    object->SetActive(true);
    // Creation and enabling run inside SetActive itself; Start waits for the next step.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"p.create", "p.enable"}));
    Step();
    EXPECT_EQ(journal.Count("p.start"), 1);
}

TEST_F(Lifecycle, OffAndOnInOneCallGivesDisableThenEnable) {
    SceneObject& object = Create("o");
    AddRecorder(object, "o");
    Step();
    // Drops the lines of the first frame, leaving what the two SetActive calls add.
    journal.lines.clear();
    object.SetActive(false);
    object.SetActive(true);
    // The two calls are not merged although the state ends where it began, and OnCreate does not
    // run again.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"o.disable", "o.enable"}));
}

TEST_F(Lifecycle, AChildFollowsItsParentsActivity) {
    SceneObject& parent = Create("parent");
    SceneObject& child = Create("child", &parent.transform());
    AddRecorder(child, "c");
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched; what changes is its state combined with the parent's.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(journal.Count("c.disable"), 1);
    Step();
    EXPECT_EQ(journal.Count("c.update"), 0);
}

TEST_F(Lifecycle, ARefToADestroyedObjectReadsEmptyAtOnce) {
    SceneObject& object = Create("o");
    Recorder& recorder = AddRecorder(object, "o");
    Ref<SceneObject> objectRef(object);
    Ref<Recorder> componentRef(recorder);
    EXPECT_TRUE(objectRef && componentRef);
    Destroy(object);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.get(), nullptr);
    // On an empty Ref, get() gives null while the arrow operator throws.
    EXPECT_THROW((void)componentRef->id, MissingReference);
    Step();
    EXPECT_EQ(world().Find("o"), nullptr);
}

TEST_F(Lifecycle, RefsKeepTheirTargetsWhileTheTableOfHandlesGrows) {
    std::vector<Ref<SceneObject>> refs;
    for (int i = 0; i < 5000; ++i) refs.emplace_back(Create("crowd " + std::to_string(i)));
    // Frees the 2500 even ones; the 5000 objects created below outnumber the freed handles.
    for (std::size_t i = 0; i < refs.size(); i += 2) Destroy(*refs[i]);
    Step();
    for (int i = 0; i < 5000; ++i) Create("more");  // reuses the freed handles, then grows again
    for (std::size_t i = 0; i < refs.size(); ++i) {
        // An even ref must stay empty even when its old handle now serves a new object, so a
        // handle alone cannot decide whether a ref is live.
        ASSERT_EQ(static_cast<bool>(refs[i]), i % 2 == 1) << i;
        if (refs[i]) {
            EXPECT_EQ(refs[i]->name(), "crowd " + std::to_string(i));
        }
    }
}

TEST_F(Lifecycle, AMissingReferenceInOneUpdateIsLoggedAndTheOthersRun) {
    struct Broken : Behaviour {
        ENGINE_COMPONENT(Broken)
    public:
        Ref<SceneObject> target;
        // The target is not set, so the arrow throws in each frame. The failure is contained to
        // this behaviour: two steps give two errors, and "f.update" still comes twice.
        void Update() override { target->SetName("x"); }
    };
    Build([&](World&) {
        Create("broken").AddComponent<Broken>();
        AddRecorder(Create("fine"), "f");
    });
    Step(2);
    EXPECT_EQ(journal.Count("f.update"), 2);
    EXPECT_EQ(Count(LogLevel::Error), 2);
}

TEST_F(Lifecycle, CallbacksRunByExecutionOrderThenCreation) {
    struct Early : Recorder {
        ENGINE_COMPONENT(Early)
    public:
        int ExecutionOrder() const override { return -10; }
    };
    Build([&](World&) {
        // Created first, yet the order of -10 puts the other one ahead, so sorting by creation
        // alone would fail here.
        AddRecorder(Create("late"), "second");
        auto& early = Create("early").AddComponent<Early>();
        early.journal = &journal;
        early.id = "first";
    });
    EXPECT_LT(journal.IndexOf("first.create"), journal.IndexOf("second.create"));
    journal.lines.clear();
    Step();
    EXPECT_LT(journal.IndexOf("first.update"), journal.IndexOf("second.update"));
}

TEST_F(Lifecycle, ABehaviourAddedLaterTakesItsPlaceInEachPhaseItOverrides) {
    struct EarlyLate : Behaviour {
        ENGINE_COMPONENT(EarlyLate)
    public:
        Journal* journal = nullptr;
        int ExecutionOrder() const override { return -10; }
        // Has no null check, unlike Recorder, so the journal must be set before the next frame.
        void LateUpdate() override { journal->Add("early.late"); }
    };
    struct Early : Recorder {
        ENGINE_COMPONENT(Early)
    public:
        int ExecutionOrder() const override { return -10; }
    };
    AddRecorder(Create("second"), "second");
    // Runs a frame with the plain recorder alone, so the two behaviours below join phases that
    // already have a member and must be placed ahead of it.
    Step();
    Create("late only").AddComponent<EarlyLate>().journal = &journal;
    auto& early = Create("early").AddComponent<Early>();
    early.journal = &journal;
    early.id = "first";
    journal.lines.clear();
    StepPhysics(1);  // the frame of the next physics step
    EXPECT_LT(journal.IndexOf("first.physics"), journal.IndexOf("second.physics"));
    EXPECT_LT(journal.IndexOf("first.update"), journal.IndexOf("second.update"));
    EXPECT_LT(journal.IndexOf("early.late"), journal.IndexOf("first.late"));  // created first
    EXPECT_LT(journal.IndexOf("first.late"), journal.IndexOf("second.late"));
}

TEST_F(Lifecycle, PhysicsStepsFollowScaledTime) {
    AddRecorder(Create("o"), "o");
    StepSeconds(1.0);
    // 1.0 s at a physics step of 0.02 s gives 50 calls.
    EXPECT_EQ(journal.Count("o.physics"), 50);
    Time::SetTimeScale(0);
    journal.lines.clear();
    // At scale 0 frames go on while scaled time stands still, so 30 updates come without a physics
    // step.
    Step(30);
    EXPECT_EQ(journal.Count("o.physics"), 0);
    EXPECT_EQ(journal.Count("o.update"), 30);
}

TEST_F(Lifecycle, InstantiatePointsInternalReferencesIntoTheCopy) {
    struct Holder : Behaviour {
        ENGINE_COMPONENT(Holder)
    public:
        Ref<SceneObject> part;     // inside the template
        Ref<SceneObject> outside;  // elsewhere in the scene
    };
    SceneObject& outside = Create("outside");
    SceneObject& templ = Create("template");
    SceneObject& part = Create("part", &templ.transform());
    auto& holder = templ.AddComponent<Holder>();
    holder.part = Ref<SceneObject>(part);
    holder.outside = Ref<SceneObject>(outside);
    // The copy takes over this inactive state, as activeSelf shows below.
    templ.SetActive(false);

    SceneObject& copy = Instantiate(templ, Vector3(1, 2, 3), Quaternion::identity);
    auto* copied = copy.GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copy.activeSelf());
    // A reference to an object under the template is moved to its counterpart in the copy, here
    // child 0, while one that points outside stays as it is.
    EXPECT_EQ(copied->part.get(), &copy.transform().GetChild(0)->gameObject());
    EXPECT_EQ(copied->outside.get(), &outside);
    EXPECT_EQ(copy.transform().position(), Vector3(1, 2, 3));
}

TEST_F(Lifecycle, DelayedDestroyWaitsScaledSeconds) {
    SceneObject& object = Create("o");
    Ref<SceneObject> ref(object);
    Destroy(object, 0.5f);
    // 0.45 s falls short of the 0.5 s delay; 0.1 s more makes 0.55 s and passes it.
    StepSeconds(0.45);
    EXPECT_TRUE(ref);
    StepSeconds(0.1);
    EXPECT_FALSE(ref);
}

}  // namespace
