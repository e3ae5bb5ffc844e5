/*
 * Reads and writes the quality fields of the current DisplaySettings. Without one, reads answer
 * from CurrentOrDefaults and a set is dropped without a warning.
 */
#include "engine/render/QualitySettings.h"

#include "engine/log/Log.h"
#include "engine/render/Display.h"

namespace engine {

int QualitySettings::GetQualityLevel() { return DisplaySettings::CurrentOrDefaults().qualityLevel; }

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    DisplaySettings* display = DisplaySettings::Current();
    if (!display) return;
    const int highest = static_cast<int>(display->qualityNames.size()) - 1;
    // With three names highest is 2, so a level of 5 is stored as 2 and -1 as 0.
    if (level < 0 || level > highest) {
        Log::Warning("Quality level {} is outside 0..{}; clamped.", level, highest);
        level = level < 0 ? 0 : highest;
    }
    display->qualityLevel = level;
    display->lastApplyExpensiveChanges = applyExpensiveChanges;
}

bool QualitySettings::lastApplyExpensiveChanges() {
    return DisplaySettings::CurrentOrDefaults().lastApplyExpensiveChanges;
}

const std::vector<std::string>& QualitySettings::names() { return DisplaySettings::CurrentOrDefaults().qualityNames; }

}  // namespace engine
