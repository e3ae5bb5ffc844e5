#pragma once
// A sound by identity, with its name and length in seconds.
#include <string>

#include "engine/core/AssetHandle.h"

namespace engine {

struct AudioClipData {
    std::string name;
    float length = 0.0f;
};

class AudioClip : public AssetHandle<AudioClipData> {
public:
    AudioClip() = default;
    // A negative length is taken as 0.
    static AudioClip Create(std::string name, float lengthSeconds);

    // 0 for none.
    float length() const { return data() ? data()->length : 0.0f; }

private:
    explicit AudioClip(AudioClipData data) : AssetHandle(std::move(data)) {}
};

}  // namespace engine
