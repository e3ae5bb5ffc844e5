/*
 * Collects key, button and axis events and turns button events into per-frame state. Press and
 * Release change a button's live part and queue it; SampleFrame copies queued buttons into the
 * part that reads report, so an edge lasts until the next sample. Axes skip this step and are read
 * as last set. A change to the set of names calls RegistryChanged, whose new version makes an
 * InputName resolve its pointers again.
 */
#include "engine/input/InputSystem.h"

#include "engine/log/Log.h"

namespace engine {

namespace {

// Enough for every button a frame touches in play; more only grows the lists once.
constexpr std::size_t kExpectedButtonsPerFrame = 32;

// Gives a pointer to the stored value, or null; the trailing type keeps it const when the map is
// const.
template <typename Map>
auto Lookup(Map& map, std::string_view name) -> decltype(&map.begin()->second) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

const ButtonState kIdleButton{};

// Shared by every system, so that a slot resolved in one never passes for one of another.
std::uint64_t lastRegistryVersion = 0;

// Every index into keys_ made from a key code passes this check first.
bool IsDeviceKey(KeyCode key) { return key != KeyCode::None && static_cast<std::size_t>(key) < kKeyCodeCount; }

// A pressable key of that name; an unknown name (or "None") is reported for the event that wanted it.
bool DeviceKeyFromName(std::string_view name, KeyCode& key, std::string_view action) {
    if (KeyCodeFromName(name, key) && key != KeyCode::None) return true;
    Log::Warning("Input: no key named \"{}\" to {}.", name, action);
    return false;
}

}  // namespace

InputSystem::InputSystem() {
    changed_.reserve(kExpectedButtonsPerFrame);
    edged_.reserve(kExpectedButtonsPerFrame);
    RegistryChanged();
}

// Counting starts at 1, so no system has version 0, the stamp for no current system. A system that
// is not current leaves the stamp alone and publishes its version in MakeCurrent.
void InputSystem::RegistryChanged() {
    registryVersion_ = ++lastRegistryVersion;
    if (current_ == this) detail::inputRegistryStamp = registryVersion_;
}

void InputSystem::Resolve(std::string_view name, InputSlots& slots) const {
    slots.virtualButton = Lookup(virtualButtons_, name);
    slots.virtualAxis = Lookup(virtualAxes_, name);
    slots.deviceAxis = Lookup(deviceAxes_, name);
    slots.key = KeyByName(name);
}

InputSystem::~InputSystem() {
    if (current_ == this) {
        current_ = nullptr;
        // Cached slots point into this system, so the stamp must change before an InputName reads
        // them again.
        detail::inputRegistryStamp = 0;
    }
}

void InputSystem::MakeCurrent() {
    current_ = this;
    detail::inputRegistryStamp = registryVersion_;
}

bool InputSystem::PressKey(std::string_view name) {
    KeyCode key = KeyCode::None;
    if (!DeviceKeyFromName(name, key, "press")) return false;
    PressKey(key);
    return true;
}

bool InputSystem::ReleaseKey(std::string_view name) {
    KeyCode key = KeyCode::None;
    if (!DeviceKeyFromName(name, key, "release")) return false;
    ReleaseKey(key);
    return true;
}

void InputSystem::PressKey(KeyCode key) {
    if (IsDeviceKey(key)) Press(keys_[static_cast<std::size_t>(key)]);
}

void InputSystem::ReleaseKey(KeyCode key) {
    if (IsDeviceKey(key)) Release(keys_[static_cast<std::size_t>(key)]);
}

// Only a new name changes the registry; a known axis is overwritten in place, so pointers already
// resolved see the value without another look-up.
void InputSystem::SetDeviceAxis(std::string_view name, float value) {
    if (float* axis = Lookup(deviceAxes_, name)) {
        *axis = value;
    } else {
        deviceAxes_.emplace(std::string(name), value);
        RegistryChanged();
    }
}

bool InputSystem::AxisExists(std::string_view name) const { return virtualAxes_.contains(name); }

void InputSystem::RegisterAxis(std::string_view name) {
    if (AxisExists(name)) return;
    virtualAxes_.emplace(std::string(name), 0.0f);
    RegistryChanged();
}

void InputSystem::UnRegisterAxis(std::string_view name) {
    const auto found = virtualAxes_.find(name);
    if (found == virtualAxes_.end()) return;
    virtualAxes_.erase(found);
    // An InputName may still point at the erased value; the new version makes it let go.
    RegistryChanged();
}

void InputSystem::SetAxis(std::string_view name, float value) {
    if (float* axis = Lookup(virtualAxes_, name)) {
        *axis = value;
    } else {
        virtualAxes_.emplace(std::string(name), value);
        RegistryChanged();
    }
}

bool InputSystem::ButtonExists(std::string_view name) const { return virtualButtons_.contains(name); }

void InputSystem::SetButtonDown(std::string_view name) { Press(VirtualButton(name)); }

void InputSystem::SetButtonUp(std::string_view name) { Release(VirtualButton(name)); }

void InputSystem::SampleFrame() {
    // Old edges go first, because a button may be in both lists. One pressed and released between
    // samples reports wentDown and wentUp together with held false, and the next sample clears
    // both.
    for (ButtonState* button : edged_) {
        button->wentDown = false;
        button->wentUp = false;
    }
    edged_.clear();
    for (ButtonState* button : changed_) {
        button->held = button->down;
        button->wentDown = button->pressedSinceSample;
        button->wentUp = button->releasedSinceSample;
        button->pressedSinceSample = false;
        button->releasedSinceSample = false;
        button->queued = false;
        if (button->wentDown || button->wentUp) edged_.push_back(button);
    }
    changed_.clear();
}

void InputSystem::Reset() {
    keys_.fill(ButtonState{});
    virtualButtons_.clear();
    virtualAxes_.clear();
    deviceAxes_.clear();
    // Both lists hold pointers into virtualButtons_, so they must be emptied along with it.
    changed_.clear();
    edged_.clear();
    mousePosition_ = Vector3{};
    RegistryChanged();
}

float InputSystem::GetAxis(std::string_view name) const {
    // A virtual axis hides a device axis of the same name even while it is 0.
    if (const float* axis = Lookup(virtualAxes_, name)) return *axis;
    if (const float* axis = Lookup(deviceAxes_, name)) return *axis;
    return 0.0f;
}

bool InputSystem::GetButton(std::string_view name) const {
    const ButtonState* button = NamedButton(name);
    return button != nullptr && button->held;
}

bool InputSystem::GetButtonDown(std::string_view name) const {
    const ButtonState* button = NamedButton(name);
    return button != nullptr && button->wentDown;
}

bool InputSystem::GetButtonUp(std::string_view name) const {
    const ButtonState* button = NamedButton(name);
    return button != nullptr && button->wentUp;
}

bool InputSystem::GetKey(std::string_view name) const {
    const ButtonState* key = KeyByName(name);
    return key != nullptr && key->held;
}

bool InputSystem::GetKeyDown(std::string_view name) const {
    const ButtonState* key = KeyByName(name);
    return key != nullptr && key->wentDown;
}

bool InputSystem::GetKeyUp(std::string_view name) const {
    const ButtonState* key = KeyByName(name);
    return key != nullptr && key->wentUp;
}

const ButtonState& InputSystem::Key(KeyCode key) const {
    return IsDeviceKey(key) ? keys_[static_cast<std::size_t>(key)] : kIdleButton;
}

// Silent on unknown names, unlike the press and release path, since a name may belong to a virtual
// button or axis alone.
const ButtonState* InputSystem::KeyByName(std::string_view name) const {
    KeyCode key = KeyCode::None;
    if (!KeyCodeFromName(name, key) || key == KeyCode::None) return nullptr;
    return &Key(key);
}

const ButtonState* InputSystem::NamedButton(std::string_view name) const {
    // Once used, a virtual button hides the device key of its name, even while up.
    if (const ButtonState* button = Lookup(virtualButtons_, name)) return button;
    return KeyByName(name);
}

ButtonState& InputSystem::VirtualButton(std::string_view name) {
    if (ButtonState* button = Lookup(virtualButtons_, name)) return *button;
    RegistryChanged();
    // The address is queued by Press and Release and cached by InputName, so it must stay valid
    // while further buttons are added.
    return virtualButtons_.emplace(std::string(name), ButtonState{}).first->second;
}

void InputSystem::Press(ButtonState& button) {
    // A repeated press while down makes no new edge.
    if (button.down) return;
    button.down = true;
    button.pressedSinceSample = true;
    Queue(button);
}

void InputSystem::Release(ButtonState& button) {
    if (!button.down) return;
    button.down = false;
    button.releasedSinceSample = true;
    Queue(button);
}

void InputSystem::Queue(ButtonState& button) {
    // A press and a release between two samples share a single entry in changed_.
    if (button.queued) return;
    button.queued = true;
    changed_.push_back(&button);
}

}  // namespace engine
