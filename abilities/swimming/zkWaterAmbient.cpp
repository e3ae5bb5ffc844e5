/*
 * Mixes two water sounds from one measure, the height of this component's transform above the
 * swimmer's water surface. OnCreate leaves the component unavailable, and Init turns it on once it
 * has a swimmer and both sources. From then on Update sets the volumes each frame, while
 * isOnAction records that the in-water sounds were started, so they start once on entering the
 * water and stop once on leaving it.
 */
#include "abilities/swimming/zkWaterAmbient.h"

#include "abilities/swimming/zkSwimming.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

using Type = zkWaterAmbient::AboveWaterAmbientType;

void zkWaterAmbient::OnCreate() {
    tr = &transform();
    if (HasSources())
        aboveWaterAudioLowPassFilter = aboveWaterAudioSource->gameObject().GetComponent<engine::AudioLowPassFilter>();
    else if (debugMode)
        engine::Log::Error("[zkWaterAmbient]AudioSource has not been assigned");
    SetIsAvailable(false);
}

void zkWaterAmbient::Init(zkSwimming* swimmer) {
    swimming = swimmer;
    SetIsAvailable(HasSources() && swimmer);
    // InWater is left to Update, which starts that source when the hero enters water.
    if (aboveWaterAmbientType != Type::Always) return;
    if (engine::AudioSource* above = aboveWaterAudioSource.get()) {
        if (IsAvailable()) {
            above->SetVolume(maxAboveWaterVolume);
            above->Play();
        } else {
            above->SetVolume(0);
            above->Stop();
        }
    }
}

void zkWaterAmbient::Update() {
    const zkSwimming* swimmer = swimming.get();
    if (!IsAvailable() || !swimmer || !HasSources()) return;
    distanceToWaterSurface = tr->position().y - swimmer->WaterSurfaceLevel();
    // At 2 m below the surface with the default depth of 5 this gives 0.4, so the default volumes
    // become 0.18 above and 0.4 below. A depth setting of 0 avoids the division and gives 0.
    underWaterProportion = distanceToWaterSurface >= 0 || maxUnderWaterAmbientDepth == 0
                               ? 0.0f
                               : engine::Mathf::Min(-distanceToWaterSurface / maxUnderWaterAmbientDepth, 1.0f);
    // Out of water the surface level reads 0: a camera below that height hears no water then.
    if (engine::AudioLowPassFilter* filter = aboveWaterAudioLowPassFilter.get())
        filter->SetEnabled(swimmer->HasWater() && distanceToWaterSurface < 0);
    if (!swimmer->HasWater()) {
        if (isOnAction) StopInWaterSounds();
        return;
    }
    const float proportion = engine::Mathf::Clamp01(underWaterProportion);
    if (aboveWaterAmbientType == Type::InWater) {
        aboveWaterAudioSource->SetVolume(maxAboveWaterVolume * (1 - proportion));
        if (!isOnAction) aboveWaterAudioSource->Play();
    }
    if (useUnderWaterAmbient) {
        underWaterAudioSource->SetVolume(proportion * maxUnderWaterVolume);
        if (!isOnAction) underWaterAudioSource->Play();
    }
    isOnAction = true;
}

void zkWaterAmbient::StopInWaterSounds() {
    isOnAction = false;
    if (aboveWaterAmbientType == Type::InWater) {
        aboveWaterAudioSource->SetVolume(0);
        aboveWaterAudioSource->Stop();
    }
    // Stopped without asking useUnderWaterAmbient, so a sound started before that switch was
    // turned off ends too.
    underWaterAudioSource->SetVolume(0);
    underWaterAudioSource->Stop();
}
