/*
 * Forwards a player body's trigger contact to the mission controllers, which Start copies from the
 * hub; two hub flags decide, separately, which controller hears of it.
 */
#include "modes/missions/FishBehavior.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "modes/missions/HeroBoatModeController.h"
#include "modes/missions/HeroFishModeController.h"

void FishBehavior::Start() {
    if (const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get()) {
        fishModeController = hub->_FishModeController;
        boatModeController = hub->_BoatModeController;
    }
}

void FishBehavior::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& body = other.gameObject();
    if (!body.CompareTag("Player")) return;
    const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    if (!hub) return;
    if (hub->CrocodileSpawnBool && fishModeController) {
        if (auto* animator = body.GetComponent<engine::Animator>()) animator->SetTrigger("Attack");
        fishModeController->OnFishTriggered(&gameObject());
    }
    // Tested apart from the crocodile flag: with both set, one contact reaches both controllers,
    // the fish mission first.
    if (hub->BoatSpawnBool && boatModeController) boatModeController->OnBoatTriggered(&gameObject());
}
