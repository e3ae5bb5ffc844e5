// The rider's life, its buttons and the way in: the search for a door and seat, and boarding.
#include "vehicles/riding/zkVehicleRider.h"

#include "abilities/core/ChainedActions.h"
#include "abilities/core/zkAnimatorParameters.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "kits/third_person/character/vHeadTrack.h"
#include "kits/third_person/character/vRagdoll.h"
#include "kits/third_person/inventory/vInventory.h"
#include "vehicles/motorcycle/MotorcycleRiderAnimator.h"
#include "vehicles/motorcycle/zkMotorcycleRider.h"
#include "vehicles/riding/VehicleEntryExtension.h"
#include "vehicles/riding/VehicleRiderAnimator.h"
#include "vehicles/riding/zkVehicleAssistant.h"

namespace {

// What may run when boarding starts, and what boarding then stops, in this order.
constexpr ChainRule<zkVehicleRider> kChainedActions[] = {
    {ChainedAbilities::GrapplingHook, &zkVehicleRider::allowFromGrapplingHook},
    {ChainedAbilities::GrapplingRopeOrItsPull, &zkVehicleRider::allowFromGrapplingRope},
    {ChainedAbilities::SoftFlying, &zkVehicleRider::allowFromSoftFlying},
    {ChainedAbilities::Motorcycle, ChainAllow::Never},
    {ChainedAbilities::Swimming, &zkVehicleRider::allowFromSwimming},
    {ChainedAbilities::WallRun, &zkVehicleRider::allowFromWallRun},
};

// The motorcycle rider is getting on or off.
bool MotorcycleBusy(int riderState) {
    using Riding = zkMotorcycleRider::MotorcycleRidingState;
    const auto state = static_cast<Riding>(riderState);
    return state == Riding::WaitingAutoEnter || state == Riding::Enter || state == Riding::Exit;
}

}  // namespace

// ---- the animator's values

engine::Animator* zkVehicleRider::CharacterAnimator() const { return tpInput ? tpInput->animator() : nullptr; }

// Reached through tpInput, like the animator, so it is null until StartupRoutine has found the
// input. Callers must check it.
zkThirdPersonController* zkVehicleRider::Controller() const { return tpInput ? tpInput->cc.get() : nullptr; }

engine::CapsuleCollider* zkVehicleRider::Capsule() const {
    const zkThirdPersonController* controller = Controller();
    return controller ? controller->_capsuleCollider.get() : nullptr;
}

float zkVehicleRider::AnimationSpeed() const {
    const engine::Animator* animator = CharacterAnimator();
    return animator ? animator->GetFloat(zkAnimatorParameters::AnimationSpeed.id) : 1.0f;
}

void zkVehicleRider::SetAnimationSpeed(float value) {
    if (engine::Animator* animator = CharacterAnimator())
        animator->SetFloat(zkAnimatorParameters::AnimationSpeed.id, value);
}

// The animator keeps the mode as a float, so it is cut to an int before the cast: 2.0 reads as
// Driving. The rider's state, below, is a true integer parameter.
VehicleRidingMode zkVehicleRider::VehicleRidingModeState() const {
    const engine::Animator* animator = CharacterAnimator();
    return animator ? static_cast<VehicleRidingMode>(
                          static_cast<int>(animator->GetFloat(VehicleRiderAnimator::VehicleRidingMode.id)))
                    : VehicleRidingMode::None;
}

void zkVehicleRider::SetVehicleRidingModeState(VehicleRidingMode value) {
    if (engine::Animator* animator = CharacterAnimator())
        animator->SetFloat(VehicleRiderAnimator::VehicleRidingMode.id, static_cast<float>(value));
}

VehicleRidingState zkVehicleRider::VehicleRiderState() const {
    const engine::Animator* animator = CharacterAnimator();
    return animator ? static_cast<VehicleRidingState>(animator->GetInteger(VehicleRiderAnimator::VehicleRiderState.id))
                    : VehicleRidingState::None;
}

void zkVehicleRider::SetVehicleRiderState(VehicleRidingState value) {
    if (engine::Animator* animator = CharacterAnimator())
        animator->SetInteger(VehicleRiderAnimator::VehicleRiderState.id, static_cast<int>(value));
}

