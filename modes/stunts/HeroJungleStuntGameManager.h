#pragma once
// The jungle stunt: a level is a course over containers and obstacles built from its template, driven in
// a car drawn at random with the level's top speed. The level camera shows the course first; then the car
// camera takes the car and it can be driven. The course's triggers call the manager to count jumps (a
// fading text), to play the obstacle sound, to end the stunt and to show the success or the fail panel;
// the first of success and fail decides the level, and only a success stores the next one. The scene's
// single manager, reached through `Instance`.
#include "modes/shooting/LevelModeManager.h"

class HeroJungleStuntGameManager : public LevelModeManager {
    ENGINE_COMPONENT(HeroJungleStuntGameManager)
public:
    static inline engine::Ref<HeroJungleStuntGameManager> Instance;

    engine::Ref<engine::Transform> specificPosition;  // where the car stands, and is put back by the reset
    Objects vehicles;                                 // the drivable car templates
    ObjectRef playerVehicle;                          // the car of the level
    ObjectRef failPanel;
    ObjectRef containerJumpUI, levelCountUI;
    engine::Ref<engine::Text> levelText;          // optional: "Level: n"
    ObjectRef levelCamera;                        // shows the course before the drive
    engine::Ref<engine::Text> containerJumpText;  // optional: "Jumped: k / n", faded in and out at each jump
    float levelCameraDuration = 3;                // s
    float fadeDuration = 1;                       // s of each fade of the jump text
    int jumpedContainers = 0;
    std::vector<int> totalContainersPerLevel;
    std::vector<float> levelMaxSpeeds;  // km/h, the car's top speed in each level
    ObjectRef stuntCompleteParticle;
    engine::AudioClip stuntCompleteSound, stuntFailSound, containerJumpSound, obstacleSound;
    bool isGameFinalized = false;      // the stunt has ended: jumps and obstacles are ignored
    bool isObstacleFinalized = false;  // an obstacle was hit: jumps and obstacles are ignored
    bool isSucced = false;             // the level is decided: a second ending is ignored

    void OnCreate() override;

    void AcceptLevel();
    void StartLevel(int levelIndex);
    // The course's triggers and the HUD's buttons.
    void OnContainerJumped();
    void PlayObstacleSound();
    void PlayStuntCompleteEffect();
    void PlayStuntFailSound();
    void FinalizeGame();
    void OnLevelComplete();
    void ShowSuccessPanel();
    void ShowFailPanel();
    void SkipCurrentStunt();
    void ResetCurrentStunt();
    void RestartJungleStunt();
    void NextLevelJungleStunt();
    void LeaveJungleStunt();

protected:
    static void BindMethods(engine::MethodBinder& bind);

private:
    engine::Routine BuildCourse();
    engine::Routine ShowCourseThenDrive();
    engine::Routine Fade(engine::Ref<engine::Text> text);
    engine::Routine FadeAlpha(engine::Ref<engine::Text> text, bool in);
    static void SetAlpha(engine::Text& text, float alpha);
    void PlaceCar();
    void HandOverToDriver();
    void ShowLevelText() const;
    void SetJumpText() const;
    int ContainersOfLevel() const;
    void HideHudGroups() const;
    // The course and the car gone, the free-roam HUD back.
    void ClearLevel();
    void SetCarCamera(bool orbit) const;

    bool failed_ = false;  // the level ended in a fail
};
