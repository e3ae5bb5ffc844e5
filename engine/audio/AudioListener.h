#pragma once
// Where the sound is heard. Its volume and pause apply to every source and are static, as the game
// reads them.
#include "engine/core/Component.h"

namespace engine {

class AudioListener final : public Component {
    ENGINE_COMPONENT(AudioListener)
public:
    static float volume();
    // Clamped to 0..1.
    static void SetVolume(float volume);
    // While paused, sources hold where they are (those that ignore the pause play on).
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
