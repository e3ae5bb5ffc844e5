#include "modes/missions/TrafficCarSpawner.h"

#include "abilities/core/zkHealthController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "kits/outline/Outline.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/TrafficVehicle.h"
#include "vehicles/weapons/zkVWDeadExplosion.h"

namespace {

constexpr float kResetAfterDeath = 1;  // s

// The template's copy at the car's pose, shown; the car out of the traffic and gone.
engine::SceneObject* Swap(engine::SceneObject& car, const engine::SceneObject* copyOf, const char* what) {
    engine::Log::Info("{}", car.name());
    engine::SceneObject* copy = nullptr;
    if (copyOf) {
        const engine::Transform& at = car.transform();
        copy = &engine::Instantiate(*copyOf, at.position(), at.rotation());
        copy->SetActive(true);
    } else {
        engine::Log::Warning("TrafficCarSpawner: the traffic car \"{}\" has no {}; it leaves the road without one.",
                             car.name(), what);
    }
    if (auto* outline = car.GetComponentInChildren<Outline>(true)) outline->SetEnabled(false);
    TrafficManager::RemoveVehicle(car);
    engine::Destroy(car);
    return copy;
}

const engine::SceneObject* WreckOf(const engine::SceneObject& car) {
    const auto* hooks = car.GetComponent<TrafficCarSpawner>();
    return hooks ? hooks->DummyCar.get() : nullptr;
}

}  // namespace

void TrafficCarSpawner::BindMethods(engine::MethodBinder& bind) {
    bind("DeadReset", &TrafficCarSpawner::DeadReset);
    bind("ResetWaitHealth", &TrafficCarSpawner::ResetWaitHealth);
}

void TrafficCarSpawner::Start() { _zkHealthController = gameObject().GetComponent<zkHealthController>(); }

void TrafficCarSpawner::DeadReset() { Invoke("ResetWaitHealth", kResetAfterDeath); }

void TrafficCarSpawner::ResetWaitHealth() {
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
    const auto* explosion = wreck ? wreck->GetComponent<zkVWDeadExplosion>() : nullptr;
    return Swap(car, explosion ? explosion->explosionFx.get() : nullptr, "wreck with an explosion effect");
}
