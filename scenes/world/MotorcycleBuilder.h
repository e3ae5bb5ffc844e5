#pragma once
// The motorcycle recipe, for the game world and for the tests: a bike on two wheel colliders with
// its engine sound, input, get-on points on both sides, effects, lights, jump push and speedometer,
// and the ground kinds its wheels tell apart. The bike's root stands on the ground: set at a
// ground's height, it rests on its springs.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class PhysicsMaterial;
class SceneObject;
class World;
}  // namespace engine
class zkGroundData;
class zkMotorcycle;

namespace scenes::world {

// The ground kinds: the world's plain ground is asphalt (entry 0, also where an unknown surface
// counts), with patches of grass and sand. Their physics materials go on the ground's colliders.
struct GroundKinds {
    std::shared_ptr<engine::PhysicsMaterial> asphalt, grass, sand;
    std::shared_ptr<zkGroundData> data;
    engine::Ref<engine::SceneObject> skidmarkManager;  // the template each wheel copies
};

// The materials, and the table with its tyre-smoke and skid-mark templates (switched off, under an
// object "GroundKinds").
GroundKinds BuildGroundKinds(engine::World& world);

struct MotorcycleOptions {
    bool animatedEntries = true;  // false: getting on and off happens at once, without animation
    bool effects = true;          // boost, exhaust and dust, lights, the jump push, skid marks, speedometer
};

// The bike "name" at `position`, facing `rotation`.
zkMotorcycle& BuildMotorcycle(engine::World& world, const char* name, const engine::Vector3& position,
                              const engine::Quaternion& rotation, const GroundKinds& grounds,
                              const MotorcycleOptions& options = {});

}  // namespace scenes::world
