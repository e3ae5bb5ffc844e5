#include "engine/input/InputName.h"

#include "engine/input/InputSystem.h"

namespace engine {

const InputSlots& InputName::slots() const {
    const InputSystem* system = InputSystem::Current();
    if (system == system_ && (!system || system->registryVersion() == version_)) return slots_;
    system_ = system;
    slots_ = InputSlots{};
    version_ = 0;
    if (system && !name_.empty()) {
        system->Resolve(name_, slots_);
        version_ = system->registryVersion();
    }
    return slots_;
}

}  // namespace engine
