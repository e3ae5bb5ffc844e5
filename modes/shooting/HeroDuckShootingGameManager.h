#pragma once
// Duck shooting: the hero, armed by the hub, is sent to the duck pond, where a level of ducks swims,
// flies, walks or stands; killing the level's target of ducks completes it, and the success panel (5 s
// later, with an interstitial) stores the next level and offers the next level, a restart or the way back.
// The scene's single manager, reached through `Instance`.
#include "modes/shooting/LevelModeManager.h"

namespace engine {
class Slider;
}
class DuckLevelManager;

class HeroDuckShootingGameManager : public LevelModeManager {
    ENGINE_COMPONENT(HeroDuckShootingGameManager)
public:
    static inline engine::Ref<HeroDuckShootingGameManager> Instance;

    engine::Ref<engine::Transform> specificPosition;  // where the completion sound plays
    std::vector<int> totalDucksToKillPerLevel;        // each level's kill target
    engine::Ref<DuckLevelManager> currentLevelManager;
    ObjectRef duckCounterUI;
    engine::Ref<engine::Slider> progressBarSlider;  // optional: kills
    engine::Ref<engine::Text> totalDucksText, destroyedDucksText;
    int totalDucks = 0;
    int destroyedDucks = 0;
    ObjectRef destroyDuckParticle;  // optional effect template made at a killed duck
    engine::AudioClip destroyDuckSound;
    ObjectRef confettiParticles;  // optional, shown at completion
    engine::AudioClip successSound;

    void OnCreate() override;
    void Start() override;

    void AcceptLevel();
    void StartLevel(int levelIndex);
    void OnDuckDestroyed(engine::SceneObject* duck);
    // The kill's effect and sound at `duck`.
    void PlayKillEffects(const engine::Transform& duck);
    void ShowSuccessPanel();
    void NextLevelDuckShooting();
    void RestartDuckShooting();
    void LeaveDuckShooting();
    void ExitDuckShooting();

protected:
    static void BindMethods(engine::MethodBinder& bind);

private:
    engine::Routine BuildLevelAfterLoading(int levelIndex);
    // The kill target of level `index`; 0, with a warning, for a level the table has no target for.
    int TargetOf(int index) const;
    void PlaceDucks();
    void SetCounterText() const;
    void CompleteLevel();
    void RemoveCurrentLevel();
    void CancelPanels();
    void HideThreePanels() const;
    void HideHudGroups() const;
    void BackToFreeRoam();
};
