#pragma once
// The pack's AI shooter manager: the guns are the ones held in the AI's hands, and its shots pass
// through the AI's own kind.
#include "kits/third_person/ai/vAIShooterManager.h"

class zkAIShooterManager : public vAIShooterManager {
    ENGINE_COMPONENT(zkAIShooterManager)
public:
    // With an animator: the gun under the right-hand bone is the right weapon and the one under the
    // left-hand bone the left weapon (each none without one). Then the object's own tag joins the
    // ignored tags, once.
    void Init() override;
};
