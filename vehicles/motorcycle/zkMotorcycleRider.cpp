// The motorcycle rider's state machine: finding the hub's bike and its entry point, getting on,
// sitting, getting off and being forced off.
#include "vehicles/motorcycle/zkMotorcycleRider.h"

#include "abilities/core/ChainedActions.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/character/vAnimatorParameters.h"
#include "kits/third_person/character/vHeadTrack.h"
#include "kits/third_person/character/vRagdoll.h"
#include "kits/third_person/inventory/vInventory.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleInput.h"
#include "vehicles/motorcycle/zkVehicleGetOnOff.h"
#include "vehicles/riding/zkVehicleRider.h"

using engine::Mathf;
using engine::Vector3;
using State = zkMotorcycleRider::MotorcycleRidingState;

namespace {

// The abilities the hero may get on from, in the order their stops run. A rope that only pulls
// the hero also needs the rope's switch; swimming always keeps the hero off the bike.
constexpr ChainRule<zkMotorcycleRider> kChainedActions[] = {
    {ChainedAbilities::VehicleRider, &zkMotorcycleRider::allowFromVehicleRider},
    {ChainedAbilities::GrapplingHook, &zkMotorcycleRider::allowFromGrapplingHook},
    {ChainedAbilities::GrapplingRopeOrItsPull, &zkMotorcycleRider::allowFromGrapplingRope},
    {ChainedAbilities::SoftFlying, &zkMotorcycleRider::allowFromSoftFlying},
    {ChainedAbilities::Swimming, ChainAllow::Never},
    {ChainedAbilities::WallRun, &zkMotorcycleRider::allowFromWallRun},
    {ChainedAbilities::FreeClimb, &zkMotorcycleRider::allowFromFreeClimb},
};

constexpr int kInventoryLayer = 30;
// Squared distances from here on never choose an entry point.
constexpr float kFarthestEntry = 999;

void SetLocalHeight(engine::Transform& transform, float y) {
    Vector3 local = transform.localPosition();
    local.y = y;
    transform.SetLocalPosition(local);
}

}  // namespace

// Null until StartRider has found the hero's input, so callers test the result.
zkThirdPersonController* zkMotorcycleRider::Controller() const { return tpInput ? tpInput->cc.get() : nullptr; }

// Null when no vehicle is known or the index is out of range, as with the -1 left after getting
// off. The pointer leads into the vehicle's own list, so it is fetched anew for each use instead
// of being kept.
EntryPoint* zkMotorcycleRider::entryPoint() const {
    zkVehicleGetOnOff* holder = vehicleGetOnOff.get();
    if (!holder || entryPointIndex < 0 || entryPointIndex >= static_cast<int>(holder->entryPoints.size()))
        return nullptr;
    return &holder->entryPoints[static_cast<std::size_t>(entryPointIndex)];
}

void zkMotorcycleRider::SetRiderState(State value) {
    // An unchanged state returns early, so the animator's parameter is written only on a real
    // change.
    if (static_cast<int>(value) == riderState) return;
    riderState = static_cast<int>(value);
    if (zkThirdPersonController* controller = Controller(); controller && controller->animator)
        controller->animator->SetInteger(riderStateHash, riderState);
}

// Turns the animator's state into a flag that rises once per get-on or get-off animation, raising
// OnStartAnimation at that moment. LateUpdate moves the rider only while it is true.
bool zkMotorcycleRider::IsPlayingAnimation() {
    if (RiderState() != State::Enter && RiderState() != State::Exit) {
        _isPlayingAnimation = false;
        return false;
    }
    // While a cross-fade into the animation runs the flag waits; it rises with the animation itself.
    const bool inAnimation = InActionAnimation();
    if (_isPlayingAnimation && !inAnimation) {
        _isPlayingAnimation = false;
    } else if (!_isPlayingAnimation && inAnimation) {
        _isPlayingAnimation = true;
        OnStartAnimation.Invoke();
    }
    return _isPlayingAnimation;
}

void zkMotorcycleRider::OnCreate() {
    // The mask has the single bit of this layer set; StartRider adds it to what the inventory
    // camera draws.
    targetLayerMask = 1 << kInventoryLayer;
    vehicleColliders = {};
    if (maxEnterDistance.min <= 0) maxEnterDistance.min = 3;
}

void zkMotorcycleRider::Start() { StartRoutine(StartRider()); }

