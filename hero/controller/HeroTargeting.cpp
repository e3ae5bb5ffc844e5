// The target under the crosshair and the laser eyes. Every frame the hero is idle, a ray through the
// crosshair picks a traffic car or an enemy: the target is outlined and the crosshair turns red. While
// the laser is held, a targeted traffic car explodes and leaves the road, a targeted enemy burns, and
// any other surface of the burnable layers shows the burn at the beam's end.
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/effects/LineRenderer.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/outline/Outline.h"
#include "kits/third_person/health/vDamage.h"
#include "modes/missions/TrafficCarSpawner.h"

namespace {

constexpr int kBurnDamage = 200;            // a pedestrian's, per burn
// One clock for the whole hero: at 200 damage a burn, a beam held on enemies deals at most about
// 800 a second.
constexpr float kBurnEvery = 0.25f;         // s between two burns of a beam resting on a pedestrian
constexpr float kExplosionLasts = 3;        // s a laser kill's explosion effect stays
constexpr float kBurnPitch = -90;           // degrees: a pedestrian's burn points up
constexpr engine::Color kTargetedCrosshair{1, 0, 0, 1};
// Trigger colliders do not stop the targeting rays, so a zone the hero looks through cannot hide
// the target behind it.
constexpr auto kSolidOnly = engine::QueryTriggerInteraction::Ignore;

// The outline is looked for on the object and then on its parents, so a hit on one part of a car
// can light the outline of the whole. A null object, or one with no outline, changes nothing.
void SetOutline(engine::SceneObject* object, bool on) {
    if (auto* outline = object ? object->GetComponentInParent<Outline>(true) : nullptr) outline->SetEnabled(on);
}

// The object the ray hit: the collider's.
engine::SceneObject& HitObject(const engine::RaycastHit& hit) { return hit.collider->gameObject(); }

}  // namespace

// Makes the hit object the target and sets the hub's screen to match. It runs on every frame the
// crosshair rests on a target, so each step must bear being repeated.
void SuperHero_CharacterController::SelectTarget(engine::SceneObject& hit) {
    // The old outline goes off before the new one goes on. Two parts of one car can share an
    // outline on a common parent; in the opposite order, moving the aim between them would leave
    // that car dark.
    if (currentTarget && currentTarget.get() != &hit) SetOutline(currentTarget.get(), false);
    currentTarget = &hit;
    SetOutline(&hit, true);
    HeroPlayerSkinsHandler* hub = _HeroPlayerSkinsHandler.get();
    if (!hub) return;
    // DropTarget sets this flag back to true, so it stays false for as long as a target is
    // selected.
    hub->RopeBool = false;
    if (engine::Image* crosshair = hub->crosshairImage.get()) {
        crosshair->SetColor(kTargetedCrosshair);
        crosshair->SetEnabled(true);
    }
    if (hub->ThrowRopeButton) hub->ThrowRopeButton->SetActive(false);
    if (hub->RopeImage) hub->RopeImage->SetActive(false);
}

// Leaves the hero without a target. The beam's end moves to the far end of the ray, which with the
// default maxLockDistance is the origin plus 100 times the direction.
void SuperHero_CharacterController::DropTarget(const engine::Ray& ray) {
    SetOutline(currentTarget.get(), false);
    currentTarget = {};
    if (HeroPlayerSkinsHandler* hub = _HeroPlayerSkinsHandler.get()) hub->RopeBool = true;
    endPosition = ray.origin + ray.direction * maxLockDistance;
}

// Tries three rays in a fixed order: vehicles, pedestrians, then burnable surfaces. The first
// layer set that is hit decides the frame, even when the tag does not match or an object of a
// later set stands nearer. On an early return the target and the beam's end stay as they were.
void SuperHero_CharacterController::VehicleFocusUpdate() {
    const HeroPlayerSkinsHandler* hub = _HeroPlayerSkinsHandler.get();
    if (!hub || hub->crosshairBool) return;
    const engine::Camera* camera = hub->targetCamera.get();
    const engine::RectTransform* crosshair = hub->crosshair.get();
    if (!camera || !crosshair) return;
    // The crosshair's x and y are used directly as screen coordinates, so the ray follows the
    // crosshair wherever the interface places it.
    const engine::Vector3 screen = crosshair->position();
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector2{screen.x, screen.y});
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray, hit, maxLockDistance, targetLayer, kSolidOnly)) {
        endPosition = hit.point;
        if (HitObject(hit).CompareTag(TrafficCarTag)) {
            // The selection comes first because DestroyVehicleWithLaser takes its victim from
            // currentTarget.
            SelectTarget(HitObject(hit));
            DestroyVehicleWithLaser();
        } else {
            DropTarget(ray);
        }
        return;
    }
    if (engine::Physics::Raycast(ray, hit, maxLockDistance, PedistianLayer, kSolidOnly)) {
        endPosition = hit.point;
        if (HitObject(hit).CompareTag("Enemy")) {
            SelectTarget(HitObject(hit));
            FireUpPedestrian(HitObject(hit));
        } else {
            DropTarget(ray);
        }
        return;
    }
    // With the laser off, a hit on these layers counts for nothing and control falls through to
    // DropTarget.
    if (engine::Physics::Raycast(ray, hit, maxLockDistance, fireEffectLayerMask, kSolidOnly) && LaserBool) {
        ApplyFireEffect(hit.point);
        endPosition = hit.point;
        currentTarget = &HitObject(hit);
        return;
    }
    DropTarget(ray);
}

