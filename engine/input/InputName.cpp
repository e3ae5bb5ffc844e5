#include "engine/input/InputName.h"

#include "engine/input/InputSystem.h"

namespace engine {

const InputSlots& InputName::Resolve(std::string_view name) const {
    const InputSystem* system = InputSystem::Current();
    if (system == system_ && (!system || system->registryVersion() == version_) && name == name_) return slots_;
    system_ = system;
    name_ = name;
    slots_ = InputSlots{};
    version_ = 0;
    if (system) {
        system->Resolve(name, slots_);
        version_ = system->registryVersion();
    }
    return slots_;
}

}  // namespace engine
