/*
 * Gives a graphic its rectangle and tests screen points against it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

bool Graphic::Raycast(const Vector2& screenPoint) const {
    if (!raycastTarget_ || !isActiveAndEnabled()) return false;
    // Looks the rectangle up without adding one, unlike rectTransform(), so a hit test never
    // changes the object.
    const auto* rect = gameObject().GetComponent<RectTransform>();
    return rect && rect->ContainsScreenPoint(screenPoint);
}

void Graphic::OnCreate() { RectTransform::Of(gameObject()); }

}  // namespace engine
