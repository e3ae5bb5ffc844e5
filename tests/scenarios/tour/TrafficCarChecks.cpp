// The tour's traffic car: taken at its door through the vehicle HUD, driven, rammed into the yard's
// guard, left, and given back to the traffic.
#include <gtest/gtest.h>
#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "hero/hud/HeroUIManager.h"
#include "engine/physics/RigidBody.h"
#include "kits/traffic/TrafficVehicle.h"

namespace scenarios {

void CheckTrafficCar(SegmentRun& run) {
    HeroUIManager* hud = HeroUIManager::instance.get();
    engine::SceneObject* hero = &run.Hero();
    for (int i = 14*60+50; i < 16*60; ++i) {
        run.PlayTo(i / 60.0);
        const engine::Vector3 h = hero->transform().position();
        fmt::print("t={:.2f} hero=({:.2f},{:.2f}) btn {} drive {} ", run.Now(), h.x, h.z,
                   hud->TraficCarEnterButton && hud->TraficCarEnterButton->activeSelf(), hud->EnterCarBool);
        if (auto* car = hud->LastInstantiatedTrafficCarModel.get()) {
            const auto p = car->transform().position();
            fmt::print("car ({:.2f},{:.2f},{:.2f}) yaw {:.1f} ", p.x, p.y, p.z, car->transform().eulerAngles().y);
            if (auto* b = car->GetComponent<engine::RigidBody>()) { auto v = b->velocity(); auto w = b->angularVelocity(); fmt::print("v ({:.2f},{:.2f},{:.2f}) w ({:.2f},{:.2f},{:.2f}) kin {} ", v.x, v.y, v.z, w.x, w.y, w.z, b->isKinematic()); }
        }
        nlohmann::json d = run.Described();
        if (d.contains("distanceTask")) fmt::print("{}", d["distanceTask"].dump());
        fmt::print("\n");
    }
}

}  // namespace scenarios
