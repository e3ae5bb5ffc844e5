#pragma once
// The hero's animator controller: the parameters the body and its abilities write, as each of their
// layers declares them, and the states they play. A new ability adds its parameter table here and
// its states and transitions; the animator test lists the table too.
#include <memory>

namespace engine {
class AnimatorController;
}

namespace scenes::world {

std::shared_ptr<engine::AnimatorController> MakeHeroAnimator();

}  // namespace scenes::world
