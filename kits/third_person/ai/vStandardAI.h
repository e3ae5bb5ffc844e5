#pragma once
// Stand-in for the third-person controller package: the AI chain as the package assembles it on its
// own (AI motor on the standard character, control AI, combat AI, then the melee or the shooter AI),
// for enemies and companions that carry no inserted layers. Other assemblies instantiate the chain
// templates themselves: a layer goes in by deriving from one template instance and giving the
// derived class to the next template as its base.
#include "kits/third_person/ai/vControlAIMelee.h"
#include "kits/third_person/ai/vControlAIShooter.h"
#include "kits/third_person/character/vStandardController.h"

using vStandardAIMotor = vAIMotor<vStandardCharacter>;
using vStandardControlAI = vControlAI<vStandardAIMotor>;
using vStandardControlAICombat = vControlAICombat<vStandardControlAI>;

extern template class vAIMotor<vStandardCharacter>;
extern template class vControlAI<vStandardAIMotor>;
extern template class vControlAICombat<vStandardControlAI>;
extern template class vControlAIMelee<vStandardControlAICombat>;
extern template class vControlAIShooter<vStandardControlAICombat>;

class vStandardControlAIMelee final : public vControlAIMelee<vStandardControlAICombat> {
    ENGINE_COMPONENT(vStandardControlAIMelee)
};

class vStandardControlAIShooter final : public vControlAIShooter<vStandardControlAICombat> {
    ENGINE_COMPONENT(vStandardControlAIShooter)
};
