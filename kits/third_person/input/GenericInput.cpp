#include "kits/third_person/input/GenericInput.h"

#include <initializer_list>

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Mathf.h"

using engine::Input;
using engine::VirtualInput;

GenericInput::GenericInput(std::string keyboardName, std::string joystickName, std::string mobileName)
    : keyboard(std::move(keyboardName)), joystick(std::move(joystickName)), mobile(std::move(mobileName)) {}

bool GenericInput::GetButton() const { return Read(Edge::Held); }
bool GenericInput::GetButtonDown() const { return Read(Edge::Down); }
bool GenericInput::GetButtonUp() const { return Read(Edge::Up); }

float GenericInput::GetAxis() const {
    if (!useInput) return 0.0f;
    float value = 0.0f;
    if (!keyboard.empty()) value = KeyboardIsKey() ? (Input::GetKey(key_) ? 1.0f : 0.0f) : Input::GetAxis(keyboard);
    for (const std::string* name : {&joystick, &mobile}) {
        const float other = VirtualAxis(*name);
        if (engine::Mathf::Abs(other) > engine::Mathf::Abs(value)) value = other;
    }
    return value;
}

bool GenericInput::Read(Edge edge) const {
    if (!useInput) return false;
    return ReadKeyboard(edge) || ReadVirtual(joystick, edge) || ReadVirtual(mobile, edge);
}

bool GenericInput::ReadKeyboard(Edge edge) const {
    if (keyboard.empty()) return false;
    if (KeyboardIsKey()) {
        switch (edge) {
            case Edge::Held:
                return Input::GetKey(key_);
            case Edge::Down:
                return Input::GetKeyDown(key_);
            case Edge::Up:
                return Input::GetKeyUp(key_);
        }
    }
    switch (edge) {
        case Edge::Held:
            return Input::GetButton(keyboard);
        case Edge::Down:
            return Input::GetButtonDown(keyboard);
        case Edge::Up:
            return Input::GetButtonUp(keyboard);
    }
    return false;
}

// Only registered virtual names: a joystick or mobile name that is also a key name ("X") must not
// read the keyboard.
bool GenericInput::ReadVirtual(const std::string& name, Edge edge) {
    if (name.empty() || !VirtualInput::ButtonExists(name)) return false;
    switch (edge) {
        case Edge::Held:
            return VirtualInput::GetButton(name);
        case Edge::Down:
            return VirtualInput::GetButtonDown(name);
        case Edge::Up:
            return VirtualInput::GetButtonUp(name);
    }
    return false;
}

float GenericInput::VirtualAxis(const std::string& name) {
    return !name.empty() && VirtualInput::AxisExists(name) ? VirtualInput::GetAxis(name) : 0.0f;
}

bool GenericInput::KeyboardIsKey() const {
    if (!resolved_ || resolvedName_ != keyboard) {
        resolvedName_ = keyboard;
        if (!engine::KeyCodeFromName(keyboard, key_)) key_ = engine::KeyCode::None;
        resolved_ = true;
    }
    return key_ != engine::KeyCode::None;
}
