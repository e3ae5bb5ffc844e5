#pragma once
// The hero recipe: the one way a hero is built, its body, its abilities with their scene data, and
// its camera. The game world builds it with the defaults; a test builds the hero it needs with
// options. A new ability adds its component and its scene data here, in the same build as the
// others, so that the motor finds it when it starts (and a switch when a hero may go without it); the
// other steps of adding an ability are in docs/adding-an-ability.md.
#include <functional>

#include "engine/math/Vector3.h"
#include "scenes/world/WorldLayout.h"

class SuperHero_CharacterController;
class vRagdoll;
class vThirdPersonCamera;
class zkFreeClimb;
class zkGrapplingHook;
class zkGrapplingRope;
class zkLandingRoll;
class zkMotorcycleRiderBasic;
class zkLockOn;
class zkMultiJump;
class zkSoftFlying;
class zkSwimming;
class zkThirdPersonController;
class zkThirdPersonInput;
class zkVehicleRider;
class zkWallRun;

namespace engine {
class Animator;
class CapsuleCollider;
class RigidBody;
class SceneObject;
class World;
}  // namespace engine

namespace scenes::world {

// The hero's layer: the hero's own rays and the vehicle entries' rider checks rely on it.
constexpr int kPlayerLayer = 8;
// The hero's waterline point, at its chest: in water deeper than this less the swimming's surface
// band (1.2 m) the hero swims, in shallower water it wades.
constexpr float kWaterlineHeight = 1.4f;  // m above the feet
constexpr float kHeroOxygen = 50;         // used at 1.5 a second under water

// Which of the pack's inputs reads the player's controls.
enum class HeroInput { ThirdPerson, MeleeCombat, ShooterMelee };

// What the recipe built; a part it was asked to leave out is null.
struct Hero {
    engine::SceneObject* object = nullptr;
    engine::RigidBody* body = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    engine::Animator* animator = nullptr;
    zkThirdPersonController* controller = nullptr;
    zkThirdPersonInput* input = nullptr;  // of the class `HeroOptions::input` names
    vRagdoll* ragdoll = nullptr;
    SuperHero_CharacterController* powers = nullptr;
    zkFreeClimb* freeClimb = nullptr;
    zkSoftFlying* softFlying = nullptr;        // of the form that matches the input
    zkGrapplingHook* grapplingHook = nullptr;  // of the variant that matches the input
    zkGrapplingRope* grapplingRope = nullptr;
    zkWallRun* wallRun = nullptr;
    zkLandingRoll* landingRoll = nullptr;
    zkMultiJump* multiJump = nullptr;
    zkSwimming* swimming = nullptr;                     // the form that goes with the input
    zkMotorcycleRiderBasic* motorcycleRider = nullptr;  // the form that goes with the input
    zkLockOn* lockOn = nullptr;                         // the form that goes with the input
    zkVehicleRider* vehicleRider = nullptr;
    vThirdPersonCamera* camera = nullptr;  // the pack's, with its rotate-only mode off
};

struct HeroOptions {
    engine::Vector3 position = kHeroSpawn;  // also where it comes back below the world's floor
    HeroInput input = HeroInput::ShooterMelee;
    bool weapons = true;  // the holstered gun, the shooter and melee managers and the draw-and-hide
    // The hero's own abilities.
    bool ladder = true;  // takes ladders
    bool freeClimb = true;
    bool softFlying = true;
    bool grapplingHook = true;
    bool grapplingRope = true;
    bool wallRun = true;  // with the scene's driver that carries the body along the wall
    bool landingRoll = true;
    bool multiJump = true;
    bool swimming = true;  // swims, dives and drowns in the scene's water
    bool motorcycleRider = true;
    bool lockOn = true;
    bool vehicleRider = true;  // gets into cars by their doors
    // The third-person camera that follows the hero.
    bool camera = true;
    engine::Vector3 cameraPosition = kCameraSpawn;
    // Adds further components to the hero in the same build, before the hero's own abilities.
    std::function<void(engine::SceneObject&)> addComponents;
    // Changes the scene data once everything is set up, still in the same build.
    std::function<void(Hero&)> overrides;
};

// Builds the hero (and its camera) into `world`; call it inside the scene's or a test's build.
Hero BuildHero(engine::World& world, const HeroOptions& options = {});

// A person's capsule, standing on the feet: the hero's, and the enemies' and target dummies' too.
void SetUpCapsule(engine::CapsuleCollider& capsule);

}  // namespace scenes::world
