// The kit's class templates instantiated for the pack's chains: the character chain up to
// zkThirdPersonController, the input chain up to zkShooterMeleeInput, and the free climb and the
// shooter draw-and-hide component on the pack's inputs. A new layer adds its line here (see
// docs/inserting-a-layer.md).
#include "abilities/core/zkDrawHideShooterWeapons.h"
#include "abilities/core/zkFreeClimb.h"
#include "kits/third_person/actions/vFreeClimbImpl.h"
#include "kits/third_person/character/vThirdPersonControllerImpl.h"
#include "kits/third_person/combat/vDrawHideShooterWeaponsImpl.h"
#include "kits/third_person/combat/vShooterMeleeInputImpl.h"

template class vCharacter<zkHealthController>;
template class vThirdPersonMotor<zkCharacter>;
template class vThirdPersonAnimator<zkThirdPersonMotor>;
template class vThirdPersonController<zkThirdPersonAnimator>;
template class vThirdPersonInput<zkThirdPersonController>;
template class vMeleeCombatInput<zkThirdPersonInput>;
template class vShooterMeleeInput<zkMeleeCombatInput>;
template class vFreeClimb<zkThirdPersonInput>;
template class vDrawHideShooterWeapons<zkShooterMeleeInput>;
