/*
 * Keeps the state that a vehicle and its riders share: who holds which seat, how the doors move,
 * whether the vehicle is driven, and what happens to those aboard when it dies. A ride goes
 * through EnterEntry, EnterActionState, ExitEntry and ExitActionState, with Interrupt as the way
 * out at any stage. Each step writes the seat's state through SetEntry, and the door routine
 * watches those states to know when it may close. Camera and controller steps are empty here for a
 * subclass to fill. Code that lets out several riders copies them into a list first, because
 * leaving clears the seats being walked.
 */
#include "vehicles/riding/zkVehicleAssistant.h"

#include <algorithm>
#include <utility>

#include "abilities/core/zkThirdPersonInput.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "vehicles/riding/VehicleEntryExtension.h"
#include "vehicles/riding/zkVehicleCamera.h"
#include "vehicles/riding/zkVehicleRider.h"

using engine::Vector3;

void zkVehicleAssistant::BindMethods(engine::MethodBinder& bind) {
    zkHealthController::BindMethods(bind);
    // OnReceiveDamage schedules the destruction by this string, so the name here and the one given
    // to Invoke must match.
    bind("DestroyVehicle", &zkVehicleAssistant::DestroyVehicle);
}

bool zkVehicleAssistant::FilterCollider(engine::Collider& collider) {
    return std::any_of(colliders.begin(), colliders.end(), [&](const auto& own) { return own.get() == &collider; });
}

// The dot product is negative once the vehicle's up axis leans more than 90 degrees from the
// world's: at 100 degrees it is about -0.17. Lying exactly on its side, at 0, does not count.
bool zkVehicleAssistant::IsOverturned() const { return tr && Vector3::Dot(tr->up(), Vector3::up) < 0; }

void zkVehicleAssistant::OnCreate() {
    zkHealthController::OnCreate();
    tr = &transform();
    rb = GetComponent<engine::RigidBody>();
    for (zkVehicleEntry& entry : entryList) {
        engine::SceneObject* door = entry.doorModel.get();
        // The door routine puts the door back to this pose after closing, so it has to be read
        // before any door moves.
        entry.originDoorLocalPosition = door ? door->transform().localPosition() : Vector3::zero;
        entry.originDoorRotation = door ? door->transform().localRotation() : engine::Quaternion::identity;
    }
    std::vector<engine::Collider*> found;
    gameObject().GetComponentsInChildren(found, true);
    colliders.assign(found.begin(), found.end());
    waterCaster.useCast = false;
}

void zkVehicleAssistant::Start() {
    zkHealthController::Start();
    waterCaster.radius = 0.1f;
    waterCaster.maxDistance = engine::Mathf::Infinity;
    // Removing first keeps the listener from being registered twice. The method is virtual, so a
    // subclass's override is what the event reaches.
    onReceiveDamage.RemoveListener(this, &zkVehicleAssistant::OnReceiveDamage);
    onReceiveDamage.AddListener(this, &zkVehicleAssistant::OnReceiveDamage);
}

void zkVehicleAssistant::PhysicsUpdate() {
    // The length of the whole velocity, so falling counts as speed too. An unavailable vehicle
    // keeps its last value.
    if (IsAvailable() && rb) speed = rb->velocity().magnitude();
}

// ---- collisions and the body

void zkVehicleAssistant::IgnoreColliders(engine::Collider* collider, bool ignore) {
    IgnoreColliders(collider, colliders, ignore);
}

void zkVehicleAssistant::IgnoreColliders(engine::Collider* collider,
                                         const std::vector<engine::Ref<engine::Collider>>& others, bool ignore) {
    if (!collider) return;
    for (const auto& other : others)
        if (engine::Collider* c = other.get()) engine::Physics::IgnoreCollision(*collider, *c, ignore);
}

void zkVehicleAssistant::DelayedIgnoreCollision(engine::Collider* collider, bool ignore, float delay) {
    StartRoutine(DelayedIgnore(collider, ignore, delay));
}

engine::Routine zkVehicleAssistant::DelayedIgnore(engine::Ref<engine::Collider> collider, bool ignore, float delay) {
    // The collider is held by value as a Ref because the wait outlasts the caller; if it is gone
    // by then, IgnoreColliders gets null and returns.
    co_await engine::WaitSeconds(delay);
    IgnoreColliders(collider.get(), ignore);
}

void zkVehicleAssistant::SetVehicleController(zkVehicleRider*, bool, bool) {}

