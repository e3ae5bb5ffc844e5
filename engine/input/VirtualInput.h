#pragma once

#include <string_view>

namespace engine {

// The virtual layer that on-screen controls write: axes registered and set by name, buttons pressed and
// released by name. Writes the current `InputSystem`; with none, writes nothing and reads false or 0.
// Reads follow the same rule as `Input` (a registered virtual name first, then the device).
class VirtualInput {
public:
    static bool AxisExists(std::string_view name);
    static void RegisterAxis(std::string_view name);
    static void UnRegisterAxis(std::string_view name);
    static void SetAxis(std::string_view name, float value);
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    static bool ButtonExists(std::string_view name);
    static void SetButtonDown(std::string_view name);
    static void SetButtonUp(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
};

}  // namespace engine
