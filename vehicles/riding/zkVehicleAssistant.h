#pragma once
// The vehicle side of the entry system, on a vehicle's root object. It owns the vehicle's entries
// (doors) and their seats, and answers the vehicle rider at each step: it accepts or refuses entering
// and leaving, records who sits where, moves the doors, keeps the riders' colliders from colliding
// with the vehicle, measures the vehicle's speed and decides what becomes of the riders when the
// vehicle is destroyed. A plain assistant never becomes available by itself; a subclass that knows
// how to drive its vehicle makes it so (zkCarAssistantXVB).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "abilities/casts/IZRKColliderFilter.h"
#include "abilities/casts/zkZRKShapes.h"
#include "abilities/core/VehicleType.h"
#include "abilities/core/zkHealthController.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "vehicles/riding/zkVehicleCameraData.h"
#include "vehicles/riding/zkVehicleEntry.h"

namespace engine {
class Camera;
class Collider;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace engine
class zkVehicleCamera;

enum class zkRiderBehaviourOnVehicleDestroy {
    None = 0,
    DestroyAndRagdollExit = 1,
    DestroyAndInstantExit = 2,
    DontDestroy = 3
};

class zkVehicleAssistant : public zkHealthController, public IZRKColliderFilter {
    ENGINE_COMPONENT(zkVehicleAssistant)
public:
    using VehicleType = ::VehicleType;
    enum class WaterTriggerType { Trigger = 0, WaterSurfaceLevel = 1 };
    using EntryList = std::vector<zkVehicleEntry>;

    // death
    bool useHealth = true;     // dying destroys or frees the vehicle
    bool destroySelf = false;  // the vehicle object goes destroyDelay after its death
    float destroyDelay = 3;    // s
    zkRiderBehaviourOnVehicleDestroy riderBehaviourOnVehicleDestroy = zkRiderBehaviourOnVehicleDestroy::None;

    // camera
    std::string boardingCameraState = "CarRider_Boarding";  // the riders' camera state while boarding and leaving
    engine::Ref<engine::Transform> outsidePivot;
    VehicleCameraMode defaultCameraMode = VehicleCameraMode::Inside;
    std::shared_ptr<zkInsideModeData> insideModeData;
    std::shared_ptr<zkOutsideModeData> outsideModeData;
    std::shared_ptr<zkOrbitModeData> orbitModeData;

    // ground, water and obstacles
    engine::LayerMask groundLayerMask = 1 << 0;
    zkZRKBoxCast groundCaster;  // in the vehicle's space, down
    zkZRKSphereCast waterCaster{{0, 0, 0}, 0.1f, engine::Mathf::Infinity};
    engine::LayerMask obstacleLayerMask = 1 << 0;
    zkZRKBoxCast crashCaster;  // in the vehicle's space, ahead

    EntryList entryList;  // the doors
    VehicleType vehicleType = VehicleType::None;
    bool useFreeze = false;          // the body is frozen while left alone
    float minGroundDistance = 0.3f;  // m
    float maxExitVehicleSpeed = 1;   // m/s: faster, a car refuses leaving
    engine::LayerMask waterLayerMask = 1 << 4;
    std::string waterTag = "Water";
    float waterResistance = 5.5f;
    WaterTriggerType waterTriggerType = WaterTriggerType::WaterSurfaceLevel;
    float waterThreshold = 0;  // m of water cast within which the vehicle may be in water
    float waterSurfaceThreshold = 0.3f;

    engine::Event<> OnStartRiderEnter;
    engine::Event<> OnStartAction;
    engine::Event<> OnStartRiderExit;
    engine::Event<> OnFinishAction;
    engine::Event<> OnInterruptedAction;
    engine::Event<engine::SceneObject*> OnCrash;  // each rider thrown out by a crash
    engine::Event<std::string> OnCameraStateChanged;
    bool debugMode = false;

    // state
    bool isAvailable = false;  // may be entered
    bool isOnAction = false;   // a driver has control
    bool lockInput = false;
    bool isPlayerOnBoard = false;
    float speed = 0;  // m/s, measured each physics step
    bool inWater = false;
    engine::Ref<engine::SceneObject> water;
    float waterSurfaceLevel = 0;  // world height of the water's surface
    float waterDistance = 0;      // m, of the last water cast
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::RigidBody> rb;
    std::vector<engine::Ref<engine::Collider>> colliders;  // every collider of the vehicle, found as it wakes
    engine::Ref<zkVehicleCamera> vehicleCamera;
    engine::Ref<engine::Camera> vehicleMainCamera;
    float originMass = 0;  // kg: the body's mass while driven, restored once the vehicle is left at rest
    engine::RoutineHandle WaitUntilStabledCoroutine;
    bool isDestroySelfTriggered = false;
    engine::Ref<zkVehicleRider> playerRider;  // the player boarding or aboard