// The 0 given without an animator is only a fallback; EnterVehicle asks for this value just when
// the controller reports its motorcycle rider available.
int zkVehicleRider::RiderState() const {
    const engine::Animator* animator = CharacterAnimator();
    return animator ? animator->GetInteger(MotorcycleRiderAnimator::RiderState.id) : 0;
}

// ---- the entry in use

const zkMatchTarget* zkVehicleRider::EnterMatchTarget() const {
    // The result points into the entry itself, so it must not be kept after the entry is gone or
    // changed.
    const zkVehicleEntry* entry = vehicleEntry.get();
    return entry && entry->enterMatchTarget ? &*entry->enterMatchTarget : nullptr;
}

const zkMatchTarget* zkVehicleRider::ExitMatchTarget() const {
    const zkVehicleEntry* entry = vehicleEntry.get();
    return entry && entry->exitMatchTarget ? &*entry->exitMatchTarget : nullptr;
}

VehicleEntrySeat* zkVehicleRider::Seat() const {
    // Looked up anew on each call, so the result follows vehicleEntry and seatIndex; a pointer
    // taken earlier does not.
    zkVehicleEntry* entry = vehicleEntry.get();
    return entry ? VehicleEntryExtension::SeatAt(*entry, seatIndex) : nullptr;
}

bool zkVehicleRider::IsMultiSeat() const {
    const zkVehicleEntry* entry = vehicleEntry.get();
    return entry && entry->seatList.size() > 1;
}

bool zkVehicleRider::FilterCollider(engine::Collider& collider) {
    // True means the collider is one of the rider's own. The list is filled once in OnCreate, so
    // colliders added to the character later are not recognised. FindEntry hands this object to
    // the door cast as its filter.
    for (const auto& own : colliders)
        if (own.get() == &collider) return true;
    return false;
}

// ---- life

void zkVehicleRider::OnCreate() {
    instance = this;
    std::vector<engine::Collider*> found;
    gameObject().GetComponentsInChildren(found, true);
    colliders.assign(found.begin(), found.end());
}

void zkVehicleRider::Start() { StartRoutine(StartupRoutine()); }

engine::Routine zkVehicleRider::StartupRoutine() {
    // The setup waits for the end of the frame, and until it is through IsAvailable() stays false
    // and Update does nothing.
    co_await engine::EndOfFrame();
    tr = &transform();
    vehicleAssistant.Reset();
    vehicleEntry.Reset();
    seatIndex = -1;
    tpInput = GetComponent<zkThirdPersonInput>();
    // A character without the input component stops here and is never made available by this
    // routine, so its buttons stay dead.
    if (!tpInput) co_return;
    isPlayer = true;
    hasInterrupted = false;
    ragdoll = GetComponent<vRagdoll>();
    headTrack = GetComponent<vHeadTrack>();
    if (const vHeadTrack* head = headTrack.get()) {
        oldHeadTrackFreeBodyWeight = head->freeBodyWeight;
        oldHeadTrackStrafeBodyWeight = head->strafeBodyWeight;
        oldHeadTrackAimingBodyWeight = head->aimingBodyWeight;
    }
    palomirCamera = tpInput->cameraMain;
    if (const vInventory* inventory = gameObject().GetComponentInChildren<vInventory>(true)) {
        // The search starts at the inventory's parent, when it has one, so that a camera placed
        // beside the inventory is found as well as one below it.
        const engine::Transform* holder = inventory->transform().parent();
        const engine::SceneObject& below = holder ? holder->gameObject() : inventory->gameObject();
        inventoryCamera = below.GetComponentInChildren<engine::Camera>(true);
        if (inventoryCamera) oldCullingMask = inventoryCamera->cullingMask();
    }
    // Comes last, because Update and EnterVehicle rely on the references gathered above.
    SetAvailable(true);
}

void zkVehicleRider::Update() {
    if (!IsAvailable() || !tpInput || !tpInput->enabled()) return;
    // Runs before the isOnAction test, so a boarding that starts in this frame also locks the
    // basic input in this frame. The exit button is read only while an action is on.
    EnterInput();
    if (!isOnAction) return;
    if (zkThirdPersonController* controller = Controller())
        controller->hold.Set(*this, HeroSwitch::LockBasicInput, true);
    ExitInput();
}

