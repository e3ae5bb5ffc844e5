#pragma once
// The hero's animator states that act on the game: a jump that sounds, and a slow-motion moment as
// the hero falls dead.
namespace engine {
class AnimatorController;
class World;
}  // namespace engine

namespace scenes::world {

// Adds the acting behaviours to the hero's states (and their sound template to the world).
void AddHeroStateEffects(engine::World& world, engine::AnimatorController& controller);

}  // namespace scenes::world
