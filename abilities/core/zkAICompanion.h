#pragma once
// The pack's companion AI and AI head tracking: the kit's, to be placed in the scenes in their
// stead; they add nothing of their own.
#include "kits/third_person/ai/vAICompanion.h"
#include "kits/third_person/ai/vAIHeadtrack.h"

class zkAICompanion final : public vAICompanion {
    ENGINE_COMPONENT(zkAICompanion)
};

class zkAIHeadtrack final : public vAIHeadtrack {
    ENGINE_COMPONENT(zkAIHeadtrack)
};
