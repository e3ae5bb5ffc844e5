#pragma once
// A name that a controller reads every frame, resolved to its slots in the current input system once,
// and again only when that system's registry of names changes (a name registered, unregistered or
// forgotten), another system becomes current, or the name itself changes. Reading the slots gives what
// `Input` and `VirtualInput` give for the name, without a look-up by string.
#include <cstdint>
#include <string>
#include <string_view>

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
    // The slots of `name` in the current system; all empty when there is none.
    const InputSlots& Resolve(std::string_view name) const;

private:
    mutable std::string name_;
    mutable const InputSystem* system_ = nullptr;
    mutable std::uint64_t version_ = 0;
    mutable InputSlots slots_;
};

}  // namespace engine
