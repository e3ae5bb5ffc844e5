/*
 * Answers whether an object may be used or hit by walking from it to the root and asking the
 * enabled groups on the way. Both public queries share Allows and differ only in the flag they
 * read.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

template <class Flag>
bool CanvasGroup::Allows(const SceneObject& object, Flag flag) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stopHere = false;
        for (const auto& component : t->gameObject().components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            // A disabled group neither refuses nor stops the walk, even when it ignores its
            // parents.
            if (!group || group->destroyed() || !group->enabled()) continue;
            if (!flag(*group)) return false;
            // Takes effect after the whole object is checked, so another group beside this one can
            // still refuse. Groups further up are then not asked.
            stopHere = stopHere || group->ignoreParentGroups_;
        }
        if (stopHere) return true;
    }
    return true;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    return Allows(object, [](const CanvasGroup& group) { return group.interactable_; });
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    return Allows(object, [](const CanvasGroup& group) { return group.blocksRaycasts_; });
}

}  // namespace engine
