#pragma once
// Stand-in for the third-person controller package: the control AI, on top of the AI motor. It
// walks the AI over the navigation area (its agent only plans and steers; the motor moves the
// body), looks for targets (objects of its detection tags and layers, alive, within sight: near,
// or farther inside its field of view with nothing of the obstacle layers between), turns on whoever
// hurts it, and without a target follows its companion leader or patrols its waypoint area.
// Member definitions are in vControlAIImpl.h.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/ai/vAIMotor.h"
#include "kits/third_person/ai/vIControlAI.h"

namespace engine {
class Collider;
class NavMeshAgent;
class Transform;
}  // namespace engine
class vAICompanion;
class vHealthController;
class vWaypoint;
class vWaypointArea;

// The AI's current target: who, its health when it has one, and where it was last seen.
struct vAITarget {
    engine::Ref<engine::Transform> transform;
    engine::Ref<vHealthController> health;
    engine::Vector3 lastKnownPosition;
};

template <class Base>
class vControlAI : public Base, public vIControlAI {
public:
    // Navigation.
    engine::Ref<engine::NavMeshAgent> navMeshAgent;  // found on the object when the AI starts
    bool useNavMeshAgent = true;                     // off: walks straight at its destination
    float stopDistance = 0.3f;                       // metres from the destination that count as there
    float updatePathTime = 0.25f;                    // seconds between new plans of a walk to a destination that moves
    float repathDistance = 0.5f;  // a destination moved by less than this (or a tenth of the way to it) keeps the plan

    // Detection.
    std::vector<std::string> detectionTags{"Player"};
    int detectionLayer = 1;  // layers whose colliders may be targets
    int obstacles = 1;       // layers that block the view
    float maxDetectDistance = 10.0f;
    float minDetectDistance = 2.0f;  // nearer than this a target is noticed whatever the field of view
    float fieldOfView = 100.0f;      // degrees, centred on the AI's forward
    float lostTargetDistance = 20.0f;
    float detectionFrequency = 0.2f;  // seconds between two looks around
    float eyeHeight = 1.6f;           // metres above the feet

    // Patrol.
    engine::Ref<vWaypointArea> waypointArea;
    vAIMovementSpeed patrolSpeed = vAIMovementSpeed::Walking;

    vAITarget currentTarget;

    void Init() override;
    // The motor's update, then the target's state, a look around when due, the behaviour and the walk.
    void UpdateAI() override;
    // A hit turns the AI on its sender when the sender is of a kind it looks for.
    void TakeDamage(vDamage damage) override;

    // Looks around now and takes the nearest target in sight.
    virtual void FindTarget();
    // A candidate of the detection tags, alive and in sight.
    virtual bool CanSeeTarget(engine::Transform& target) const;
    // Without a target: with the companion leader, else along the waypoints, else still.
    virtual void UpdateBehaviour();
    virtual void UpdatePatrol();
    // The body's input toward the next corner of the walk.
    virtual void UpdateMovement();

    bool isInDestination() const;
    float remainingDistance() const;
    const engine::Vector3& destination() const { return destination_; }
    float TargetDistance() const;

    // vIControlAI.
    void SetWaypointArea(vWaypointArea* area) override;
    vWaypointArea* GetWaypointArea() const override;
    engine::Transform* CurrentTarget() const override;
    void SetCurrentTarget(engine::Transform* target) override;
    void RemoveCurrentTarget() override;
    void ResetBehaviour() override;
    void ResetRagdoll() override { Base::ResetRagdoll(); }
    void SetRemoveComponentsAfterDie(bool remove) override { this->removeComponentsAfterDie = remove; }
    bool IsAIDead() const override { return this->isDead; }
    void MoveTo(const engine::Vector3& destination, vAIMovementSpeed speed) override;
    void Stop() override;

protected:
    static float Magnitude(vAIMovementSpeed speed);
    void CheckHealth() override;
    void RemoveComponents() override;
    // The point of the target an AI looks at and aims for.
    engine::Vector3 TargetPoint() const;

private:
    bool Looks(engine::Transform& candidate) const;
    void RepathIfDue();

    engine::Ref<vAICompanion> companion_;
    engine::Vector3 destination_;
    engine::Vector3 plannedDestination_;
    vAIMovementSpeed movementSpeed_ = vAIMovementSpeed::Idle;
    bool moving_ = false;
    bool planned_ = false;
    float pathTimer_ = 0;
    float detectTimer_ = 0;
    int waypointIndex_ = 0;
    float stayTimer_ = 0;
    std::array<engine::Collider*, 16> seen_{};
};
