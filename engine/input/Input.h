#pragma once

#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace engine {

// What game code reads: `Input::GetButtonDown("Fly")`, `Input::GetKey(KeyCode::J)`, `Input::GetAxis("Horizontal")`.
// Reads the current `InputSystem` (see there for the edge and name rules); with none, everything reads false or 0.
class Input {
public:
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);

    // 0 left, 1 right, 2 middle, up to 6; other numbers read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // The pointer in screen pixels (z 0).
    static Vector3 mousePosition();
};

}  // namespace engine