// Waits for the end of the frame before looking up the hero's parts, so that they have had their
// own start. Availability is set last, because EnterEntryCondition refuses until then; without a
// third-person input the routine ends before that.
engine::Routine zkMotorcycleRider::StartRider() {
    co_await engine::EndOfFrame();
    tpInput = gameObject().GetComponent<zkThirdPersonInput>();
    if (!tpInput) co_return;
    if (zkThirdPersonController* controller = Controller()) {
        // Removed first so that running this again does not make one hit count twice.
        controller->onReceiveDamage.RemoveListener(this, &zkMotorcycleRider::onReceiveDamage);
        controller->onReceiveDamage.AddListener(this, &zkMotorcycleRider::onReceiveDamage);
    }
    ragdoll = gameObject().GetComponent<vRagdoll>();
    headTrack = gameObject().GetComponent<vHeadTrack>();
    if (const vInventory* inventory = gameObject().GetComponentInChildren<vInventory>()) {
        // The search starts at the inventory's parent, so a camera placed beside the inventory is
        // found as well as one below it.
        const engine::Transform* parent = inventory->transform().parent();
        const engine::SceneObject& holder = parent ? parent->gameObject() : inventory->gameObject();
        inventoryCamera = holder.GetComponentInChildren<engine::Camera>();
        if (inventoryCamera) inventoryCamera->SetCullingMask(inventoryCamera->cullingMask() | targetLayerMask);
    }
    SetRiderState(State::None);
    SetIsAvailable(true);
}

void zkMotorcycleRider::InputHandle() {
    if (!lockInput) MoveInput();
}

void zkMotorcycleRider::UpdateAnimator(float step) {
    const zkThirdPersonController* controller = Controller();
    engine::Animator* animator = controller ? controller->animator.get() : nullptr;
    if (!animator || !animator->enabled() || !vcInput) return;
    // The clamp makes a long step land on the input instead of overshooting it.
    const float k = engine::Mathf::Clamp01(moveInputSmoothDamp * step);
    inputSmooth += (input - inputSmooth) * k;
    // Approaching by shares never quite reaches 0, so the last hundredth is cut to let the
    // animator come to rest.
    if (inputSmooth.x > -0.01f && inputSmooth.x < 0.01f) inputSmooth.x = 0;
    if (inputSmooth.z > -0.01f && inputSmooth.z < 0.01f) inputSmooth.z = 0;
    animator->SetFloat(vAnimatorParameters::Hash(vAnimatorParameters::InputVertical), inputSmooth.z);
    animator->SetFloat(vAnimatorParameters::Hash(vAnimatorParameters::InputHorizontal), inputSmooth.x);
}

void zkMotorcycleRider::LateUpdate() {
    if (!IsPlayingAnimation()) return;
    const zkThirdPersonController* controller = Controller();
    if (!controller || !controller->animator) return;
    // The share of the animation already played. A point whose endExitTimeAnimation is 0.9 ends
    // getting on, and equally getting off, at 90 percent.
    const float t = controller->animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EvaluateToTargetPosition(t);
    EvaluateToTargetRotation(t);
    if (const EntryPoint* point = entryPoint(); point && t >= point->endExitTimeAnimation) FinishEnterExitAction();
}

bool zkMotorcycleRider::EnterEntryCondition() const {
    const zkThirdPersonController* motor = Controller();
    return IsAvailable() && motor && MayStartFrom(*this, *motor, kChainedActions);
}

void zkMotorcycleRider::CheckChainedAction() {
    if (zkThirdPersonController* motor = Controller()) EndChained(*this, *motor, kChainedActions);
}

void zkMotorcycleRider::EnterInput() {
    if (RiderState() != State::None && RiderState() != State::WaitingAutoEnter) return;
    // Not while the vehicle rider is getting into or out of a vehicle.
    if (const zkThirdPersonController* motor = Controller(); motor && motor->IsVehicleRiderAvailable()) {
        const VehicleRidingState vehicleState = motor->zrkVehicleRider->VehicleRiderState();
        if (vehicleState == VehicleRidingState::Enter || vehicleState == VehicleRidingState::Exit) return;
    }
    if (!enterInput.GetButtonDown()) return;
    // The search marks its point even when the condition then refuses.
    EntryPoint* point = FindEntryPoint();
    if (!point || !EnterEntryCondition()) return;
    // Runs after the last refusal, so the hero's present ability is ended only when he really gets
    // on.
    CheckChainedAction();
    EnterEntry(*point);
}

