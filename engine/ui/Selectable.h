#pragma once
// The base of the controls (button, slider, toggle): the interactable switch, the colours of its
// states (recorded) and the graphic they tint.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class Selectable : public Behaviour {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable, and no canvas group on it or above it forbids interaction.
    bool IsInteractable() const;

    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    // The graphic of the object unless set.
    const Ref<Graphic>& targetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(Graphic* graphic);

    void OnCreate() override;

protected:
    // Enabled on an active object and interactable: a pointer event may act on it.
    bool Accepts() const { return isActiveAndEnabled() && IsInteractable(); }

private:
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
};

}  // namespace engine
