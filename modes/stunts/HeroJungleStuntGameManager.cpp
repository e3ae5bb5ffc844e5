/*
 * Runs a level as two routines that StartLevel starts side by side: BuildCourse builds the course
 * and times the loading panel, while ShowCourseThenDrive steps through the cameras and hands the
 * car over. Until that hand-over the car's controller is off. Methods bound by name then report
 * jumps, obstacles and endings, and the flags isGameFinalized, isObstacleFinalized, isSucced and
 * failed_ decide which later reports are ignored. Restart, next and leave go through ClearLevel,
 * which stops the routines before it removes the course and the car.
 */
#include "modes/stunts/HeroJungleStuntGameManager.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarCamera.h"
#include "kits/car_physics/XVB_CarController.h"

using hub::SetShown;

namespace {

constexpr const char* kStoredLevel = "CurrentLevelIndexStunt";
constexpr float kLoadingFor = 3;     // s after the course stands
constexpr float kCarCameraFor = 3;   // s the car camera shows before the level camera
constexpr float kButtonsAfter = 3;   // s from the hand-over to the skip and reset buttons
constexpr float kJumpTextHeld = 1;   // s the jump text stays at full strength

HeroPlayerSkinsHandler* Hub() { return HeroPlayerSkinsHandler::Instance.get(); }
HeroUIManager* Hud() { return HeroUIManager::instance.get(); }
XVB_CarCamera* CarCamera() {
    HeroUIManager* hud = Hud();
    return hud ? hud->XVB_Camera.get() : nullptr;
}
void ShowCarCamera(bool shown) {
    if (XVB_CarCamera* camera = CarCamera()) camera->gameObject().SetActive(shown);
}

}  // namespace

void HeroJungleStuntGameManager::BindMethods(engine::MethodBinder& bind) {
    LevelModeManager::BindMethods(bind);
    bind("AcceptLevel", &HeroJungleStuntGameManager::AcceptLevel);
    bind("OnContainerJumped", &HeroJungleStuntGameManager::OnContainerJumped);
    bind("PlayObstacleSound", &HeroJungleStuntGameManager::PlayObstacleSound);
    bind("PlayStuntCompleteEffect", &HeroJungleStuntGameManager::PlayStuntCompleteEffect);
    bind("PlayStuntFailSound", &HeroJungleStuntGameManager::PlayStuntFailSound);
    bind("FinalizeGame", &HeroJungleStuntGameManager::FinalizeGame);
    bind("OnLevelComplete", &HeroJungleStuntGameManager::OnLevelComplete);
    bind("ShowSuccessPanel", &HeroJungleStuntGameManager::ShowSuccessPanel);
    bind("ShowFailPanel", &HeroJungleStuntGameManager::ShowFailPanel);
    bind("SkipCurrentStunt", &HeroJungleStuntGameManager::SkipCurrentStunt);
    bind("ResetCurrentStunt", &HeroJungleStuntGameManager::ResetCurrentStunt);
    bind("RestartJungleStunt", &HeroJungleStuntGameManager::RestartJungleStunt);
    bind("NextLevelJungleStunt", &HeroJungleStuntGameManager::NextLevelJungleStunt);
    bind("LeaveJungleStunt", &HeroJungleStuntGameManager::LeaveJungleStunt);
}

void HeroJungleStuntGameManager::OnCreate() { IsSecondCopy(Instance, *this); }

void HeroJungleStuntGameManager::AcceptLevel() {
    currentLevelIndex = StoredLevel(kStoredLevel);
    ShowSkipAndReset(false);
    ShowLevelText();
    SetShown(stuntCompleteParticle, false);
    if (engine::Text* text = containerJumpText.get()) text->gameObject().SetActive(false);
    StartLevel(currentLevelIndex);
    // This has to follow StartLevel, which switches the orbit on through SetCarCamera: a level
    // begun here is seen without orbit, one begun by restart or next with it.
    if (XVB_CarCamera* camera = CarCamera()) camera->useOrbitInTPS = false;
    if (HeroPlayerSkinsHandler* hub = Hub()) hub->ShowAdd();
}

