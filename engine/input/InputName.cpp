/*
 * Looks the name up afresh and stores the stamp it was resolved at, clearing old slots so none
 * outlives its system.
 */
#include "engine/input/InputName.h"

#include "engine/input/InputSystem.h"

namespace engine {

const InputSlots& InputName::Resolve() const {
    const InputSystem* system = InputSystem::Current();
    slots_ = InputSlots{};
    if (system && !name_.empty()) system->Resolve(name_, slots_);
    version_ = detail::inputRegistryStamp;
    return slots_;
}

}  // namespace engine
