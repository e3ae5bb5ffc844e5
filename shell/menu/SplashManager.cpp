/*
 * Waits `kSplashSeconds`, then opens the main menu scene through the bound method name.
 */
#include "shell/menu/SplashManager.h"

#include "engine/scenes/Scenes.h"

namespace {

constexpr int kMainMenuScene = 1;

}  // namespace

void SplashManager::Start() { Invoke("LoadMainMenu", kSplashSeconds); }

void SplashManager::LoadMainMenu() { engine::Scenes::LoadScene(kMainMenuScene); }
