// Swimming: the oxygen that runs down under water and refills at the surface, its bar, the mouth
// bubbles and their sounds, the breath heard on surfacing, drowning and the drowned body.
#include "abilities/core/ZRKMath.h"
#include "abilities/core/zkParticleEmitter.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/swimming/zkSwimming.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Slider.h"

using engine::Mathf;
using Mode = zkSwimming::SwimModeAnimatorState;
using State = zkSwimming::SwimStateAnimatorState;

namespace {

void PlayAnyOnce(engine::AudioSource& source, const std::vector<engine::AudioClip>& clips) {
    if (clips.empty()) return;
    source.SetVolume(1);
    source.PlayOneShot(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

}  // namespace

float zkSwimming::OxygenRatio() const { return ZRKMath::Remap(oxygen.current, 0, oxygen.origin, 0, 1); }

// A supply at 0 or below under water drowns the swimmer on the next frame, however it got there.
bool zkSwimming::BreathConsumption() {
    if (HeroMotor().isDead) return false;
    const float step = engine::Time::deltaTime();
    bool breathing = true;
    if (OxygenRules()) {
        if (SwimMode() != Mode::UnderWater) {
            oxygen.current = Mathf::Lerp(oxygen.current, oxygen.origin, Mathf::Clamp01(oxygenRecoverySpeed * step));
            if (engine::Slider* slider = oxygenSlider.get()) slider->SetValue(oxygen.current);
            return true;
        }
        if (oxygen.current <= 0) {
            oxygen.current = 0;
            HeroMotor().ChangeHealth(0);
            SetMouthBubble(false);
        } else {
            oxygen.current -= breathAmount * step;
        }
        if (engine::Slider* slider = oxygenSlider.get()) slider->SetValue(oxygen.current);
        breathing = oxygen.current > 0;
    }
    PuffMouthBubbles(OxygenRules(), OxygenRules() ? OxygenRatio() : 1.0f);
    return breathing;
}

void zkSwimming::PuffMouthBubbles(bool oxygenRules, float ratio) {
    zkParticleEmitter* emitter = mouthBubbleEmitter.get();
    if (!emitter) return;
    mouthBubbleTimer += engine::Time::deltaTime();
    if (mouthBubbleTimer < mouthBubbleFrequency) return;
    mouthBubbleTimer = 0;
    const float amount = oxygenRules ? mouthBubbleAmountCurve.Evaluate(ratio) : 1.0f;
    if (engine::AudioSource* source = audioSource.get(); source && oxygenRules) {
        source->SetVolume(mouthBubbleVolumeCurve.Evaluate(ratio));
        const engine::AudioClip* clip = nullptr;
        if (ratio <= lightBreathOxygenRatio.min && mouthBubbleBClip)
            clip = &mouthBubbleBClip;
        else if (ratio > lightBreathOxygenRatio.min && ratio <= lightBreathOxygenRatio.max && mouthBubbleMClip)
            clip = &mouthBubbleMClip;
        else if (mouthBubbleSClip)
            clip = &mouthBubbleSClip;
        if (clip) source->PlayOneShot(*clip);
    }
    if (debugMode) engine::Log::Info("MouthBubbleEmitter: {}", amount);
    emitter->Emit(amount);
}

// The ratio left at the moment of surfacing: a light breath within the band, a deep one below it.
void zkSwimming::TakeSurfacingBreath() {
    engine::AudioSource* source = audioSource.get();
    if (!OxygenRules() || !source) return;
    const float ratio = OxygenRatio();
    if (ratio > lightBreathOxygenRatio.min && ratio <= lightBreathOxygenRatio.max) {
        PlayAnyOnce(*source, lightBreathClipList);
        OnLightBreath.Invoke();
    } else if (ratio > 0 && ratio <= lightBreathOxygenRatio.min) {
        PlayAnyOnce(*source, deepBreathClipList);
        OnDeepBreath.Invoke();
    }
}

void zkSwimming::SetOxygenSlider(bool enable) {
    if (engine::Slider* slider = oxygenSlider.get()) slider->gameObject().SetActive(enable);
}

void zkSwimming::SetMouthBubble(bool enable) {
    engine::SceneObject* bubbles = mouthBubbleFX.get();
    if (!bubbles || bubbles->activeSelf() == enable) return;
    mouthBubbleTimer = 0;
    bubbles->SetActive(enable);
}

void zkSwimming::AddOxygen(float value) {
    if (!(value > 0)) return;
    oxygen.current = Mathf::Min(oxygen.current + value, oxygen.origin);
}

void zkSwimming::SetDrowning() {
    if (SwimState() == State::Drown) return;
    SetSwimMode(Mode::UnderWater);
    SetSwimState(State::Drown);
    CrossFade(drowningAnimation, SwimmingAnimator::kDashFadeSeconds);
    if (useDeadGravity) SetSwimRigidbody();
    SetSwimCapsuleCollider();
    HeroMotor().hold.LockAllInput(*this, true);
    SetMouthBubble(false);
    SetOxygenSlider(false);
}

void zkSwimming::SetDead() {}

// Sinks with gravity and the extra pull until it lies on the bottom, where it stays.
void zkSwimming::UpdateDrownedBody(const zkThirdPersonController& motor) {
    engine::RigidBody& body = *rb;
    if (groundCaster.isDetected && groundCaster.distance < motor.groundMaxDistance)
        HeroMotor().hold.Set(*this, HeroSwitch::IsKinematic, true);
    else if (useDeadGravity)
        body.AddForce(engine::Vector3::down * deadExtraGravity * engine::Time::fixedDeltaTime(),
                      engine::ForceMode::VelocityChange);
}

// A drowned hero that lives again (respawned where it drowned) is given its body and controls back,
// and swims again as the water around it says.
void zkSwimming::ReleaseDrowned() {
    if (isOnAction) {
        ExitActionState();
        return;
    }
    GiveBackDrownedBody();
    SetSwimMode(Mode::None);
    SetSwimState(State::None);
    SetSwimRigidbody();
}

void zkSwimming::GiveBackDrownedBody() {
    HeroHold& hold = HeroMotor().hold;
    hold.Set(*this, HeroSwitch::IsKinematic, false);
    hold.LockAllInput(*this, false);
}
