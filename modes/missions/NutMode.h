#pragma once
// The nut hunt: for `missionDuration` seconds a nut drops every `spawnInterval` onto the ground at a
// random spot within `spawnRadius` of the centre; touching one collects it for `coinsPerNut` coins, shown
// on the coin bar (never stored). When the time is up the nuts left vanish. A hunt starts when the hunt's
// object is first switched on, and again through `StartMission` once the last has ended.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "kits/tween/Tween.h"

namespace engine {
class AudioSource;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class NutMode : public engine::Behaviour {
    ENGINE_COMPONENT(NutMode)
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    static inline engine::Ref<NutMode> Instance;

    ObjectRef nutPrefab;  // carries a Nut and a trigger
    float missionDuration = 8;  // s
    float spawnInterval = 0.5f;  // s between two drops
    int maxNuts = 20;            // nuts lying at once, at most
    int groundLayers = ~0;       // what a drop lands on
    float groundOffset = 0.2f;   // m above the ground
    float spawnRadius = 10;      // m
    engine::Ref<engine::Transform> spawnCenter;  // the world's origin when unset
    ObjectRef collectEffect;
    engine::AudioClip collectSound;
    engine::Ref<engine::AudioSource> audioSource;
    ObjectRef coinBar;
    engine::Ref<engine::Text> coinText;
    int coinsPerNut = 100;
    ObjectRef missionTimerUI;
    engine::Ref<engine::Text> missionTimerText;
    bool isActive = false;  // a hunt runs
    int nutsCollected = 0;  // in this hunt
    int totalCoins = 0;     // since the scene started
    float currentTimer = 0;  // s left
    std::vector<ObjectRef> spawnedNuts;

    void OnCreate() override;
    void Update() override;

    // A new hunt, unless one runs.
    void StartMission();
    // Collects a nut touched during a hunt (between hunts nothing is collected).
    void CollectNut(engine::SceneObject& nut);
    void EndMission();
    // One drop: straight down onto the ground from 50 m above a random point of the disc.
    void SpawnNut();
    void UpdateTimerUI(float time);
    void UpdateCoinUI();

private:
    engine::Routine SpawnNuts();
    tween::Tween coinPulse_;
    int shownSeconds_ = -1;  // the timer text's seconds, so that it is written only when it changes
};
