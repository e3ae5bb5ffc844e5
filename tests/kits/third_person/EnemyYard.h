#pragma once
// What the AI tests build their enemies on: a walkable area of 2 m squares over x and z from -12 to
// 12 but for a hole, and the animator an enemy's AI writes and plays.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshSurface.h"

namespace enemyyard {

// The hole of the walkable area: x and z from -4 to 2.
inline constexpr float kHoleMin = -4.0f, kHoleMax = 2.0f;

// Strictly inside the hole, so that a body whose centre walks the hole's edge is not in it.
inline bool InHole(const engine::Vector3& p) {
    return p.x > kHoleMin + 0.05f && p.x < kHoleMax - 0.05f && p.z > kHoleMin + 0.05f && p.z < kHoleMax - 0.05f;
}

// Whether a path turns round the hole's south-east corner: within a metre of it, outside the hole
// (an agent's path keeps its radius from the corner).
inline bool TurnsRoundTheSouthEastCorner(const std::vector<engine::Vector3>& corners) {
    const engine::Vector3 corner{kHoleMax, 0, kHoleMin};
    return std::any_of(corners.begin(), corners.end(), [&](const engine::Vector3& turn) {
        return (turn.x > corner.x || turn.z < corner.z) && engine::Vector3::Distance(turn, corner) < 1;
    });
}

inline void AddWalkableSquares(engine::NavMeshSurface& area) {
    for (int z = 0; z < 12; ++z)
        for (int x = 0; x < 12; ++x) {
            const engine::Vector3 centre{x * 2.0f - 11, 0, z * 2.0f - 11};
            if (!InHole(centre)) area.AddRectangle(centre, {2, 2});
        }
}

inline std::shared_ptr<engine::AnimatorController> MakeEnemyAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>("Enemy");
    for (const char* name : {"InputHorizontal", "InputVertical", "InputMagnitude"}) controller->AddFloat(name);
    for (const char* name : {"IsGrounded", "IsStrafing", "IsCrouching", "isDead", "CanAim", "IsAiming"})
        controller->AddBool(name);
    controller->AddTrigger("WeakAttack");
    engine::AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    base.AddState("Idle", 1.0f, true);
    base.AddState("Dead", 1.0f);
    return controller;
}

}  // namespace enemyyard
