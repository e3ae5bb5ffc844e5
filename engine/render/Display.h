#pragma once
// The display state of the running engine: screen size, sleep setting, orientation and quality level.
// One per engine (a module), so every test starts from the defaults. `Screen` and `QualitySettings`
// are the facades game code calls.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class DisplaySettings : public EngineModule {
public:
    DisplaySettings();

    // The current engine's settings; null when no engine runs.
    static DisplaySettings* Current();
    // The current engine's settings, or the defaults when no engine runs.
    static const DisplaySettings& CurrentOrDefaults();

    int width = 1920;
    int height = 1080;
    int sleepTimeout = -2;  // the system's setting
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    int qualityLevel;
    bool lastApplyExpensiveChanges = false;
    std::vector<std::string> qualityNames;

    // Grows with every change of the screen size, so that canvases can follow it.
    std::uint64_t screenVersion = 1;
};

}  // namespace engine