// ---- The beam ----------------------------------------------------------------------------------

void SuperHero_CharacterController::CreateLaser() {
    // Makes the beam and its hidden burn from their templates. The burn is optional, but without a
    // template or an eye position there is no beam.
    const engine::SceneObject* beam = laserPrefab.get();
    const engine::Transform* eye = eyePosition.get();
    if (!beam || !eye) {
        // While the laser is held, ReadLaserButton asks again every frame for a missing beam; the
        // flag keeps the log to one warning.
        if (!laserWarned_)
            engine::Log::Warning("SuperHero_CharacterController: no laser template or eye position; the laser shows "
                                 "no beam.");
        laserWarned_ = true;
        return;
    }
    engine::SceneObject& live = engine::Instantiate(*beam, eye->position(), eye->rotation());
    live.SetActive(true);
    laserInstance = &live;
    // From here on UpdateLaser draws through the live beam's own line, which replaces the one the
    // field held before.
    lineRenderer = live.GetComponentInChildren<engine::LineRenderer>(true);
    if (const engine::SceneObject* fire = fireEffectPrefab.get()) {
        engine::SceneObject& burn = engine::Instantiate(*fire);
        // The burn waits unseen until ApplyFireEffect gives it a place.
        burn.SetActive(false);
        fireEffectInstance = &burn;
    }
}

// Point 0 of the line is the eye and point 1 the beam's end. Update calls this before
// VehicleFocusUpdate, so the end drawn is the one found in an earlier frame.
void SuperHero_CharacterController::UpdateLaser() {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line) return;
    if (const engine::Transform* eye = eyePosition.get()) line->SetPosition(0, eye->position());
    line->SetPosition(1, endPosition);
    if (auto* sound = laserInstance ? laserInstance->GetComponent<engine::AudioSource>() : nullptr)
        sound->SetEnabled(true);
}

// Also called on every frame the laser is off, so finding neither a beam nor a burn is the usual
// case.
void SuperHero_CharacterController::DestroyLaser() {
    if (engine::SceneObject* live = laserInstance.get()) {
        engine::Destroy(*live);
        if (auto* sound = live->GetComponent<engine::AudioSource>()) sound->SetEnabled(false);
    }
    // The burn stays its time after the beam, once: the reference goes with it.
    if (engine::SceneObject* burn = fireEffectInstance.get()) {
        burn->transform().SetParent(nullptr);
        engine::Destroy(*burn, fireEffectDuration);
        fireEffectInstance = {};
    }
}

void SuperHero_CharacterController::ApplyFireEffect(const engine::Vector3& point) {
    engine::SceneObject* burn = fireEffectInstance.get();
    if (!burn) return;
    // Placed before it is shown, so that the burn does not appear at its former position.
    burn->transform().SetPosition(point);
    if (!burn->activeSelf()) burn->SetActive(true);
}

// ---- What the beam does to its target ------------------------------------------------------------

void SuperHero_CharacterController::DestroyVehicleWithLaser() {
    // Aiming alone harms nothing: the car is swapped only while the laser is on.
    if (LaserBool && currentTarget) InstantiateDummyCar();
}

void SuperHero_CharacterController::InstantiateDummyCar() {
    // The target is the object whose collider was hit, so the traffic car it belongs to has to be
    // looked up first.
    engine::SceneObject* car = currentTarget ? TrafficCarOf(*currentTarget) : nullptr;
    if (!car) {
        engine::Log::Warning("SuperHero_CharacterController: the target is no traffic car; the laser leaves it.");
        return;
    }
    engine::SceneObject* explosion = SwapForExplosion(*car);
    heldVehicle = explosion;
    // Gone once it has played, so that it holds nothing up.
    if (explosion) engine::Destroy(*explosion, kExplosionLasts);
}

// Burns the enemy under the beam at a limited rate. VehicleFocusUpdate has just made this enemy
// the current target, so the effect and the damage reach the same object.
void SuperHero_CharacterController::FireUpPedestrian(engine::SceneObject& enemy) {
    if (!LaserBool || !currentTarget) return;
    const float now = engine::Time::time();
    // A burn at 10.00 s blocks the next until 10.25 s. The wait belongs to the hero and not to the
    // enemy, so sweeping the beam to another one does not shorten it.
    if (now < nextBurn_) return;
    nextBurn_ = now + kBurnEvery;
    // The effect is optional; the damage below is dealt without it.
    if (const engine::SceneObject* burn = fireEffectPedistian.get()) {
        engine::SceneObject& fire = engine::Instantiate(*burn, enemy.transform().position(),
                                                        engine::Quaternion::Euler(kBurnPitch, 0, 0));
        fire.SetActive(true);
        engine::Destroy(fire, fireEffectDuration);
    }
    vDamage damage(kBurnDamage);
    damage.sender = &transform();
    ApplyDamage(*currentTarget, damage);
    SetOutline(currentTarget.get(), false);
}
