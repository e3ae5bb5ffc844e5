/*
 * Scrolls a content rectangle behind a viewport by a normalized position, where x = 0 shows the
 * left end and y = 1 the top. Drags are turned into a new normalized position,
 * SetNormalizedPosition clamps and announces it, and PlaceContent derives the content's local
 * position from it. A new content or viewport is placed at once, without raising onValueChanged.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollView::SetContent(RectTransform* content) {
    content_ = content;
    PlaceContent();
}

void ScrollView::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
    PlaceContent();
}

RectTransform& ScrollView::ViewportRect() { return viewport_ ? *viewport_ : RectTransform::Of(gameObject()); }

Vector2 ScrollView::Overflow() {
    if (!content_) return Vector2::zero;
    const Vector2 excess = content_->rect().size() - ViewportRect().rect().size();
    // Content smaller than the view has no overflow, so it stays at the view's top left whatever
    // the normalized position.
    return {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};
}

void ScrollView::SetNormalizedPosition(const Vector2& position) {
    const Vector2 clamped{Mathf::Clamp01(position.x), Mathf::Clamp01(position.y)};
    // Compared after clamping, so dragging on past an end neither moves the content nor raises the
    // event.
    if (clamped == normalized_) return;
    normalized_ = clamped;
    PlaceContent();
    onValueChanged.Invoke(normalized_);
}

void ScrollView::PlaceContent() {
    if (!content_) return;
    const Rect view = ViewportRect().rect();
    const Rect own = content_->rect();
    const Vector2 overflow = Overflow();
    // The content's left edge runs from the view's left edge leftwards, its top edge from the view's top upwards.
    const float left = view.xMin() - normalized_.x * overflow.x;
    const float top = view.yMax() + (1.0f - normalized_.y) * overflow.y;
    Transform& placed = content_->transform();
    // Converts edges to a pivot position: content 300 wide with pivot 0.5 has xMin -150, so a left
    // edge at -100 puts the pivot at 50. The result is in the viewport's space, which suits
    // content that is its direct, unscaled child.
    placed.SetLocalPosition({left - own.xMin(), top - own.yMax(), placed.localPosition().z});
}

void ScrollView::OnBeginDrag(PointerEventData&) {
    if (isActiveAndEnabled()) dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& eventData) {
    // A drag that began while the view was disabled is ignored to its end.
    if (!dragging_ || !isActiveAndEnabled()) return;
    const Vector2 overflow = Overflow();
    Vector2 next = normalized_;
    // Subtracting makes the content follow the pointer: with an overflow of 400, 100 pixels to the
    // right lower x by 0.25 and move the content 100 to the right. The overflow check also
    // prevents a division by zero.
    if (horizontal_ && overflow.x > 0.0f) next.x -= eventData.delta.x / overflow.x;
    if (vertical_ && overflow.y > 0.0f) next.y -= eventData.delta.y / overflow.y;
    SetNormalizedPosition(next);
}

void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine
