#pragma once
// A lens flare at the object, recorded: brightness, colour, fade speed and the flare asset.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Flare.h"

namespace engine {

class LensFlare final : public Component {
    ENGINE_COMPONENT(LensFlare)
public:
    float brightness() const { return brightness_; }
    void SetBrightness(float brightness) { brightness_ = brightness; }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float fadeSpeed() const { return fadeSpeed_; }
    void SetFadeSpeed(float speed) { fadeSpeed_ = speed; }
    const Flare& flare() const { return flare_; }
    void SetFlare(const Flare& flare) { flare_ = flare; }

private:
    float brightness_ = 1.0f;
    Color color_ = Color::white;
    float fadeSpeed_ = 3.0f;
    Flare flare_;
};

}  // namespace engine
