#pragma once
// The humanoid bones of an animator's rig: descendant transforms named after the bones, each looked
// for once and then kept. A bone that was not found stays unfound until the rig is bound again.
#include <array>

#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

class AnimatorBones {
public:
    Transform* Find(const Transform& root, HumanBodyBones bone);
    void Forget();

private:
    static constexpr std::size_t count = static_cast<std::size_t>(HumanBodyBones::LastBone);
    std::array<Ref<Transform>, count> found_;
    std::array<bool, count> searched_{};
};

}  // namespace engine
