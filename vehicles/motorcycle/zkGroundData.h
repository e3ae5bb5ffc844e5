#pragma once
// The motorcycle's data assets: the ground kinds its wheels tell apart by the physics material they
// touch, with each kind's grip, skid and smoke settings, and the tyre friction numbers.
#include <memory>
#include <vector>

#include "abilities/core/zkBaseClasses.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace engine {
class PhysicsMaterial;
class SceneObject;
}  // namespace engine
class zkSkidmark;

class zkGroundData : public zkDataAsset {
public:
    struct GroundFrictions {
        std::shared_ptr<engine::PhysicsMaterial> physicsMaterial;  // a wheel on this material is on this ground
        float forwardStiffness = 1;
        float sidewaysStiffness = 1;
        float slip = 0.3f;               // slip above which the wheel skids here: mark, sound and smoke
        float wheelDampingRate = 0.25f;  // given to the wheel collider on this ground
        float volume = 1;                // of the skid sound
        engine::Ref<engine::SceneObject> slipSmokePrefab;  // tyre-smoke emitter, one copy per wheel
        engine::AudioClip acSkid;
        engine::Ref<zkSkidmark> skidmark;  // skid-mark mesh template
    };
    // Entry 0 is the fallback ground.
    std::vector<GroundFrictions> groundFrictions;
};

class zkWheelFrictionData : public zkDataAsset {
public:
    float forwardExtremumSlip = 0.4f;
    float forwardExtremumValue = 1;
    float forwardAsymptoteSlip = 0.8f;
    float forwardAsymptoteValue = 0.5f;
    float sidewaysExtremumSlip = 0.2f;
    float sidewaysExtremumValue = 1;
    float sidewaysAsymptoteSlip = 0.5f;
    float sidewaysAsymptoteValue = 0.75f;
};
