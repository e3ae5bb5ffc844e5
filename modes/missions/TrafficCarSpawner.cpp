/*
 * Connects a traffic car's death to its own reset and to the missions, and replaces cars by copies
 * of their wreck or explosion. A death enters at DeadReset, which arms ResetWaitHealth and reports
 * through OnDestroyVehicle to the mission found on the hub. The swap functions are separate from
 * that path: they read the template from the car's TrafficCarSpawner and pass it to Swap, which
 * removes the car.
 */
#include "modes/missions/TrafficCarSpawner.h"

#include "abilities/core/zkHealthController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/outline/Outline.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/TrafficVehicle.h"
#include "modes/missions/HeroBoatModeController.h"
#include "modes/missions/HeroHelicopterModeController.h"
#include "vehicles/weapons/zkVWDeadExplosion.h"

namespace {

constexpr float kResetAfterDeath = 1;  // s

// The template's copy at the car's pose, shown; the car out of the traffic and gone.
engine::SceneObject* Swap(engine::SceneObject& car, const engine::SceneObject* copyOf, const char* what) {
    engine::Log::Info("{}", car.name());
    engine::SceneObject* copy = nullptr;
    if (copyOf) {
        const engine::Transform& at = car.transform();
        // Copied while the car still stands, as both the pose and the template are read from the
        // car.
        copy = &engine::Instantiate(*copyOf, at.position(), at.rotation());
        copy->SetActive(true);
    } else {
        engine::Log::Warning("TrafficCarSpawner: the traffic car \"{}\" has no {}; it leaves the road without one.",
                             car.name(), what);
    }
    if (auto* outline = car.GetComponentInChildren<Outline>(true)) outline->SetEnabled(false);
    // The car leaves the traffic while the object still exists, and only then is destroyed.
    TrafficManager::RemoveVehicle(car);
    engine::Destroy(car);
    return copy;
}

const engine::SceneObject* WreckOf(const engine::SceneObject& car) {
    const auto* hooks = car.GetComponent<TrafficCarSpawner>();
    // Null both for a car without this component and for one with no DummyCar set; Swap treats the
    // two alike.
    return hooks ? hooks->DummyCar.get() : nullptr;
}

}  // namespace

void TrafficCarSpawner::BindMethods(engine::MethodBinder& bind) {
    bind("DeadReset", &TrafficCarSpawner::DeadReset);
    bind("ResetWaitHealth", &TrafficCarSpawner::ResetWaitHealth);
    bind("OnDestroyVehicle", &TrafficCarSpawner::OnDestroyVehicle);
    bind("OnDestroyFish", &TrafficCarSpawner::OnDestroyFish);
    bind("OndestroyDUmmycar", &TrafficCarSpawner::OndestroyDUmmycar);
}

void TrafficCarSpawner::Start() { _zkHealthController = gameObject().GetComponent<zkHealthController>(); }

void TrafficCarSpawner::DeadReset() {
    // Called by name, so the string must match the one in BindMethods. The reset is armed whether
    // or not a mission takes the report.
    Invoke("ResetWaitHealth", kResetAfterDeath);
    OnDestroyVehicle();
}

void TrafficCarSpawner::OnDestroyVehicle() {
    const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    HeroHelicopterModeController* mission = hub ? hub->_HelicopterModeController.get() : nullptr;
    if (!mission) return;
    const HeroUIManager* hud = HeroUIManager::instance.get();
    // Without a HUD only the helicopter flag can make the death count.
    const bool counts = hub->HelicopterSpawnBool || (hud && hud->EnterCarBool);
    if (counts && mission->isHelicopterModeActive) {
        // OnVehicleDestroyed plays the destruction effect itself, so either branch asks for it
        // just once.
        mission->OnVehicleDestroyed(&gameObject());
        engine::Log::Debug("destroy Vehicle");
    } else {
        mission->DestroyParticle(&gameObject());
    }
}

void TrafficCarSpawner::OnDestroyFish() {
    const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    if (!hub || !hub->BoatSpawnBool) return;
    if (HeroBoatModeController* hunt = hub->_BoatModeController.get()) hunt->OnBoatTriggered(&gameObject());
}

void TrafficCarSpawner::ResetWaitHealth() {
    // The health controller is the one Start found, while the explosion is looked up at each call;
    // a car lacking one of them still gets the other reset.
    if (zkHealthController* health = _zkHealthController.get()) {
        health->ResetHealth();
        health->isDead = false;
    }
    if (auto* explosion = gameObject().GetComponent<zkVWDeadExplosion>()) explosion->isTriggered = false;
}

engine::SceneObject* TrafficCarOf(engine::SceneObject& object) {
    auto* vehicle = object.GetComponentInParent<TrafficVehicle>();
    return vehicle ? &vehicle->gameObject() : nullptr;
}

engine::SceneObject* SwapForWreck(engine::SceneObject& car) { return Swap(car, WreckOf(car), "wreck template"); }

engine::SceneObject* SwapForExplosion(engine::SceneObject& car) {
    const engine::SceneObject* wreck = WreckOf(car);
    // The effect is read from the wreck template itself, so no wreck is put on the road. A missing
    // wreck, component or effect all lead to the same warning and a null result.
    const auto* explosion = wreck ? wreck->GetComponent<zkVWDeadExplosion>() : nullptr;
    return Swap(car, explosion ? explosion->explosionFx.get() : nullptr, "wreck with an explosion effect");
}
