#pragma once
// A group over an object and its children: alpha, and whether they may be used and be hit by the
// pointer. Groups combine up the hierarchy until one that ignores its parents.
#include "engine/core/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup final : public Component {
    ENGINE_COMPONENT(CanvasGroup)
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // Whether the enabled groups on the object and above it let its elements be used.
    static bool AllowsInteraction(const SceneObject& object);
    // Whether they let the pointer hit its elements.
    static bool AllowsRaycasts(const SceneObject& object);

private:
    template <class Flag>
    static bool Allows(const SceneObject& object, Flag flag);

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
