#pragma once
// The quality level, recorded: nothing is drawn, but the game sets and reads it.
#include <string>
#include <vector>

namespace engine {

class QualitySettings {
public:
    // The highest level ("Ultra") unless set.
    static int GetQualityLevel();
    // A level outside the names is clamped to them with a warning.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    // The flag given with the last SetQualityLevel.
    static bool lastApplyExpensiveChanges();
    static const std::vector<std::string>& names();
};

}  // namespace engine
