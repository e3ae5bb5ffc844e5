#pragma once
// A small school of fish: the flock fills the box of its own transform (its position the centre, its
// lossy scale the size) with fish; each fish swims ahead through the box, steers back when it leaves
// it, now and then falls in with its neighbours (cohesion, separation, shared speed and a roaming goal
// somewhere in the box), can be hit like any target with health, and on death sinks as a physics body
// and leaves a reward behind. The list of fish and the goal are shared by every flock in the scene.
#include <vector>

#include "abilities/core/ZRKMath.h"
#include "abilities/core/zkHealthController.h"
#include "abilities/core/zkValueTypes.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine
class zkSimpleDemoFlock;

class zkSimpleDemoFish : public zkHealthController {
    ENGINE_COMPONENT(zkSimpleDemoFish)
public:
    float areaThreshold = 1;                 // m: the fish's radius in the box test, and how close a neighbour may come
    zkFloatMinMax speed{0.5f, 2, 0};         // m/s; current: in use
    zkFloatMinMax turnSpeed{0.2f, 0.5f, 0};  // slerp share per second; current: in use
    float targetLostDistance = 5;            // kept for the scene; not read
    float deadMass = 1;
    float deadDrag = 0.8f;
    float deadAngularDrag = 0.8f;
    std::vector<engine::Ref<engine::SceneObject>> deadRewardPrefabList;  // one, at random, where it dies
    engine::Event<> OnAttack;                                            // kept for the scene; not raised
    bool debugMode = false;                                              // kept for the scene; not read
    float boundary = 0;                                                  // kept for the scene; not read
    float neighborDistance = 3;                                          // m within which another fish is a neighbour
    bool isTurning = false;                                              // outside the box
    float inputMagnitude = 0;
    float rotationMagnitude = 0;
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::Animator> animator;
    engine::Ref<zkSimpleDemoFlock> flock;  // the flock that spawned it
    ZRKAABB areaAABB;
    float inputSmoothSpeed = 4;  // kept for the scene; not read
    float animatorSmooth = 0.4f;
    float rotationSmooth = 0.05f;
    engine::Vector3 lastAngle;

    void Start() override;
    // Swims while alive. A fish that no flock spawned has no box to keep to: it stays where it is.
    void Update() override;
    virtual void UpdateMovement();
    // Falls in with the neighbours within neighborDistance; a fish without any keeps its way.
    virtual void SetRotation();
    virtual void UpdateRotationMagnitude();
    virtual void UpdateAnimator();
    // Bound in the scene to the damage and death events of the fish's own health.
    virtual void GetHit(const vDamage& damage);
    virtual void OnDead();
};

class zkSimpleDemoFlock : public vBehaviour {
    ENGINE_COMPONENT(zkSimpleDemoFlock)
public:
    engine::Ref<engine::SceneObject> fishPrefab;
    engine::Ref<engine::SceneObject> fishHolder;  // parent of the spawned fish
    int fishCount = 30;
    bool debugMode = false;  // kept for the scene; not read

    // The spawned fish of the last flock that started, and the goal they roam toward.
    static std::vector<engine::Ref<engine::SceneObject>> fishList;
    // Each listed fish's own fish component, in the list's order: neighbours read it without a search.
    static std::vector<engine::Ref<zkSimpleDemoFish>> fishSwimmers;
    static engine::Vector3 targetPosition;

    void Start() override;
    void Update() override;
    // Now and then (49 draws in 9999 a frame) moves the goal to a random point of the box.
    virtual void GetTargetPosition();
    virtual void RemoveFish(engine::SceneObject& fishObj);
};
