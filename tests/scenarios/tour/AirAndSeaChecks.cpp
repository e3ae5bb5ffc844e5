// The tour in the air and sea district: the phone's helicopter climbs above 30 m, flies forward, lands
// and lets the hero out beside it; the phone's dolphin swims and jumps out of the water; the phone's
// boat runs out to sea and goes back to its marker as the hero comes ashore at a landing spot.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "hero/aircraft/HelicopterController.h"
#include "hero/forms/DolphinController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "scenes/world/RidesLayout.h"
#include "scenes/world/TeleportLayout.h"

namespace scenarios {

namespace {

using Hub = HeroPlayerSkinsHandler;
using engine::Vector3;

// The distance along the ground, heights left out: (0, 5, 0) and (3, 9, 4) are 5 apart.
float Flat(const Vector3& a, const Vector3& b) { return Vector3{a.x - b.x, 0, a.z - b.z}.magnitude(); }

bool AtALandingSpot(const Vector3& at) {
    const auto& spots = scenes::world::kTeleportLocations;
    // The first six locations and the last are not counted: of ten, 6, 7 and 8 would be tried.
    for (std::size_t spot = 6; spot + 1 < spots.size(); ++spot)
        if (Flat(at, spots[spot].position) < 1) return true;
    return false;
}

}  // namespace

// The steps follow one clock, with limits rising from 2 to 58, and must keep their order: the
// positions sampled between them are what later steps measure from. The references to the rides
// are used after a ride is left too, so this relies on the hub switching its rides inactive and
// not destroying them.
void CheckAirAndSea(SegmentRun& run) {
    Hub& hub = *Hub::Instance;
    engine::SceneObject& helicopter = *hub.Helicopter[0];
    run.ExpectBy(2, "aboard the phone's helicopter", [&] {
        return hub.HelicopterSpawnBool && helicopter.activeSelf() && !hub.SelectedPlayer->activeSelf() &&
               run.Described()["hub"]["ride"] == "Helicopter";
    });
    const Vector3 start = helicopter.transform().position();
    run.ExpectBy(15, "lifted above 30 m", [&] { return helicopter.transform().position().y > 30; });
    // Only z counts, from where the helicopter stood once boarded, so the climb and any sideways
    // drift add nothing.
    run.ExpectBy(18.5, "flown forward", [&] { return helicopter.transform().position().z - start.z > 10; });
    auto& flight = *helicopter.GetComponent<HelicopterController>();
    run.ExpectBy(27.5, "landed, the way out shown", [&] {
        return flight.IsOnGround && hub.HelicopterExitButton->activeSelf() && flight.EngineForce() == 0;
    });
    // Sampled before the hero gets out, so the next step measures from where the helicopter came
    // down, wherever the inactive object is by then.
    const Vector3 landed = helicopter.transform().position();
    EXPECT_LT(landed.y, 1);
    run.ExpectBy(28.5, "out beside it, on foot", [&] {
        return !hub.HelicopterSpawnBool && hub.SelectedPlayer->activeSelf() && !helicopter.activeSelf() &&
               Flat(hub.SelectedPlayer->transform().position(), landed) < 3;
    });

    // The dolphin is the first of the hub's Crocodile entries, so CrocodileSpawnBool is the flag
    // that goes with riding it.
    engine::SceneObject& dolphin = *hub.Crocodile[0];
    run.ExpectBy(30.5, "the dolphin in the sea", [&] {
        return hub.CrocodileSpawnBool && dolphin.activeSelf() && run.Described()["hub"]["ride"] == "Creature";
    });
    const Vector3 offshore = dolphin.transform().position();
    run.ExpectBy(39.2, "swum out to sea", [&] { return Flat(dolphin.transform().position(), offshore) > 20; });
    auto& swim = *dolphin.GetComponent<DolphinController>();
    run.ExpectBy(42, "out of the water in a jump", [&] { return swim.isJumping && !swim.isInWater; });
    // This holds before the jump as well, so it tells of the landing only because the step before
    // saw the dolphin out of the water.
    run.ExpectBy(44, "back in the water", [&] { return swim.isInWater && !swim.isJumping; });

    engine::SceneObject& boat = *hub.Boat[0];
    // Sampled before the boat puts out: the run to sea and the return are both measured from this
    // one point.
    const Vector3 marker = hub.EnviormentBoat->transform().position();
    run.ExpectBy(45.5, "on the boat, the dolphin back where it is parked", [&] {
        return hub.BoatSpawnBool && !hub.CrocodileSpawnBool && boat.activeSelf() && !dolphin.activeSelf() &&
               Flat(dolphin.transform().position(), scenes::world::kParkedCreatures[0]) < 0.1f;
    });
    run.ExpectBy(55, "out to sea", [&] { return Flat(boat.transform().position(), marker) > 5; });
    EXPECT_GT(boat.transform().position().y, scenes::world::kSeaSurface - 0.5f) << "on the surface";
    // The boat must be within 0.1 of the marker but the hero only within 1 of a landing spot, both
    // regardless of height.
    run.ExpectBy(58, "the boat back at its marker, the hero ashore", [&] {
        return !hub.BoatSpawnBool && !boat.activeSelf() && Flat(boat.transform().position(), marker) < 0.1f &&
               hub.SelectedPlayer->activeSelf() && AtALandingSpot(hub.SelectedPlayer->transform().position()) &&
               run.Described()["hub"]["ride"].is_null();
    });
}

}  // namespace scenarios