void zkVehicleAssistant::SetVehicleRigidbody(bool enable, bool freeze) {
    // Three outcomes: enable lifts the constraints, freeze without enable locks the body fully,
    // and neither leaves it as it is.
    if (!rb || (!enable && !freeze)) return;
    rb->SetConstraints(enable ? engine::RigidbodyConstraints::None : engine::RigidbodyConstraints::FreezeAll);
}

void zkVehicleAssistant::SetFreezeRigidbody(bool freeze) {
    // Constraints are written only when the setting changes, so repeating the same value does not
    // disturb what another call has set on the body.
    if (freeze != useFreeze && rb)
        rb->SetConstraints(freeze ? engine::RigidbodyConstraints::FreezeAll : engine::RigidbodyConstraints::None);
    useFreeze = freeze;
}

void zkVehicleAssistant::FreeBody() {
    if (!rb) return;
    rb->SetUseGravity(true);
    rb->SetIsKinematic(false);
    rb->SetConstraints(engine::RigidbodyConstraints::None);
}

void zkVehicleAssistant::WaitUntilStabled(std::function<void()> callback) {
    WaitUntilStabledCoroutine = StartRoutine(WaitUntilStabledRoutine(std::move(callback)));
}

engine::Routine zkVehicleAssistant::WaitUntilStabledRoutine(std::function<void()> callback) {
    while (true) {
        // Stillness is measured before the wait, so the callback comes a frame after the body was
        // found at rest. A vehicle without a body counts as still.
        const bool still = !rb || rb->velocity().magnitude() <= 0.001f;
        co_await engine::NextFrame();
        if (still) break;
    }
    // Emptied before the callback runs: an empty handle is how SetVehicleController knows that no
    // wait is pending and a new one may start.
    WaitUntilStabledCoroutine = {};
    if (callback) callback();
}

// ---- camera

bool zkVehicleAssistant::FindVehicleCamera() {
    std::vector<zkVehicleCamera*> cameras;
    gameObject().world().FindObjectsOfType(cameras, true);
    if (cameras.empty()) {
        if (debugMode) engine::Log::Error("VehicleCamera has not been found!");
        return false;
    }
    // A camera already assigned is kept when there are several; otherwise the first one found is
    // taken along with its local camera. The loop below destroys the objects of the others, so one
    // vehicle camera remains in the scene.
    if (cameras.size() == 1 || !vehicleCamera) {
        vehicleCamera = cameras.front();
        vehicleMainCamera = vehicleCamera->localCamera;
    }
    for (zkVehicleCamera* camera : cameras)
        if (camera != vehicleCamera.get()) engine::Destroy(camera->gameObject());
    return true;
}

void zkVehicleAssistant::SetVehicleCameraController(zkVehicleRider*, bool) {}

// ---- water and ground

void zkVehicleAssistant::UpdateWaterDepthDetection() {
    if (!waterCaster.useCast || !tr) return;
    Vector3 origin = tr->position();
    // The cast starts at the water surface above or below the vehicle, not at the vehicle, so the
    // distance is measured down from the surface.
    origin.y = WaterSurfaceLevel();
    waterCaster.origin = origin;
    waterCaster.Cast(Vector3::down, waterLayerMask, engine::QueryTriggerInteraction::Ignore, this);
    if (!waterCaster.isDetected) {
        waterDistance = 0;
        SetInWater(false);
        return;
    }
    waterDistance = waterCaster.distance;
    // With level 2 and threshold 0.5, a hit 0.3 below the surface and a vehicle at height 1.9
    // means in water; at height 2.1 it does not. For the other trigger types a hit changes just
    // the distance.
    if (waterTriggerType == WaterTriggerType::WaterSurfaceLevel)
        SetInWater(waterDistance <= waterThreshold && tr->position().y <= WaterSurfaceLevel());
}

float zkVehicleAssistant::GetSlopeAngle(const Vector3& hitNormal) const {
    if (!IsGrounded() || !tr) return 90;
    return 100 * Vector3::Dot(Vector3::up, Vector3::Cross(tr->right(), hitNormal));
}

// ---- death

