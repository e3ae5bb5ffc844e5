#pragma once
// The motorcycle's lights, on children of the bike, each a light with an optional lens flare: the
// brake light glows while the rider brakes, the head light is on while a rider is on the bike. A
// light without a bike input among its parents stays dark and does nothing. Both go with their
// objects when the bike dies.
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class LensFlare;
class Light;
class SceneObject;
}  // namespace engine
class zkMotorcycleInput;

class zkVehicleLight : public vBehaviour {
public:
    bool useImmediateOnOff = false;  // the flare switches at once instead of fading
    float fadeSpeed = 10;            // per s; also the flare's own
    float lightIntensity = 5;        // when on
    float flareBrightness = 1.5f;    // when on
    engine::Ref<zkMotorcycleInput> vcInput;
    engine::Ref<engine::Light> vcLight;
    engine::Ref<engine::LensFlare> vcLensFlare;  // optional

    bool IsActionEnabled() const { return isActionEnabled; }
    // On a change: switching on starts a fade-in from dark, switching off a fade-out from full.
    virtual void SetIsActionEnabled(bool value);

    // The light dark and drawn per vertex; the flare takes the light's colour, dark.
    void OnCreate() override;
    void Start() override {}
    // The flare toward full brightness while enabled, toward dark otherwise.
    virtual void UpdateLensFlare(float deltaTime);

protected:
    void SetLight(float intensity, float brightness);
    bool isActionEnabled = false;
};

class zkBrakeLight : public zkVehicleLight {
    ENGINE_COMPONENT(zkBrakeLight)
public:
    void Start() override;
    // Braking is a foot brake above 0.2 or the hand brake, with the engine on or off.
    virtual void OnUpdate(float deltaTime);
    void OnDead(engine::SceneObject* bike);
};

class zkHeadLight : public zkVehicleLight {
    ENGINE_COMPONENT(zkHeadLight)
public:
    bool isManual = false;  // riders getting on and off do not switch it

    void Start() override;
    void SetLight(bool activate);
    void OnStartAction(engine::SceneObject* player);
    void OnFinishAction(engine::SceneObject* player);
    void OnDead(engine::SceneObject* bike);
};
