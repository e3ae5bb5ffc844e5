/*
 * The flock spawns its fish and records them in two static lists kept index for index, and now and
 * then it moves a shared goal. Each fish, every frame, either turns home when outside the box or,
 * on a random draw, steers by the neighbours it finds in those lists; then it moves along its
 * forward axis and passes two magnitudes to the animator. Death takes the fish out of both lists
 * and hands its body to physics. The flock must be assigned before a fish starts, since Start
 * reads the box from it.
 */
#include "abilities/swimming/zkSimpleDemoFlock.h"

#include <cstddef>

#include "abilities/core/ZRKMath.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"

using engine::Quaternion;
using engine::Random;
using engine::Vector3;

namespace {

constexpr int kInputMagnitudeHash = engine::AnimatorHash("InputMagnitude");
constexpr int kRotationMagnitudeHash = engine::AnimatorHash("RotationMagnitude");
constexpr int kGetHitHash = engine::AnimatorHash("GetHit");

float Around(float size) { return Random::Range(-0.5f, 0.5f) * size; }

// Degrees into -180..180, once.
float Signed(float angle) {
    // Euler angles wrap at 360: a turn from 350 to 10 gives -340, which becomes 20. One correction
    // is enough for the difference of two angles within 0..360.
    if (angle > 180) return angle - 360;
    if (angle < -180) return angle + 360;
    return angle;
}

}  // namespace

// ---- flock

std::vector<engine::Ref<engine::SceneObject>> zkSimpleDemoFlock::fishList;
std::vector<engine::Ref<zkSimpleDemoFish>> zkSimpleDemoFlock::fishSwimmers;
Vector3 zkSimpleDemoFlock::targetPosition;

void zkSimpleDemoFlock::Start() {
    // The lists are static and outlive a flock, so entries from an earlier one are dropped even
    // when no prefab is set.
    fishList.clear();
    fishSwimmers.clear();
    const engine::SceneObject* prefab = fishPrefab.get();
    if (!prefab) return;
    const engine::Transform& self = transform();
    const Vector3 centre = self.position();
    const Vector3 size = self.lossyScale();
    engine::Transform* holder = fishHolder ? &fishHolder->transform() : nullptr;
    for (int i = 0; i < fishCount; ++i) {
        const Vector3 position = centre + Vector3::right * Around(size.x) + Vector3::up * Around(size.y);
        engine::SceneObject& fish = engine::Instantiate(*prefab, position, Quaternion::identity);
        zkSimpleDemoFish* swimmer = fish.GetComponent<zkSimpleDemoFish>();
        if (!swimmer) continue;
        // Set before the fish is switched on, because the fish's Start takes its box from this
        // reference.
        swimmer->flock = this;
        // Keeps the world position, so the holder's own placement does not shift the fish; without
        // a holder the fish has no parent.
        fish.transform().SetParent(holder, true);
        fishList.emplace_back(&fish);
        fishSwimmers.emplace_back(swimmer);
        fish.SetActive(true);
    }
}

void zkSimpleDemoFlock::Update() { GetTargetPosition(); }

// The goal is a point of the box: the flock's position plus a random offset within its size.
void zkSimpleDemoFlock::GetTargetPosition() {
    if (Random::Range(1, 9999) >= 50) return;
    const engine::Transform& self = transform();
    const Vector3 size = self.lossyScale();
    targetPosition = self.position() + Vector3(Around(size.x), Around(size.y), Around(size.z));
}

// Drops the fish from both lists, keeping them side by side.
void zkSimpleDemoFlock::RemoveFish(engine::SceneObject& fishObj) {
    std::size_t kept = 0;
    // Compacts both lists in one pass with the same index, so that fishSwimmers[i] still belongs
    // to fishList[i]. Removing index 1 of 4 moves entries 2 and 3 down to 1 and 2 and leaves kept
    // at 3.
    for (std::size_t i = 0; i < fishList.size(); ++i) {
        if (fishList[i].get() == &fishObj) continue;
        fishList[kept] = fishList[i];
        fishSwimmers[kept] = fishSwimmers[i];
        ++kept;
    }
    fishList.erase(fishList.begin() + static_cast<std::ptrdiff_t>(kept), fishList.end());
    fishSwimmers.erase(fishSwimmers.begin() + static_cast<std::ptrdiff_t>(kept), fishSwimmers.end());
}

// ---- fish

void zkSimpleDemoFish::Start() {
    zkHealthController::Start();
    tr = &transform();
    animator = gameObject().GetComponent<engine::Animator>();
    speed.current = Random::Range(speed.min, speed.max);
    const zkSimpleDemoFlock* school = flock.get();
    if (!school) {
        engine::Log::Warning("[zkSimpleDemoFish] {} belongs to no flock: it stays where it is.", gameObject().name());
        return;
    }
    const engine::Transform& box = school->transform();
    // The box is taken once, at start; the test in UpdateMovement uses this copy.
    areaAABB = ZRKAABB::FromBounds(engine::Bounds(box.position(), box.lossyScale()));
}

void zkSimpleDemoFish::Update() {
    zkHealthController::Update();
    // The base class is updated first in any case; a dead or flockless fish only skips swimming
    // and animation.
    if (isDead || !flock) return;
    UpdateMovement();
    UpdateAnimator();
}

