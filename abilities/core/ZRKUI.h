#pragma once
// The pack's setters for interface images and texts. Those that take a pointer do nothing without
// an image; the others need a valid target.
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine

class ZRKUI {
public:
    static void SetSprite(engine::Image* image, const engine::Sprite& sprite);
    // The colour's red, green and blue are kept.
    static void SetSprite(engine::Image* image, const engine::Sprite& sprite, float alpha);
    static void SetSprite(engine::Image* image, const engine::Sprite& sprite, const engine::Color& newColor,
                          float alpha);
    // No sprite and a transparent colour, its red, green and blue kept.
    static void ClearSprite(engine::Image& image);
    // The alpha only, and only when it differs.
    static void SetAlpha(engine::Image& image, float alpha);
    static void SetAlpha(engine::RawImage& image, float alpha);
    static void SetAlpha(engine::Text& text, float alpha);
    static void SetColor(engine::Image& image, const engine::Color& color);
    static void SetColor(engine::Text& text, const engine::Color& color);
};
