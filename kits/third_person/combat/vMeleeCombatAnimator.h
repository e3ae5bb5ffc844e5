#pragma once
// Stand-in for the third-person controller package: what the melee input shares with a character's
// animator controller: the attack triggers, the ids it writes before an attack or a block, and the
// attack states a controller plays them in (tagged "Attack", so that the input knows an attack runs).
#include <array>

#include "kits/third_person/character/vAnimatorParameters.h"

struct vMeleeCombatAnimator {
    using Type = engine::AnimatorControllerParameterType;
    static constexpr vAnimatorParameter WeakAttack{"WeakAttack", Type::Trigger};
    static constexpr vAnimatorParameter StrongAttack{"StrongAttack", Type::Trigger};
    static constexpr vAnimatorParameter AttackID{"AttackID", Type::Int};
    static constexpr vAnimatorParameter DefenseID{"DefenseID", Type::Int};
    static constexpr vAnimatorParameter IsBlocking{"IsBlocking", Type::Bool};
    static constexpr vAnimatorParameter MoveSet_ID{"MoveSet_ID", Type::Float};  // shared with the pack's table
    static constexpr std::array kParameters{WeakAttack, StrongAttack, AttackID, DefenseID, IsBlocking, MoveSet_ID};

    static constexpr vAnimatorStateName WeakAttackState{"WeakAttack"};
    static constexpr vAnimatorStateName StrongAttackState{"StrongAttack"};
    static constexpr std::array kStates{WeakAttackState, StrongAttackState};

    static constexpr const char* kAttackTag = "Attack";
};
