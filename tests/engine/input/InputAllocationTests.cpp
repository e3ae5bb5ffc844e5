#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/testing/AllocationCounter.h"

namespace engine {
namespace {

// Game code reads buttons and axes by name every frame, and on-screen controls press and release
// known buttons: once every name has been seen, a frame must not touch the heap.
TEST(InputAllocationTest, SteadyFramesOfPressesSamplesAndReadsDoNotAllocate) {
    InputSystem system;
    system.MakeCurrent();
    const char* buttons[] = {"Fly", "Shoot", "ExitBike", "EnterBike", "X", "LeftStickClick"};
    auto frame = [&](int n) {
        for (const char* name : buttons) {
            if (n % 2 == 0) {
                VirtualInput::SetButtonDown(name);
            } else {
                VirtualInput::SetButtonUp(name);
            }
        }
        VirtualInput::SetAxis("Horizontal", static_cast<float>(n));
        system.SetDeviceAxis("Mouse X", 0.5f);
        system.PressKey(n % 2 == 0 ? KeyCode::LeftShift : KeyCode::Space);
        system.ReleaseKey(n % 2 == 0 ? KeyCode::Space : KeyCode::LeftShift);
        system.SampleFrame();
        int seen = 0;
        for (const char* name : buttons) seen += Input::GetButtonDown(name) + Input::GetButton(name);
        seen += Input::GetKeyDown("LeftShift") + Input::GetButtonUp("Space") + Input::GetMouseButton(0);
        seen += static_cast<int>(Input::GetAxis("Horizontal") + Input::GetAxisRaw("Mouse X") + Input::GetAxis("None"));
        return seen;
    };
    frame(0);
    frame(1);

    const std::size_t before = testing::allocationCount;
    int seen = 0;
    for (int n = 2; n < 100; ++n) seen += frame(n);

    EXPECT_GT(seen, 0);
    EXPECT_EQ(testing::allocationCount - before, 0u);
}

}  // namespace
}  // namespace engine
