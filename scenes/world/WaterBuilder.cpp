/*
 * Builds the pool out of solid blocks and of triggers that carry the swimming components, then
 * adds the fish and the ambient sound, and reports the hero's swimming. BuildPool is the entry for
 * the pool and calls the private Place functions in turn. PlaceWaterVolume and BuildFishTemplate
 * are public and can serve other water as well. AddWaterAmbient stands apart because it needs the
 * hero's camera, and DescribeSwimming only reads the current world.
 */
#include "scenes/world/WaterBuilder.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "abilities/swimming/WaterProps.h"
#include "abilities/swimming/zkSimpleDemoFlock.h"
#include "abilities/swimming/zkSwimming.h"
#include "abilities/swimming/zkWaterAmbient.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/WaterLayout.h"
#include "scenes/world/WorldScene.h"

namespace scenes::world {

namespace {

using Mode = zkSwimming::SwimModeAnimatorState;
using State = zkSwimming::SwimStateAnimatorState;

engine::BoxCollider& PlaceTrigger(engine::World& world, const char* name, engine::Transform& parent,
                                  const engine::Vector3& position, const engine::Vector3& size) {
    engine::SceneObject& object = world.CreateObject(name, &parent);
    // The position is set in world space, after parenting, so the layout's coordinates hold
    // wherever `parent` stands. The size is the collider's own, and a scaled parent would stretch
    // it.
    object.transform().SetPosition(position);
    auto& trigger = object.AddComponent<engine::BoxCollider>();
    trigger.SetSize(size);
    trigger.SetIsTrigger(true);
    return trigger;
}

void PlaceWater(engine::World& world, engine::Transform& level) {
    PlaceWaterVolume(world, "Water", level, {kPoolMinX, kPoolMinZ}, {kPoolMaxX, kPoolMaxZ}, kWaterSurface);
}

void PlaceDivingSpot(engine::World& world, engine::Transform& level) {
    engine::BoxCollider& spot = PlaceTrigger(world, "DivingSpot", level, kDivingSpot, kDivingSpotSize);
    // The turn comes after placing and is about the vertical through the spot's own centre, so the
    // box turns where it stands.
    spot.transform().SetRotation(engine::Quaternion::Euler(0, kDivingSpotYaw, 0));
    spot.gameObject().AddComponent<zkMSwimmingDivingTrigger>();
}

void PlaceOxygen(engine::World& world, engine::Transform& level) {
    for (const engine::Vector3& position : kOxygenPickUps) {
        engine::SceneObject& object = world.CreateObject("OxygenItem", &level);
        object.transform().SetPosition(position);
        auto& trigger = object.AddComponent<engine::SphereCollider>();
        trigger.SetRadius(0.75f);
        trigger.SetIsTrigger(true);
        object.AddComponent<zkOxygenItem>();
    }
}

// The flock spawns its copies of the fish template under "Fish".
void PlaceFlock(engine::World& world) {
    engine::SceneObject& prefab = BuildFishTemplate(world);
    engine::SceneObject& holder = world.CreateObject("Fish");
    engine::SceneObject& object = world.CreateObject("FishFlock");
    // The flock's size is carried by its object's scale. The holder for the copies is a separate
    // object without that scale, since fish parented under the flock would be stretched by it.
    object.transform().SetPosition(kFlockCentre);
    object.transform().SetLocalScale(kFlockSize);
    auto& flock = object.AddComponent<zkSimpleDemoFlock>();
    flock.fishPrefab = &prefab;
    flock.fishHolder = &holder;
    flock.fishCount = kFishCount;
}

// None, and any value outside the listed ones, falls through to the shared return. Leaving out a
// default label lets a compiler warn when a new mode has no case here; StateName works the same
// way.
const char* ModeName(Mode mode) {
    switch (mode) {
        case Mode::AboveWater:
            return "AboveWater";
        case Mode::UnderWater:
            return "UnderWater";
        case Mode::DivingAboveWater:
            return "DivingAboveWater";
        case Mode::DivingJump:
            return "DivingJump";
        case Mode::None:
            break;
    }
    return "None";
}

const char* StateName(State state) {
    switch (state) {
        case State::Swim:
            return "Swim";
        case State::SwimUp:
            return "SwimUp";
        case State::SwimDown:
            return "SwimDown";
        case State::SwimDash:
            return "SwimDash";
        case State::StandUp:
            return "StandUp";
        case State::Drown:
            return "Drown";
        case State::None:
            break;
    }
    return "None";
}

}  // namespace

// The trigger fills the basin from its floor up to the surface, where its object stands.
engine::BoxCollider& PlaceWaterVolume(engine::World& world, const char* name, engine::Transform& level,
                                      const engine::Vector2& min, const engine::Vector2& max, float surface) {
    // With a surface at 2, the object stands at y 2, the box is 2 high and its centre is shifted
    // down by 1, so the trigger spans 0 to 2. The ground is taken to be at y 0, `surface` should
    // be positive, and `min` should be below `max` on both axes. The y of the two corners is the
    // world's z.
    const engine::Vector3 size{max.x - min.x, surface, max.y - min.y};
    engine::BoxCollider& water =
        PlaceTrigger(world, name, level, {(min.x + max.x) * 0.5f, surface, (min.y + max.y) * 0.5f}, size);
    water.SetCenter({0, -surface * 0.5f, 0});
    water.gameObject().SetTag("Water");
    water.gameObject().SetLayer(kWaterLayer);
    return water;
}

engine::SceneObject& BuildFishTemplate(engine::World& world) {
    engine::SceneObject& prefab = world.CreateObject("FishPrefab");
    // The template is switched off before it gets its first component, so none is ever added to an
    // active object.
    prefab.SetActive(false);
    prefab.SetTag("Enemy");
    prefab.SetLayer(kFishLayer);
    prefab.AddComponent<engine::SphereCollider>().SetRadius(kFishRadius);
    auto& fish = prefab.AddComponent<zkSimpleDemoFish>();
    // The fish is both sender and listener here: its own damage and death events call its own
    // reactions.
    fish.onReceiveDamage.AddListener(&fish, &zkSimpleDemoFish::GetHit);
    fish.onDead.AddListener(&fish, &zkSimpleDemoFish::OnDead);
    // These settings hold for whole layers, not just for this template: anything on the fish's
    // layer passes through the hero's layer and through other fish. Calling this again sets the
    // same pairs.
    engine::Physics::IgnoreLayerCollision(kFishLayer, kPlayerLayer);
    engine::Physics::IgnoreLayerCollision(kFishLayer, kFishLayer);
    return prefab;
}

// Each call creates a complete new set, so call it once for a world. Everything goes under `level`
// except what PlaceFlock makes, which stays at the top of the world and does not move or vanish
// with the level.
void BuildPool(engine::World& world, engine::Transform& level) {
    for (const Block& block : kPoolBlocks) PlaceBlock(world, block, level);
    PlaceBlock(world, kShoreRamp.block, level, kShoreRamp.pitch);
    PlaceBlock(world, kBeach.block, level, kBeach.pitch);
    PlaceWater(world, level);
    PlaceDivingSpot(world, level);
    PlaceTrigger(world, "ExitWaterTrigger", level, kExitWaterTrigger, kExitWaterTriggerSize)
        .gameObject()
        .AddComponent<zkMSwimmingExitWaterTrigger>();
    PlaceOxygen(world, level);
    PlaceFlock(world);
}

void AddWaterAmbient(engine::World& world, const Hero& hero) {
    // A hero without a camera gets no ambient sound, and no objects are left behind.
    if (!hero.camera) return;
    engine::SceneObject& object = world.CreateObject("WaterAmbient", &hero.camera->transform());
    engine::SceneObject& above = world.CreateObject("AboveWaterAmbient", &object.transform());
    engine::SceneObject& under = world.CreateObject("UnderWaterAmbient", &object.transform());
    auto& aboveSource = above.AddComponent<engine::AudioSource>();
    // Neither loop starts by itself; both sources are handed to the ambient component at the end,
    // which has to have them before it can switch between them.
    aboveSource.SetPlayOnAwake(false);
    aboveSource.SetLoop(true);
    above.AddComponent<engine::AudioLowPassFilter>().SetEnabled(false);
    auto& underSource = under.AddComponent<engine::AudioSource>();
    underSource.SetPlayOnAwake(false);
    underSource.SetLoop(true);
    auto& ambient = object.AddComponent<zkWaterAmbient>();
    ambient.aboveWaterAudioSource = &aboveSource;
    ambient.underWaterAudioSource = &underSource;
}

// Nothing is written when there is no current world or no swimming ability in it, so a reader has
// to allow for the key being absent.
void DescribeSwimming(nlohmann::json& summary) {
    const engine::World* world = engine::World::current;
    const zkSwimming* swimming = world ? world->FindObjectOfType<zkSwimming>() : nullptr;
    if (!swimming) return;
    const float oxygen = swimming->oxygen.current;
    // Oxygen is rounded to a tenth: 12.34 becomes 123.4, then 123, then 12.3. JSON has no infinity
    // or NaN, so such a value is written as null.
    summary["swimming"] = {
        {"mode", ModeName(swimming->SwimMode())},
        {"state", StateName(swimming->SwimState())},
        {"oxygen", std::isfinite(oxygen) ? nlohmann::json(std::round(oxygen * 10) / 10) : nlohmann::json()}};
}

}  // namespace scenes::world
