/*
 * Sorts the device into one of three memory tiers at start, switches off the object list that
 * belongs to that tier, and leaves the memory, tier and preset in run-wide statics for other code
 * to read.
 */
#include "shell/analytics/Ram3LevelToggle.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

engine::RunStatic<int> Ram3LevelToggle::DetectedRamMB{0};
engine::RunStatic<int> Ram3LevelToggle::CurrentTier{0};
engine::RunStatic<int> Ram3LevelToggle::CurrentPresetIndex{0};

void Ram3LevelToggle::Start() {
    // With `debugOverride` on, the debug figure replaces the real one everywhere, in the published
    // `DetectedRamMB` as well.
    const int memory = debugOverride ? debugRamMB : engine::Application::systemMemorySize();
    DetectedRamMB = memory;
    const int tier = GetTierFromRam(memory);
    CurrentTier = tier;
    int preset = 0;
    switch (tier) {
        case 0:
            SetArrayActive(for4GB, false);
            preset = lowRamPresetIndex;
            engine::Log::Info("[Ram3LevelToggle] RAM={}MB → TIER=LOW → PRESET={}", memory, preset);
            break;
        case 1:
            SetArrayActive(for6GB, false);
            preset = midRamPresetIndex;
            engine::Log::Info("[Ram3LevelToggle] RAM={}MB → TIER=MID → PRESET={}", memory, preset);
            break;
        default:
            SetArrayActive(for8GB, false);
            preset = ultraRamPresetIndex;
            engine::Log::Info("[Ram3LevelToggle] RAM={}MB → TIER=HIGH/ULTRA → PRESET={}", memory, preset);
            break;
    }
    CurrentPresetIndex = preset;
}

// Limits are inclusive, and the gap between mid and high counts as mid. With the defaults, 4000
// gives 0, 4001 and 7999 give 1, and 8000 gives 2.
int Ram3LevelToggle::GetTierFromRam(int ramMB) const {
    if (ramMB <= lowLimitMB) return 0;
    if (ramMB <= midLimitMB) return 1;
    if (ramMB >= highLimitMB) return 2;
    return 1;
}

void Ram3LevelToggle::SetArrayActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool on) {
    // Empty entries are passed over, so one missing object does not keep the rest from being
    // switched.
    for (const auto& object : objects)
        if (object) object->SetActive(on);
}
