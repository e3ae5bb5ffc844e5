#pragma once
// A line through points, recorded: the points, widths, colours and settings. An index outside the
// points logs an error; a write there changes nothing and a read gives zero.
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
    ENGINE_COMPONENT(LineRenderer)
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; a negative count is taken as 0 (which clears the line).
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    // Sets the first points, as many as both the line and the given points have.
    void SetPositions(std::span<const Vector3> positions);
    // Copies the points into `out` (as many as fit); returns how many were copied.
    int GetPositions(std::span<Vector3> out) const;

    float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float multiplier) { widthMultiplier_ = multiplier; }
    const Color& startColor() const { return startColor_; }
    void SetStartColor(const Color& color) { startColor_ = color; }
    const Color& endColor() const { return endColor_; }
    void SetEndColor(const Color& color) { endColor_ = color; }
    // Points in world space (the default) or in the object's local space.
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    // Joins the last point back to the first.
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // The box around the points in the world.
    Bounds bounds() const override;

private:
    bool IsIndex(int index, const char* what) const;

    std::vector<Vector3> positions_{Vector3::zero, Vector3::forward};
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::white;
    Color endColor_ = Color::white;
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

}  // namespace engine
