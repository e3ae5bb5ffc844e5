#include "kits/third_person/input/GenericInput.h"

#include <initializer_list>

#include "engine/math/Mathf.h"

GenericInput::GenericInput(std::string keyboardName, std::string joystickName, std::string mobileName)
    : keyboard(std::move(keyboardName)), joystick(std::move(joystickName)), mobile(std::move(mobileName)) {}

namespace {
constexpr engine::InputSlots kNoSlots{};

const engine::InputSlots& Resolve(const engine::InputName& input, const std::string& name) {
    return name.empty() ? kNoSlots : input.Resolve(name);
}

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
    return Read(KeyboardButton(Resolve(keyboardInput_, keyboard)), edge) ||
           Read(Resolve(joystickInput_, joystick).virtualButton, edge) ||
           Read(Resolve(mobileInput_, mobile).virtualButton, edge);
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
    const engine::InputSlots& own = Resolve(keyboardInput_, keyboard);
    if (own.key)
        value = own.key->held ? 1.0f : 0.0f;
    else if (own.virtualAxis)
        value = *own.virtualAxis;
    else if (own.deviceAxis)
        value = *own.deviceAxis;
    for (const engine::InputSlots* other : {&Resolve(joystickInput_, joystick), &Resolve(mobileInput_, mobile)}) {
        const float axis = other->virtualAxis ? *other->virtualAxis : 0.0f;
        if (engine::Mathf::Abs(axis) > engine::Mathf::Abs(value)) value = axis;
    }
    return value;
}
