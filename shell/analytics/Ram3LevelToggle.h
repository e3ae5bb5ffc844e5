#pragma once
// The device-memory tier: measures the memory once, hides the objects of its tier and publishes the
// memory, the tier and a preset for the rest of the game. It starts before every other component, so
// that no reader of `DetectedRamMB` runs before it is known.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/RunStatic.h"

namespace engine {
class SceneObject;
}

class Ram3LevelToggle : public engine::Behaviour {
    ENGINE_COMPONENT(Ram3LevelToggle)
public:
    static constexpr int kExecutionOrder = -1000;

    static engine::RunStatic<int> DetectedRamMB;  // MB; 0 until the component has started
    static engine::RunStatic<int> CurrentTier;    // 0 low, 1 mid, 2 high
    static engine::RunStatic<int> CurrentPresetIndex;

    std::vector<engine::Ref<engine::SceneObject>> for4GB, for6GB, for8GB;  // hidden on a low, mid, high device
    int lowLimitMB = 4000;
    int midLimitMB = 6000;
    int highLimitMB = 8000;
    int lowRamPresetIndex = 0;
    int midRamPresetIndex = 1;
    int highRamPresetIndex = 2;
    int ultraRamPresetIndex = 2;
    bool debugOverride = false;
    int debugRamMB = 3500;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Start() override;

    int GetTierFromRam(int ramMB) const;
    static void SetArrayActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool on);
};
