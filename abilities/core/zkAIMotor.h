#pragma once
// The pack's AI motor: the kit's AI motor on the pack's character (so an enemy's health is the
// pack's health controller), inserted in the AI chain so that the pack's control, combat, melee and
// shooter AI inherit it. It tells listeners of each AI update, of each root-motion step that moves
// the AI, and of the end of each frame.
#include "abilities/core/zkCharacter.h"
#include "engine/core/Event.h"
#include "kits/third_person/ai/vAIMotor.h"

extern template class vAIMotor<zkCharacter>;

class zkAIMotor : public vAIMotor<zkCharacter> {
    using Base = vAIMotor<zkCharacter>;

public:
    using OnUpdateEvent = engine::Event<>;
    OnUpdateEvent onUpdate;        // each AI update, once the motor's part (ground, animator) has run
    OnUpdateEvent onAnimatorMove;  // each root-motion step that leaves the AI free to move
    OnUpdateEvent onLateUpdate;    // once a frame, after every frame update

    void UpdateAI() override;
    // The kit's root motion. A grounded AI that stands still, is in a custom action or has its
    // movement locked is held on the animator's root and raises nothing; otherwise, with an
    // animator and not ragdolled, onAnimatorMove follows.
    void OnAnimatorMove() override;
    void LateUpdate() override;
};
