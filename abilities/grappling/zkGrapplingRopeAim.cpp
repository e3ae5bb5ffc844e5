// The grappling rope's aim: which abilities it may start from, the aim button, and the aim point
// under the hub's crosshair.
#include "abilities/core/ChainedActions.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "abilities/grappling/zkScreenCrosshair.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"

using engine::Vector3;

namespace {

// The abilities a rope may find running when it is aimed (and ends when its pull starts); a flight
// and a swim go on beside it.
constexpr ChainRule<zkGrapplingRope> kChainedActions[] = {
    {ChainedAbilities::VehicleRider, &zkGrapplingRope::allowFromVehicleRider},
    {ChainedAbilities::Motorcycle, &zkGrapplingRope::allowFromMotorcycle},
    {ChainedAbilities::WallRun, &zkGrapplingRope::allowFromWallRun},
    {ChainedAbilities::FreeClimb, &zkGrapplingRope::allowFromFreeClimb},
    {ChainedAbilities::SoftFlying, ChainAllow::Beside},
    {ChainedAbilities::Swimming, ChainAllow::Beside},
};

// The object of the collider the ray met.
const engine::SceneObject* HitObject(const engine::RaycastHit& hit) {
    const engine::Collider* collider = hit.collider.get();
    return collider ? &collider->gameObject() : nullptr;
}

bool OnObjectOrBelow(const engine::RaycastHit& hit, const engine::Transform& object) {
    const engine::SceneObject* met = HitObject(hit);
    return met && met->transform().IsChildOf(object);
}

// A power under way keeps the hero busy; a vehicle or a stone keeps its hands full.
bool Busy(const SuperHero_CharacterController* powers) {
    return powers &&
           (powers->PunchAttackBool || powers->PickVehicleBool || powers->isStonePickedUp || powers->attackbool);
}
bool HandsFree(const SuperHero_CharacterController* powers) {
    return !powers || (!powers->heldVehicle && !powers->currentStone);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* shown = object.get()) shown->SetActive(active);
}

// Nothing to throw at: the crosshair back in green, the rope's marker and button away.
void ShowNoTarget(const HeroPlayerSkinsHandler& hub) {
    if (engine::Image* image = hub.crosshairImage.get()) {
        image->SetEnabled(true);
        image->SetSprite(hub.crosshairSprite);
        image->SetColor({0, 1, 0, 1});
    }
    SetActive(hub.RopeImage, false);
    SetActive(hub.ThrowRopeButton, false);
}

void ShowTarget(const HeroPlayerSkinsHandler& hub) {
    SetActive(hub.ThrowRopeButton, true);
    if (engine::Image* image = hub.crosshairImage.get()) image->SetEnabled(false);
    SetActive(hub.RopeImage, true);
}

}  // namespace

bool zkGrapplingRope::GrapplingRopeAimingCondition() {
    if (isAiming || isThrowing) return false;
    const zkThirdPersonController* motor = Motor();
    return motor && MayStartFrom(*this, *motor, kChainedActions);
}

bool zkGrapplingRope::GrapplingRopeThrowCondition() { return isAiming && isValidTarget && !isThrowing; }

void zkGrapplingRope::CheckChainedAction() {
    if (zkThirdPersonController* motor = Motor()) EndChained(*this, *motor, kChainedActions);
}

void zkGrapplingRope::UpdateThrowInput() {
    if (grapplingRopeState == GrapplingRopeStateType::GrapplingMove) return;
    if (!aimInput.useInput || !aimInput.GetButtonDown() || !GrapplingRopeAimingCondition() || !THrowRopeBool) return;
    if (!useUnlimitedRope && ropeAmount <= 0) {
        OnRopeEmpty.Invoke();
        return;
    }
    HeroHold& hold = cc->hold;
    hold.Acquire(
        *this, [](engine::Component& rope) { static_cast<zkGrapplingRope&>(rope).Interrupt(); },
        RunsBeside<zkGrapplingRope, kChainedActions>);
    if (!aimingCameraState.empty()) hold.ChangeCameraState(*this, aimingCameraState, false);
    SetAimingMode(true, false);
    Invoke("ThrowRopeNew", kThrowDelay);
}

// Only while the hub offers the rope and no weapon holds its crosshair. Only a building is a target:
// anything else under the crosshair counts as nothing, so that no throw goes to the zero point.
void zkGrapplingRope::UpdateAimPosition() {
    aimPosition = AimPoint();
    const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    if (!hub || hub->crosshairBool || !hub->RopeBool) return;
    const engine::Camera* camera = hub->targetCamera.get();
    const engine::RectTransform* crosshair = hub->crosshair.get();
    if (!camera || !crosshair) return;
    const Vector3 screen = crosshair->position();
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector2{screen.x, screen.y});
    engine::RaycastHit hit;
    const bool hitSomething = engine::Physics::Raycast(ray, hit, distanceLimit.max, targetLayerMask);
    const engine::Transform& self = transform();
    if (hitSomething && OnObjectOrBelow(hit, self)) {
        aimPosition = PastTheHero(ray, hit);
    } else if (hitSomething && HitObject(hit)->CompareTag("Buildings")) {
        const SuperHero_CharacterController* powers = hub->_SuperHeroController.get();
        if (!Busy(powers) && HandsFree(powers)) {
            aimPosition = hit.point;
            ShowTarget(*hub);
            THrowRopeBool = true;
        }
    } else {
        if (hitSomething) aimPosition = Vector3::zero;
        ShowNoTarget(*hub);
        isValidTarget = false;
        THrowRopeBool = false;
        if (zkScreenCrosshair* marker = ScreenCrosshair()) marker->SetAimToCenter(isValidTarget);
        return;
    }
    isValidTarget = !(allowFromFreeClimb && IsFreeClimbing()) ||
                    Vector3::Angle(self.forward(), ray.direction) <= maxAimingAngleOnFreeClimb;
    if (zkScreenCrosshair* marker = ScreenCrosshair()) marker->SetAimToCenter(isValidTarget);
}

Vector3 zkGrapplingRope::PastTheHero(const engine::Ray& ray, const engine::RaycastHit& first) {
    const int count = engine::Physics::RaycastNonAlloc(ray, aimHits_, distanceLimit.max, targetLayerMask);
    const engine::Transform& self = transform();
    const engine::SceneObject* firstObject = HitObject(first);
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = aimHits_[static_cast<std::size_t>(i)];
        if (HitObject(hit) != firstObject && !OnObjectOrBelow(hit, self)) return hit.point;
    }
    return first.point;
}
