/*
 * Forwards static calls to the current `InputSystem`, looked up afresh on each call so that a
 * change of system takes effect at once. Writes go through one helper that drops them when no
 * system is current, and the existence queries make the same null check. Value and edge reads are
 * handed to `Input`, so both facades give the same answer for a name.
 */
#include "engine/input/VirtualInput.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

template <typename Write>
void WriteCurrent(Write write) {
    // The callback runs before this returns, so the callers' lambdas can capture their arguments
    // by reference.
    if (InputSystem* system = InputSystem::Current()) write(*system);
}

}  // namespace

bool VirtualInput::AxisExists(std::string_view name) {
    const InputSystem* system = InputSystem::Current();
    return system != nullptr && system->AxisExists(name);
}

void VirtualInput::RegisterAxis(std::string_view name) {
    WriteCurrent([&](InputSystem& system) { system.RegisterAxis(name); });
}

void VirtualInput::UnRegisterAxis(std::string_view name) {
    WriteCurrent([&](InputSystem& system) { system.UnRegisterAxis(name); });
}

void VirtualInput::SetAxis(std::string_view name, float value) {
    WriteCurrent([&](InputSystem& system) { system.SetAxis(name, value); });
}

float VirtualInput::GetAxis(std::string_view name) { return Input::GetAxis(name); }

float VirtualInput::GetAxisRaw(std::string_view name) { return Input::GetAxisRaw(name); }

bool VirtualInput::ButtonExists(std::string_view name) {
    const InputSystem* system = InputSystem::Current();
    return system != nullptr && system->ButtonExists(name);
}

// The press becomes a went-down edge at the next `SampleFrame`, not at once.
void VirtualInput::SetButtonDown(std::string_view name) {
    WriteCurrent([&](InputSystem& system) { system.SetButtonDown(name); });
}

void VirtualInput::SetButtonUp(std::string_view name) {
    WriteCurrent([&](InputSystem& system) { system.SetButtonUp(name); });
}

bool VirtualInput::GetButton(std::string_view name) { return Input::GetButton(name); }

bool VirtualInput::GetButtonDown(std::string_view name) { return Input::GetButtonDown(name); }

bool VirtualInput::GetButtonUp(std::string_view name) { return Input::GetButtonUp(name); }

}  // namespace engine
