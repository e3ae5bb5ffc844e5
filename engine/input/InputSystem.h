#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/ButtonState.h"
#include "engine/input/InputName.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace engine {

// The input state: device keys, mouse buttons and named device axes, the virtual layer that on-screen
// controls write, and the pointer position. The engine owns one, makes it current and calls
// `SampleFrame` once per frame in the input phase, at the start of the frame before its physics steps;
// `Input` and `VirtualInput` read the current one.
//
// Edges: every press and release since the last sample becomes the sampled frame's went-down and went-up,
// seen by every read until the next sample. Held is the button's state at the sample, so a press and
// release between two samples reads as went-down and went-up, not held. Pressing a held button again is
// no new press. Reads during a frame all see the same sample.
//
// Named reads look at the virtual layer when the name is registered there, otherwise at the device
// (a button name is then a key name such as "Space" or "Mouse0"); an unknown name reads false or 0.
// Axes have no edges and no smoothing: headless input is already discrete, so `GetAxis` and
// `GetAxisRaw` both return the value as last set.
class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The instance the facades read, or null. A system destroyed while current clears it.
    static InputSystem* Current() { return current_; }
    void MakeCurrent();

    // Device events. A key name that is not a key logs a warning and returns false.
    bool PressKey(std::string_view name);
    bool ReleaseKey(std::string_view name);
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void SetDeviceAxis(std::string_view name, float value);
    void SetMousePosition(const Vector3& pixels) { mousePosition_ = pixels; }

    // Virtual layer. Setting an unregistered axis registers it; a button is registered on first use.
    bool AxisExists(std::string_view name) const;
    void RegisterAxis(std::string_view name);
    void UnRegisterAxis(std::string_view name);
    void SetAxis(std::string_view name, float value);
    bool ButtonExists(std::string_view name) const;
    void SetButtonDown(std::string_view name);
    void SetButtonUp(std::string_view name);

    // Turns the events since the last sample into this frame's edges.
    void SampleFrame();
    // Forgets every key, button, axis, edge and the pointer position.
    void Reset();

    // Named reads (virtual layer first, then device).
    float GetAxis(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    // Device keys only. None, or a value outside the list, reads false.
    bool GetKey(KeyCode key) const { return Key(key).held; }
    bool GetKeyDown(KeyCode key) const { return Key(key).wentDown; }
    bool GetKeyUp(KeyCode key) const { return Key(key).wentUp; }
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;

    const Vector3& mousePosition() const { return mousePosition_; }

    // The slots of a name, for `InputName`: they stay valid until the registry version changes, which it
    // does whenever a name is registered, unregistered or forgotten. Versions never repeat across systems.
    void Resolve(std::string_view name, InputSlots& slots) const;
    std::uint64_t registryVersion() const { return registryVersion_; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    template <typename Value>
    using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

    // An idle state for None or a value outside the list.
    const ButtonState& Key(KeyCode key) const;
    const ButtonState* KeyByName(std::string_view name) const;
    // The virtual button of that name, else the device key of that name, else null.
    const ButtonState* NamedButton(std::string_view name) const;
    ButtonState& VirtualButton(std::string_view name);

    void Press(ButtonState& button);
    void Release(ButtonState& button);
    void Queue(ButtonState& button);
    void RegistryChanged();

    static inline InputSystem* current_ = nullptr;

    std::array<ButtonState, kKeyCodeCount> keys_{};
    NameMap<ButtonState> virtualButtons_;
    NameMap<float> virtualAxes_;
    NameMap<float> deviceAxes_;
    std::vector<ButtonState*> changed_;  // buttons with events since the last sample
    std::vector<ButtonState*> edged_;    // buttons whose edges the last sample set
    Vector3 mousePosition_{};
    std::uint64_t registryVersion_ = 0;
};

}  // namespace engine
