#pragma once
// A scroll view: content larger than its viewport, moved by dragging. The normalised position is the
// truth (0..1 on each axis: x 0 shows the left edge, y 0 the bottom and 1 the top); the content is
// placed from it, taken as a child of the viewport (the scroll view's own rectangle unless set).
// A drag moves the content only when OnBeginDrag began it: a subclass that overrides OnBeginDrag and
// does not call it refuses the drag, and the drag and end-drag then do nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class ScrollView : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    ENGINE_COMPONENT(ScrollView)
public:
    Event<Vector2> onValueChanged;

    const Ref<RectTransform>& content() const { return content_; }
    void SetContent(RectTransform* content);
    const Ref<RectTransform>& viewport() const { return viewport_; }
    void SetViewport(RectTransform* viewport);
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool enabled) { horizontal_ = enabled; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool enabled) { vertical_ = enabled; }

    const Vector2& normalizedPosition() const { return normalized_; }
    // Clamped to 0..1 on each axis; raises onValueChanged on a change.
    void SetNormalizedPosition(const Vector2& position);
    float horizontalNormalizedPosition() const { return normalized_.x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition({position, normalized_.y}); }
    float verticalNormalizedPosition() const { return normalized_.y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition({normalized_.x, position}); }

    bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDisable() override { dragging_ = false; }

private:
    RectTransform& ViewportRect();
    // How far the content reaches beyond the viewport on each axis (0 when it fits).
    Vector2 Overflow();
    void PlaceContent();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vector2 normalized_{0.0f, 1.0f};
    bool horizontal_ = true;
    bool vertical_ = true;
    bool dragging_ = false;
};

}  // namespace engine
