#pragma once
// Sits on a character with a vehicle rider and is told when a launcher fires rockets at it: it keeps
// the launcher's owner as the rocket to beware of. A character without a vehicle rider loses it one
// frame after start.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine
class zkVehicleRider;

class zkVWRocketDetector : public vBehaviour {
    ENGINE_COMPONENT(zkVWRocketDetector)
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip warningClip;
    bool debugMode = false;
    engine::Ref<zkVehicleRider> vehicleRider;
    engine::Ref<engine::Transform> targetRocket;

    void Start() override;
    void OnDetectedRocketLaunch(engine::Transform* rocket);

private:
    engine::Routine StartDetector();
};
