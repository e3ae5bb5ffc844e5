#pragma once
// The game's component of every drivable car, the tank and the boat. It scrolls a tank's treads, fires
// the car's guns (or launches its weapon) from "Shoot", rams enemies and traffic cars, and meets the
// finish and fail zones of the mega-ramp and car-parking levels and the sharks of the shark hunt (a
// shark's trigger touched is reported to the hunt, which counts it while it runs).
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Collider;
class Renderer;
class RigidBody;
class SceneObject;
}  // namespace engine
class XVB_CarController;
class FinishPointHandler;
class WeaponController;

class CarHandler : public engine::Behaviour {
    ENGINE_COMPONENT(CarHandler)
public:
    bool TankBool = false;  // the vehicle is the tank
    engine::Ref<engine::Renderer> TankTyreMaterial;  // the treads, whose texture scrolls
    bool Tanktyrebool = false;
    bool BoatBool = false;  // the vehicle is the boat: the HUD shows its wake while it is driven
    engine::Ref<engine::SceneObject> BoatParticle;
    bool EnableWeapon = false;  // its guns fire while the hero drives it; the hub's fire button shows
    float offsetSpeed = 0.1f;   // tread scroll per unit of speed per second
    engine::Vector2 currentOffset;
    engine::Ref<XVB_CarController> carController;  // taken on start
    engine::Ref<WeaponController> weapon;              // launched once per press of "Shoot", in place of the guns' press shot
    std::vector<engine::Ref<engine::SceneObject>> guns;  // each with a shooter weapon; the first two fire
    engine::Ref<engine::SceneObject> heldVehicle;        // the last explosion a ram made
    engine::Ref<engine::RigidBody> vehicleRigidbody;     // the last rammed enemy's body
    bool EnableCollision = false;  // rammed traffic cars are wrecked (the tank's are switched on as it is boarded)

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void ScrollTreads();
    void Fire();
    bool GunsMayFire() const;
    void FireGuns();
    void RamEnemy(engine::SceneObject& enemy, engine::Collider& hit);
    void RamTrafficCar(engine::Collider& hit);
    void ReachFinish(engine::SceneObject& zone);
    void ReachFail();

    bool finished_ = false;  // this run's finish has counted
};
