#pragma once
// A light, recorded: kind, colour, intensity, range, render mode and flare.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Flare.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };
enum class LightRenderMode { Auto, ForcePixel, ForceVertex };
enum class LightShadows { None, Hard, Soft };

class Light final : public Component {
    ENGINE_COMPONENT(Light)
public:
    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float intensity() const { return intensity_; }
    // Negative values are taken as 0.
    void SetIntensity(float intensity);
    float range() const { return range_; }
    // Negative values are taken as 0.
    void SetRange(float range);
    // The cone of a spot light, in degrees.
    float spotAngle() const { return spotAngle_; }
    // Clamped to 1..179 degrees.
    void SetSpotAngle(float degrees);
    LightRenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(LightRenderMode mode) { renderMode_ = mode; }
    LightShadows shadows() const { return shadows_; }
    void SetShadows(LightShadows shadows) { shadows_ = shadows; }
    // None by default; set an empty handle to clear it.
    const Flare& flare() const { return flare_; }
    void SetFlare(const Flare& flare) { flare_ = flare; }

private:
    LightType type_ = LightType::Point;
    Color color_ = Color::white;
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    LightRenderMode renderMode_ = LightRenderMode::Auto;
    LightShadows shadows_ = LightShadows::None;
    Flare flare_;
};

}  // namespace engine
