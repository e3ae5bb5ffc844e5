#pragma once
// Checkpoints: each segment of the tour starts from one, so that no segment depends on where the one
// before left the hero. A checkpoint ends whatever the hero is doing (a ride, a flight, a swim, a
// lock), parks the vehicles the segment uses where it finds them, puts the yard's enemies it meets back at
// their posts when they have been beaten, and puts the hero on foot at its
// place, at rest, with full health and stamina and its own jump, the camera turned as the segment
// begins, and the hub's offers at rest (no phone panel or offer up, no gun in hand, the offer markers
// near the hero shown, the offer timer a full period away), and the game's random numbers drawn from the
// run's seed again. A script applies one with
// `at T checkpoint NAME`.
#include <string_view>

namespace engine {
class World;
}

namespace scenes {

// A checkpoint of that name (a tour segment's name) exists.
bool HasCheckpoint(std::string_view name);

// Applies it to the game world; false, with a warning, when there is no such checkpoint or no hero.
bool ApplyCheckpoint(engine::World& world, std::string_view name);

}  // namespace scenes