void zkVehicleAssistant::OnReceiveDamage(const vDamage&) {
    // The flag lets the death be handled once, however many hits follow; otherwise each would
    // schedule another destruction.
    if (!useHealth || !isDead || isDestroySelfTriggered) return;
    isDestroySelfTriggered = true;
    if (destroySelf) {
        if (VehicleEntryExtension::AnyRiderOnBoard(entryList)) {
            // With someone aboard this choice keeps the wreck: it is only freed to fall, and the
            // flag set above means no later hit schedules its end. An empty vehicle is destroyed
            // all the same.
            if (riderBehaviourOnVehicleDestroy == zkRiderBehaviourOnVehicleDestroy::DontDestroy) return FreeBody();
            ReleaseRiders(riderBehaviourOnVehicleDestroy);
        }
        Invoke("DestroyVehicle", destroyDelay);
    }
    FreeBody();
}

void zkVehicleAssistant::ReleaseRiders(zkRiderBehaviourOnVehicleDestroy behaviour) {
    using Behaviour = zkRiderBehaviourOnVehicleDestroy;
    // The directions are worked out for everyone before the first rider leaves. An exit point at
    // (3, 1, 0) and a seat at (1, 2, 0) differ by (2, -1, 0), which levels and normalizes to (1,
    // 0, 0).
    struct Aboard {
        engine::Ref<zkVehicleRider> rider;
        Vector3 direction;  // level, from the seat toward the entry's exit point
    };
    std::vector<Aboard> aboard;
    for (const zkVehicleEntry& entry : entryList)
        for (const VehicleEntrySeat& seat : entry.seatList) {
            if (!seat.rider) continue;
            Vector3 direction;
            if (entry.exitCheckPoint && seat.seat)
                direction =
                    Vector3::ProjectOnPlane(entry.exitCheckPoint->position() - seat.seat->position(), Vector3::up)
                        .normalized();
            aboard.push_back({seat.rider, direction});
        }
    for (const Aboard& one : aboard) {
        zkVehicleRider* rider = one.rider.get();
        if (!rider) continue;
        if (behaviour == Behaviour::DestroyAndRagdollExit) {
            rider->forceExitDamage.sender = tr;
            rider->forceExitDamage.activeRagdoll = true;
            rider->ExitByRagdoll(rider->forceExitDamage, one.direction, rider->exitRagdollForce);
        } else if (behaviour == Behaviour::DestroyAndInstantExit) {
            // For DestroyAndInstantExit, riders leave by the ordinary exit with its flag off, not
            // by ragdoll.
            rider->ExitEntry(false);
        } else if (behaviour == Behaviour::None && rider->isPlayer) {
            // The wreck holds the rider in as well; letting it out (or the wreck's end) gives that back.
            if (zkThirdPersonController* controller = rider->tpInput ? rider->tpInput->cc.get() : nullptr) {
                controller->hold.Acquire(*this, nullptr);
                controller->hold.LockAllInput(*this, true);
            }
            rider->lockInput = true;
        }
    }
}

// Riders still aboard (those a wreck keeps locked in) are let out before the wreck goes: destroyed
// with it, they would go too.
void zkVehicleAssistant::DestroyVehicle() {
    std::vector<engine::Ref<zkVehicleRider>> aboard;
    for (const zkVehicleEntry& entry : entryList)
        for (const VehicleEntrySeat& seat : entry.seatList)
            if (seat.rider) aboard.push_back(seat.rider);
    for (const auto& ref : aboard) {
        zkVehicleRider* rider = ref.get();
        if (!rider) continue;
        // The lock that ReleaseRiders may have placed is keyed by this vehicle and is lifted
        // before the rider is put out, so that the player does not stay without input.
        if (zkThirdPersonController* controller = rider->tpInput ? rider->tpInput->cc.get() : nullptr)
            controller->hold.Release(*this);
        rider->lockInput = false;
        rider->Interrupt();
    }
    engine::Destroy(gameObject());
}

// ---- entries and seats

bool zkVehicleAssistant::EnterEntryCondition() { return IsAvailable(); }

bool zkVehicleAssistant::ExitEntryCondition() { return IsAvailable(); }

bool zkVehicleAssistant::HasEntry(const zkVehicleEntry* entry) const {
    // Compared by address, not by content: null, another vehicle's entry or a copy is refused.
    // Resizing entryList would make pointers held by callers dangle.
    return entry &&
           std::any_of(entryList.begin(), entryList.end(), [&](const zkVehicleEntry& e) { return &e == entry; });
}

