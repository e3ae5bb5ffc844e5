/*
 * Reads and writes the screen fields of the current DisplaySettings. Without one, getters answer
 * from CurrentOrDefaults and setters do nothing, so a value set then is not kept.
 */
#include "engine/render/Screen.h"

#include "engine/log/Log.h"

namespace engine {

int Screen::width() { return DisplaySettings::CurrentOrDefaults().width; }
int Screen::height() { return DisplaySettings::CurrentOrDefaults().height; }

void Screen::SetResolution(int width, int height) {
    DisplaySettings* display = DisplaySettings::Current();
    if (!display) return;
    if (width < 1 || height < 1) {
        Log::Warning("Screen size {} x {} refused: both sides must be at least one pixel.", width, height);
        return;
    }
    // An unchanged size stops here, so screenVersion counts real changes: setting 1280 x 720 twice
    // in a row raises it at most once.
    if (display->width == width && display->height == height) return;
    display->width = width;
    display->height = height;
    ++display->screenVersion;
}

int Screen::sleepTimeout() { return DisplaySettings::CurrentOrDefaults().sleepTimeout; }

void Screen::SetSleepTimeout(int timeout) {
    if (DisplaySettings* display = DisplaySettings::Current()) display->sleepTimeout = timeout;
}

ScreenOrientation Screen::orientation() { return DisplaySettings::CurrentOrDefaults().orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) {
    if (DisplaySettings* display = DisplaySettings::Current()) display->orientation = orientation;
}

}  // namespace engine
