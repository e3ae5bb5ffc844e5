#pragma once
// On each pedestrian: a hurt sound for every attack its AI receives (never two at once), and, bound in
// the scene to the AI's death, its return to the pool 5 s later: health full, alive, switched off.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "kits/third_person/ai/vControlAIMelee.h"

namespace engine {
class AudioSource;
}
class vHealthController;

class vDamageAudio : public engine::Behaviour, public vIAIDamageListener {
    ENGINE_COMPONENT(vDamageAudio)
public:
    static constexpr float kDeathDelay = 5;  // s a dead pedestrian lies before it goes back to the pool

    engine::Ref<engine::AudioSource> collisionSource;  // found on the object when it starts
    std::vector<engine::AudioClip> damageAudioClips;
    engine::Ref<vHealthController> ai;  // the pedestrian's AI, found on the object when it starts

    void Start() override;
    void OnReceiveDamage(const vDamage& damage) override;
    void PlayDamageAudio();
    void Dead();
    void DeathDelay();

protected:
    static void BindMethods(engine::MethodBinder& bind);
};
