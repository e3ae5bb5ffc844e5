#pragma once
// A canvas: the root of interface elements. A root canvas drawn on the screen covers it in pixels: its
// rectangle is the screen's size around the screen's centre, where its object stands, so that the world
// position of every element under it is its screen position. Higher sorting orders are drawn (and hit)
// on top. A canvas under another belongs to it unless it overrides the sorting; disabling a canvas hides
// and silences everything under it, without changing the layout.
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component {
    ENGINE_COMPONENT(Canvas)
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrides) { overrideSorting_ = overrides; }
    // 1: a canvas pixel is a screen pixel.
    float scaleFactor() const { return 1.0f; }
    // The screen, for a canvas drawn on it.
    Rect pixelRect() const;

    // No canvas above it.
    bool isRootCanvas() const;
    // A root canvas drawn on the screen: it has the screen's size.
    bool coversScreen() const;
    // Sorted and hit on its own: a canvas that covers the screen, or one that overrides the sorting.
    bool routesPointer() const;
    // The rectangle of a canvas that covers the screen, around its centre, as of the last fit.
    Rect screenRect() const;

    // Places a canvas that covers the screen over it, and resizes it (and its elements, by their anchors)
    // when the screen size changed. The event system calls it when the screen size changes.
    void FitScreen();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Vector2 size_;  // the screen size at the last fit
};

}  // namespace engine
