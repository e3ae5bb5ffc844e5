// The splash and the main menu as the game builds them, driven by clicks on their buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/LogLevel.h"
#include "engine/prefs/PreferencesFile.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UIEventSystem.h"
#include "scenes/SceneRegistry.h"
#include "shell/menu/MainMenuHandler.h"

namespace {

using Ints = std::map<std::string, int>;

// Drives the splash and the main menu by clicks and checks the scene, the panels and the stored
// preferences. The constructor registers the scenes, which has to come before a test loads one by
// index. OpenMenu loads the menu afresh, and since the preferences outlive the scene, opening it
// twice in one test plays a second start of the game. The derived fixture adds a data directory
// for the tests that read the choice back from disk.
class Menu : public engine::testing::EngineTest {
protected:
    explicit Menu(const engine::testing::TestEngineOptions& options = {}) : EngineTest(options) {
        scenes::RegisterScenes(engine().scenes());
    }
    void OpenMenu() {
        engine().scenes().LoadNow(scenes::kMainMenu, world());
        Step();
    }
    void Click(const char* name) {
        ASSERT_TRUE(engine::UIEventSystem::Current()->ClickByName(name)) << name;
        Step();
    }
    MainMenuHandler& Handler() { return *MainMenuHandler::instance; }
    bool Shown(const char* name) { return world().Find(name) != nullptr; }
    // The stored whole numbers.
    Ints Stored() {
        Ints ints;
        for (const auto& [key, value] : engine().preferences().values())
            if (const int* number = std::get_if<int>(&value)) ints[key] = *number;
        return ints;
    }
};

class MenuOnDisk : public Menu {
protected:
    // With persistent data the preferences have a file in the data directory, which Restart reads
    // again and a test can damage.
    MenuOnDisk() : Menu({.persistentData = true}) {}
    std::filesystem::path File() { return dataDirectory() / engine::PreferencesStore::kFileName; }
    // What the next run of the game finds: the file, read again.
    void Restart() { engine().preferences().Open(dataDirectory()); }
};

TEST_F(Menu, TheSplashOpensTheMenuOnceAfterFifteenSeconds) {
    engine().scenes().LoadNow(scenes::kSplash, world());
    // Counted after the splash itself is loaded, so the one extra load expected at the end is the
    // menu's.
    const std::size_t loads = engine().scenes().loadCount();
    StepSeconds(14.9);
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kSplash);
    StepSeconds(0.2);
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kMainMenu);
    // A timer that fired again would load the menu a second time in these 30 s; the scene index
    // alone would not show it, the load count does.
    StepSeconds(30);
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kMainMenu);
    EXPECT_EQ(engine().scenes().loadCount(), loads + 1);
}

TEST_F(Menu, TheFirstStartSeedsTheTwoSkinsAndMarksItselfAndASecondStartStoresNothing) {
    const Ints seeded{{"0SkinCounter", 17}, {"1SkinCounter", 20}, {"StartGame", 1}};
    OpenMenu();
    EXPECT_EQ(Stored(), seeded);
    EXPECT_EQ(Handler().CharacterCounter, 0);
    EXPECT_EQ(Handler().SkinCounter, 17);
    // The values of the first start are still stored, so this opening must neither add a key nor
    // change one.
    OpenMenu();
    EXPECT_EQ(Stored(), seeded);
}

