/*
 * Computes rectangles on demand from anchors, pivot and size delta, and stores only the pivot's
 * place, in the Transform. Reading a rectangle recurses up the parents until a screen canvas or an
 * object without a rect transform or parent ends it. Changes run the other way: Reshape updates
 * this element, then ChildrenFollow and FollowParent carry the old and new rectangles down the
 * tree. Because positions are stored rather than derived, a size change that skipped this path
 * would leave the children at their old places.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

Vector2 XY(const Vector3& v) { return {v.x, v.y}; }

RectTransform* RectTransformOf(const Transform* transform) {
    return transform ? transform->gameObject().GetComponent<RectTransform>() : nullptr;
}

const Canvas* ScreenCanvasOn(const SceneObject& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->coversScreen() ? canvas : nullptr;
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

Rect RectTransform::RectOf(const SceneObject& object) {
    // The canvas comes first: its own anchors and size delta are recorded but must not shape its
    // rectangle.
    if (const Canvas* canvas = ScreenCanvasOn(object)) return canvas->screenRect();
    const auto* rect = object.GetComponent<RectTransform>();
    return rect ? rect->RectIn(rect->ParentRect()) : Rect{};
}

Rect RectTransform::rect() const { return RectOf(gameObject()); }

Rect RectTransform::ParentRect() const {
    const Transform* parent = transform().parent();
    return parent ? RectOf(parent->gameObject()) : Rect{};
}

Rect RectTransform::RectIn(const Rect& parent) const {
    // A parent 200 wide with anchors 0 and 1 and a size delta of -20 gives a width of 180; a pivot
    // of 0.5 then puts the left edge at -90.
    const Vector2 size = Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-Vector2::Scale(pivot_, size), size);
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    // The pivot picks the point between the two anchors. In a parent from -100 to 100, anchors 0
    // and 1 with pivot 0.25 give 0.25, which is x = -50.
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.position() + Vector2::Scale(parent.size(), anchor);
}

Vector2 RectTransform::anchoredPosition() const {
    return XY(transform().localPosition()) - AnchorReference(ParentRect());
}

void RectTransform::PlacePivot(const Rect& parent, const Vector2& anchoredPosition) {
    const Vector2 local = AnchorReference(parent) + anchoredPosition;
    // Keeps z, which the anchors do not govern.
    transform().SetLocalPosition({local.x, local.y, transform().localPosition().z});
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    if (!ScreenCanvasOn(gameObject())) PlacePivot(ParentRect(), position);
}

template <class F>
void RectTransform::Reshape(F&& change) {
    if (ScreenCanvasOn(gameObject())) {
        change();  // recorded: the screen places and sizes a screen canvas
        return;
    }
    const Rect parent = ParentRect();
    // Must be read before the change: the same local position means another anchored position once
    // anchors or pivot differ.
    const Vector2 anchored = XY(transform().localPosition()) - AnchorReference(parent);
    const Rect before = RectIn(parent);
    change();
    PlacePivot(parent, anchored);
    ChildrenFollow(before, RectIn(parent));
}

void RectTransform::ChildrenFollow(const Rect& before, const Rect& after) {
    // Also ends the recursion: an element whose anchors coincide keeps its size when its parent
    // grows, so nothing below it has to move.
    if (before == after) return;
    const Transform& own = transform();
    // A child without a rect transform is passed over together with everything under it.
    for (std::size_t i = 0; i < own.childCount(); ++i)
        if (RectTransform* child = RectTransformOf(own.GetChild(i))) child->FollowParent(before, after);
}

void RectTransform::FollowParent(const Rect& before, const Rect& after) {
    // Moving by the difference keeps the anchored position without computing it. When a centred
    // parent grows from 200 to 300 wide, a child anchored at 1 sees its reference go from 100 to
    // 150 and moves by 50.
    const Vector2 shift = AnchorReference(after) - AnchorReference(before);
    const Vector3& local = transform().localPosition();
    transform().SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
    ChildrenFollow(RectIn(before), RectIn(after));
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    Reshape([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
    Reshape([&] { anchorMax_ = anchor; });
}

void RectTransform::SetPivot(const Vector2& pivot) {
    Reshape([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(const Vector2& size) {
    Reshape([&] { sizeDelta_ = size; });
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.xMin(), r.yMin(), 0.0f}), t.TransformPoint({r.xMin(), r.yMax(), 0.0f}),
            t.TransformPoint({r.xMax(), r.yMax(), 0.0f}), t.TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

Vector3 RectTransform::position() const { return transform().position(); }

bool RectTransform::ContainsScreenPoint(const Vector2& point) const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    constexpr float kNoScale = 1e-6f;
    // Such a scale cannot be inverted, so the test stops before the inverse transform.
    if (Mathf::Abs(scale.x) < kNoScale || Mathf::Abs(scale.y) < kNoScale) return false;
    // The point takes the pivot's z, which puts it in the plane of an element that is not tilted.
    const Vector3 local = t.InverseTransformPoint({point.x, point.y, t.position().z});
    return rect().Contains(XY(local));
}

}  // namespace engine
