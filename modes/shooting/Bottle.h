#pragma once
// A bottle of bottle shooting. Whatever breaks it in the scene (its health's death) calls `DestroyBottle`:
// the bottle reports itself to the manager, with its break effects, and goes.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class HeroBottleShootingGameManager;

class Bottle : public engine::Behaviour {
    ENGINE_COMPONENT(Bottle)
public:
    engine::Ref<HeroBottleShootingGameManager> gameManager;

    void OnCreate() override;
    void DestroyBottle();

protected:
    static void BindMethods(engine::MethodBinder& bind);
};