void HeroJungleStuntGameManager::StartLevel(int levelIndex) {
    // An index that is no level is turned away before anything changes, so the running level and
    // its routines stay as they are.
    if (!IsLevel(levelIndex)) return;
    currentLevelIndex = levelIndex;
    // The routines of a start before stop here, so that none of them lands on this level.
    StopAllRoutines();
    CancelInvoke("HideInstructionPanel");
    jumpedContainers = 0;
    SetShown(loadingPanel, true);
    SetShown(successPanel, false);
    SetShown(failPanel, false);
    StartRoutine(BuildCourse());
    for (const ObjectRef* group : {&containerJumpUI, &instructionPanel, &stuntCompleteParticle}) SetShown(*group, false);
    ShowExtraUI(false);
    DestroyCurrentLevel();
    PlaceCar();
    if (HeroPlayerSkinsHandler* hub = Hub()) hub->AbilititesButtonGameobject(false);
    // Without a level camera the car is still handed over.
    StartRoutine(ShowCourseThenDrive());
    // A new level begins undecided. If isSucced stayed set from the level before, neither ending
    // would be accepted; if failed_ stayed set, the success panel would never show.
    isGameFinalized = isObstacleFinalized = isSucced = failed_ = false;
    SetCarCamera(true);
}

void HeroJungleStuntGameManager::SetCarCamera(bool orbit) const {
    if (XVB_CarCamera* camera = CarCamera()) {
        camera->ChangeCamera(XVB_CarCamera::CameraMode::TPS);
        camera->useOrbitInTPS = orbit;
    }
}

engine::Routine HeroJungleStuntGameManager::BuildCourse() {
    // StartLevel starts this routine before it destroys the old course and places the car. The
    // zero wait lets it finish first, so that the new course is not built ahead of that clean-up.
    co_await engine::WaitSeconds(0);
    BuildLevel(currentLevelIndex);
    jumpedContainers = 0;
    ShowLevelText();
    ShowInstructions();
    SetShown(containerJumpUI, true);
    SetJumpText();
    // The level is stored as soon as it stands, so leaving halfway through brings the player back
    // to this one.
    engine::Preferences::SetInt(kStoredLevel, currentLevelIndex);
    if (HeroPlayerSkinsHandler* hub = Hub()) hub->JungleStuntBool = true;
    co_await engine::WaitSeconds(kLoadingFor);
    SetShown(loadingPanel, false);
}

void HeroJungleStuntGameManager::PlaceCar() {
    if (vehicles.empty()) {
        engine::Log::Error("No vehicles available.");
        return;
    }
    engine::World& world = gameObject().world();
    if (playerVehicle) world.Destroy(*playerVehicle);
    // The size is passed as a bound that must never be drawn: with three templates the index has
    // to be 0, 1 or 2. The check for an empty list above keeps the range from being empty.
    const engine::SceneObject* chosen =
        vehicles[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(vehicles.size())))].get();
    const engine::Transform* at = specificPosition.get();
    if (!chosen || !at) {
        engine::Log::Warning("HeroJungleStuntGameManager: a car template or the car's place is missing; no car.");
        return;
    }
    engine::SceneObject& car = world.Instantiate(*chosen, at->position(), at->rotation());
    car.SetActive(true);
    playerVehicle = &car;
    if (XVB_CarController* controller = car.GetComponent<XVB_CarController>()) {
        // The car must not be drivable while the cameras show the course; HandOverToDriver enables
        // the controller again.
        controller->SetEnabled(false);
        // Level 0 reads the first entry. A list shorter than the number of levels is allowed: the
        // car then keeps its template's top speed and a warning names the level, counted from 1.
        if (static_cast<std::size_t>(currentLevelIndex) < levelMaxSpeeds.size())
            controller->maxSpeed = levelMaxSpeeds[static_cast<std::size_t>(currentLevelIndex)];
        else
            engine::Log::Warning("HeroJungleStuntGameManager: level {} has no top speed; the car keeps its own.",
                                 currentLevelIndex + 1);
    }
    if (HeroUIManager* hud = Hud()) SetShown(hud->XVBCarExitButton, false);
}

// With the default 3 s level camera the car is handed over after about 6 s and the buttons appear
// after about 9; with no level camera it is 3 and 6. The loading panel goes at about the time the
// first camera change comes, as both wait 3 s.
engine::Routine HeroJungleStuntGameManager::ShowCourseThenDrive() {
    ShowCarCamera(true);
    co_await engine::WaitSeconds(kCarCameraFor);
    ShowCarCamera(false);
    if (levelCamera) {
        SetShown(levelCamera, true);
        co_await engine::WaitSeconds(levelCameraDuration);
        SetShown(levelCamera, false);
    }
    // HandOverToDriver uses the HUD without a check, and the waits above leave time for it to go,
    // so it is looked up again here.
    if (!Hud()) co_return;
    HandOverToDriver();
    co_await engine::WaitSeconds(kButtonsAfter);
    ShowSkipAndReset(true);
}