void zkVehicleRider::EnterInput() {
    if (enterInput.useInput && enterInput.GetButtonDown()) EnterVehicle();
}

void zkVehicleRider::ExitInput() {
    if (exitInput.useInput && exitInput.GetButtonDown()) ExitVehicle();
}

// ---- boarding

void zkVehicleRider::EnterVehicle() {
    // Any state but None means the rider is already entering, seated or leaving, so a second press
    // does nothing.
    if (VehicleRiderState() != VehicleRidingState::None || lockInput) return;
    const zkThirdPersonController* controller = Controller();
    if (controller && controller->IsRiderAvailable() && MotorcycleBusy(RiderState())) return;
    // A refused request also drops a door picked by an entry trigger. The trigger's OnTriggerStay
    // offers it again while the rider stands there facing it.
    if (!EnterEntryCondition()) return ForgetEntry();
    if (!FindEntry()) {
        if (debugMode) engine::Log::Warning("EntryPoint Not Found");
        return;
    }
    // Other abilities are stopped only after a seat has been found and marked, so pressing the
    // button away from a vehicle does not end a swim or a flight. It must still come before
    // EnterEntry, which takes the controller's hold.
    CheckChainedAction();
    EnterEntry();
}

bool zkVehicleRider::EnterEntryCondition() {
    if (!IsAvailable() || isOnAction) return false;
    const zkThirdPersonController* controller = Controller();
    // The same table is used here to allow the start and in CheckChainedAction to stop what runs,
    // so the two cannot disagree. Without a controller there is nothing to check.
    return !controller || MayStartFrom(*this, *controller, kChainedActions);
}

void zkVehicleRider::CheckChainedAction() {
    if (zkThirdPersonController* controller = Controller()) EndChained(*this, *controller, kChainedActions);
}

namespace {

// The vehicle answers for a door, and lets the rider in.
zkVehicleAssistant* AcceptingVehicle(const engine::SceneObject& door) {
    // The vehicle is searched for from the door upwards, so a door must sit below its assistant in
    // the hierarchy. An unavailable or refusing vehicle counts as none.
    zkVehicleAssistant* vehicle = door.GetComponentInParent<zkVehicleAssistant>();
    return vehicle && vehicle->IsAvailable() && vehicle->EnterEntryCondition() ? vehicle : nullptr;
}

}  // namespace

bool zkVehicleRider::FindEntry() {
    // Chosen by an entry trigger: its seat must still be free.
    if (vehicleAssistant && vehicleEntry && seatIndex >= 0 && vehicleAssistant->IsAvailable() &&
        vehicleAssistant->EnterEntryCondition()) {
        if (VehicleEntrySeat* seat = Seat(); seat && seat->seatState == VehicleSeatState::None) {
            // Marking the seat reserves it: another rider's request through a trigger requires
            // None and so passes it over. If the seat is taken, control falls through to the door
            // check, which replaces the trigger's choice.
            seat->seatState = VehicleSeatState::Enter;
            return true;
        }
    }
    // With the cast switched off, the door last touched is not tried either; an entry trigger is
    // then the one way in.
    if (!doorCheckCaster.useCast) return false;
    // Trigger colliders are included, so a door whose collider is a trigger can be detected too.
    doorCheckCaster.Cast(*tr, tr->forward(), doorLayerMask, engine::QueryTriggerInteraction::Collide, this);
    const engine::SceneObject* door = doorCheckCaster.isDetected && doorCheckCaster.hit.collider
                                          ? &doorCheckCaster.hit.collider->gameObject()
                                          : nullptr;
    // A door the HUD saw touched is taken only when its vehicle would take a rider at a door ahead.
    if (!door) door = LastTouchedDoor();
    zkVehicleAssistant* vehicle = door ? AcceptingVehicle(*door) : nullptr;
    // From here the earlier choice is overwritten, so a search that fails below leaves the rider
    // with no vehicle, door or seat.
    vehicleAssistant = vehicle;
    vehicleEntry.Reset();
    seatIndex = -1;
    if (!vehicle) return false;
    for (zkVehicleEntry& entry : vehicle->entryList) {
        // The door found must be the entry's doorModel object itself; a child of it does not
        // match.
        if (entry.doorModel.get() != door) continue;
        VehicleEntrySeat* seat = nullptr;
        // A door without an empty seat ends the search; the rider is not sent to another door of
        // the same vehicle.
        if (!VehicleEntryExtension::TryGetEmptyEntrySeat(entry, seat, seatIndex, true)) break;
        vehicleEntry = zkVehicleEntryRef(*vehicle, &entry);
        seat->seatState = VehicleSeatState::Enter;
        return true;
    }
    vehicleAssistant.Reset();
    // Reset again because the seat search above receives seatIndex to fill in.
    seatIndex = -1;
    return false;
}

