// The hub's start-up: the chosen character, its components and followers, the stored prices and
// charges, the presets, and the per-frame work.
#include "hero/hub/HeroPlayerSkinsHandler.h"

void HeroPlayerSkinsHandler::BindMethods(engine::MethodBinder& bind) {
    bind("SpwanBikeButtonDelay", &HeroPlayerSkinsHandler::SpwanBikeButtonDelay);
}

void HeroPlayerSkinsHandler::OnCreate() { Instance = this; }

void HeroPlayerSkinsHandler::Start() {}

void HeroPlayerSkinsHandler::Update() {}
