#pragma once
// Stand-in for the third-person controller package: the animator parameters its animator layer
// writes, and which of them the controller being played has (so that a small controller without
// some of them plays quietly).
#include <bitset>
#include <string_view>

#include "engine/animation/AnimatorHash.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

class vAnimatorParameters {
public:
    enum Id {
        InputHorizontal,
        InputVertical,
        InputMagnitude,
        IsGrounded,
        IsCrouching,
        IsStrafing,
        IsSprinting,
        IsSliding,
        GroundDistance,
        GroundAngle,
        VerticalVelocity,
        IsDead,
        Count
    };

    static std::string_view Name(Id id);
    static int Hash(Id id);

    // Looks the parameters up again when the animator plays another controller than last time.
    void Refresh(const engine::Animator& animator);
    bool Has(Id id) const { return present_.test(static_cast<std::size_t>(id)); }

private:
    const engine::AnimatorController* controller_ = nullptr;
    std::bitset<Count> present_;
};
