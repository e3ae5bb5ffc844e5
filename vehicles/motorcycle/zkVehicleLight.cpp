/*
 * Drives a light and its optional lens flare from the motorcycle's events. The base class finds
 * the components, darkens them and handles switching and fading. The brake light polls the brakes
 * on the input's update event, while the head light reacts to the bike's start and finish actions.
 * Both subscribe in Start, which relies on vcInput having been found in OnCreate.
 */
#include "vehicles/motorcycle/zkVehicleLight.h"

#include "engine/math/Mathf.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "vehicles/motorcycle/zkMotorcycleEffect.h"

void zkVehicleLight::OnCreate() {
    vcInput = zkMotorcycleEffect::FindInput(*this);
    // Leaving here keeps vcLight and vcLensFlare empty, which the later methods check before use.
    if (!vcInput) return;
    vcLight = gameObject().GetComponent<engine::Light>();
    engine::Light* light = vcLight.get();
    if (!light) return;
    light->SetIntensity(0);
    light->SetRenderMode(engine::LightRenderMode::ForceVertex);
    vcLensFlare = gameObject().GetComponent<engine::LensFlare>();
    if (engine::LensFlare* flare = vcLensFlare.get()) {
        // The light's own flare is removed, leaving the LensFlare component as the one whose
        // brightness is controlled here.
        if (light->flare()) light->SetFlare({});
        flare->SetColor(light->color());
        flare->SetBrightness(0);
        flare->SetFadeSpeed(fadeSpeed);
    }
}

void zkVehicleLight::SetLight(float intensity, float brightness) {
    if (vcLight) vcLight->SetIntensity(intensity);
    if (vcLensFlare) vcLensFlare->SetBrightness(brightness);
}

void zkVehicleLight::SetIsActionEnabled(bool value) {
    // The brake light calls this on each update; without this return the flare would be reset each
    // time and its fade would never progress.
    if (value == isActionEnabled) return;
    isActionEnabled = value;
    if (value)
        SetLight(0, 0);
    else
        SetLight(lightIntensity, flareBrightness);
}

void zkVehicleLight::UpdateLensFlare(float deltaTime) {
    engine::LensFlare* flare = vcLensFlare.get();
    if (!flare) return;
    const float target = isActionEnabled ? flareBrightness : 0.0f;
    const float brightness = flare->brightness();
    // Each step covers a share of the remaining gap: at fadeSpeed 10 and 0.02 s the share is 0.2,
    // so from 0 toward 1.5 the flare goes to 0.3, then 0.54. The clamp stops steps longer than 0.1
    // s from overshooting.
    flare->SetBrightness(useImmediateOnOff
                             ? target
                             : brightness + (target - brightness) * engine::Mathf::Clamp01(fadeSpeed * deltaTime));
}

void zkBrakeLight::Start() {
    if (!vcInput) return;
    // Removing before adding keeps a single subscription even if Start runs again.
    vcInput->onUpdate.RemoveListener(this, &zkBrakeLight::OnUpdate);
    vcInput->onUpdate.AddListener(this, &zkBrakeLight::OnUpdate);
    zkMotorcycleEffect::ListenForDeath(*this, vcInput, &zkBrakeLight::OnDead);
}

void zkBrakeLight::OnUpdate(float deltaTime) {
    const zkMotorcycle& bike = *vcInput->vc;
    const bool braking = bike.brakeInput > 0.2f || bike.handBrakeInput;
    SetIsActionEnabled(braking);
    // Must follow SetIsActionEnabled, which on a change sets the light to the fade's starting
    // value, dark when switching on and full when switching off. This line gives the light its
    // real state at once, and just the flare fades.
    if (vcLight) vcLight->SetIntensity(braking ? lightIntensity : 0.0f);
    UpdateLensFlare(deltaTime);
}

void zkBrakeLight::OnDead(engine::SceneObject* /*bike*/) {
    zkMotorcycleEffect::Leave(*this, vcInput, &zkBrakeLight::OnUpdate);
}

void zkHeadLight::Start() {
    if (!vcInput) return;
    zkMotorcycle& bike = *vcInput->vc;
    bike.OnStartAction.RemoveListener(this, &zkHeadLight::OnStartAction);
    bike.OnStartAction.AddListener(this, &zkHeadLight::OnStartAction);
    bike.OnFinishAction.RemoveListener(this, &zkHeadLight::OnFinishAction);
    bike.OnFinishAction.AddListener(this, &zkHeadLight::OnFinishAction);
    zkMotorcycleEffect::ListenForDeath(*this, vcInput, &zkHeadLight::OnDead);
}

void zkHeadLight::SetLight(bool activate) {
    // The isDead test keeps the lamp dark if an action arrives after the bike has died. The base
    // calls are qualified because this one-argument SetLight hides the base's overload.
    if (!activate || !vcInput || vcInput->vc->isDead)
        zkVehicleLight::SetLight(0, 0);
    else
        zkVehicleLight::SetLight(lightIntensity, flareBrightness);
}

void zkHeadLight::OnStartAction(engine::SceneObject* /*player*/) {
    if (!isManual) SetLight(true);
}

void zkHeadLight::OnFinishAction(engine::SceneObject* /*player*/) {
    if (!isManual) SetLight(false);
}

void zkHeadLight::OnDead(engine::SceneObject* /*bike*/) {
    if (vcInput) {
        zkMotorcycle& bike = *vcInput->vc;
        // Unsubscribes before the object is destroyed, so the bike's events no longer refer to
        // this component.
        bike.OnStartAction.RemoveListener(this, &zkHeadLight::OnStartAction);
        bike.OnFinishAction.RemoveListener(this, &zkHeadLight::OnFinishAction);
        bike.onDead.RemoveListener(this, &zkHeadLight::OnDead);
    }
    gameObject().world().Destroy(gameObject());
}
