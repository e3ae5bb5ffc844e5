/*
 * Attaches state behaviours to a controller's first layer, looking states up by name and skipping
 * those it lacks. Both jump states share one voice template built in the world; the death state
 * gets a pair of time-scale changes.
 */
#include "scenes/world/HeroStateEffects.h"

#include "abilities/core/zkTimeScaleSMB.h"
#include "abilities/core/zkTriggerSoundSMB.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace scenes::world {

namespace {

using Trigger = zkStateTriggerSMB::TriggerType;

constexpr float kDeathTimeScale = 0.4f;
constexpr float kDeathSlowMotionEnd = 0.9f;  // of the "Dead" state's clip: normal time again

// The hero's voice, copied once per animator on its first jump: a template under an inactive parent.
engine::SceneObject& BuildVoiceTemplate(engine::World& world) {
    engine::SceneObject& templates = world.CreateObject("HeroSoundTemplates");
    engine::SceneObject& voice = world.CreateObject("HeroVoice", &templates.transform());
    voice.AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
    // Only the parent is switched off; the voice's own active flag is left alone, so a copy placed
    // under an active parent is not held inactive.
    templates.SetActive(false);
    return voice;
}

void AddJumpSound(engine::AnimatorState& state, engine::SceneObject& voice) {
    auto& sound = state.AddBehaviour<zkTriggerSoundSMB>();
    sound.audioSourcePrefab = &voice;
    sound.clipList = {engine::AudioClip::Create("HeroJump_1", 0.4f), engine::AudioClip::Create("HeroJump_2", 0.4f)};
}

void AddDeathSlowMotion(engine::AnimatorState& dead) {
    dead.AddBehaviour<zkTimeScaleSMB>().targetTimeScale = kDeathTimeScale;
    // The second behaviour undoes the first: time runs at 0.4 until the clip's normalized time
    // reaches 0.9, then returns to 1.
    auto& back = dead.AddBehaviour<zkTimeScaleSMB>();
    back.triggerType = Trigger::NormalizedTime;
    back.normalizedTime = kDeathSlowMotionEnd;
    back.targetTimeScale = 1;
}

}  // namespace

// The controller needs at least one layer. Call this once per controller, since each call creates
// another template and adds the behaviours again.
void AddHeroStateEffects(engine::World& world, engine::AnimatorController& controller) {
    engine::AnimatorControllerLayer& base = controller.layers.front();
    engine::SceneObject& voice = BuildVoiceTemplate(world);
    for (const char* jump : {"Jump", "JumpMove"})
        if (engine::AnimatorState* state = base.FindState(jump)) AddJumpSound(*state, voice);
    if (engine::AnimatorState* dead = base.FindState("Dead")) AddDeathSlowMotion(*dead);
}

}  // namespace scenes::world
