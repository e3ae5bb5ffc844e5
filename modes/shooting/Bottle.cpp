/*
 * Plays the break effects at the bottle's place and has the manager count it before the object is
 * destroyed; with no manager the bottle still goes.
 */
#include "modes/shooting/Bottle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "modes/shooting/HeroBottleShootingGameManager.h"

void Bottle::BindMethods(engine::MethodBinder& bind) { bind("DestroyBottle", &Bottle::DestroyBottle); }

void Bottle::OnCreate() { gameManager = HeroBottleShootingGameManager::Instance; }

void Bottle::DestroyBottle() {
    if (HeroBottleShootingGameManager* manager = gameManager.get()) {
        manager->PlayBreakEffects(transform());
        manager->OnBottleDestroyed(&gameObject());
    }
    gameObject().world().Destroy(gameObject());
}
