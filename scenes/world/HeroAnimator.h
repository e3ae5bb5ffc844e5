#pragma once
// The hero's animator controller: the parameters the body and its abilities write and the states
// they play.
#include <memory>

namespace engine {
class AnimatorController;
}

namespace scenes::world {

std::shared_ptr<engine::AnimatorController> MakeHeroAnimator();

}  // namespace scenes::world
