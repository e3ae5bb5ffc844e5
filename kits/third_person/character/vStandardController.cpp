/*
 * Explicitly instantiates the four templates of the standard chain, matching the header's extern
 * template declarations.
 */
#include "kits/third_person/character/vStandardController.h"

#include "kits/third_person/character/vThirdPersonControllerImpl.h"

template class vCharacter<vHealthController>;
template class vThirdPersonMotor<vStandardCharacter>;
template class vThirdPersonAnimator<vStandardMotor>;
template class vThirdPersonController<vStandardAnimator>;