void zkSimpleDemoFish::UpdateMovement() {
    engine::Transform& self = *tr;
    const float step = engine::Time::deltaTime();
    // The fish counts as a sphere of radius areaThreshold, so it turns back only once that whole
    // sphere has left the box, not when its centre crosses a face.
    isTurning = !ZRKMath::SphereAABBIntersection(self.position(), areaThreshold, areaAABB);
    if (isTurning) {
        turnSpeed.current = Random::Range(turnSpeed.min, turnSpeed.max);
        const Vector3 home = flock->transform().position() - self.position();
        // The slerp covers a share of the remaining angle: at turn speed 0.5 and a 0.02 s frame,
        // 1% of it, which makes the turn a gradual curve.
        self.SetRotation(Quaternion::Slerp(self.rotation(), Quaternion::LookRotation(home), turnSpeed.current * step));
        speed.current = Random::Range(speed.min, speed.max);
        inputMagnitude = engine::Mathf::Clamp(speed.current, 1.0f, 1.5f);
    } else if (Random::Range(0, 5) == 0) {
        SetRotation();
    }
    UpdateRotationMagnitude();
    // Moves after any turn, so this frame's step already follows the new heading.
    self.SetPosition(self.position() + self.forward() * (speed.current * step));
}

void zkSimpleDemoFish::SetRotation() {
    engine::Transform& self = *tr;
    const Vector3 own = self.position();
    Vector3 centre;
    Vector3 avoid;
    float groupSpeed = 0.1f;
    int groupSize = 0;
    const auto& fishList = zkSimpleDemoFlock::fishList;
    const auto& swimmers = zkSimpleDemoFlock::fishSwimmers;
    for (std::size_t i = 0; i < fishList.size(); ++i) {
        const engine::SceneObject* fish = fishList[i].get();
        // Entries of fish that no longer exist stay in the list as null and are skipped, as is the
        // fish itself.
        if (!fish || fish == &gameObject()) continue;
        const Vector3 position = fish->transform().position();
        const float distance = Vector3::Distance(position, own);
        if (distance > neighborDistance) continue;
        centre += position;
        ++groupSize;
        // Each neighbour closer than areaThreshold adds a vector pointing away from it.
        if (distance < areaThreshold) avoid += own - position;
        if (const zkSimpleDemoFish* neighbour = swimmers[i].get()) groupSpeed += neighbour->speed.current;
    }
    if (groupSize == 0) return;
    // With the neighbours' average at x = 4, the goal at 10 and this fish at 2, centre becomes 4 +
    // 8 = 12. Subtracting the own position below leaves 10, the pull to the group (2) plus the
    // pull to the goal (8).
    centre = centre / static_cast<float>(groupSize) + (zkSimpleDemoFlock::targetPosition - own);
    speed.current = groupSpeed / static_cast<float>(groupSize);
    const Vector3 direction = centre + avoid - own;
    // A near-zero vector gives LookRotation no heading, so the fish keeps its rotation, though it
    // has already taken the group's speed.
    if (direction.sqrMagnitude() < 1e-10f) return;
    self.SetRotation(Quaternion::Slerp(self.rotation(), Quaternion::LookRotation(direction),
                                       turnSpeed.current * engine::Time::deltaTime()));
}

void zkSimpleDemoFish::UpdateRotationMagnitude() {
    const Vector3 angles = tr->eulerAngles();
    const Vector3 delta = angles - lastAngle;
    lastAngle = angles;
    // Changes under 0.1 degrees count as no turn, and a zero turn speed must not reach the
    // division below.
    if (delta.sqrMagnitude() < 0.01f || turnSpeed.current == 0) {
        rotationMagnitude = 0;
        return;
    }
    // Only yaw counts, and its sign tells the side: 0.5 degrees at turn speed 0.4 gives 1.25.
    rotationMagnitude = ZRKMath::Round(Signed(delta.y) / turnSpeed.current, 2);
}

void zkSimpleDemoFish::UpdateAnimator() {
    engine::Animator* body = animator.get();
    if (!body || !body->isInitialized()) return;
    const float step = engine::Time::deltaTime();
    body->SetFloat(kInputMagnitudeHash, inputMagnitude, animatorSmooth, step);
    body->SetFloat(kRotationMagnitudeHash, rotationMagnitude, rotationSmooth, step);
}

void zkSimpleDemoFish::GetHit(const vDamage& /*damage*/) {
    if (engine::Animator* body = animator.get(); body && body->isInitialized()) body->SetTrigger(kGetHitHash);
}

void zkSimpleDemoFish::OnDead() {
    engine::SceneObject& self = gameObject();
    engine::RigidBody* body = self.GetComponent<engine::RigidBody>();
    // A prefab without a rigid body gets one here; either way gravity, drag and free axes let the
    // dead fish sink and tumble.
    if (!body) body = &self.AddComponent<engine::RigidBody>();
    body->SetMass(deadMass);
    body->SetUseGravity(true);
    body->SetDrag(deadDrag);
    body->SetAngularDrag(deadAngularDrag);
    body->SetConstraints(engine::RigidbodyConstraints::None);
    if (!deadRewardPrefabList.empty()) {
        // The exclusive upper bound keeps the index within the list. An empty slot that is drawn
        // leaves no reward.
        const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(deadRewardPrefabList.size())));
        if (const engine::SceneObject* reward = deadRewardPrefabList[pick].get())
            engine::Instantiate(*reward, tr->position(), Quaternion::identity);
    }
    // Once out of the lists, the dead fish no longer draws its neighbours along.
    if (zkSimpleDemoFlock* school = flock.get()) school->RemoveFish(self);
    // Removes only the Animator component, not the fish; GetHit and UpdateAnimator check the
    // reference before using it.
    if (engine::Animator* own = animator.get()) engine::Destroy(*own);
}
