#pragma once
// A duck of duck shooting. A floating, flying or walking duck goes back and forth between its two points,
// turning towards the one ahead and mirrored at each end; an idle one stands. Whatever kills it in the
// scene calls `DestroyDuck`: it counts once, stops, plays its death (a flying duck falls) and goes after
// its death clip.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class BoxCollider;
class RigidBody;
class Transform;
}  // namespace engine
class HeroDuckShootingGameManager;

class Duck : public engine::Behaviour {
    ENGINE_COMPONENT(Duck)
public:
    enum class DuckType { Floating = 0, Flying = 1, Idle = 2, Walking = 3 };

    DuckType duckType = DuckType::Floating;
    float floatingSpeed = 1;  // units per second
    engine::Ref<engine::Transform> startPoint, endPoint;
    float flyingSpeed = 2;  // also the turning rate of every kind
    bool movingForward = true;
    engine::Ref<engine::Transform> walkStartPoint, walkEndPoint;
    float walkSpeed = 1.5f;
    bool walkingForward = true;
    engine::Ref<engine::Animator> animator;
    std::string idleAnimationName = "Idle";
    std::string floatingAnimationName = "Floating";
    std::string flyingAnimationName = "Flying";
    std::string walkingAnimationName = "Walking";
    std::string deathAnimationName = "Death";
    std::string flyDeathAnimationName = "FlyDeath";
    std::string swimDeathAnimationName = "SwimDeath";
    engine::Ref<HeroDuckShootingGameManager> gameManager;
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<engine::BoxCollider> boxCollider;

    void OnCreate() override;
    void Update() override;
    void DestroyDuck();
    void StopMovement();
    bool dead() const { return dead_; }

protected:
    static void BindMethods(engine::MethodBinder& bind);

private:
    // One frame along the path between `from` and `to`; `forward` says which end it heads for.
    void MoveAlong(const engine::Transform* from, const engine::Transform* to, float speed, bool& forward);
    void Fall();
    // Seconds of the clip of that name on the animator's controller; 0 when there is none.
    float ClipLength(const std::string& clip) const;
    const std::string& StateOfKind() const;

    bool dead_ = false;
};
