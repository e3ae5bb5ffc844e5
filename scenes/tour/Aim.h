#pragma once
// The script's `aim` action: the hero's camera turned so that what the hero shoots meets the named
// object (the first of that name still alive, where several share it) (the gun in hand fires from its muzzle to the point the camera looks at, as far off as the gun
// reaches; without a gun the camera looks straight at it). The camera swings there smoothly, and its
// own place moves a little with it: applied again once it has swung, the aim is exact.
#include <string_view>

namespace engine {
class World;
}

namespace scenes {

// False, with a warning, when there is no such object or no hero with a camera.
bool AimAt(engine::World& world, std::string_view object);

}  // namespace scenes