// Boarding starts only once the vehicle has taken the rider: a refusal leaves the rider as it was
// and frees the seat the search had marked.
void zkVehicleRider::EnterEntry() {
    if (VehicleRiderState() == VehicleRidingState::Enter) return;
    VehicleEntrySeat* seat = Seat();
    zkVehicleAssistant* vehicle = vehicleAssistant.get();
    if (!seat || !vehicle || !vehicle->EnterEntry(vehicleEntry.get(), *this)) {
        // The mark is removed only while no rider is recorded on the seat, so a seat that someone
        // holds is left alone. This happens before ForgetEntry, as the seat belongs to the entry.
        if (seat && seat->seatState == VehicleSeatState::Enter && !seat->rider)
            seat->seatState = VehicleSeatState::None;
        ForgetEntry();
        vehicleAssistant.Reset();
        return;
    }
    SetVehicleRiderState(VehicleRidingState::Enter);
    // An entry with several seats plays at a speed set by the seat: a duration of 2 gives 0.5. It
    // is set before PlayState, whose deadline may read this parameter.
    SetAnimationSpeed(IsMultiSeat() ? 1.0f / seat->duration : 1.0f);
    // Lets Update go on to the exit button and makes EnterEntryCondition refuse another boarding
    // until it is cleared.
    isOnAction = true;
    // As a child of the seat, the character moves along with the vehicle from the first step of
    // boarding.
    if (seat->seat) tr->SetParent(seat->seat.get());
    // The callback given to the hold ends the ride through Interrupt, and the rule beside it is
    // built from the same table that allowed the start.
    if (zkThirdPersonController* controller = Controller())
        controller->hold.Acquire(
            *this, [](engine::Component& rider) { static_cast<zkVehicleRider&>(rider).Interrupt(); },
            RunsBeside<zkVehicleRider, kChainedActions>);
    ApplySeatLock();
    if (zkThirdPersonController* controller = Controller())
        controller->hold.ChangeCameraState(*this, vehicle->boardingCameraState, true);
    const zkMatchTarget* walk = EnterMatchTarget();
    // With a match target and a named animation the rider first walks to the door; otherwise the
    // seat's own enter animation starts at once.
    if (walk && walk->matchTarget && !walk->animation.empty())
        PlayState(walk->animation);
    else
        PlayState(VehicleRiderAnimator::Name(seat->enterAnimation));
    if (isPlayer) OnStartRiderEnter.Invoke();
}

void zkVehicleRider::ForgetEntry() {
    // Clears the entry's own state before letting go of it. vehicleAssistant is left as it is, so
    // EnterEntry resets that separately; without an entry, FindEntry does not take it for a
    // choice.
    if (zkVehicleEntry* entry = vehicleEntry.get()) VehicleEntryExtension::Clear(*entry);
    vehicleEntry.Reset();
}

void zkVehicleRider::PlayState(std::string_view state) {
    engine::Animator* animator = CharacterAnimator();
    if (animator && !state.empty()) animator->Play(state);
    // Armed even when the name is empty or there is no animator, so a step with nothing to play
    // still gets a deadline.
    ArmAnimationDeadline(state);
}

