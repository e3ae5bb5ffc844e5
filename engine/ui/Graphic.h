#pragma once
// Something an interface element shows (an image, a text): its colour and whether the pointer can hit
// it. Every graphic has a rect transform (added on creation when missing).
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform& rectTransform() const;

    // Enabled on an active object, a raycast target, and the point within its rectangle. Canvas groups
    // are the event system's to apply.
    bool Raycast(const Vector2& screenPoint) const;

    void OnCreate() override;

private:
    Color color_ = Color::white;
    bool raycastTarget_ = true;
};

}  // namespace engine
