/*
 * Checks how a name given to the input facades is resolved: a registered virtual button or axis
 * wins, and otherwise the name falls back to the device key or axis. The fixture makes its own log
 * and input systems current, so facade calls reach that input system and its warnings land in a
 * memory sink the tests can inspect. One test resolves names ahead of time and follows their slots
 * as the registry and the current system change. The last one calls the facades with no system
 * current.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputName.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/LogSystem.h"
#include "engine/log/MemoryLogSink.h"

namespace engine {
namespace {

class InputNameTest : public ::testing::Test {
protected:
    InputNameTest() {
        // A null stream keeps the expected warnings off the console; the sink still receives them.
        log_.SetConsoleStream(nullptr);
        log_.AddSink(sink_);
        log_.MakeCurrent();
        input_.MakeCurrent();
    }

    LogSystem log_;
    MemoryLogSink sink_;
    InputSystem input_;
};

TEST_F(InputNameTest, NamedButtonReadsTheVirtualLayerWhenRegisteredElseTheDeviceKey) {
    input_.PressKey("Space");
    // Key names match in any case: "mouse0" is pressed here and read back as "Mouse0" and as mouse
    // button 0.
    input_.PressKey("mouse0");
    input_.SampleFrame();
    EXPECT_TRUE(Input::GetButton("Space"));
    EXPECT_TRUE(Input::GetButtonDown("Mouse0"));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetButton("Fly"));  // neither virtual nor a key

    // Once "Space" is a virtual button, the name reads only the virtual one; keys still read the device.
    VirtualInput::SetButtonUp("Space");
    input_.SampleFrame();
    // The release alone registered the name, though the virtual button was never pressed.
    EXPECT_TRUE(VirtualInput::ButtonExists("Space"));
    EXPECT_FALSE(Input::GetButton("Space"));
    EXPECT_FALSE(VirtualInput::GetButton("Space"));
    EXPECT_TRUE(Input::GetKey("Space"));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));

    VirtualInput::SetButtonDown("Fly");
    input_.SampleFrame();
    EXPECT_TRUE(Input::GetButtonDown("Fly"));
    EXPECT_FALSE(Input::GetKey("Fly"));
    // Reading an unknown name logs nothing, whereas pressing or releasing one logs a warning.
    EXPECT_TRUE(sink_.entries().empty());
}

TEST_F(InputNameTest, AxesReadTheVirtualValueWhenRegisteredElseTheDeviceValue) {
    input_.SetDeviceAxis("Horizontal", -0.25f);
    input_.SetDeviceAxis("Mouse ScrollWheel", 1.0f);
    // Axis values can be read as soon as they are set; unlike button and key events, they need no
    // sample first.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse ScrollWheel"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Throttle"), 0.0f);

    EXPECT_FALSE(VirtualInput::AxisExists("Horizontal"));
    VirtualInput::RegisterAxis("Horizontal");
    EXPECT_TRUE(VirtualInput::AxisExists("Horizontal"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);  // a registered axis starts at 0
    VirtualInput::SetAxis("Horizontal", 0.5f);
    VirtualInput::RegisterAxis("Horizontal");  // registering again keeps the value
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(VirtualInput::GetAxisRaw("Horizontal"), 0.5f);

    VirtualInput::UnRegisterAxis("Horizontal");
    // The second call finds nothing to remove and changes nothing. The device value set at the
    // start then shows through again.
    VirtualInput::UnRegisterAxis("Horizontal");
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.25f);

    VirtualInput::SetAxis("Vertical", 1.0f);  // setting registers
    EXPECT_TRUE(VirtualInput::AxisExists("Vertical"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
}

TEST_F(InputNameTest, UnknownKeyEventsAreReportedAndChangeNothing) {
    EXPECT_FALSE(input_.PressKey("Jump"));
    // "None" is refused as a key to release, although KeyCode::None exists.
    EXPECT_FALSE(input_.ReleaseKey("None"));
    input_.SampleFrame();
    EXPECT_TRUE(sink_.Contains(LogLevel::Warning, "Input: no key named \"Jump\" to press."));
    EXPECT_TRUE(sink_.Contains(LogLevel::Warning, "Input: no key named \"None\" to release."));
    EXPECT_FALSE(Input::GetKey("None"));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));

    // A key value read from disk may be outside the list.
    const auto bad = static_cast<KeyCode>(200);
    input_.PressKey(bad);
    input_.SampleFrame();
    EXPECT_FALSE(Input::GetKey(bad) || Input::GetKeyDown(bad));
}

TEST_F(InputNameTest, PointerPositionIsKeptInPixels) {
    input_.SetMousePosition({250.0f, 500.0f, 0.0f});
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 250.0f);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 500.0f);
    input_.Reset();
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 0.0f);
}

TEST_F(InputNameTest, AResolvedNameFollowsTheRegistryAndTheCurrentSystem) {
    // The name is built once, yet slots() goes from null to the axis and back to null as the axis
    // is registered and removed. Callers should therefore keep the InputName and ask for its slots
    // again, rather than keep the pointers.
    const InputName steer("Steer");
    EXPECT_EQ(steer.slots().virtualAxis, nullptr);  // not registered yet
    input_.SetAxis("Steer", 0.5f);
    ASSERT_NE(steer.slots().virtualAxis, nullptr);
    EXPECT_EQ(*steer.slots().virtualAxis, 0.5f);
    input_.UnRegisterAxis("Steer");
    EXPECT_EQ(steer.slots().virtualAxis, nullptr);

    const InputName jump("Space");
    input_.PressKey("Space");
    input_.SampleFrame();
    ASSERT_NE(jump.slots().key, nullptr);
    EXPECT_TRUE(jump.slots().key->held);
    {
        InputSystem other;
        other.MakeCurrent();
        EXPECT_FALSE(jump.slots().key->held);  // the other system's key
        // The current system is handed back while the other is still alive, because destroying the
        // current one would leave none.
        input_.MakeCurrent();
    }
    EXPECT_TRUE(jump.slots().key->held);
    input_.SetButtonDown("Fly");
    const InputName fly("Fly");
    ASSERT_NE(fly.slots().virtualButton, nullptr);
    // Reset drops the registration of "Fly", so the name resolved before it finds no virtual
    // button afterwards.
    input_.Reset();
    EXPECT_EQ(fly.slots().virtualButton, nullptr);
}

TEST(InputWithoutSystemTest, FacadesReadNothingAndIgnoreWrites) {
    {
        // Destroying the current system leaves no current one, which is the state the rest of the
        // test needs.
        InputSystem system;
        system.MakeCurrent();
    }
    ASSERT_EQ(InputSystem::Current(), nullptr);
    VirtualInput::SetButtonDown("Fly");
    VirtualInput::SetAxis("Horizontal", 1.0f);
    VirtualInput::RegisterAxis("Vertical");
    EXPECT_FALSE(VirtualInput::ButtonExists("Fly"));
    EXPECT_FALSE(VirtualInput::AxisExists("Horizontal"));
    EXPECT_FALSE(Input::GetButtonDown("Fly"));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 0.0f);
}

}  // namespace
}  // namespace engine
