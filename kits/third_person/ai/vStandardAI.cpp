/*
 * Compiles the standard AI chain once, from the motor upward, matching the header's extern
 * declarations so that its includers need no member definitions.
 */
#include "kits/third_person/ai/vStandardAI.h"

#include "kits/third_person/ai/vControlAIMeleeImpl.h"
#include "kits/third_person/ai/vControlAIShooterImpl.h"

template class vAIMotor<vStandardCharacter>;
template class vControlAI<vStandardAIMotor>;
template class vControlAICombat<vStandardControlAI>;
template class vControlAIMelee<vStandardControlAICombat>;
template class vControlAIShooter<vStandardControlAICombat>;
