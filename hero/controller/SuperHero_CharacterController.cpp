#include "hero/controller/SuperHero_CharacterController.h"

void SuperHero_CharacterController::OnCreate() { instance = this; }
