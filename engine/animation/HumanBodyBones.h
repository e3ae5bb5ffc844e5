#pragma once
// The bones of a humanoid rig. A rig's bone is the descendant transform named exactly as the bone
// ("Hips", "LeftHand", ...).
#include <string_view>

namespace engine {

enum class HumanBodyBones {
    Hips,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    UpperChest,
    Neck,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LeftToes,
    RightToes,
    LeftEye,
    RightEye,
    Jaw,
    LastBone
};

// The transform name of a bone; empty for LastBone or a value outside the enumeration.
std::string_view HumanBoneName(HumanBodyBones bone);

}  // namespace engine
