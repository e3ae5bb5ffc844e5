#pragma once
// The ambient sound of water, on the camera or under it: a sound heard above the surface and a
// muffled one heard below it, cross-faded by the camera's depth below the water's surface while the
// hero is in water. The hero's swimming hands itself over when it starts (Init); until then, and
// without both sources, the component stays off.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class AudioLowPassFilter;
class AudioSource;
class Transform;
}  // namespace engine
class zkSwimming;

class zkWaterAmbient : public vBehaviour {
    ENGINE_COMPONENT(zkWaterAmbient)
public:
    // None: the above-water source is not driven; InWater: it plays while the hero is in water;
    // Always: it plays all the time.
    enum class AboveWaterAmbientType : int { None = 0, InWater = 1, Always = 2 };

    AboveWaterAmbientType aboveWaterAmbientType = AboveWaterAmbientType::InWater;
    engine::Ref<engine::AudioSource> aboveWaterAudioSource;  // required
    float maxAboveWaterVolume = 0.3f;                        // with the camera above the surface
    bool useUnderWaterAmbient = true;
    engine::Ref<engine::AudioSource> underWaterAudioSource;  // required
    float maxUnderWaterAmbientDepth = 5;                     // m below the surface where the mix is complete
    float maxUnderWaterVolume = 1;
    engine::Event<> OnAboveWater;  // kept for the scene; not raised
    engine::Event<> OnUnderWater;
    bool debugMode = false;

    bool isAvailable = false;
    bool isOnAction = false;           // the in-water sounds run
    float distanceToWaterSurface = 0;  // m, the camera's height above the surface
    float underWaterProportion = 0;    // 0 above the surface, 1 at maxUnderWaterAmbientDepth below it
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::AudioLowPassFilter> aboveWaterAudioLowPassFilter;  // muffles the surface sound below it
    engine::Ref<zkSwimming> swimming;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    bool IsOnAction() const { return isOnAction; }
    void SetIsOnAction(bool value) { isOnAction = value; }

    void OnCreate() override;
    void Update() override;
    virtual void Init(zkSwimming* swimmer);

private:
    bool HasSources() const { return aboveWaterAudioSource && underWaterAudioSource; }
    void StopInWaterSounds();
};
