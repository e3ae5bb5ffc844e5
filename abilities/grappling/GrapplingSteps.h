#pragma once
// The steps the grappling hook and the grappling rope take alike: the throw's sounds, the vertical
// speed held while throwing, the wait for the pull, and the pull's stamina and placement.
namespace engine {
class AudioClip;
class AudioSource;
class RigidBody;
class Transform;
struct Vector3;
}  // namespace engine
class zkThirdPersonController;

namespace GrapplingSteps {

// Plays `clip` once at a pitch in 1 +- pitchRange; nothing without a clip or a source.
void PlayOnce(engine::AudioSource* source, const engine::AudioClip& clip, float pitchRange);

// Holds the body's vertical speed at `gravityMultiplier` m/s; 1 leaves it alone.
void HoldThrowFall(zkThirdPersonController& motor, float gravityMultiplier);

// Counts the time of a throw (`throwTimer` back to 0 outside one): true once it has lasted longer
// than `maxThrowTime`, the clip whose events start the pull having ended without starting it.
bool ThrowTimedOut(bool throwing, float& throwTimer, float maxThrowTime);

// Spends `stamina` per second of pull (none for 0 or less) and holds the recovery off; false when
// the hero has none left, and then nothing is spent.
bool SpendPullStamina(zkThirdPersonController& motor, float stamina, float recoveryDelay);

// The pull places the hero itself: whatever velocity the body still has (the motor's hold on the
// ground while the pull leaves it) would carry it off the path within the same step.
void PlacePulledHero(engine::Transform& hero, engine::RigidBody* body, const engine::Vector3& position);

}  // namespace GrapplingSteps