EntryPoint* zkMotorcycleRider::FindEntryPoint() {
    const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    const engine::SceneObject* bike = hub ? hub->MotorbikePrefab.get() : nullptr;
    // The hub's bike is the one candidate; without a hub, a bike or a collider on it the search
    // finds nothing.
    vehicleColliders[0] = bike ? bike->GetComponent<engine::Collider>() : nullptr;
    const engine::Collider* collider = vehicleColliders[0].get();
    if (!collider) return nullptr;
    const engine::SceneObject& vehicle = collider->gameObject();
    const zkMotorcycleBase* motorcycle = vehicle.GetComponent<zkMotorcycleBase>();
    if (motorcycle && !motorcycle->IsAvailableGetOn(this)) return nullptr;
    vehicleGetOnOff = vehicle.GetComponent<zkVehicleGetOnOff>();
    if (!vehicleGetOnOff || vehicleGetOnOff->entryPoints.empty()) return nullptr;

    const Vector3 position = transform().position();
    // Distances are compared as squares, so 999 leaves out points from about 31.6 m away.
    float nearest = kFarthestEntry;
    int chosen = -1;
    const std::vector<EntryPoint>& points = vehicleGetOnOff->entryPoints;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points already taken by a rider are passed over, as are those without a place in the
        // scene.
        if (points[i].hasTaken || !points[i].point) continue;
        const float distance = (points[i].point->position() - position).sqrMagnitude();
        if (distance < nearest) {
            nearest = distance;
            chosen = static_cast<int>(i);
        }
    }
    if (chosen < 0 || !motorcycle || motorcycle->isOverturned || motorcycle->isDead) return nullptr;

    // Stored after the last refusal, so a failed search leaves the earlier index as it was.
    entryPointIndex = chosen;
    EntryPoint& point = vehicleGetOnOff->entryPoints[static_cast<std::size_t>(chosen)];
    point.entryState = EntryState::GetOn;
    // nearest is still a square here, so a limit of 3 means about 1.7 m. The proportion below uses
    // it too: with a maximum of 4 and nearest at 16 it is (4 - 16) / -16 = 0.75, and 0 is handled
    // apart because it is the divisor.
    point.isNearGetOn = nearest <= maxEnterDistance.min;
    // 0 up to maxEnterDistance.max and rising toward 1 beyond it.
    enterDistanceProportion =
        nearest == 0 ? 0.0f : engine::Mathf::Clamp01((maxEnterDistance.max - nearest) / (0 - nearest));
    return &point;
}

// Takes or gives back the hold on the hero's controller in this rider's name. The callback passed
// along lets the hold end the ride through ExitByForce without a ragdoll. Returns the controller,
// or null when there is none, so that callers can go on with its body.
zkThirdPersonController* zkMotorcycleRider::SetSeatLock(bool locked) {
    zkThirdPersonController* controller = Controller();
    if (!controller) return nullptr;
    HeroHold& hold = controller->hold;
    if (locked) {
        hold.Acquire(
            *this, [](engine::Component& rider) { static_cast<zkMotorcycleRider&>(rider).ExitByForce(false); },
            RunsBeside<zkMotorcycleRider, kChainedActions>);
        hold.LockAllInput(*this, true);
        for (HeroSwitch seated : {HeroSwitch::LockMoveInput, HeroSwitch::LockMovement, HeroSwitch::LockRotation,
                                  HeroSwitch::DisableCheckGround, HeroSwitch::DisableAnimations,
                                  HeroSwitch::LockSetMoveSpeed, HeroSwitch::IsKinematic})
            hold.Set(*this, seated, true);
        hold.Set(*this, HeroSwitch::UseGravity, false);
    } else {
        // The locks, the ground check, the animations, the body and the camera state come back.
        hold.Release(*this);
    }
    // Done both ways, so that a fall or leftover movement from before is carried neither into the
    // ride nor out of it.
    controller->isGrounded = true;
    controller->ResetInputAnimatorParameters();
    controller->verticalVelocity = 0;
    return controller;
}

// Works from the vehicle and index that FindEntryPoint stored. The bike's GetOn is called here,
// before the hero sits, so each way of leaving has to call GetOff: ExitEntry from the seat,
// GiveUpGetOn before it.
void zkMotorcycleRider::EnterEntry(EntryPoint& /*chosen*/) {
    vcInput = vehicleGetOnOff ? vehicleGetOnOff->gameObject().GetComponent<zkMotorcycleInput>() : nullptr;
    if (vcInput && vcInput->vc) vcInput->vc->GetOn();
    if (zkThirdPersonController* controller = Controller()) {
        controller->isCrouching = false;
        controller->isJumping = false;
        controller->isSprinting = false;
        controller->isStrafing = false;
    }
    SetSeatLock(true);
    SetRiderState(State::Enter);
}