TEST_F(Menu, TheChoiceIsStoredAsThePlayerMakesIt) {
    struct Row {
        const char* name;
        std::vector<const char*> clicks;
        Ints stored;  // beyond the first start's seeding
    };
    // Each row's clicks run from a fresh first start. A row's value replaces the seeded one under
    // the same key: in the second row "1SkinCounter" goes from the seeded 20 to 3, while
    // "0SkinCounter" stays 17.
    const Row rows[] = {
        {"a skin is stored only with the final choice",
         {"PlayButton", "SelectCharacter_1", "SelectSkin_3"},
         {{"CharacterCounter", 1}}},
        {"the final choice stores the skin and opens it",
         {"PlayButton", "SelectCharacter_1", "SelectSkin_3", "SelectFinalCharacter"},
         {{"CharacterCounter", 1}, {"1SkinCounter", 3}, {"3SkinPrice", 0}}},
        {"skin 0 is stored at once", {"PlayButton", "SelectSkin_0"}, {{"0SkinCounter", 0}}},
        {"confirming without a skin keeps the character's own",
         {"PlayButton", "SelectFinalCharacter"},
         {{"0SkinCounter", 17}, {"17SkinPrice", 0}, {"CharacterCounter", 0}}},
        {"another character starts from its own skin",
         {"PlayButton", "SelectSkin_5", "SelectCharacter_1", "ShowRewardGameLoad"},
         {{"CharacterCounter", 1}, {"1SkinCounter", 20}, {"20SkinPrice", 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this the choices of the row before would remain and the menu would not seed its
        // first values again.
        engine().preferences().DeleteAll();
        OpenMenu();
        Ints expected{{"0SkinCounter", 17}, {"1SkinCounter", 20}, {"StartGame", 1}};
        for (const auto& [key, value] : row.stored) expected[key] = value;
        for (const char* name : row.clicks) Click(name);
        // The whole map is compared, so a key stored too early or by mistake fails the row as well
        // as a missing one.
        EXPECT_EQ(Stored(), expected);
    }
}

TEST_F(Menu, TheSelectionShowsTheChosenCharacterAndTheFirstInPlaceOfOneThatIsNotThere) {
    struct Row {
        int stored;
        const char* shown;
        const char* hidden;
        int warnings;
    };
    // Index 1 has a character and gives no warning. Index 7 has none: the menu warns once, shows
    // character 0, and the final choice then stores 0 over the 7.
    for (const Row row : {Row{1, "Character_1", "Character_0", 0}, Row{7, "Character_0", "Character_1", 1}}) {
        SCOPED_TRACE(row.stored);
        // The warnings are counted from the log, so those of the row before have to go first.
        log().Clear();
        // Stored before the menu opens, because the menu takes its character from the preferences
        // as it starts.
        engine().preferences().SetInt("CharacterCounter", row.stored);
        OpenMenu();
        EXPECT_EQ(Count(engine::LogLevel::Warning), row.warnings);
        Click("PlayButton");
        EXPECT_FALSE(Shown("MainMenuPannel"));
        EXPECT_TRUE(Shown("CharacterSelectionPannel"));
        EXPECT_TRUE(Shown(row.shown));
        EXPECT_FALSE(Shown(row.hidden));
        Click("SelectFinalCharacter");
        EXPECT_EQ(engine().preferences().GetInt("CharacterCounter"), row.stored == 7 ? 0 : row.stored);
    }
}

TEST_F(Menu, ThePointerClicksTheButtonsWhereTheyStand) {
    OpenMenu();
    auto* ui = engine::UIEventSystem::Current();
    // Press and release at one point of the screen, not by name, so the button's place and the hit
    // test are covered too.
    ui->PointerDown({960, 432});
    ui->PointerUp({960, 432});
    Step();
    EXPECT_TRUE(Shown("CharacterSelectionPannel"));
}

TEST_F(Menu, TheFinalChoiceLoadsTheGameSceneFourteenSecondsLaterWithTheGameRunning) {
    OpenMenu();
    Click("PlayButton");
    Click("SelectFinalCharacter");
    EXPECT_TRUE(Shown("LoadingPannel"));
    EXPECT_FALSE(Shown("CharacterSelectionPannel"));
    const double chosen = engine::Time::timeAsDouble();
    // The limit of 20 s, beyond the expected 14, turns a load that never comes into a failed check
    // and not an endless loop.
    while (engine::Scenes::activeSceneIndex() == scenes::kMainMenu && engine::Time::timeAsDouble() < chosen + 20)
        Step();
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kGameWorld);
    EXPECT_NEAR(engine::Time::timeAsDouble() - chosen, 14, 0.05);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(MenuOnDisk, ASecondRunStartsFromTheStoredChoice) {
    OpenMenu();
    for (const char* name : {"PlayButton", "SelectCharacter_1", "SelectSkin_4", "SelectFinalCharacter"}) Click(name);
    // From here the values come from the file, so a choice that was only in memory would be lost
    // and the checks would see the seeded ones.
    Restart();
    OpenMenu();
    EXPECT_EQ(Handler().CharacterCounter, 1);
    EXPECT_EQ(Handler().SkinCounter, 4);
    EXPECT_EQ(
        Stored(),
        (Ints{
            {"0SkinCounter", 17}, {"1SkinCounter", 4}, {"4SkinPrice", 0}, {"CharacterCounter", 1}, {"StartGame", 1}}));
}

TEST_F(MenuOnDisk, ADamagedFileIsKeptAsideTheMenuStartsFromDefaultsAndTheNextChoiceIsStored) {
    { std::ofstream(File()) << "{\"ints\": {\"CharacterCounter\": 1"; }
    // The text just written lacks its two closing braces, so it is not valid JSON; the store has
    // to cope with that while opening.
    Restart();
    EXPECT_TRUE(std::filesystem::exists(File().string() + ".bad"));
    OpenMenu();
    EXPECT_EQ(Handler().CharacterCounter, 0);
    EXPECT_EQ(Handler().SkinCounter, 17);
    for (const char* name : {"PlayButton", "SelectCharacter_1", "SelectSkin_2", "SelectFinalCharacter"}) Click(name);
    // Read straight from disk, without asking the store: the final choice has to be in the file by
    // now, under "ints". The parse throws if the file is still the damaged one.
    std::ifstream in(File());
    const nlohmann::json onDisk = nlohmann::json::parse(in);
    EXPECT_EQ(onDisk["ints"]["CharacterCounter"], 1);
    EXPECT_EQ(onDisk["ints"]["1SkinCounter"], 2);
}

}  // namespace
