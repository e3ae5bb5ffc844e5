#pragma once

#include <string>
#include <string_view>

namespace engine {

// What game code calls: `Preferences::GetInt("CharacterCounter")`, `Preferences::SetInt(...)`.
// Works on the current `PreferencesStore`; with none, reads give the default and writes are dropped.
class Preferences {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file now (the engine also writes at the end of every frame that changed something).
    static void Save();
};

}  // namespace engine