// Called when the animation has played far enough. The new state is set before the events are
// raised, so listeners already see Riding or None, and the action itself starts or ends after
// them.
void zkMotorcycleRider::FinishEnterExitAction() {
    EntryPoint* point = entryPoint();
    if (RiderState() == State::Enter) {
        SetRiderState(State::Riding);
        if (point) point->entryState = EntryState::Occupied;
        OnFinishAnimation.Invoke();
        OnFinishGetOn.Invoke();
        EnterActionState();
    }
    if (RiderState() == State::Exit) {
        SetRiderState(State::None);
        if (point) point->entryState = EntryState::None;
        if (zkThirdPersonController* controller = Controller()) controller->hold.ResetCameraState(*this);
        OnFinishAnimation.Invoke();
        OnFinishGetOff.Invoke();
        ExitActionState(false);
    }
}

void zkMotorcycleRider::EnterActionState() {
    isOnAction = true;
    SetRiderState(State::Riding);
    EntryPoint* point = entryPoint();
    // Keeps FindEntryPoint from offering this point again until ExitActionState clears it.
    if (point) point->hasTaken = true;
    // Seated, the bike carries the hero; getting on, the hero is carried toward the seat on its own.
    if (point && point->seat) transform().SetParent(point->seat.get(), true);
    // Under the seat, zero and identity put the hero exactly on it, whatever small offset the
    // animation left.
    transform().SetLocalPosition(Vector3::zero);
    transform().SetLocalRotation(engine::Quaternion::identity);
    zkThirdPersonController* controller = Controller();
    if (controller) {
        // The full input lock of getting on is lifted and the basic input alone is locked again
        // for the ride.
        controller->hold.LockAllInput(*this, false);
        controller->hold.Set(*this, HeroSwitch::LockBasicInput, true);
    }
    // Needs isOnAction to be set already, since that chooses between the riding and the standing
    // size.
    SetRiderCapsuleCollider();
    if (vHeadTrack* head = headTrack.get()) {
        // The weights are kept for ExitActionState to put back. Entry and exit must come in pairs:
        // a second entry would store the zeros set just below.
        oldHeadTrackStrafeBodyWeight = head->strafeBodyWeight;
        oldHeadTrackAimingBodyWeight = head->aimingBodyWeight;
        oldHeadTrackFreeBodyWeight = head->freeBodyWeight;
        head->strafeBodyWeight = head->aimingBodyWeight = head->freeBodyWeight = 0;
    }
    if (engine::Camera* camera = inventoryCamera.get()) {
        oldInventoryCameraY = camera->transform().localPosition().y;
        if (vcInput && vcInput->vc) SetLocalHeight(camera->transform(), vcInput->vc->inventoryCameraPosition);
    }
    if (point && !point->cameraState.empty() && controller)
        controller->hold.ChangeCameraState(*this, point->cameraState, true);
}

void zkMotorcycleRider::ExitInput() {
    // The overlap test comes last, so it runs only for a press while riding. When the exit is
    // blocked the press does nothing and the rider stays on.
    if (RiderState() != State::Riding || !exitInput.GetButtonDown() || !CheckExitPoint()) return;
    if (EntryPoint* point = entryPoint()) point->entryState = EntryState::GetOff;
    ExitEntry(false);
}

// Tests whether a standing hero fits at the entry point, using the default height because the
// capsule has its riding size now. With a step of 0.3, a radius of 0.25 and a height of 1.8, the
// sphere centres lie 0.55 and 1.55 above the feet, so the tested space begins 0.3 up.
bool zkMotorcycleRider::CheckExitPoint() {
    const EntryPoint* point = entryPoint();
    const zkThirdPersonController* controller = Controller();
    if (!point || !point->point || !controller || !controller->_capsuleCollider) return false;
    // The ground and what is lower than a step stand under the body, not in its way.
    const float radius = controller->_capsuleCollider->radius();
    const Vector3 feet = point->point->position();
    const Vector3 low = feet + Vector3::up * (kCarryStep + radius);
    const Vector3 high = feet + Vector3::up * Mathf::Max(controller->colliderHeightDefault - radius, kCarryStep + radius);
    const int count = engine::Physics::OverlapCapsuleNonAlloc(low, high, radius, exitOverlaps_, exitObstacleLayerMask,
                                                              engine::QueryTriggerInteraction::Ignore);
    for (int i = 0; i < count; ++i)
        if (Blocks(exitOverlaps_[static_cast<std::size_t>(i)])) return false;
    return true;
}

