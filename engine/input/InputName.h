#pragma once
// A name that a controller reads every frame, resolved to its slots in the current input system once,
// and again only when that system's registry of names changes (a name registered, unregistered or
// forgotten) or another system becomes current. Reading the slots gives what `Input` and
// `VirtualInput` give for the name, without a look-up by string.
#include <cstdint>
#include <string>

#include "engine/input/ButtonState.h"

namespace engine {

struct InputSlots {
    const ButtonState* virtualButton = nullptr;  // registered on the virtual layer
    const float* virtualAxis = nullptr;          // registered on the virtual layer
    const float* deviceAxis = nullptr;           // a named axis of the devices
    const ButtonState* key = nullptr;            // the device key of that name ("Space", "Mouse0")
};

namespace detail {
// The registry version of the current input system (0 with none), kept by the systems: a resolved
// name is good while it equals the version it was resolved at, as versions never repeat.
inline std::uint64_t inputRegistryStamp = 0;
}  // namespace detail

class InputName {
public:
    InputName() = default;
    explicit InputName(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool empty() const { return name_.empty(); }
    // The slots of the name in the current system; all empty when there is none or the name is empty.
    const InputSlots& slots() const { return version_ == detail::inputRegistryStamp ? slots_ : Resolve(); }

private:
    const InputSlots& Resolve() const;

    std::string name_;
    mutable std::uint64_t version_ = ~std::uint64_t{0};  // never a stamp: the first read resolves
    mutable InputSlots slots_;
};

}  // namespace engine
