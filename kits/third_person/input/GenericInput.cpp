#include "kits/third_person/input/GenericInput.h"

#include <initializer_list>

#include "engine/math/Mathf.h"

GenericInput::GenericInput(std::string keyboardName, std::string joystickName, std::string mobileName)
    : keyboard_(std::move(keyboardName)), joystick_(std::move(joystickName)), mobile_(std::move(mobileName)) {}

namespace {

// The keyboard name is a device key, else a virtual button (a named read of a name that is no key).
const engine::ButtonState* KeyboardButton(const engine::InputSlots& slots) {
    return slots.key ? slots.key : slots.virtualButton;
}
}  // namespace

bool GenericInput::GetButton() const { return ReadButton(Edge::Held); }
bool GenericInput::GetButtonDown() const { return ReadButton(Edge::Down); }
bool GenericInput::GetButtonUp() const { return ReadButton(Edge::Up); }

// Only registered virtual names count for the joystick and mobile names: one that is also a key name
// ("X") must not read the keyboard.
bool GenericInput::ReadButton(Edge edge) const {
    if (!useInput) return false;
    return Read(KeyboardButton(keyboard_.slots()), edge) || Read(joystick_.slots().virtualButton, edge) ||
           Read(mobile_.slots().virtualButton, edge);
}

bool GenericInput::Read(const engine::ButtonState* button, Edge edge) {
    if (!button) return false;
    switch (edge) {
        case Edge::Held:
            return button->held;
        case Edge::Down:
            return button->wentDown;
        case Edge::Up:
            return button->wentUp;
    }
    return false;
}

float GenericInput::GetAxis() const {
    if (!useInput) return 0.0f;
    float value = 0.0f;
    const engine::InputSlots& own = keyboard_.slots();
    if (own.key)
        value = own.key->held ? 1.0f : 0.0f;
    else if (own.virtualAxis)
        value = *own.virtualAxis;
    else if (own.deviceAxis)
        value = *own.deviceAxis;
    for (const engine::InputSlots* other : {&joystick_.slots(), &mobile_.slots()}) {
        const float axis = other->virtualAxis ? *other->virtualAxis : 0.0f;
        if (engine::Mathf::Abs(axis) > engine::Mathf::Abs(value)) value = axis;
    }
    return value;
}
