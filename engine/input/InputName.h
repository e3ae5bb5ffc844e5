#pragma once
// A name that a controller reads every frame, resolved to its slots in the current input system once,
// and again only when that system's registry of names changes (a name registered, unregistered or
// forgotten) or another system becomes current. Reading the slots gives what `Input` and
// `VirtualInput` give for the name, without a look-up by string.
#include <cstdint>
#include <string>

#include "engine/input/ButtonState.h"

namespace engine {

class InputSystem;

struct InputSlots {
    const ButtonState* virtualButton = nullptr;  // registered on the virtual layer
    const float* virtualAxis = nullptr;          // registered on the virtual layer
    const float* deviceAxis = nullptr;           // a named axis of the devices
    const ButtonState* key = nullptr;            // the device key of that name ("Space", "Mouse0")
};

class InputName {
public:
    InputName() = default;
    explicit InputName(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool empty() const { return name_.empty(); }
    // The slots of the name in the current system; all empty when there is none or the name is empty.
    const InputSlots& slots() const;

private:
    std::string name_;
    mutable const InputSystem* system_ = nullptr;
    mutable std::uint64_t version_ = 0;
    mutable InputSlots slots_;
};

}  // namespace engine