zkVehicleEntry* zkVehicleAssistant::SetEntry(zkVehicleEntry* entry, zkVehicleRider& rider, VehicleSeatState state) {
    if (!HasEntry(entry)) return nullptr;
    // The seat comes from the rider's own seatIndex, which must be set beforehand. An index out of
    // range changes no seat, yet the timer is still reset and the entry returned.
    if (VehicleEntrySeat* seat = VehicleEntryExtension::SeatAt(*entry, rider.seatIndex)) {
        seat->rider =
            state == VehicleSeatState::None ? engine::Ref<zkVehicleRider>() : engine::Ref<zkVehicleRider>(rider);
        seat->seatState = state;
    }
    // A door routine caught while opening or closing reads this timer and starts its current curve
    // over.
    entry->doorTimer = 0;
    return entry;
}

bool zkVehicleAssistant::HasEmptySeat() {
    int entryIndex = -1, seatIndex = -1;
    VehicleEntrySeat* seat = nullptr;
    return VehicleEntryExtension::TryGetEmptyEntrySeat(entryList, entryIndex, seat, seatIndex, true);
}

bool zkVehicleAssistant::HasAllSeatOccupied() { return VehicleEntryExtension::HasAllSeatOccupied(entryList); }

bool zkVehicleAssistant::IsAllRidersOnBoard() { return VehicleEntryExtension::IsAllRidersOnBoard(entryList); }

void zkVehicleAssistant::ApplyRagdollForce(const vDamage& damage, float /*mass*/, Vector3 direction, float force) {
    // Stays at zero until the next physics step measures the body again.
    speed = 0;
    std::vector<engine::Ref<zkVehicleRider>> thrown;
    for (const zkVehicleEntry& entry : entryList)
        for (const VehicleEntrySeat& seat : entry.seatList)
            if (const zkVehicleRider* rider = seat.rider.get();
                rider && rider->Seat() && rider->Seat()->seatState == VehicleSeatState::Occupied)
                thrown.push_back(seat.rider);
    for (const auto& ref : thrown) {
        zkVehicleRider* rider = ref.get();
        if (!rider) continue;
        OnCrash.Invoke(&rider->gameObject());
        rider->ExitByRagdoll(damage, direction, force);
    }
}

// ---- the doors

void zkVehicleAssistant::StartDoorAnimation(zkVehicleEntry& entry) {
    // One routine per entry: a rider who comes while the door is moving or standing open shares
    // the one already running.
    if (entry.DoorAnimationCoroutine) return;
    entry.DoorAnimationCoroutine =
        StartRoutine(DoorAnimation(zkVehicleEntryRef(*this, &entry), entry.seatList.size() > 1));
}

bool zkVehicleAssistant::DoorMayClose(const zkVehicleEntry& entry, bool isGroupEntry) const {
    // A group door looks at the seats of the whole vehicle, so a rider still entering elsewhere
    // keeps it open. A single door asks about its own seats alone.
    if (isGroupEntry) return VehicleEntryExtension::IsAllRidersOnBoard(entryList);
    return std::none_of(entry.seatList.begin(), entry.seatList.end(), [](const VehicleEntrySeat& seat) {
        return VehicleEntryExtension::IsRiderOnTheWay(seat.seatState);
    });
}

// A door opens, stays open until its riders are through (every rider aboard for a group door, its
// own rider seated or gone for a single door), then closes and snaps back to its remembered pose.
engine::Routine zkVehicleAssistant::DoorAnimation(zkVehicleEntryRef ref, bool isGroupEntry) {
    // Taken by value, ref lives in the coroutine and outlasts the caller's temporary. Entry and
    // door are looked up again after each wait, as either may have gone in the meantime.
    const auto door = [&]() -> engine::Transform* {
        zkVehicleEntry* entry = ref.get();
        return entry && entry->doorModel ? &entry->doorModel->transform() : nullptr;
    };
    if (door()) {
        // With a curve ending at 1 and frames of 0.25, the door is posed at 0, 0.25, 0.5, 0.75 and
        // 1; the timer then reads 1.25 and the loop ends.
        for (const float end = ref->doorOpenCurve.LastKeyTime(); door() && ref->doorTimer <= end;) {
            VehicleEntryExtension::OpenDoor(*door(), *ref, ref->doorTimer);
            ref->doorTimer += engine::Time::deltaTime();
            co_await engine::NextFrame();
        }
        if (ref) {
            ref->doorOperationState = DoorOperationState::Opened;
            // The closing loop runs on the same timer, so it has to start again from zero.
            ref->doorTimer = 0;
        }
        while (ref && !DoorMayClose(*ref, isGroupEntry)) co_await engine::NextFrame();
        for (const float end = ref ? ref->doorCloseCurve.LastKeyTime() : 0; door() && ref->doorTimer <= end;) {
            VehicleEntryExtension::CloseDoor(*door(), *ref, ref->doorTimer);
            ref->doorTimer += engine::Time::deltaTime();
            co_await engine::NextFrame();
        }
        if (engine::Transform* model = door()) {
            ref->doorOperationState = DoorOperationState::Closed;
            ref->doorTimer = 0;
            // A sliding door is posed from its axis and curve alone, and a curve need not end at
            // the resting pose, so the remembered one is restored outright.
            model->SetLocalPosition(ref->originDoorLocalPosition);
            model->SetLocalRotation(ref->originDoorRotation);
        }
    }
    // An empty handle is what allows StartDoorAnimation to run this door again.
    if (ref) ref->DoorAnimationCoroutine = {};
}

