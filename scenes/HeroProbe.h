#pragma once
// What a run's trace and summary say of the hero, read from cached references.
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class SuperHero_CharacterController;
class vHealthController;
class zkLadderAction;
class zkThirdPersonMotor;

namespace engine {
class RigidBody;
class SceneObject;
}  // namespace engine

namespace scenes {

struct HeroState {
    std::string_view name;     // the body's object name, valid until the body goes
    engine::Vector3 position;  // m
    // m/s, of the body's rigid body (zero without one); while the body is kinematic (carried by a ride or
    // a ladder), its motion since the probe's last read.
    engine::Vector3 velocity;
    float health = 0;          // not a number when the body has no health
    bool grounded = false;
    // The ride ("Car", "Helicopter", "Motorcycle", "RowingBoat"; the hub's "Helicopter", "Creature", "Boat"
    // and "Motorcycle" and the vehicle HUD's "Car", whose place and vehicle are the ride's while the hero
    // is hidden) or the ability in action ("SoftFlying",
    // "Swimming", "WallRun", "GrapplingHook", "GrapplingRope", "FreeClimb", "LandingRoll"), else
    // "Ladder" on a ladder, else the power in use ("Laser" while the laser is held, "Sprint" while the
    // hero sprints by its powers), or null; "FunFair" or "Airplane" while a fun-fair ride or the airplane
    // takes the hero's place (the position is then the rider figure's, or the airplane's with its velocity).
    const char* action = nullptr;
    // The vehicle the hero rides (a motorcycle it sits on, or a car it is getting into, sits in or is
    // getting out of): its object's name (valid until it goes), empty on foot, and its speed in km/h.
    std::string_view vehicle;
    float vehicleSpeed = 0;
};

// What the gameplay hub says of the play: the active body, its ride, form and mode, the power charges,
// the gun in hand, the open panel and the grant code. Names are valid until their objects go.
struct HubState {
    std::string_view body;  // the active body's object name
    const char* ride = nullptr;  // "Motorbike", "Car", "Helicopter", "Creature", "Boat", "FunFair" or null
    const char* form = nullptr;  // "Robot", "Dino", "Buffalo", "Gorilla" or null
    const char* mode = nullptr;  // "BottleShooting", "MegaRamp"... or null
    std::array<int, 6> charges{};  // thunder clap, atomic rush, area rage, throw stone, throw vehicle, punch follow
    int gun = -1;                  // the equipped gun, -1 for none
    std::string_view panel;        // the open panel's object name, empty for none
    int rewardCount = 0;
    int skin = 0, hair = 0;  // the chosen character's stored looks
};

// False while the scene has no gameplay hub.
bool ReadHub(HubState& state);

// The hero is the active object tagged "Player" in the game scene. The probe looks it up once per scene
// load, and again only when that body is gone or switched off, so that reading it every few frames costs
// no search of the scene and no allocation.
class HeroProbe {
public:
    // False outside the game scene or while it has no hero.
    bool Read(HeroState& state);

private:
    bool Find();
    // The kinematic body's motion since the last read of the same body, zero at the first.
    engine::Vector3 CarriedVelocity(const engine::Vector3& position, double time) const;

    engine::Ref<engine::SceneObject> body_;
    engine::Ref<engine::RigidBody> rigidBody_;
    engine::Ref<vHealthController> health_;
    engine::Ref<zkThirdPersonMotor> motor_;
    engine::Ref<zkLadderAction> ladder_;
    engine::Ref<SuperHero_CharacterController> powers_;
    std::size_t sceneLoad_ = 0;  // the scene load the references belong to
    bool read_ = false;          // the body has been read: lastPosition_ and lastTime_ hold
    engine::Vector3 lastPosition_;
    double lastTime_ = 0;  // game seconds
};

}  // namespace scenes