    // A vehicle's own collider.
    bool FilterCollider(engine::Collider& collider) override;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetAvailable(bool value) { isAvailable = value; }
    bool IsOnAction() const { return isOnAction; }
    void SetOnAction(bool value) { isOnAction = value; }
    virtual bool HasVehicleWeapon() const { return false; }
    virtual bool UseVehicleWeapon() const { return useVehicleWeapon_; }
    virtual void SetUseVehicleWeapon(bool value) { useVehicleWeapon_ = value; }
    virtual float Speed() const { return speed; }
    virtual bool IsGrounded() const { return true; }
    // Upside down: the vehicle's up points below the horizon.
    virtual bool IsOverturned() const;
    virtual bool InWater() const { return inWater; }
    virtual void SetInWater(bool value) { inWater = value; }
    virtual float WaterSurfaceLevel() const { return waterSurfaceLevel; }
    virtual void SetWaterSurfaceLevel(float value) { waterSurfaceLevel = value; }

    void OnCreate() override;
    void Start() override;
    void PhysicsUpdate() override;

    // Collisions between every own collider and `collider` (or each of `others`), off or on again.
    virtual void IgnoreColliders(engine::Collider* collider, bool ignore);
    virtual void IgnoreColliders(engine::Collider* collider, const std::vector<engine::Ref<engine::Collider>>& others,
                                 bool ignore);
    virtual void DelayedIgnoreCollision(engine::Collider* collider, bool ignore, float delay);
    // Hands the vehicle to a rider (enable) or takes it back; a plain assistant drives nothing.
    virtual void SetVehicleController(zkVehicleRider* rider, bool enable, bool autoDrive);
    virtual void SetVehicleRigidbody(bool enable, bool freeze);
    virtual void SetFreezeRigidbody(bool freeze);
    // Takes the scene's vehicle camera (inactive ones too); others are destroyed. False without one.
    virtual bool FindVehicleCamera();
    // Gives the player's view to the vehicle camera, or back; a plain assistant has none to give.
    virtual void SetVehicleCameraController(zkVehicleRider* rider, bool enable);
    // Calls `callback` once the body has come to rest.
    virtual void WaitUntilStabled(std::function<void()> callback);
    virtual void UpdateWaterDepthDetection();
    // The vehicle's death, handled once.
    virtual void OnReceiveDamage(const vDamage& damage);
    virtual bool EnterEntryCondition();
    virtual bool ExitEntryCondition();
    // In the entry's seat at the rider's seat index: the rider (none for None) and the state; the
    // door's timer restarts. None when the entry is not one of this vehicle's.
    virtual zkVehicleEntry* SetEntry(zkVehicleEntry* entry, zkVehicleRider& rider, VehicleSeatState state);
    virtual bool HasEmptySeat();
    virtual bool HasAllSeatOccupied();
    virtual bool IsAllRidersOnBoard();
    // Throws every seated rider out: `mass` is not used.
    virtual void ApplyRagdollForce(const vDamage& damage, float mass, engine::Vector3 direction, float force);
    virtual bool EnterEntry(zkVehicleEntry* entry, zkVehicleRider& rider);
    // `delay` is not used.
    virtual bool ExitEntry(zkVehicleEntry* entry, zkVehicleRider& rider, float delay);
    virtual void EnterActionState(zkVehicleRider& rider);
    virtual void ExitActionState(zkVehicleEntry* entry, zkVehicleRider& rider);
    virtual void Interrupt(zkVehicleRider& rider);
    // 90 off the ground; otherwise how steeply the ground under the vehicle rises across it.
    float GetSlopeAngle(const engine::Vector3& hitNormal) const;

protected:
    static void BindMethods(engine::MethodBinder& bind);
    // The vehicle goes once its destruction delay has run out; riders still aboard are let out first.
    void DestroyVehicle();
    bool HasEntry(const zkVehicleEntry* entry) const;
    void StartDoorAnimation(zkVehicleEntry& entry);
    void FreeBody();

private:
    engine::Routine DoorAnimation(zkVehicleEntryRef entry, bool isGroupEntry);
    engine::Routine DelayedIgnore(engine::Ref<engine::Collider> collider, bool ignore, float delay);
    engine::Routine WaitUntilStabledRoutine(std::function<void()> callback);
    // The door has finished its part: every rider of a group door aboard, the rider of a single door
    // seated or gone.
    bool DoorMayClose(const zkVehicleEntry& entry, bool isGroupEntry) const;
    void ReleaseRiders(zkRiderBehaviourOnVehicleDestroy behaviour);

    bool useVehicleWeapon_ = false;
};
