#pragma once
// Stand-in for the third-person controller package: the named input record. One button or axis
// under up to three names: the keyboard/mouse name (a device key such as "Space" or "Mouse0", or a
// named axis or button such as "Horizontal"), the joystick name and the mobile name. A headless run
// has no joystick: the joystick and mobile names read the virtual layer that on-screen controls and
// game code write ("LeftStickClick", "X"), and only names registered there. With `useInput` off it
// reads false or 0.
#include <string>

#include "engine/input/InputName.h"

class GenericInput {
public:
    GenericInput() = default;
    GenericInput(std::string keyboardName, std::string joystickName, std::string mobileName);

    const std::string& keyboard() const { return keyboard_.name(); }
    const std::string& joystick() const { return joystick_.name(); }
    const std::string& mobile() const { return mobile_.name(); }
    bool useInput = true;

    // Any of the names: held, went down this frame, went up this frame.
    bool GetButton() const;
    bool GetButtonDown() const;
    bool GetButtonUp() const;
    // The value of largest size among the names (a key reads 1 while held).
    float GetAxis() const;
    float GetAxisRaw() const { return GetAxis(); }

private:
    enum class Edge { Held, Down, Up };
    bool ReadButton(Edge edge) const;
    static bool Read(const engine::ButtonState* button, Edge edge);

    // Each name resolved to its input slots once, again when the input registry changes.
    engine::InputName keyboard_;
    engine::InputName joystick_;
    engine::InputName mobile_;
};
