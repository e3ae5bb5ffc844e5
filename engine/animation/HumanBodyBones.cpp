/*
 * Turns a humanoid bone into its transform name by using the enum value as an index into a fixed
 * table.
 */
#include "engine/animation/HumanBodyBones.h"

#include <array>

namespace engine {

std::string_view HumanBoneName(HumanBodyBones bone) {
    // The names stand in the enum's order, so a bone added there needs its name at the same place
    // here.
    static constexpr std::array<std::string_view, static_cast<std::size_t>(HumanBodyBones::LastBone)> names = {
        "Hips",          "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg",  "RightLowerLeg",
        "LeftFoot",      "RightFoot",    "Spine",         "Chest",         "UpperChest",
        "Neck",          "Head",         "LeftShoulder",  "RightShoulder", "LeftUpperArm",
        "RightUpperArm", "LeftLowerArm", "RightLowerArm", "LeftHand",      "RightHand",
        "LeftToes",      "RightToes",    "LeftEye",       "RightEye",      "Jaw"};
    // A negative value turns into a huge unsigned index, so the one size check below catches it as
    // well as LastBone.
    const auto index = static_cast<std::size_t>(bone);
    return index < names.size() ? names[index] : std::string_view();
}

}  // namespace engine
