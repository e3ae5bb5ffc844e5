#pragma once
// The object of the ad manager, the analytics wrapper and the remote settings: made in the splash and
// kept alive through every later scene.
namespace engine {
class World;
}

namespace scenes::shell {

void BuildAdsManager(engine::World& world);

}  // namespace scenes::shell
