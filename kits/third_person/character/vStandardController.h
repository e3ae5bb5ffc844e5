#pragma once
// Stand-in for the third-person controller package: the controller as the package assembles it on
// its own (character on the health controller, motor, animator layer, controller), for characters
// that carry no inserted layers. Other assemblies instantiate the chain templates themselves.
#include "kits/third_person/character/vThirdPersonController.h"

using vStandardCharacter = vCharacter<vHealthController>;
using vStandardMotor = vThirdPersonMotor<vStandardCharacter>;
using vStandardAnimator = vThirdPersonAnimator<vStandardMotor>;

extern template class vCharacter<vHealthController>;
extern template class vThirdPersonMotor<vStandardCharacter>;
extern template class vThirdPersonAnimator<vStandardMotor>;
extern template class vThirdPersonController<vStandardAnimator>;

class vStandardController final : public vThirdPersonController<vStandardAnimator> {
    ENGINE_COMPONENT(vStandardController)
};
