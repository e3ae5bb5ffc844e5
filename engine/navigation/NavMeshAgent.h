#pragma once
// Walks its object over the navigation area toward a destination: straight at the destination,
// held on the walkable triangles, accelerating to its speed and braking to stop there.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class NavMeshAgent : public Component {
    ENGINE_COMPONENT(NavMeshAgent)
public:
    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    float speed = 3.5f;           // metres per second
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;    // metres per second squared
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    float baseOffset = 0.0f;  // the object stands this high above the walkable point
    float height = 2.0f;      // how far from the area the agent may start and still be placed on it
    bool updateRotation = true;
    int areaMask = -1;

    // Plans a walk to the walkable point nearest the destination. False, with a warning, when the
    // agent is not on the navigation area or no walkable point is near the destination.
    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    // Paths are planned at once.
    bool pathPending() const { return false; }
    // Straight-line distance to the destination; 0 without a path.
    float remainingDistance() const;
    bool isStopped() const { return isStopped_; }
    // A stopped agent stands where it is and keeps its path.
    void SetIsStopped(bool stopped);
    const Vector3& velocity() const { return velocity_; }
    bool isOnNavMesh() const { return onNavMesh_; }
    // Moves the agent to the walkable point nearest position, dropping its path.
    bool Warp(const Vector3& position);
    void ResetPath();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;
    void Advance(float deltaTime);
    bool PlaceOnNavMesh(const Vector3& position);
    Vector3 FootPosition() const;
    void FaceAlong(const Vector3& direction, float deltaTime);

    Vector3 destination_;
    Vector3 velocity_;
    bool hasPath_ = false;
    bool isStopped_ = false;
    bool onNavMesh_ = false;
    bool registered_ = false;
};

}  // namespace engine
