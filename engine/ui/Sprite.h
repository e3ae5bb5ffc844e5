#pragma once
// A sprite by identity: a name and the texture it is cut from (if any).
#include <string>

#include "engine/core/AssetHandle.h"
#include "engine/render/Texture.h"

namespace engine {

struct SpriteData {
    std::string name;
    Texture texture;
};

class Sprite : public AssetHandle<SpriteData> {
public:
    Sprite() = default;
    static Sprite Create(std::string name, const Texture& texture = {}) {
        return Sprite(SpriteData{std::move(name), texture});
    }

    Texture texture() const { return data() ? data()->texture : Texture{}; }

private:
    explicit Sprite(SpriteData data) : AssetHandle(std::move(data)) {}
};

}  // namespace engine
