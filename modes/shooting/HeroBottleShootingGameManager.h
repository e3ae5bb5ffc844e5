#pragma once
// Bottle shooting: the hero, armed by the hub, is sent to the bottle range, where a level of bottles
// stands; every bottle shot counts on the mode's HUD, the last one completes the level (confetti and
// sound, the next level stored) and the success panel offers the next level, a restart or the way back
// to free roam. The scene's single manager, reached through `Instance`; the levels play in order and start
// again at the first after the last.
#include "modes/shooting/LevelModeManager.h"

namespace engine {
class Slider;
}
class LevelManager;

class HeroBottleShootingGameManager : public LevelModeManager {
    ENGINE_COMPONENT(HeroBottleShootingGameManager)
public:
    static inline engine::Ref<HeroBottleShootingGameManager> Instance;

    engine::Ref<LevelManager> currentLevelManager;  // the bottle placer of `currentLevel`
    ObjectRef bottleCounterUI;                      // the counter group of the mode's HUD
    engine::Ref<engine::Slider> progressBarSlider;  // optional: bottles destroyed
    engine::Ref<engine::Text> destroyedBottlesText;
    int totalBottles = 0;
    int destroyedBottles = 0;
    ObjectRef destroyBottleParticle;  // optional effect template made where a bottle breaks
    engine::AudioClip destroyBottleSound;
    ObjectRef confettiParticle;  // optional, shown at completion
    engine::AudioClip confettiSound;

    void OnCreate() override;
    void Start() override;

    // Starts the stored level, then requests an interstitial.
    void AcceptLevel();
    void StartLevel(int levelIndex);
    // One bottle of the level broken.
    void OnBottleDestroyed(engine::SceneObject* bottle);
    // The break's effect and sound where `bottle` stands.
    void PlayBreakEffects(const engine::Transform& bottle);
    // Called by name 5 s after the level's completion.
    void ShowSuccessPanel();
    // The success panel's buttons.
    void NextLevelBottleShooting();
    void RestartBottleShooting();
    void LeaveBottleShooting();
    void ExitBottleShooting();

protected:
    static void BindMethods(engine::MethodBinder& bind);

private:
    engine::Routine BuildLevelAfterLoading(int levelIndex);
    void CountBottles();
    void CompleteLevel();
    void RemoveCurrentLevel();
    // A start, restart or leave: no build, instruction or success panel of the start before comes after it.
    void CancelPanels();
    void HideHudGroups() const;
    void ShowCounter() const;
    // The leave and the exit: the level gone, the hero handed back to the hub.
    void BackToFreeRoam();
};
