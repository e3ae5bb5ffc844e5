#pragma once
// The fish-catching mission of the water ride: fish wait at fixed spawn points and the creature the
// hero rides bites them. Each bite gives coins and hides the fish for 5 s; once the mission is
// accepted, bites count. Reaching the target raises the stored target, celebrates and shows the success
// panel 5 s later with an interstitial; the mission goes on toward the new target. The hub holds it
// (`_FishModeController`) and starts it with the crocodile or the shark ride.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SceneObject;
class Slider;
class Text;
class Transform;
}  // namespace engine

class HeroFishModeController : public engine::Behaviour {
    ENGINE_COMPONENT(HeroFishModeController)
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    ObjectRef fishPrefab;  // with FishBehavior and a trigger
    std::vector<engine::Ref<engine::Transform>> spawnPoints;  // one fish at each, no rotation
    float respawnDelay = 5;       // s a caught fish stays hidden
    int initialTargetFishes = 5;  // the target when none is stored
    int targetIncrement = 2;      // added at each completion
    ObjectRef uiGroup;            // the counter and its bar
    ObjectRef missionPanel;       // the accept panel with its countdown
    ObjectRef successPanel;
    engine::Ref<engine::Text> missionCountdownText;
    engine::Ref<engine::Slider> missionCountdownBar;
    engine::Ref<engine::Text> fishCounterText;
    engine::Ref<engine::Text> targetFishesText;  // the target alone
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::ParticleSystem> coinParticle;  // where a fish is caught
    ObjectRef confettiParticle;
    engine::AudioClip fishSound, completeSound, missionStartSound, confettiSound;
    float soundVolume = 1;  // the clips play at the source's own volume
    engine::Ref<engine::AudioSource> _AudioSource;
    ObjectRef popupMessage;  // the start pop-up, with its animator
    engine::Ref<engine::Text> popupText;
    float popupDelay = 2;     // s before the pop-up shows
    float popupDuration = 3;  // s it stays open
    std::vector<ObjectRef> spawnedFishes;
    int currentFishesCaught = 0;
    int targetFishes = 0;
    bool isFishModeActive = false;   // fish placed, HUD shown
    bool isMissionAccepted = false;  // bites count
    float missionTime = 6;           // s of the accept countdown
    bool isMissionPanelActive = false;

    void Start() override;

    // The water ride's entry: ends the mission when it runs, else places the fish and accepts it.
    void SpawnCrocodileFishes();
    void SpawnFishes();
    void AcceptMission();
    // The accept panel with its countdown, once; the countdown closes it unless accepted.
    void ShowMissionPanel();
    void DeclineMisson();
    void EnterFishMode();
    void ShowMissionStartMessage();
    // A bite on `fish`: coins and its return; counted once accepted.
    void OnFishTriggered(engine::SceneObject* fish);
    void PlayConfettiEffect();
    void UpdateUI();
    void DestroyFishes();
    // The end: flags down, panels and HUD hidden, fish gone, the water ride ended.
    void ExitFishMode();
    void LeaveMission();

protected:
    static void BindMethods(engine::MethodBinder& bind);

private:
    void OnTargetCompleted();
    void Play(const engine::AudioClip& clip);
    engine::Routine MissionPanelCountdown();
    engine::Routine ShowSuccessPanel();

    engine::RoutineHandle popupRoutine_;
    engine::RoutineHandle successRoutine_;
};
