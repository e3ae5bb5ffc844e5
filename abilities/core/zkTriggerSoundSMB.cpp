/*
 * Plays a randomly picked clip through one audio object that is made when first needed and then
 * reused.
 */
#include "abilities/core/zkTriggerSoundSMB.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

void zkTriggerSoundSMB::PlayClip(engine::Animator& animator) {
    const engine::SceneObject* prefab = audioSourcePrefab.get();
    // The empty test also keeps the random index below from being drawn out of zero clips.
    if (!prefab || clipList.empty()) return;
    // The position is taken only here, so later plays do not move the object to the animator.
    if (!audioSourceObject)
        audioSourceObject = &animator.gameObject().world().Instantiate(*prefab, animator.transform().position(),
                                                                       engine::Quaternion::identity);
    engine::AudioSource* source = audioSourceObject->GetComponent<engine::AudioSource>();
    if (!source) return;
    const std::size_t index = engine::Random::Index(clipList.size());
    // A range of 0.2 gives a pitch from 0.8 to 1.2.
    source->SetPitch(engine::Random::Range(1.0f - randomPitchRange, 1.0f + randomPitchRange));
    source->PlayOneShot(clipList[index]);
}
