#pragma once
// The splash scene's one job: it opens the main menu (scene 1) 15 s after it starts.
#include "engine/core/Behaviour.h"

class SplashManager : public engine::Behaviour {
    ENGINE_COMPONENT(SplashManager)
public:
    static constexpr float kSplashSeconds = 15;

    static void BindMethods(engine::MethodBinder& bind) { bind("LoadMainMenu", &SplashManager::LoadMainMenu); }
    void Start() override;
    void LoadMainMenu();
};
