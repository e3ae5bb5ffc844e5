/*
 * Takes a snapshot of the hero and of the hub's state out of the running game. Read first asks
 * ReadRider whether the hero is hidden in a ride and, if not, reads the body tagged "Player"
 * through component references that Find caches. It also remembers the last position and time on
 * foot, from which CarriedVelocity works out a speed when the physics gives none. ReadHub stands
 * apart and copies the hub's counters and active choices.
 */
#include "scenes/HeroProbe.h"

#include <limits>

#include "abilities/core/zkLadderAction.h"
#include "abilities/core/zkThirdPersonMotor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/scenes/Scenes.h"
#include "hero/aircraft/AirplaneController.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/third_person/health/vHealthController.h"
#include "modes/rides/JhulaRide.h"
#include "modes/rides/JhulaRideManager.h"
#include "scenes/SceneRegistry.h"
#include "scenes/world/AirplaneSeat.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleInput.h"
#include "vehicles/motorcycle/zkMotorcycleRider.h"
#include "vehicles/riding/zkVehicleAssistant.h"
#include "vehicles/riding/zkVehicleRider.h"

namespace scenes {

namespace {

const char* RideName(VehicleType type) {
    using Type = VehicleType;
    switch (type) {
        case Type::Car:
            return "Car";
        case Type::Helicopter:
            return "Helicopter";
        case Type::Motorcycle:
            return "Motorcycle";
        case Type::RowingBoat:
            return "RowingBoat";
        case Type::None:
            break;
    }
    // None and any value outside the list give null, which sends ActionName on to the abilities.
    return nullptr;
}

// A ride first, then the ability whose action runs.
const char* ActionName(const zkThirdPersonMotor& motor) {
    // The order is the priority: when several actions run at once, the first match is the one
    // reported. A hero who swims while a vehicle type is set is reported under the vehicle.
    if (const char* ride = RideName(motor.RidingVehicleType())) return ride;
    if (motor.IsRiderOnAction()) return "Motorcycle";
    if (motor.IsSoftFlyingOnAction()) return "SoftFlying";
    if (motor.IsSwimOnAction()) return "Swimming";
    if (motor.IsWallRunOnAction()) return "WallRun";
    if (motor.IsGrapplingHookOnAction()) return "GrapplingHook";
    if (motor.IsGrapplingRopeOnAction()) return "GrapplingRope";
    if (motor.IsVFreeClimbOnAction()) return "FreeClimb";
    if (motor.IsLandingRollOnAction()) return "LandingRoll";
    return nullptr;
}

// The motorcycle under a seated rider, or null.
const zkMotorcycle* RiddenMotorcycle(const zkThirdPersonMotor& motor) {
    if (!motor.IsRiderOnAction()) return nullptr;
    // zrkRider is used without a check of its own, so this line depends on the test above holding
    // only when the motor has a rider.
    const zkMotorcycleInput* bike = motor.zrkRider->vcInput.get();
    return bike ? bike->vc.get() : nullptr;
}

// The vehicle a rider is getting into, sits in or is getting out of, or null.
const zkVehicleAssistant* BoardedVehicle(const zkThirdPersonMotor& motor) {
    const zkVehicleRider* rider = motor.zrkVehicleRider.get();
    return rider && rider->isOnAction ? rider->vehicleAssistant.get() : nullptr;
}

// The laser held, else the powers' sprint (the busy flag with no approach), or null.
const char* PowerName(const SuperHero_CharacterController& powers) {
    if (powers.LaserBool) return "Laser";
    // attackbool together with PunchAttackBool or PickVehicleBool is an approach to a target, not
    // a sprint, and gives null.
    if (powers.attackbool && !powers.PunchAttackBool && !powers.PickVehicleBool) return "Sprint";
    return nullptr;
}

// The ride that hides the hero (the hub's helicopter, water creature, boat or bike, or a car driven
// through the vehicle HUD): its trace name and its object, or null.
const char* HiddenRide(const HeroPlayerSkinsHandler& hub, const engine::SceneObject*& ride) {
    struct Row {
        bool HeroPlayerSkinsHandler::*flag;
        HeroPlayerSkinsHandler::ObjectRef HeroPlayerSkinsHandler::*object;
        const char* name;
    };
    static constexpr Row kRows[] = {
        {&HeroPlayerSkinsHandler::HelicopterSpawnBool, &HeroPlayerSkinsHandler::InstantiatedHelicopter, "Helicopter"},
        {&HeroPlayerSkinsHandler::CrocodileSpawnBool, &HeroPlayerSkinsHandler::InstantiatedCrocodile, "Creature"},
        {&HeroPlayerSkinsHandler::BoatSpawnBool, &HeroPlayerSkinsHandler::InstantiatedBoat, "Boat"},
        {&HeroPlayerSkinsHandler::MotorbikeBool, &HeroPlayerSkinsHandler::MotorbikePrefab, "Motorcycle"},
    };
    // A row counts when its flag is set and its object exists; a flag left without an object lets
    // the search go on. The out parameter is overwritten on every pass, so it has meaning only
    // when a name is returned.
    for (const Row& row : kRows) {
        ride = (hub.*row.object).get();
        if (hub.*row.flag && ride) return row.name;
    }
    const HeroUIManager* hud = hub._UIManager.get();
    ride = hud && hud->EnterCarBool ? hud->CurrentXvbCar.get() : nullptr;
    return ride ? "Car" : nullptr;
}

// The hero hidden in what took its place: in the airplane (its place and speed), at a fun-fair ride's
// rider figure, on the hub's helicopter, water creature, boat or bike, or in a car driven through the
// vehicle HUD (the ride's place, speed and name);
// false when the hero rides none of them.
bool ReadRider(HeroState& state) {
    const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    const engine::SceneObject* body = hub ? hub->SelectedPlayer.get() : nullptr;
    // An active body means that the hero is on foot or visible on a vehicle, which Read handles
    // itself.
    if (!body || body->activeInHierarchy()) return false;
    // Cleared up front because the fun-fair branch sets none of the three and the airplane sets
    // just the velocity. A false return further down leaves them cleared, and Read fills them
    // again on its own path.
    state.velocity = engine::Vector3::zero;
    state.vehicle = {};
    state.vehicleSpeed = 0;
    const world::AirplaneSeat* seat = world::AirplaneSeat::Instance.get();
    const JhulaRideManager* rides = JhulaRideManager::Instance.get();
    const JhulaRide* ride = rides ? rides->activeJhula.get() : nullptr;
    const engine::SceneObject* hubRide = nullptr;
    // The airplane is asked first, then the fun fair, then the hub's rides; the first that holds
    // the hero gives the place.
    if (seat && seat->boarded()) {
        const engine::RigidBody* plane = seat->airplane ? seat->airplane->AirplaneModel.get() : nullptr;
        if (!plane) return false;
        state.position = plane->position();
        state.velocity = plane->velocity();
        state.action = "Airplane";
    } else if (hub->RideJhulaBool && ride && ride->isPlayerInside) {
        // Without a rider figure the hidden hero's own place has to do. The velocity stays zero
        // even while the ride turns.
        state.position = ride->rideBoy ? ride->rideBoy->transform().position() : body->transform().position();
        state.action = "FunFair";
    } else if (const char* action = HiddenRide(*hub, hubRide)) {
        const auto* rideBody = hubRide->GetComponent<engine::RigidBody>();
        state.position = hubRide->transform().position();
        state.velocity = rideBody ? rideBody->velocity() : engine::Vector3::zero;
        state.action = action;
        state.vehicle = hubRide->name();
        // Metres per second to km/h: 10 m/s gives 36.
        state.vehicleSpeed = state.velocity.magnitude() * 3.6f;
    } else {
        return false;
    }
    state.name = body->name();
    const vHealthController* health = body->GetComponent<vHealthController>();
    // NaN says that there is no health component, which a 0 would confuse with a hero who has no
    // health left.
    state.health = health ? health->currentHealth : std::numeric_limits<float>::quiet_NaN();
    state.grounded = false;
    return true;
}

}  // namespace

bool ReadHub(HubState& state) {
    const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    if (!hub) return false;
    const engine::SceneObject* body = hub->SelectedPlayer.get();
    // A view into the object's name, not a copy: it must be used while that object lives. No
    // selected body gives an empty view.
    state.body = body ? std::string_view(body->name()) : std::string_view();
    state.ride = hub->ActiveRide();
    state.form = hub->ActiveForm();
    state.mode = hub->ActiveMode();
    // The counters are filled in by position, so a reader of charges depends on this order.
    state.charges = {hub->ThunderClapCounter, hub->AtomicRushCounter, hub->AreaRageCounter, hub->ThrowStoneCounter,
                     hub->ThrowVehicleCounter, hub->PunchFollowCounter};
    state.gun = hub->EquippedGun();
    state.panel = hub->OpenPanel();
    state.rewardCount = hub->RewardCount;
    state.skin = hub->SkinCounter;
    state.hair = hub->HairCounter;
    return true;
}

bool HeroProbe::Find() {
    // Emptied before the search, so that a failed one leaves no old body behind and the next Read
    // searches again.
    body_.Reset();
    if (!engine::World::current) return false;
    engine::SceneObject* body = engine::World::current->FindWithTag("Player");
    if (!body) return false;
    body_ = body;
    // The last position belonged to another body or scene; a velocity worked out across the change
    // would be a huge false jump.
    read_ = false;
    rigidBody_ = body->GetComponent<engine::RigidBody>();
    health_ = body->GetComponent<vHealthController>();
    motor_ = body->GetComponent<zkThirdPersonMotor>();
    ladder_ = body->GetComponent<zkLadderAction>();
    powers_ = body->GetComponent<SuperHero_CharacterController>();
    return true;
}

bool HeroProbe::Read(HeroState& state) {
    const engine::Scenes* scenes = engine::Scenes::current;
    if (!scenes || scenes->activeIndex() != kGameWorld) return false;
    if (ReadRider(state)) {
        read_ = false;  // the motion between lines starts again once the hero is back on foot
        return true;
    }
    // The cached references are dropped after a scene load, when the body is destroyed, and when
    // it is switched off, as when another body takes its place.
    const bool stale = scenes->loadCount() != sceneLoad_ || !body_ || !body_->activeInHierarchy();
    sceneLoad_ = scenes->loadCount();
    if (stale && !Find()) return false;

    state.name = body_->name();
    state.position = body_->transform().position();
    const double time = engine::Time::timeAsDouble();
    if (!rigidBody_)
        state.velocity = engine::Vector3{};
    else
        state.velocity = rigidBody_->isKinematic() ? CarriedVelocity(state.position, time) : rigidBody_->velocity();
    read_ = true;
    lastPosition_ = state.position;
    lastTime_ = time;
    state.health = health_ ? health_->currentHealth : std::numeric_limits<float>::quiet_NaN();
    state.grounded = motor_ && motor_->isGrounded;
    state.action = motor_ ? ActionName(*motor_) : nullptr;
    // The ladder, then the powers, are asked only when the motor names no action, so a ride or
    // ability is never replaced by "Laser" or "Sprint".
    if (!state.action && ladder_ && ladder_->enterLadderStarted) state.action = "Ladder";
    if (!state.action && powers_) state.action = PowerName(*powers_);
    const zkMotorcycle* bike = motor_ ? RiddenMotorcycle(*motor_) : nullptr;
    const zkVehicleAssistant* car = motor_ ? BoardedVehicle(*motor_) : nullptr;
    // A motorcycle comes before a boarded vehicle when both are found. With neither, the name is
    // empty and the speed 0.
    if (bike) {
        state.vehicle = bike->gameObject().name();
        state.vehicleSpeed = bike->rb ? bike->rb->velocity().magnitude() * 3.6f : 0.0f;
    } else {
        state.vehicle = car ? std::string_view(car->gameObject().name()) : std::string_view();
        state.vehicleSpeed = car ? car->Speed() * 3.6f : 0.0f;
    }
    return true;
}

engine::Vector3 HeroProbe::CarriedVelocity(const engine::Vector3& position, double time) const {
    const double elapsed = time - lastTime_;
    // The first reading after Find or after a ride has no earlier point, and two readings at the
    // same time would divide by zero; both give a zero velocity.
    if (!read_ || elapsed <= 0) return engine::Vector3{};
    // A move of (3, 0, 4) m in 0.5 s gives (6, 0, 8), which is 10 m/s.
    return (position - lastPosition_) / static_cast<float>(elapsed);
}

}  // namespace scenes