// ---- the rider's steps

bool zkVehicleAssistant::EnterEntry(zkVehicleEntry* entry, zkVehicleRider& rider) {
    // Both tests come before any change, so a refused rider leaves seat, door and colliders
    // untouched.
    if (!IsAvailable() || !HasEntry(entry)) return false;
    if (zkVehicleEntry* set = SetEntry(entry, rider, VehicleSeatState::Enter);
        set && set->doorOperationType != DoorOperation::None)
        StartDoorAnimation(*set);
    // For other riders the step ends here: their colliders keep meeting the vehicle's and
    // OnStartRiderEnter is not raised.
    if (!rider.isPlayer) return true;
    playerRider = rider;
    // The player has to move into the vehicle's own shape, so the two stop colliding.
    // ExitActionState turns this back at once, Interrupt after a delay.
    for (const auto& collider : rider.colliders) IgnoreColliders(collider.get(), true);
    OnStartRiderEnter.Invoke();
    return true;
}

bool zkVehicleAssistant::ExitEntry(zkVehicleEntry* entry, zkVehicleRider& rider, float /*delay*/) {
    if (!IsAvailable() || !HasEntry(entry)) return false;
    // The rider keeps the seat, now in the Exit state, which holds the door open until
    // ExitActionState empties it.
    SetEntry(entry, rider, VehicleSeatState::Exit);
    StartDoorAnimation(*entry);
    OnStartRiderExit.Invoke();
    SetVehicleController(&rider, true, false);
    return true;
}

void zkVehicleAssistant::EnterActionState(zkVehicleRider&) {}

void zkVehicleAssistant::ExitActionState(zkVehicleEntry* entry, zkVehicleRider& rider) {
    // A passenger leaving must not stop a car that someone else drives, so only an entry that
    // drives clears the flag.
    if (entry && entry->canDrive && isOnAction) isOnAction = false;
    if (rider.isPlayer) {
        isPlayerOnBoard = false;
        SetVehicleCameraController(&rider, false);
        playerRider.Reset();
        for (const auto& collider : rider.colliders) IgnoreColliders(collider.get(), false);
    }
    // Emptying the seat frees it for the next rider and lets the waiting door close.
    SetEntry(entry, rider, VehicleSeatState::None);
    OnFinishAction.Invoke();
}

void zkVehicleAssistant::Interrupt(zkVehicleRider& rider) {
    isOnAction = false;
    const VehicleEntrySeat* own = rider.Seat();
    // A rider who has merely reserved a seat has not been through EnterEntry, so there are no
    // colliders or camera to give back and just the event below is raised.
    const bool seatTaken =
        own && own->seatState != VehicleSeatState::None && own->seatState != VehicleSeatState::Reserved;
    if (seatTaken) {
        for (zkVehicleEntry& entry : entryList) {
            const bool holds = std::any_of(entry.seatList.begin(), entry.seatList.end(),
                                           [&](const VehicleEntrySeat& seat) { return seat.rider.get() == &rider; });
            if (!holds) continue;
            if (rider.isPlayer) {
                isPlayerOnBoard = false;
                SetVehicleCameraController(&rider, false);
                // The interrupted rider may still stand inside the vehicle's shape; colliding
                // again at once would push the two apart, so contact returns half a second later.
                for (const auto& collider : rider.colliders) DelayedIgnoreCollision(collider.get(), false, 0.5f);
                if (entry.canDrive) SetVehicleController(&rider, true, false);
            }
            // Runs for any rider, player or not, so that the seat does not stay taken and hold the
            // door open.
            SetEntry(&entry, rider, VehicleSeatState::None);
        }
    }
    OnInterruptedAction.Invoke();
}