bool zkVehicleRider::Playing(std::string_view state) const {
    const engine::Animator* animator = CharacterAnimator();
    // Only layer 0 is asked, the same base layer whose states ArmAnimationDeadline measures.
    return animator && !state.empty() && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// The step the state plays ends by its length (at the speed it plays), plus a cross-fade; a state
// the controller lacks ends it at once.
void zkVehicleRider::ArmAnimationDeadline(std::string_view state) {
    // A quarter of a second is the base, and all that is left when no state matches. A state of
    // length 2 with speed 1 and a speed parameter of 0.5 adds 2 / 0.5 = 4, for 4.25 seconds in
    // all.
    double seconds = 0.25;
    const engine::Animator* animator = CharacterAnimator();
    const engine::AnimatorController* controller = animator ? animator->runtimeAnimatorController() : nullptr;
    if (controller && !controller->layers.empty() && !state.empty()) {
        for (const engine::AnimatorState& candidate : controller->layers.front().states) {
            if (candidate.name != state) continue;
            float speed = candidate.speed;
            if (!candidate.speedParameter.empty()) speed *= animator->GetFloat(candidate.speedParameter);
            // A speed of zero or below adds nothing, which avoids a division by zero and a
            // deadline in the past.
            if (speed > 0) seconds += candidate.length / speed;
            break;
        }
    }
    // The parameter is read once, here, so a later change of the animation speed does not move the
    // deadline.
    animationDeadline_ = engine::Time::timeAsDouble() + seconds;
}

bool zkVehicleRider::AnimationDeadlinePassed() const { return engine::Time::timeAsDouble() > animationDeadline_; }

// The hero's own capsule goes through its hold, so that it comes back when the ride ends.
void zkVehicleRider::SetCapsuleEnable(engine::CapsuleCollider* capsule, bool enable) {
    if (!capsule) return;
    zkThirdPersonController* controller = Controller();
    // Any other capsule is switched directly, and nothing here remembers its former setting.
    if (controller && controller->_capsuleCollider.get() == capsule)
        controller->hold.Set(*this, HeroSwitch::CapsuleEnabled, enable);
    else
        capsule->SetEnabled(enable);
}

void zkVehicleRider::SetCapsuleCollider(engine::CapsuleCollider* capsule, float height, const engine::Vector3& center) {
    if (!capsule) return;
    // Height and centre go straight to the capsule, not through the hold, and the old values are
    // not saved here.
    capsule->SetHeight(height);
    capsule->SetCenter(center);
}

bool zkVehicleRider::IsRagdolled() const { return ragdoll && ragdoll->isActive(); }

void zkVehicleRider::SetRigidbodyVelocity(const engine::Vector3& velocity) {
    if (const zkThirdPersonController* controller = Controller(); controller && controller->_rigidbody)
        controller->_rigidbody->SetVelocity(velocity);
}

// ---- the drive's states, for scene-bound events

namespace {

bool Drives(const zkVehicleRider& rider) {
    const zkVehicleEntry* entry = rider.vehicleEntry.get();
    // True when the rider has a vehicle and its entry allows driving, so gear, direction and
    // collision events leave a passenger's state unchanged.
    return rider.vehicleAssistant && entry && entry->canDrive;
}

}  // namespace

void zkVehicleRider::ChangeRidingDirection(bool forward) {
    if (Drives(*this)) SetVehicleRiderState(forward ? VehicleRidingState::Riding : VehicleRidingState::RidingReverse);
}

void zkVehicleRider::ChangeGear(bool gearUp) {
    if (Drives(*this)) SetVehicleRiderState(gearUp ? VehicleRidingState::GearUp : VehicleRidingState::GearDown);
}

void zkVehicleRider::RidingCollision() {
    if (Drives(*this)) SetVehicleRiderState(VehicleRidingState::Collision);
}

// ---- cameras

void zkVehicleRider::SetPalomirCamera(engine::Camera* camera) {
    // A null camera is ignored and the present one stays; going back is the job of
    // ResetPalomirCamera, which uses the camera stored by StartupRoutine.
    if (camera && tpInput) tpInput->SetMainCamera(camera);
}

void zkVehicleRider::ResetPalomirCamera() {
    if (tpInput) tpInput->SetMainCamera(palomirCamera.get());
}

void zkVehicleRider::SetHeadTrackCamera(engine::Camera* camera) {
    if (camera && headTrack) headTrack->SetMainCamera(camera);
}

void zkVehicleRider::ResetHeadTrackCamera() {
    // Head tracking goes back to the input's start camera, not to one read from the head tracker
    // itself.
    if (headTrack) headTrack->SetMainCamera(palomirCamera.get());
}
