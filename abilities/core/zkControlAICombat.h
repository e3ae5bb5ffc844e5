#pragma once
// The pack's combat AI: the kit's, on the pack's control AI, with nothing of its own; the slot the
// pack's melee and shooter AI are built on.
#include "abilities/core/zkControlAI.h"
#include "kits/third_person/ai/vControlAICombat.h"

extern template class vControlAICombat<zkControlAI>;

class zkControlAICombat : public vControlAICombat<zkControlAI> {};
