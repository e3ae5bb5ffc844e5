#pragma once
// Stand-in for the third-person controller package: what code outside an AI's class chain (a
// spawner, a pool, a companion or head-tracking component) needs of the AI, whatever layers the
// chain was built with. The AI's health is its vHealthController.
namespace engine {
class Transform;
struct Vector3;
}  // namespace engine
class vWaypointArea;
enum class vAIMovementSpeed { Idle, Walking, Running, Sprinting };

class vIControlAI {
public:
    virtual ~vIControlAI() = default;

    virtual void SetWaypointArea(vWaypointArea* area) = 0;
    virtual vWaypointArea* GetWaypointArea() const = 0;
    // The target the AI chases and attacks; null without one.
    virtual engine::Transform* CurrentTarget() const = 0;
    virtual void SetCurrentTarget(engine::Transform* target) = 0;
    virtual void RemoveCurrentTarget() = 0;
    // Back to the start of its behaviour: no target, no walk, patrol from the first waypoint.
    virtual void ResetBehaviour() = 0;
    // Up from the ragdoll: the ragdoll component reset and the AI no longer ragdolled.
    virtual void ResetRagdoll() = 0;
    // Whether a dead AI loses its body, capsule, agent and AI components (false keeps it for reuse).
    virtual void SetRemoveComponentsAfterDie(bool remove) = 0;
    virtual bool IsAIDead() const = 0;
    // Walks to the walkable point nearest the destination at the given pace; Stop stands still.
    virtual void MoveTo(const engine::Vector3& destination, vAIMovementSpeed speed) = 0;
    virtual void Stop() = 0;
};
