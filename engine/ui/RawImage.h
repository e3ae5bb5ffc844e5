#pragma once
// A texture shown as it is, tinted by the colour, through a UV rectangle.
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage final : public Graphic {
    ENGINE_COMPONENT(RawImage)
public:
    const Texture& texture() const { return texture_; }
    void SetTexture(const Texture& texture) { texture_ = texture; }
    const Rect& uvRect() const { return uvRect_; }
    void SetUVRect(const Rect& uv) { uvRect_ = uv; }

private:
    Texture texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
