#pragma once
// A state behaviour that plays one of its clips, with a random pitch, when its state is entered,
// reaches a point of its clip, or is left. The sound comes from an object made from
// audioSourcePrefab at the animator's place on the first play and kept for the later ones.
#include <vector>

#include "abilities/core/zkStateTriggerSMB.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class zkTriggerSoundSMB : public zkStateTriggerSMB {
public:
    engine::Ref<engine::SceneObject> audioSourcePrefab;  // a template with an audio source
    std::vector<engine::AudioClip> clipList;
    float randomPitchRange = 0.2f;                       // the pitch varies within 1 +- this
    engine::Ref<engine::SceneObject> audioSourceObject;  // made on the first play

    // Nothing without a template or clips. Plays once over earlier plays.
    virtual void PlayClip(engine::Animator& animator);

protected:
    void Act(engine::Animator& animator) override { PlayClip(animator); }
};
