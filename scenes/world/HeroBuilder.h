#pragma once
// The hero's body and its camera in the game world.
class zkSoftFlying;

namespace engine {
class RigidBody;
class World;
}  // namespace engine

namespace scenes::world {

// The hero's layer: the hero's own rays and the vehicle entries' rider checks rely on it.
constexpr int kPlayerLayer = 8;

void BuildHero(engine::World& world);

// The hero's rigid body: its mass, and continuous collision, so that a fast flight or fall stops
// at the ground and the walls instead of passing through them in one step.
void SetUpHeroBody(engine::RigidBody& body);

// The hero's soft-flying settings: its inputs and its surface, collision and faster-flying casters.
void SetUpSoftFlying(zkSoftFlying& flying);

}  // namespace scenes::world
