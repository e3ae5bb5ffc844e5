#pragma once
// The vehicle-destroying mission, flown by helicopter or driven by car: the road traffic is the target.
// Each traffic car that dies while the hero flies the helicopter or drives a car counts (its hooks,
// TrafficCarSpawner, report it), with an effect above the wreck and a sound; reaching the target
// shows the success panel at once with an interstitial and raises the stored target, and the mission
// goes on toward the new one. The hub holds it (`_HelicopterModeController`) and starts and ends it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

class HeroHelicopterModeController : public engine::Behaviour {
    ENGINE_COMPONENT(HeroHelicopterModeController)
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    int initialTargetVehicles = 10;  // the target when none is stored
    int targetIncrement = 5;         // added at each completion
    ObjectRef uiGroup;               // the mission's counter and bar
    engine::Ref<engine::Text> destroyedCounterText;
    engine::Ref<engine::Text> targetVehiclesText;  // in the scene; the counter line says the target
    engine::Ref<engine::Slider> progressBar;
    ObjectRef successPanel;
    ObjectRef popupMessage;  // the start pop-up, with its animator
    engine::Ref<engine::Text> popupText;
    float popupDelay = 2;     // s before the pop-up shows
    float popupDuration = 3;  // s it stays open
    std::vector<engine::Ref<engine::ParticleSystem>> destructionEffect;  // one at random per destroyed vehicle
    engine::AudioClip destructionSound;                                  // at the destroyed vehicle
    engine::AudioClip completeSound;                                     // at the main camera
    float soundVolume = 1;
    int currentVehiclesDestroyed = 0;
    int targetVehicles = 0;
    bool isHelicopterModeActive = false;  // the mission runs
    bool isMissionStarted = false;        // from the entry until the start pop-up has closed

    void Start() override;

    // A run: the counter at 0 on the HUD, the start pop-up, the power and attack buttons hidden.
    void EnterHelicopterMode();
    // The end of a run: the HUD, the pop-up and the success panel go.
    void ExitHelicopterMode();
    // Ends a run that goes, starts one otherwise.
    void SpawnHeliCopterMode();
    // One destroyed vehicle counts: its effect, its sound, and the completion at the target.
    void OnVehicleDestroyed(engine::SceneObject* vehicle);
    // A random one of the destruction effects, 4 m above `vehicle`, for 2 s.
    void DestroyParticle(engine::SceneObject* vehicle);
    void UpdateUI();
    void ShowMissionStartMessage();
    // The buttons of the HUD and the success panel.
    void SkipMission();     // the success panel and the interstitial, the target unchanged
    void RestartMission();  // the counter at 0
    void NextMission();     // the target stored, a new run
    void ExitMission();

protected:
    static void BindMethods(engine::MethodBinder& bind);

private:
    // The success panel and the interstitial; with `raise`, the target raised and stored.
    void OnTargetCompleted(bool raise);
    engine::Routine Popup();

    engine::RoutineHandle popupRoutine_;
};