// Triggers, the hero's own colliders and those of the bike he is on do not stand in his way. Once
// vcInput is cleared, the bike counts as an obstacle like anything else.
bool zkMotorcycleRider::Blocks(const engine::Collider* collider) const {
    if (!collider || collider->isTrigger()) return false;
    const engine::Transform& own = collider->transform();
    if (own.IsChildOf(transform())) return false;
    return !vcInput || !own.IsChildOf(vcInput->transform());
}

// The result points into carryHits_, which the next cast fills again, so it must be read before
// then.
const engine::RaycastHit* zkMotorcycleRider::FirstBlocking(int count) const {
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = carryHits_[static_cast<std::size_t>(i)];
        // A distance of 0 marks a collider the capsule already overlaps at the start; skipping it
        // lets the hero move out of it.
        if (hit.distance > 0 && Blocks(hit.collider.get())) return &hit;
    }
    return nullptr;
}

// Moves the hero toward the goal as far as a standing capsule can go, and returns whether nothing
// stopped it on the way. Without a capsule it simply sets the position.
bool zkMotorcycleRider::CarryTo(const Vector3& goal) {
    const zkThirdPersonController* controller = Controller();
    const engine::CapsuleCollider* capsule = controller ? controller->_capsuleCollider.get() : nullptr;
    if (!capsule) {
        transform().SetPosition(goal);
        return true;
    }
    const float radius = capsule->radius();
    const float centre = controller->colliderCenterDefault.y;
    const float half = controller->colliderHeightDefault * 0.5f;
    // Raised by the step so that low ledges do not stop the sweep. With a centre of 0.9, a height
    // of 1.8, a radius of 0.25 and a step of 0.3 the spheres sit at 0.55 and 1.55.
    const float lowest = centre - half + radius + kCarryStep;
    const float highest = Mathf::Max(centre + half - radius, lowest);
    const Vector3 from = transform().position();
    const Vector3 move = goal - from;
    const float distance = move.magnitude();
    Vector3 to = goal;
    bool whole = true;
    // A move this short has no usable direction, and dividing by its length could fail, so only
    // the ground below is checked.
    if (distance > 1e-5f) {
        const Vector3 direction = move / distance;
        const int count = engine::Physics::CapsuleCastNonAlloc(
            from + Vector3::up * lowest, from + Vector3::up * highest, radius, direction, carryHits_,
            distance + kCarrySkin, exitObstacleLayerMask, engine::QueryTriggerInteraction::Ignore);
        // The sweep looks one skin width further than the move, and the hero stops that much
        // short. With a skin of 0.02, a hit at 0.6 on a move of 1 ends at 0.58 and returns false.
        if (const engine::RaycastHit* hit = FirstBlocking(count); hit && hit->distance - kCarrySkin < distance) {
            to = from + direction * Mathf::Max(hit->distance - kCarrySkin, 0.0f);
            whole = false;
        }
    }
    // The feet come up onto a low ledge or the ground, never into it.
    const int below = engine::Physics::RaycastNonAlloc(to + Vector3::up * (kCarryStep + radius), Vector3::down,
                                                       carryHits_, kCarryStep + radius, exitObstacleLayerMask,
                                                       engine::QueryTriggerInteraction::Ignore);
    // The ray ends at the feet, so it finds ground above them; the maximum can raise the hero but
    // never lower him.
    if (const engine::RaycastHit* ground = FirstBlocking(below)) to.y = Mathf::Max(to.y, ground->point.y);
    transform().SetPosition(to);
    return whole;
}

// First half of leaving: frees the hero from the seat and the bike. A rider who is off, or already
// getting off, is left alone, so the bike's GetOff is not called twice.
void zkMotorcycleRider::ExitEntry(bool byRagdoll) {
    if (RiderState() == State::None || RiderState() == State::Exit) return;
    if (vcInput && vcInput->vc) vcInput->vc->GetOff();
    transform().SetParent(nullptr, true);
    // Dropping the vertical part of the forward direction keeps the heading but removes pitch and
    // roll, so a hero leaving a tilted bike stands upright.
    transform().SetRotation(
        engine::Quaternion::LookRotation(Vector3::ProjectOnPlane(transform().forward(), Vector3::up)));
    // Remembered as a world position, since the bike and its entry point may move on.
    if (const EntryPoint* point = entryPoint(); point && point->point) exitWorldPoint = point->point->position();
    // EnterActionState had opened part of the input for riding; the full lock covers getting off
    // until ExitActionState releases it.
    SetSeatLock(true);
    // A ragdoll has no get-off animation, so the caller must follow with ExitActionState(true).
    // Otherwise the end of the animation leads there.
    SetRiderState(byRagdoll ? State::None : State::Exit);
}

