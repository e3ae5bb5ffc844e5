/*
 * Adds the player's stored menu choice to a JSON summary, reading it back from the preferences,
 * and leaves the summary untouched when no game was started.
 */
#include "scenes/menu/ChoiceSummary.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/prefs/Preferences.h"
#include "shell/menu/MainMenuHandler.h"

namespace scenes::menu {

namespace {

// Returns JSON instead of a string so that the default case can give a null.
nlohmann::json CharacterName(int index) {
    switch (index) {
        case static_cast<int>(CharactersEnum::Male):
            return "Male";
        case static_cast<int>(CharactersEnum::Female):
            return "Female";
        case static_cast<int>(CharactersEnum::Giant):
            return "Giant";
        default:
            return nullptr;
    }
}

}  // namespace

void DescribeChoice(nlohmann::json& summary) {
    using engine::Preferences;
    if (!Preferences::HasKey("StartGame")) return;
    const int character = Preferences::GetInt("CharacterCounter");
    // The nested pairs become a JSON object because each one starts with a string. An unknown
    // index is still written, beside its null name.
    summary["character"] = {{"index", character}, {"name", CharacterName(character)}};
    // The key starts with the character's index: character 1 reads "1SkinCounter".
    summary["skin"] = Preferences::GetInt(fmt::format("{}SkinCounter", character));
}

}  // namespace scenes::menu
