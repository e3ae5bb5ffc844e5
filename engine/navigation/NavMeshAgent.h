#pragma once
// Walks its object over the navigation area toward a destination, along the shortest path around
// holes and borders that keeps its radius clear of them: it steers at the path's next corner,
// accelerates to its speed and brakes to stop at the end, held on the walkable triangles. With
// updatePosition off it only steers: each frame it starts from where its object stands (moved by
// whatever drives it, such as an AI's own motor), and offers the velocity it would walk with and the
// position it would reach.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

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
    // How far the agent's paths keep from the walkable area's borders (the feet of walls, the edges
    // of holes): a path round a corner passes it this far off.
    float radius = 0.5f;
    float baseOffset = 0.0f;  // the object stands this high above the walkable point
    float height = 2.0f;      // how far from the area the agent may start and still be placed on it
    bool updatePosition = true;
    bool updateRotation = true;
    int areaMask = -1;

    // Plans a walk to the walkable point nearest the destination. False, with a warning, when the
    // agent is not on the navigation area or no walkable point is near the destination. A
    // destination that cannot be reached gives a partial path to the nearest reachable point.
    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    // Paths are planned at once.
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const { return path_.status(); }
    // The path's corners, from where it was planned to its end.
    const NavMeshPath& path() const { return path_; }
    // Plans a path from the agent to the target, `radius` clear of the borders, without taking it;
    // false when there is none.
    bool CalculatePath(const Vector3& target, NavMeshPath& path);
    // Takes a planned path (its last corner becomes the destination); false for an invalid one.
    bool SetPath(const NavMeshPath& path);
    // Along the rest of the path; 0 without a path.
    float remainingDistance() const;
    // The corner the agent heads for now; its own position without a path.
    Vector3 steeringTarget() const;
    // The velocity the agent wants this frame (toward the steering target, braked near the end).
    const Vector3& desiredVelocity() const { return desiredVelocity_; }
    // Where the agent's walk put it last frame, whether or not it moved its object there.
    const Vector3& nextPosition() const { return nextPosition_; }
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
    // Skips the corners the agent has reached (or, when something else moves it, gone past).
    void SkipReachedCorners(const Vector3& from);
    void Stand(const Vector3& at);
    void FaceAlong(const Vector3& direction, float deltaTime);

    NavMeshPath path_;
    std::size_t corner_ = 0;  // index of the steering target in the path's corners
    Vector3 destination_;
    Vector3 velocity_;
    Vector3 desiredVelocity_;
    Vector3 nextPosition_;
    bool hasPath_ = false;
    bool isStopped_ = false;
    bool onNavMesh_ = false;
    bool registered_ = false;
    int lastPolygon_ = -1;  // the triangle of the last step's sample, tried first at the next
};

}  // namespace engine