// Call it only while the HUD exists. The car may be missing, as after a failed PlaceCar; the
// canvas, camera and level count are shown all the same.
void HeroJungleStuntGameManager::HandOverToDriver() {
    SetShown(Hud()->XVB_Canvas, true);
    ShowCarCamera(true);
    if (XVB_CarCamera* camera = CarCamera(); camera && playerVehicle) camera->SetTarget(&playerVehicle->transform());
    SetShown(levelCountUI, true);
    if (engine::SceneObject* car = playerVehicle.get()) {
        // The body is given back to the physics before the controller starts to drive it.
        if (engine::RigidBody* body = car->GetComponent<engine::RigidBody>()) body->SetIsKinematic(false);
        if (XVB_CarController* controller = car->GetComponent<XVB_CarController>()) controller->SetEnabled(true);
    }
}

void HeroJungleStuntGameManager::ShowLevelText() const {
    if (engine::Text* text = levelText.get()) text->SetText(fmt::format("Level: {0}", currentLevelIndex + 1));
}

// A level without an entry counts as having 0 containers, so its text reads "Jumped: 0 / 0" and no
// index leaves the list.
int HeroJungleStuntGameManager::ContainersOfLevel() const {
    if (currentLevelIndex >= 0 && static_cast<std::size_t>(currentLevelIndex) < totalContainersPerLevel.size())
        return totalContainersPerLevel[static_cast<std::size_t>(currentLevelIndex)];
    return 0;
}

void HeroJungleStuntGameManager::SetJumpText() const {
    if (engine::Text* text = containerJumpText.get())
        text->SetText(fmt::format("Jumped: {0} / {1}", jumpedContainers, ContainersOfLevel()));
}

// The count is for display: reaching the level's total ends nothing here, as the endings come
// through their own calls. Once the stunt has ended or an obstacle was hit, a jump changes neither
// text nor count.
void HeroJungleStuntGameManager::OnContainerJumped() {
    if (isGameFinalized || isObstacleFinalized) return;
    ++jumpedContainers;
    SetJumpText();
    if (containerJumpText) StartRoutine(Fade(containerJumpText));
    PlayThroughHubMusic(containerJumpSound);
}

// With the defaults the text takes about 3 s: 1 s in, 1 s held, 1 s out. The caller checks the
// text before the start; it is checked again after the fades because it can be destroyed while the
// routine waits.
engine::Routine HeroJungleStuntGameManager::Fade(engine::Ref<engine::Text> text) {
    text->gameObject().SetActive(true);
    co_await FadeAlpha(text, true);
    if (!text) co_return;
    SetAlpha(*text, 1);
    co_await engine::WaitSeconds(kJumpTextHeld);
    co_await FadeAlpha(text, false);
    if (!text) co_return;
    SetAlpha(*text, 0);
    text->gameObject().SetActive(false);
}

// At fadeDuration 1 and 0.25 s elapsed, alpha is 0.25 on the way in and 0.75 on the way out. The
// loop stops short of the full share, so Fade sets the exact end value itself. A duration of 0
// skips the loop and with it the division.
engine::Routine HeroJungleStuntGameManager::FadeAlpha(engine::Ref<engine::Text> text, bool in) {
    for (float elapsed = 0; elapsed < fadeDuration; elapsed += engine::Time::deltaTime()) {
        if (!text) co_return;
        const float share = std::clamp(elapsed / fadeDuration, 0.0f, 1.0f);
        SetAlpha(*text, in ? share : 1 - share);
        co_await engine::NextFrame();
    }
}

void HeroJungleStuntGameManager::SetAlpha(engine::Text& text, float alpha) {
    engine::Color colour = text.color();
    colour.a = alpha;
    text.SetColor(colour);
}

void HeroJungleStuntGameManager::PlayObstacleSound() {
    if (isGameFinalized || isObstacleFinalized) return;
    // Set before the sound is looked at, so that a missing clip or music source still ends the
    // counting of jumps.
    isObstacleFinalized = true;
    const HeroPlayerSkinsHandler* hub = Hub();
    if (!obstacleSound || !hub || !hub->backgroundMusic) {
        engine::Log::Warning("Obstacle sound or background music AudioSource is missing.");
        return;
    }
    PlayThroughHubMusic(obstacleSound);
}

// Shares isGameFinalized with PlayStuntFailSound and FinalizeGame, so the first of them wins and a
// fail sound cannot follow a completion. This flag does not decide the level; isSucced does.
void HeroJungleStuntGameManager::PlayStuntCompleteEffect() {
    if (isGameFinalized) return;
    isGameFinalized = true;
    SetShown(stuntCompleteParticle, true);
    PlayThroughHubMusic(stuntCompleteSound);
}

