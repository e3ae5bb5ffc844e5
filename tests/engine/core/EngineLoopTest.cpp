// The engine's own work in the frame: input edges, focus delivery and preference writes.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

// Keeps every change in the order it arrives, so that a lost, merged or swapped change shows up in
// the list.
class FocusListener : public Behaviour {
    ENGINE_COMPONENT(FocusListener)
public:
    std::vector<bool> changes;
    void OnFocusChanged(bool hasFocus) override { changes.push_back(hasFocus); }
};

class EngineLoop : public engine::testing::EngineTest {
protected:
    // The preference test needs a data directory to read its file from, so the whole fixture asks
    // for persistent data.
    EngineLoop() : EngineTest({.persistentData = true}) {}
};

TEST_F(EngineLoop, FocusChangesReachEveryListeningBehaviourInOrderStartedOrNot) {
    auto& a = Create("a").AddComponent<FocusListener>();
    auto& b = Create("b").AddComponent<FocusListener>();
    Step();
    auto& fresh = Create("fresh").AddComponent<FocusListener>();  // not started before the next frame
    auto& disabled = Create("disabled").AddComponent<FocusListener>();
    disabled.SetEnabled(false);
    SceneObject& hidden = Create("hidden");
    auto& inactive = hidden.AddComponent<FocusListener>();
    hidden.SetActive(false);
    // Both changes are made between two frames. They wait for the next step and then arrive one by
    // one, even though the focus ends up where it began.
    engine().application().SetFocus(false);
    engine().application().SetFocus(true);
    EXPECT_TRUE(a.changes.empty());
    Step();
    EXPECT_EQ(a.changes, (std::vector<bool>{false, true}));
    EXPECT_EQ(b.changes, a.changes);
    EXPECT_EQ(fresh.changes, a.changes);
    EXPECT_TRUE(disabled.changes.empty());
    EXPECT_TRUE(inactive.changes.empty());
}

// Reads "Fly" in every physics step and frame callback, and presses and releases it once, in the
// frame callback or the physics step of the given frame.
class FlyReader : public Behaviour {
    ENGINE_COMPONENT(FlyReader)
public:
    std::int64_t pressFrame = 0;
    bool pressInPhysicsStep = false;
    // A frame can hold two physics steps that read the same state. The set folds their equal lines
    // into one, so the expected result doesn't depend on the number of steps.
    std::set<std::string> seen;  // "<frame> <physics|frame> <down><held><up>"

    void PhysicsUpdate() override {
        Read("physics");
        if (pressInPhysicsStep) PressOnce();
    }
    void Update() override {
        Read("frame");
        if (!pressInPhysicsStep) PressOnce();
    }

private:
    void Read(const char* phase) {
        const bool down = Input::GetButtonDown("Fly"), held = Input::GetButton("Fly"), up = Input::GetButtonUp("Fly");
        // Frames in which the button shows nothing are left out, so what is collected is exactly
        // where the press was visible.
        if (down || held || up)
            seen.insert(std::to_string(Time::frameCount()) + " " + phase + " " + std::to_string(down) +
                        std::to_string(held) + std::to_string(up));
    }
    // The physics callback can run twice in the chosen frame. Setting the frame to -1 after the
    // first press keeps the second run from pressing again.
    void PressOnce() {
        if (Time::frameCount() != pressFrame) return;
        // Down and up are set in the same call, so the button is never held across a frame. The
        // reader must still see both edges, which gives "101".
        VirtualInput::SetButtonDown("Fly");
        VirtualInput::SetButtonUp("Fly");
        pressFrame = -1;
    }
};

TEST_F(EngineLoop, APressMadeInAFrameIsSeenOnceByEveryReaderOfTheNextFrame) {
    // A physics step of 1/64 s is shorter than the frame, so no frame goes without one. Otherwise
    // the frame after the press could lack its "physics" line.
    Time::SetFixedDeltaTime(1.0f / 64);  // every frame of 1/60 s holds one or two physics steps
    for (bool inPhysicsStep : {false, true}) {
        SCOPED_TRACE(inPhysicsStep ? "pressed in a physics step" : "pressed in a frame callback");
        auto& reader = Create("reader").AddComponent<FlyReader>();
        reader.pressInPhysicsStep = inPhysicsStep;
        // Three frames ahead leaves the new reader time to start. The loop below then runs beyond
        // the frame after the press, so an edge seen a second time would add a line and fail the
        // comparison.
        const std::int64_t pressed = Time::frameCount() + 3;
        reader.pressFrame = pressed;
        while (Time::frameCount() < pressed + 3) Step();
        // Went down and up, never held, in the next frame only, for the physics steps and the frame alike.
        const std::string next = std::to_string(pressed + 1);
        EXPECT_EQ(reader.seen, (std::set<std::string>{next + " physics 101", next + " frame 101"}));
        Destroy(reader.gameObject());
        Step();
    }
}

struct ModuleJournal {
    std::vector<std::string> lines;
};

// Its declared order puts it before the poses, although it is only made later, during their turn.
struct Walkers : EngineModule {
    static constexpr ModuleOrder kOrder = ModuleOrder::Navigation;
    ModuleJournal* journal = nullptr;
    void Animate(float) override { journal->lines.push_back("walk"); }
};

// Makes the walkers on its first turn: they come before it, so they first run in the next frame.
struct Poses : EngineModule {
    static constexpr ModuleOrder kOrder = ModuleOrder::Animation;
    ModuleJournal* journal = nullptr;
    void Animate(float) override {
        journal->lines.push_back("pose");
        // The first request creates the module and later ones return the same instance, so
        // repeating this in every frame only sets the same pointer again.
        Engine::Current().Module<Walkers>().journal = journal;
    }
};

// Declares no order, and the test expects it to run after the modules that do.
struct Undeclared : EngineModule {
    ModuleJournal* journal = nullptr;
    void Animate(float) override { journal->lines.push_back("other"); }
};

TEST_F(EngineLoop, ModulesThatShareAPhaseRunInTheirDeclaredOrderWhicheverCameFirst) {
    ModuleJournal journal;
    // This module is asked for first and still runs last, so the order comes from the declaration
    // and not from the time of creation.
    engine().Module<Undeclared>().journal = &journal;
    engine().Module<Poses>().journal = &journal;
    Step();
    // The walkers exist by the end of this frame, but their turn had already passed, so no "walk"
    // is written yet.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"pose", "other"}));
    journal.lines.clear();
    Step();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"walk", "pose", "other"}));
    EXPECT_EQ(engine().FindModule<Walkers>(), &engine().Module<Walkers>());
}

TEST_F(EngineLoop, APreferenceReachesTheFileAtTheEndOfItsFrame) {
    struct Writer : Behaviour {
        ENGINE_COMPONENT(Writer)
    public:
        void Update() override { Preferences::SetInt("CharacterCounter", 1); }
    };
    Create("writer").AddComponent<Writer>();
    const auto file = dataDirectory() / "preferences.json";
    // The file must be missing beforehand, or the search below could succeed on text that this
    // frame didn't write.
    EXPECT_FALSE(std::filesystem::exists(file));
    // One step has to cover the writer's first update and the write at the end of the same frame.
    Step();
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The search includes the space after the colon, so it depends on how the file is laid out.
    // The whole text is printed on failure.
    EXPECT_NE(text.find("\"CharacterCounter\": 1"), std::string::npos) << text;
}

}  // namespace
