/*
 * Sets sprites, colours and alpha on interface graphics; the alpha changes go through WithAlpha,
 * which works on a copy of the colour, so it shows only once SetColor is called.
 */
#include "abilities/core/ZRKUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace {

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Images and raw images alike: the alpha is written only when it changes.
void SetAlphaIfChanged(engine::Graphic& graphic, float alpha) {
    // The comparison is exact, so even a tiny difference in alpha causes a write.
    if (graphic.color().a != alpha) graphic.SetColor(WithAlpha(graphic.color(), alpha));
}

}  // namespace

void ZRKUI::SetSprite(engine::Image* image, const engine::Sprite& sprite) {
    if (image) image->SetSprite(sprite);
}

void ZRKUI::SetSprite(engine::Image* image, const engine::Sprite& sprite, float alpha) {
    if (!image) return;
    image->SetSprite(sprite);
    // The tint already on the image stays, and only its opacity is replaced.
    image->SetColor(WithAlpha(image->color(), alpha));
}

void ZRKUI::SetSprite(engine::Image* image, const engine::Sprite& sprite, const engine::Color& newColor, float alpha) {
    if (!image) return;
    image->SetSprite(sprite);
    // The alpha inside newColor is ignored in favour of the separate argument.
    image->SetColor(WithAlpha(newColor, alpha));
}

void ZRKUI::ClearSprite(engine::Image& image) {
    // An image without a sprite could still draw as a plain coloured rectangle, so the alpha goes
    // to 0 too.
    image.SetSprite({});
    image.SetColor(WithAlpha(image.color(), 0));
}

void ZRKUI::SetAlpha(engine::Image& image, float alpha) { SetAlphaIfChanged(image, alpha); }

void ZRKUI::SetAlpha(engine::RawImage& image, float alpha) { SetAlphaIfChanged(image, alpha); }

// Texts skip the comparison made for images and are written on each call.
void ZRKUI::SetAlpha(engine::Text& text, float alpha) { text.SetColor(WithAlpha(text.color(), alpha)); }

void ZRKUI::SetColor(engine::Image& image, const engine::Color& color) { image.SetColor(color); }

void ZRKUI::SetColor(engine::Text& text, const engine::Color& color) { text.SetColor(color); }