void HeroJungleStuntGameManager::PlayStuntFailSound() {
    if (isGameFinalized) return;
    isGameFinalized = true;
    PlayThroughHubMusic(stuntFailSound);
}

void HeroJungleStuntGameManager::FinalizeGame() { isGameFinalized = true; }

void HeroJungleStuntGameManager::OnLevelComplete() {
    engine::Log::Info("Level Complete! All stunts completed.");
    // Despite its name isSucced means that the level is decided: ShowFailPanel sets it too, so a
    // completion reported after a fail stores nothing.
    if (isSucced) return;
    isSucced = true;
    MoveOnAndStore(kStoredLevel);
    SetShown(levelCountUI, false);
    ShowSkipAndReset(false);
    SetShown(stuntCompleteParticle, false);
}

void HeroJungleStuntGameManager::ShowSuccessPanel() {
    // A level that failed shows no success over its fail panel.
    if (failed_) return;
    SetShown(successPanel, true);
    SetShown(stuntCompleteParticle, true);
}

void HeroJungleStuntGameManager::ShowFailPanel() {
    if (isSucced) return;
    isSucced = true;
    // ShowSuccessPanel has to tell a fail from a success, which isSucced alone cannot, as both
    // endings set it.
    failed_ = true;
    SetShown(failPanel, true);
    ShowSkipAndReset(false);
}

void HeroJungleStuntGameManager::SkipCurrentStunt() {
    engine::Log::Info("Skipping current stunt...");
    SetShown(stuntCompleteParticle, false);
}

// Puts the same car back on its place. Unlike a restart, it keeps the course, the jump count and
// the ending flags.
void HeroJungleStuntGameManager::ResetCurrentStunt() {
    engine::Log::Info("Resetting current stunt...");
    const engine::Transform* at = specificPosition.get();
    if (playerVehicle && at) playerVehicle->transform().SetPositionAndRotation(at->position(), at->rotation());
    SetShown(stuntCompleteParticle, false);
}

void HeroJungleStuntGameManager::HideHudGroups() const {
    for (const ObjectRef* group : {&instructionPanel, &containerJumpUI, &failPanel, &successPanel, &loadingPanel})
        SetShown(*group, false);
}

void HeroJungleStuntGameManager::ClearLevel() {
    // The routines go first: a BuildCourse still waiting would otherwise build a course after the
    // clearing and set the hub's JungleStuntBool again, even once the player has left.
    StopAllRoutines();
    CancelInvoke("HideInstructionPanel");
    HideHudGroups();
    DestroyCurrentLevel();
    if (playerVehicle) gameObject().world().Destroy(*playerVehicle);
    // With the reference emptied, the PlaceCar of a following StartLevel finds no old car to
    // destroy a second time.
    playerVehicle.Reset();
    ShowExtraUI(true);
    ShowSkipAndReset(false);
    SetShown(levelCountUI, false);
}

// ClearLevel leaves currentLevelIndex alone, which is what lets the level be started again from
// it.
void HeroJungleStuntGameManager::RestartJungleStunt() {
    ClearLevel();
    StartLevel(currentLevelIndex);
    SetShown(stuntCompleteParticle, false);
}

void HeroJungleStuntGameManager::NextLevelJungleStunt() {
    SetShown(stuntCompleteParticle, false);
    ClearLevel();
    SetCarCamera(true);
    // Nothing is added to the index here: the step to the next level belongs to MoveOnAndStore,
    // which OnLevelComplete calls. Adding one here as well would step twice.
    StartLevel(currentLevelIndex);
    if (HeroPlayerSkinsHandler* hub = Hub()) hub->ShowAdd();
}

void HeroJungleStuntGameManager::LeaveJungleStunt() {
    engine::Log::Info("Leaving Game...");
    ClearLevel();
    SetShown(stuntCompleteParticle, false);
    // The camera is shared with ordinary driving, so the orbit that AcceptLevel switched off is
    // given back on the way out.
    if (XVB_CarCamera* camera = CarCamera()) {
        camera->ChangeCamera(XVB_CarCamera::CameraMode::TPS);
        camera->useOrbitInTPS = true;
    }
    HeroPlayerSkinsHandler* hub = Hub();
    if (!hub) return;
    hub->JungleStuntBool = false;
    hub->EndJungleStunt();
    hub->ShowAdd();
}
