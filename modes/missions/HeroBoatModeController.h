#pragma once
// The shark hunt by boat (the code calls the sharks "boats"): while the hero drives the boat, sharks
// wait at fixed spawn points; each one the boat rams or shoots counts one catch, hides with a coin
// effect and comes back 5 s later with full health. Reaching the target releases the fire button,
// hides the boat's HUD, raises the stored target and shows the success panel 5 s later with an
// interstitial; the hunt goes on toward the new target. The hub holds it (`_BoatModeController`).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Slider;
class Text;
class Transform;
}  // namespace engine

class HeroBoatModeController : public engine::Behaviour {
    ENGINE_COMPONENT(HeroBoatModeController)
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    ObjectRef boatPrefab;  // the shark: FishBehavior, TrafficCarSpawner with its health, a trigger
    std::vector<engine::Ref<engine::Transform>> spawnPoints;  // one shark at each, no rotation
    float respawnDelay = 5;      // s a hit shark stays hidden
    int initialTargetBoats = 5;  // the target when none is stored
    int targetIncrement = 2;     // added at each completion
    ObjectRef uiGroup;
    engine::Ref<engine::Text> boatCounterText;
    engine::Ref<engine::Text> targetBoatsText;  // in the scene; the counter line says the target
    engine::Ref<engine::Slider> progressBar;
    ObjectRef successPanel;
    engine::Ref<engine::ParticleSystem> coinParticle;  // where a shark is hit
    engine::AudioClip boatSound;                       // at a hit shark
    engine::AudioClip completeSound;                   // at the main camera
    float soundVolume = 3;
    ObjectRef confettiParticle;
    engine::AudioClip confettiSound;  // on the hub's background music source
    std::vector<ObjectRef> spawnedBoats;
    int currentBoatsCaught = 0;
    int targetBoats = 0;
    bool isBoatModeActive = false;  // the hunt runs

    void Start() override;

    // A run: the counter at 0, the sharks placed, the boat's HUD and exit button shown, the power and
    // attack buttons hidden.
    void EnterBoatMode();
    // The end of a run: the HUD, the sharks and the boat's camera and controls go.
    void ExitBoatMode();
    // Ends a run that goes, starts one otherwise.
    void SpawnBoatPortals();
    // One shark per spawn point, shown (also the boat ride's own, without the hunt); none while the
    // sharks placed before still stand.
    void SpawnBoats();
    // Every shark placed that still exists goes.
    void DespawnBoats();
    // A hit on the shark `boat`, by any of its reporters: the shark's trigger, the boat's and the shark's
    // death. A hidden shark takes no hit, so one contact counts once, whichever trigger reports it first.
    void OnBoatTriggered(engine::SceneObject* boat);
    void UpdateUI();
    // The buttons of the HUD and the success panel.
    void SkipMission();     // the completion's end without the raised target
    void RestartMission();  // the counter at 0
    void NextMission();     // the target stored, the sharks placed afresh, a new run
    void ExitMission();
    void Skip() {}

protected:
    static void BindMethods(engine::MethodBinder& bind);

private:
    // Confetti, the counter at 0, the boat's HUD down, then the success panel 5 s later; with `raise`
    // the target raised and stored.
    void OnTargetCompleted(bool raise);
    engine::Routine ShowSuccessPanel();
    engine::Routine RespawnBoat(ObjectRef boat);
    bool SharksPlaced() const;  // a shark placed by SpawnBoats still exists

    engine::RoutineHandle successRoutine_;
};
