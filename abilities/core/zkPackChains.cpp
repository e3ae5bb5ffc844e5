// The kit's class templates instantiated for the pack's chains: the character chain up to
// zkThirdPersonController, the input chain up to zkShooterMeleeInput, the AI chain up to the melee
// and shooter AI, and the free climb, the generic and ladder actions and the shooter draw-and-hide
// component on the pack's inputs. A new layer adds its line here (see
// docs/inserting-a-layer.md).
#include "abilities/core/zkControlAIMelee.h"
#include "abilities/core/zkControlAIShooter.h"
#include "abilities/core/zkDrawHideShooterWeapons.h"
#include "abilities/core/zkFreeClimb.h"
#include "abilities/core/zkGenericAction.h"
#include "abilities/core/zkLadderAction.h"
#include "kits/third_person/actions/vFreeClimbImpl.h"
#include "kits/third_person/actions/vGenericActionImpl.h"
#include "kits/third_person/actions/vLadderActionImpl.h"
#include "kits/third_person/ai/vControlAIMeleeImpl.h"
#include "kits/third_person/ai/vControlAIShooterImpl.h"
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
template class vGenericAction<zkThirdPersonInput>;
template class vLadderAction<zkThirdPersonInput>;
template class vAIMotor<zkCharacter>;
template class vControlAI<zkAIMotor>;
template class vControlAICombat<zkControlAI>;
template class vControlAIMelee<zkControlAICombat>;
template class vControlAIShooter<zkControlAICombat>;
