#pragma once
// The screen of a headless run: a set size in pixels (1920 x 1080 unless set), the sleep setting and
// the orientation, recorded for the game to read back.
#include "engine/render/Display.h"

namespace engine {

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static int width();
    static int height();
    // Sizes below 1 pixel are refused with a warning.
    static void SetResolution(int width, int height);

    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
};

}  // namespace engine
