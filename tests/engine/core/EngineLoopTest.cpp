// The engine's own work in the frame: focus delivery and preference writes.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class FocusListener : public Behaviour {
    ENGINE_COMPONENT(FocusListener)
public:
    std::vector<bool> changes;
    void OnFocusChanged(bool hasFocus) override { changes.push_back(hasFocus); }
};

class EngineLoop : public engine::testing::EngineTest {
protected:
    EngineLoop() : EngineTest({.persistentData = true}) {}
};

TEST_F(EngineLoop, FocusChangesReachEveryListeningBehaviourInOrder) {
    auto& a = Create("a").AddComponent<FocusListener>();
    auto& b = Create("b").AddComponent<FocusListener>();
    Step();
    engine().application().SetFocus(false);
    engine().application().SetFocus(true);
    EXPECT_TRUE(a.changes.empty());
    Step();
    EXPECT_EQ(a.changes, (std::vector<bool>{false, true}));
    EXPECT_EQ(b.changes, a.changes);
}

TEST_F(EngineLoop, APreferenceReachesTheFileAtTheEndOfItsFrame) {
    struct Writer : Behaviour {
        ENGINE_COMPONENT(Writer)
    public:
        void Update() override { Preferences::SetInt("CharacterCounter", 1); }
    };
    Create("writer").AddComponent<Writer>();
    const auto file = dataDirectory() / "preferences.json";
    EXPECT_FALSE(std::filesystem::exists(file));
    Step();
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("\"CharacterCounter\": 1"), std::string::npos) << text;
}

}  // namespace