// Second half of leaving: gives back what EnterActionState and the seat lock took. The isOnAction
// test makes a repeated call harmless, and also one for a rider who never sat down.
void zkMotorcycleRider::ExitActionState(bool byRagdoll) {
    if (!isOnAction) return;
    isOnAction = false;
    SetRiderState(State::None);
    if (EntryPoint* point = entryPoint()) point->hasTaken = false;
    if (const zkThirdPersonController* controller = SetSeatLock(false)) {
        if (engine::RigidBody* body = controller->_rigidbody.get()) {
            const zkMotorcycle* bike = vcInput ? vcInput->vc.get() : nullptr;
            // Set after the hold is released, because a body that is still kinematic would not
            // move by its velocity.
            body->SetVelocity(applyVehicleSpeedOnExit && bike && bike->rb ? bike->rb->velocity() : Vector3::zero);
        }
    }
    SetRiderCapsuleCollider();
    if (vHeadTrack* head = headTrack.get()) {
        head->strafeBodyWeight = oldHeadTrackStrafeBodyWeight;
        head->aimingBodyWeight = oldHeadTrackAimingBodyWeight;
        head->freeBodyWeight = oldHeadTrackFreeBodyWeight;
    }
    if (engine::Camera* camera = inventoryCamera.get()) SetLocalHeight(camera->transform(), oldInventoryCameraY);
    // Cleared only after the bike's velocity has been read above. After a ragdoll both values stay
    // until the next search and entry overwrite them.
    if (!byRagdoll) {
        vcInput.Reset();
        entryPointIndex = -1;
    }
    // Comes last, so the ragdoll starts from a released hero with his standing capsule and final
    // velocity.
    if (byRagdoll && ragdoll) ragdoll->ActivateRagdoll();
}

void zkMotorcycleRider::SetRiderCapsuleCollider() {
    const zkThirdPersonController* controller = Controller();
    engine::CapsuleCollider* capsule = controller ? controller->_capsuleCollider.get() : nullptr;
    if (!capsule) return;
    capsule->SetCenter(isOnAction ? riderCenter : controller->colliderCenterDefault);
    capsule->SetHeight(isOnAction ? riderHeight : controller->colliderHeightDefault);
}

void zkMotorcycleRider::onReceiveDamage(const vDamage& damage) {
    // A hit that does not ask for a ragdoll leaves the rider seated, and one during getting on or
    // off is not acted on here.
    if (RiderState() == State::Riding && damage.activeRagdoll) ExitByForce(true);
}

// Ends the ride at once from whichever state it is in. Getting on needs its own way out, because
// isOnAction is not yet set and ExitActionState would return without releasing the hero. From
// Exit, ExitEntry does nothing and ExitActionState cuts the animation short.
void zkMotorcycleRider::ExitByForce(bool ragdolled) {
    if (RiderState() == State::Enter) {
        GiveUpGetOn();
        if (ragdolled && ragdoll) ragdoll->ActivateRagdoll();
        return;
    }
    ExitEntry(ragdolled);
    ExitActionState(ragdolled);
}

// Undoes EnterEntry for a hero who has not reached the seat. He is not yet parented to it and
// hasTaken is not yet set by him, so neither needs undoing.
void zkMotorcycleRider::GiveUpGetOn() {
    if (vcInput && vcInput->vc) vcInput->vc->GetOff();
    transform().SetRotation(
        engine::Quaternion::LookRotation(Vector3::ProjectOnPlane(transform().forward(), Vector3::up)));
    if (EntryPoint* point = entryPoint()) point->entryState = EntryState::None;
    SetRiderState(State::None);
    SetIsPlayingAnimation(false);
    if (const zkThirdPersonController* controller = SetSeatLock(false))
        if (engine::RigidBody* body = controller->_rigidbody.get()) body->SetVelocity(Vector3::zero);
    vcInput.Reset();
    entryPointIndex = -1;
    // Raised last, so listeners find the hero released, in state None and without a bike.
    OnFailGetOn.Invoke();
}
