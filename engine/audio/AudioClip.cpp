/*
 * Builds a clip from its name and length, raising a negative length to 0.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

AudioClip AudioClip::Create(std::string name, float lengthSeconds) {
    return AudioClip(AudioClipData{std::move(name), std::max(lengthSeconds, 0.0f)});
}

}  // namespace engine
