#pragma once
// A trail behind a moving object, recorded: while emitting, a point is laid wherever the object has
// moved `minVertexDistance` from the last one, and each point fades after `time` seconds.
#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
    ENGINE_COMPONENT(TrailRenderer)
public:
    ~TrailRenderer() override;

    // Seconds a point lasts.
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    bool emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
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

    // The live points, oldest first. A copy of the renderer starts with none.
    int positionCount() const { return static_cast<int>(points_.size()); }
    // The point at an index (oldest first); zero, with an error, outside them.
    Vector3 GetPosition(int index) const;
    // Removes every point.
    void Clear() { points_.Clear(); }

    Bounds bounds() const override;

    void OnEnable() override;
    void OnDisable() override;
    // Called by the effects system each frame with the game time.
    void Advance(float now);

private:
    template <class>
    friend class ComponentRegistry;

    // The points laid, oldest first, in a ring; the oldest goes to make room. Copies start empty.
    class Points {
    public:
        Points() = default;
        Points(const Points&) {}
        Points& operator=(const Points&) { return *this; }

        std::size_t size() const { return count_; }
        const Vector3& At(std::size_t index) const { return ring_[(first_ + index) % kCapacity].position; }
        const Vector3& Newest() const { return At(count_ - 1); }
        void Lay(const Vector3& position, float now);
        void DropLaidBefore(float time);
        void Clear() { count_ = 0; }

    private:
        struct Point {
            Vector3 position;
            float laid = 0.0f;
        };
        static constexpr std::size_t kCapacity = 128;
        void DropOldest();

        std::array<Point, kCapacity> ring_{};
        std::size_t first_ = 0;
        std::size_t count_ = 0;
    };

    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::white;
    Color endColor_ = Color::white;
    bool emitting_ = true;

    Points points_;
    RegistrySlot registrySlot_;  // in the effects system's list while enabled
};

}  // namespace engine
