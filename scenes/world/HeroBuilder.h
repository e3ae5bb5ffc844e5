#pragma once
// The hero recipe: the one way a hero is built, its body, its abilities with their scene data, and
// its camera. The game world builds it with the game's abilities (`kGameAbilities`); a test names the
// abilities its hero has (`options.abilities = {HeroAbility::SoftFlying, HeroAbility::LandingRoll}`)
// and chooses the rest with options. A new ability adds its component and its scene data here, in the
// same build as the others, so that the motor finds it when it starts, and its `HeroAbility` (joined
// to `kGameAbilities`); the other steps of adding an ability are in docs/adding-an-ability.md.
#include <cstdint>
#include <functional>
#include <initializer_list>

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
// The layers the hero's crosshair picks its targets on: enemies (the yard's and the training dummies)
// and traffic cars. The hero's own shots and strikes reach the enemies' layer too.
constexpr int kEnemyLayer = 10;
constexpr int kVehicleLayer = 11;
// The hero's contact zone: it meets only what its layer collides with (the game world lets it meet the
// enemies and the vehicles).
constexpr int kContactZoneLayer = 12;
// The offer zones' layer: met by the hero's body and by its contact zone.
constexpr int kOfferZoneLayer = 13;
// What stands in the way of a vehicle placed beside the player: a hair-smaller copy of each building's
// and wall's box, on this layer, which collides with nothing. The ground shares the buildings' own
// layer, so this one tells them apart without changing what any ray or sweep of that layer meets.
constexpr int kVehicleSpotBlockerLayer = 15;
// The hero's waterline point, at its chest: in water deeper than this less the swimming's surface
// band (1.2 m) the hero swims, in shallower water it wades.
constexpr float kWaterlineHeight = 1.4f;  // m above the feet
constexpr float kHeroOxygen = 50;         // used at 1.5 a second under water
constexpr float kHeroJumpHeight = 4;      // m a jump lifts the hero (leaving home raises it)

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

// The hero's own abilities, each a component with its scene data that the recipe may add.
enum class HeroAbility : std::uint8_t {
    Ladder,  // takes ladders
    FreeClimb,
    SoftFlying,
    GrapplingHook,
    GrapplingRope,
    WallRun,  // with the scene's driver that carries the body along the wall
    LandingRoll,
    MultiJump,
    Swimming,  // swims, dives and drowns in the scene's water
    MotorcycleRider,
    LockOn,
    VehicleRider,  // gets into cars by their doors
};

// A set of the hero's abilities: `{HeroAbility::SoftFlying, HeroAbility::LandingRoll}`, or joined with `|`.
class HeroAbilities {
public:
    constexpr HeroAbilities() = default;
    constexpr HeroAbilities(HeroAbility ability) : bits_(Bit(ability)) {}
    constexpr HeroAbilities(std::initializer_list<HeroAbility> abilities) {
        for (HeroAbility ability : abilities) bits_ |= Bit(ability);
    }

    constexpr bool Has(HeroAbility ability) const { return (bits_ & Bit(ability)) != 0; }
    constexpr HeroAbilities& operator|=(HeroAbilities other) {
        bits_ |= other.bits_;
        return *this;
    }

private:
    static constexpr std::uint32_t Bit(HeroAbility ability) { return 1u << static_cast<unsigned>(ability); }
    std::uint32_t bits_ = 0;
};

constexpr HeroAbilities operator|(HeroAbilities a, HeroAbilities b) { return a |= b; }
constexpr HeroAbilities operator|(HeroAbility a, HeroAbility b) { return HeroAbilities(a) | b; }

constexpr HeroAbilities kNoAbilities{};
// The game world's hero has every one.
constexpr HeroAbilities kGameAbilities = {
    HeroAbility::Ladder,        HeroAbility::FreeClimb,       HeroAbility::SoftFlying,  HeroAbility::GrapplingHook,
    HeroAbility::GrapplingRope, HeroAbility::WallRun,         HeroAbility::LandingRoll, HeroAbility::MultiJump,
    HeroAbility::Swimming,      HeroAbility::MotorcycleRider, HeroAbility::LockOn,      HeroAbility::VehicleRider,
};

struct HeroOptions {
    const char* name = "Hero";              // its object's
    engine::Vector3 position = kHeroSpawn;  // also where it comes back below the world's floor
    HeroInput input = HeroInput::ShooterMelee;
    bool weapons = true;  // the holstered gun, the shooter and melee managers and the draw-and-hide
    HeroAbilities abilities = kGameAbilities;  // the hero's own abilities that the recipe adds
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
