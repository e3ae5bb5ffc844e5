/*
 * Hands out the running engine's display settings, or one shared constant set of defaults when
 * none runs.
 */
#include "engine/render/Display.h"

#include "engine/runtime/Engine.h"

namespace engine {

DisplaySettings::DisplaySettings() : qualityNames{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"} {
    // Set in the body because qualityLevel is declared before qualityNames; six names give 5.
    qualityLevel = static_cast<int>(qualityNames.size()) - 1;
}

DisplaySettings* DisplaySettings::Current() {
    return Engine::HasCurrent() ? &Engine::Current().Module<DisplaySettings>() : nullptr;
}

const DisplaySettings& DisplaySettings::CurrentOrDefaults() {
    static const DisplaySettings defaults;
    const DisplaySettings* current = Current();
    return current ? *current : defaults;
}

}  // namespace engine
