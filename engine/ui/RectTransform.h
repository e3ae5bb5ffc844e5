#pragma once
// The rectangle of an interface element, next to its Transform. The rectangle is placed by anchors in
// the parent's rectangle (0..1 on each axis; apart they stretch it), a pivot (0..1 over its own size),
// an anchored position (the pivot's offset from the anchors) and a size delta (the size beyond what the
// anchors span). The Transform carries the result: its local x/y is the pivot in the parent's space, and
// its scale and rotation apply to the rectangle. On an overlay canvas world units are screen pixels.
// Changing a parent's rectangle keeps each child's anchored position, as anchors promise. A canvas that
// covers the screen is placed and sized by the screen; its own anchors, size and position are recorded only.
#include <array>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;
class SceneObject;

class RectTransform final : public Component {
    ENGINE_COMPONENT(RectTransform)
public:
    // The object's rect transform, added when it has none.
    static RectTransform& Of(SceneObject& object);

    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& anchor);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& anchor);
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& pivot);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& size);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& position);

    // In local space, around the pivot: x = -pivot.x * width, y = -pivot.y * height. The screen's
    // rectangle around its centre on a canvas that covers the screen.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space (pixels on an overlay canvas).
    std::array<Vector3, 4> GetWorldCorners() const;
    // The pivot in world space (pixels on an overlay canvas).
    Vector3 position() const;
    // Whether a screen point falls inside the rectangle, through its scale and rotation. A rectangle
    // scaled to nothing on x or y contains no point.
    bool ContainsScreenPoint(const Vector2& point) const;

private:
    friend class Canvas;

    // The rectangle of an object: a screen canvas's, a rect transform's, else an empty one at the origin.
    static Rect RectOf(const SceneObject& object);
    Rect ParentRect() const;
    Rect RectIn(const Rect& parent) const;
    // Where the anchors put the pivot, in the parent's space, before the anchored position.
    Vector2 AnchorReference(const Rect& parent) const;
    void PlacePivot(const Rect& parent, const Vector2& anchoredPosition);
    // Applies a change of anchors, pivot or size, keeping this and every child's anchored position.
    template <class F>
    void Reshape(F&& change);
    void ChildrenFollow(const Rect& before, const Rect& after);
    void FollowParent(const Rect& before, const Rect& after);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
