#pragma once
// The animal bodies' animations and attacks: the same component on the buffalo suit (`BuffaloBool`) and
// on the gorilla body (`GorillaBool`). It walks and idles the body by the stick, yells after standing
// still a while, and attacks with its head (the buffalo) or its hand and foot (the gorilla), whose timed
// hits are FootCollider's. The buffalo rams a traffic car it touches into a thrown wreck; the gorilla
// marks the traffic car it touched for its next punch.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Random.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class SceneObject;
class Transform;
}  // namespace engine
class PalomirJoystick;

class BuffaloController : public engine::Behaviour {
    ENGINE_COMPONENT(BuffaloController)
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    // The last one created.
    static inline engine::Ref<BuffaloController> Instance;

    ObjectRef Buffalo;  // the body's model root; the bones are set up only when it is set
    engine::Ref<engine::Animator> BuffaloAnimator;
    ObjectRef attackParticleSystem;  // shown while an attack runs
    bool isAttacking = false, isRunning = false, isMoving = false, isIdle = false;
    float idleTimeThreshold = 2.5f;  // s standing before the yell
    float idleTimer = 0;
    engine::AudioClip yellClip, HitClip;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<PalomirJoystick> joystick;
    engine::Ref<engine::Transform> headTransform;  // the buffalo's head bone
    ObjectRef HeadCollider;                        // the buffalo's head hit box
    engine::Ref<engine::Transform> RightHand, LeftHand, RightFoot, LeftFoot;
    ObjectRef RightHandCollider, RightFootCollider;  // the gorilla's hit boxes
    bool BuffaloBool = false, GorillaBool = false;
    std::vector<std::string> attackAnimations;  // the gorilla's attack states
    engine::RandomGenerator random;
    int randomIndex = 0;
    ObjectRef heldVehicle;                // the wreck the buffalo made last
    std::vector<ObjectRef> heldVehicles;  // wrecks waiting to explode
    ObjectRef SelectedPlayer;             // the traffic car the gorilla touched last

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void InitializeComponents();
    void HandleMovement();
    void StartAttack();
    void ActivateAttack();
    void DeactivateAttack();
    // The attack clip's end (a scene event).
    void CheckAnimationState();
    // The hit box the last gorilla attack armed, off again.
    void DisableFootCollider();

private:
    void AttackStep();
    void BuffaloAttack();
    void GorillaAttack();
    void Ram(engine::SceneObject& car, const engine::Collider& contact);
    engine::Routine ExplodeWreckAfter(ObjectRef wreck, float seconds);
    void BuildHeadCollider();
    ObjectRef BuildHitBox(engine::Transform* bone, const char* name);
    void PlayOnce(const engine::AudioClip& clip);
};
