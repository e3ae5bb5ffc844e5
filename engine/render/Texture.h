#pragma once
// A texture by identity, with its name and size in pixels.
#include <string>

#include "engine/core/AssetHandle.h"

namespace engine {

struct TextureData {
    std::string name;
    int width = 0;
    int height = 0;
};

class Texture : public AssetHandle<TextureData> {
public:
    Texture() = default;
    // Sizes below 0 are taken as 0.
    static Texture Create(std::string name, int width = 0, int height = 0);

    int width() const { return data() ? data()->width : 0; }
    int height() const { return data() ? data()->height : 0; }

private:
    explicit Texture(TextureData data) : AssetHandle(std::move(data)) {}
};

}  // namespace engine
