/*
 * Builds a texture from a name and size; -4 x 16 becomes 0 x 16.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

Texture Texture::Create(std::string name, int width, int height) {
    return Texture(TextureData{std::move(name), std::max(0, width), std::max(0, height)});
}

}  // namespace engine
