#pragma once
// The pack's character: the kit's character on the pack's health controller. It adds nothing; it is
// the slot the motor of the hero's chain is built on.
#include "abilities/core/zkHealthController.h"
#include "kits/third_person/character/vCharacter.h"

extern template class vCharacter<zkHealthController>;

class zkCharacter : public vCharacter<zkHealthController> {};
