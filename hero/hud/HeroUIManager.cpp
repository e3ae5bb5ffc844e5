#include "hero/hud/HeroUIManager.h"

void HeroUIManager::OnCreate() { instance = this; }
