/*
 * Forwards static reads to the current InputSystem through ReadCurrent, which supplies a neutral
 * result when no system is current. The system pointer is fetched on each call and nothing is kept
 * here, so switching systems takes effect on the next read. Mouse buttons are turned into key
 * codes and then follow the key path.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {

namespace {

// Calls `read` on the current system, or gives `fallback` when there is none.
template <typename Result, typename Read>
Result ReadCurrent(Result fallback, Read read) {
    // Result is deduced from the fallback, so its type also fixes what the read returns: 0.0f
    // gives float, false gives bool.
    const InputSystem* system = InputSystem::Current();
    return system != nullptr ? read(*system) : fallback;
}

}  // namespace

float Input::GetAxis(std::string_view name) {
    return ReadCurrent(0.0f, [&](const InputSystem& system) { return system.GetAxis(name); });
}

// No smoothing is applied to either form, so both give the same value.
float Input::GetAxisRaw(std::string_view name) { return GetAxis(name); }

// A virtual button of this name is read before a device key; GetKey by name looks at device keys
// only.
bool Input::GetButton(std::string_view name) {
    return ReadCurrent(false, [&](const InputSystem& system) { return system.GetButton(name); });
}

bool Input::GetButtonDown(std::string_view name) {
    return ReadCurrent(false, [&](const InputSystem& system) { return system.GetButtonDown(name); });
}

bool Input::GetButtonUp(std::string_view name) {
    return ReadCurrent(false, [&](const InputSystem& system) { return system.GetButtonUp(name); });
}

bool Input::GetKey(KeyCode key) {
    return ReadCurrent(false, [&](const InputSystem& system) { return system.GetKey(key); });
}

bool Input::GetKeyDown(KeyCode key) {
    return ReadCurrent(false, [&](const InputSystem& system) { return system.GetKeyDown(key); });
}

bool Input::GetKeyUp(KeyCode key) {
    return ReadCurrent(false, [&](const InputSystem& system) { return system.GetKeyUp(key); });
}

bool Input::GetKey(std::string_view name) {
    return ReadCurrent(false, [&](const InputSystem& system) { return system.GetKey(name); });
}

bool Input::GetKeyDown(std::string_view name) {
    return ReadCurrent(false, [&](const InputSystem& system) { return system.GetKeyDown(name); });
}

bool Input::GetKeyUp(std::string_view name) {
    return ReadCurrent(false, [&](const InputSystem& system) { return system.GetKeyUp(name); });
}

bool Input::GetMouseButton(int button) { return GetKey(MouseButtonKey(button)); }

bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseButtonKey(button)); }

bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseButtonKey(button)); }

Vector3 Input::mousePosition() {
    return ReadCurrent(Vector3{}, [](const InputSystem& system) { return system.mousePosition(); });
}

}  // namespace engine
