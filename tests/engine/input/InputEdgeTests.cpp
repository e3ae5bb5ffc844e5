/*
 * Sends press and release events in frames and checks the down, held and up readings that each
 * sample yields. One table of event strings runs twice, once against a virtual button and once
 * against a device key, with Apply sending the events and Read making the matching facade calls.
 * Both work on the current InputSystem, so the fixture makes its own system current before any
 * event is sent. A separate test covers what Reset throws away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"

namespace engine {
namespace {

// Which layer a case drives: a virtual button by name, or a device key.
enum class Layer { Virtual, Device };

// One frame: the events made during the frame before it (after that frame's sample), then the reads.
struct Frame {
    std::string events;  // 'p' press, 'r' release, in order
    bool down;
    bool held;
    bool up;
};

struct EdgeCase {
    const char* name;
    std::vector<Frame> frames;
};

// Dereferences the current system without a check, so one must be current before the call. Any
// character other than 'p' counts as a release.
void Apply(Layer layer, char event) {
    InputSystem& system = *InputSystem::Current();
    const bool press = event == 'p';
    if (layer == Layer::Virtual) {
        if (press) {
            VirtualInput::SetButtonDown("Fly");
        } else {
            VirtualInput::SetButtonUp("Fly");
        }
    } else if (press) {
        system.PressKey(KeyCode::Space);
    } else {
        system.ReleaseKey(KeyCode::Space);
    }
}

struct Reading {
    bool down;
    bool held;
    bool up;
};

Reading Read(Layer layer) {
    if (layer == Layer::Virtual) {
        return {Input::GetButtonDown("Fly"), Input::GetButton("Fly"), Input::GetButtonUp("Fly")};
    }
    return {Input::GetKeyDown(KeyCode::Space), Input::GetKey(KeyCode::Space), Input::GetKeyUp(KeyCode::Space)};
}

class InputEdgeTest : public ::testing::TestWithParam<Layer> {
protected:
    InputEdgeTest() { system_.MakeCurrent(); }
    InputSystem system_;
};

TEST_P(InputEdgeTest, EventsBetweenSamplesBecomeTheNextFramesEdges) {
    // Held follows the last event, while down and up record that an edge happened at all: "pr"
    // gives down and up with held false, and "rp" on a held button gives down and up with held
    // true.
    const EdgeCase cases[] = {
        {"press, hold, release",
         {{"p", true, true, false}, {"", false, true, false}, {"r", false, false, true}, {"", false, false, false}}},
        {"press and release in one call", {{"pr", true, false, true}, {"", false, false, false}}},
        {"pressing a held button again is no new press",
         {{"p", true, true, false}, {"p", false, true, false}, {"pp", false, true, false}}},
        {"releasing an idle button is nothing", {{"r", false, false, false}, {"rr", false, false, false}}},
        {"release and press again while held", {{"p", true, true, false}, {"rp", true, true, true}}},
        {"press, release, press in one call", {{"prp", true, true, true}, {"", false, true, false}}},
    };
    const Layer layer = GetParam();
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one system, so each starts from a reset. The case of repeated presses
        // ends with the button held, and without the reset the idle release after it would report
        // an up edge.
        system_.Reset();
        system_.SampleFrame();
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const Frame& frame = c.frames[i];
            for (char event : frame.events) Apply(layer, event);
            // Events made after a sample are not seen until the next one.
            if (!frame.events.empty() && i == 0) {
                // Only in the first frame must all three be false; later on, the previous sample
                // may still show an edge or a hold.
                const Reading before = Read(layer);
                EXPECT_FALSE(before.down || before.held || before.up) << "read before the sample";
            }
            system_.SampleFrame();
            // Every reader in the frame sees the same thing.
            for (int reader = 0; reader < 2; ++reader) {
                const Reading reading = Read(layer);
                EXPECT_EQ(reading.down, frame.down) << "frame " << i << " reader " << reader;
                EXPECT_EQ(reading.held, frame.held) << "frame " << i << " reader " << reader;
                EXPECT_EQ(reading.up, frame.up) << "frame " << i << " reader " << reader;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLayers, InputEdgeTest, ::testing::Values(Layer::Virtual, Layer::Device),
                         [](const auto& info) { return info.param == Layer::Virtual ? "Virtual" : "Device"; });

TEST(InputEdgeResetTest, ResetDropsPendingEventsAndEdges) {
    InputSystem system;
    system.MakeCurrent();
    system.SetButtonDown("Shoot");
    system.PressKey(KeyCode::E);
    system.SampleFrame();
    // This release is still unsampled when Reset runs, so there is both a held button and a
    // pending event to drop.
    system.SetButtonUp("Shoot");
    system.Reset();
    system.SampleFrame();

    // Reset removes the button's registration, not just its state.
    EXPECT_FALSE(system.ButtonExists("Shoot"));
    EXPECT_FALSE(Input::GetButton("Shoot") || Input::GetButtonUp("Shoot"));
    EXPECT_FALSE(Input::GetKey(KeyCode::E) || Input::GetKeyDown(KeyCode::E));

    // The system still works after a reset.
    system.SetButtonDown("Shoot");
    system.SampleFrame();
    EXPECT_TRUE(Input::GetButtonDown("Shoot"));
}

}  // namespace
}  // namespace engine
