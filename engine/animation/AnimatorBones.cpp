/*
 * Finds a rig's bones by name among the descendants of a root and keeps each result by bone index.
 * A search that finds nothing is remembered too, so an absent bone costs one walk of the hierarchy
 * until Forget clears both arrays.
 */
#include "engine/animation/AnimatorBones.h"

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Depth first, in child order, below `parent`.
Transform* FindDescendant(const Transform& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        Transform* child = parent.GetChild(i);
        // Skipping a destroyed child skips its whole subtree as well.
        if (!child || child->destroyed()) continue;
        if (child->gameObject().name() == name) return child;
        if (Transform* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}
}  // namespace

Transform* AnimatorBones::Find(const Transform& root, HumanBodyBones bone) {
    const auto index = static_cast<std::size_t>(bone);
    if (index >= count) return nullptr;
    if (Transform* kept = found_[index].get()) return kept;
    // Not searched yet, or the bone found before has been destroyed since.
    if (searched_[index] && !found_[index].raw()) return nullptr;
    // Set whatever the search returns, so a miss counts as searched.
    searched_[index] = true;
    Transform* found = FindDescendant(root, HumanBoneName(bone));
    found_[index] = Ref<Transform>(found);
    return found;
}

void AnimatorBones::Forget() {
    found_.fill(Ref<Transform>());
    searched_.fill(false);
}

}  // namespace engine
