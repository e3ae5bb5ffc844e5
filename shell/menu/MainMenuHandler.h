#pragma once
// The main menu: the player opens the selection, chooses a character and one of its skins, and the
// choice is stored at once; after a timed loading panel (9 s, an interstitial, 5 s more) the game scene
// is loaded. Ads show at fixed points and the menu's steps reach analytics. Every operation but the timed
// ones is bound to a button or a panel of the menu scene.
//
// Stored: "CharacterCounter" (the chosen character), the character's index + "SkinCounter" (its skin),
// "StartGame" (1 once the first start has seeded the skins) and a skin's index + "SkinPrice" (0: open).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

enum class CharactersEnum : int { Male = 0, Female = 1, Giant = 2 };

class MainMenuHandler : public engine::Behaviour {
    ENGINE_COMPONENT(MainMenuHandler)
public:
    // One per character, in character order.
    struct CharactersHandler {
        engine::Ref<engine::SceneObject> Character;  // the model, with an animator that has a state "Spin"
        engine::Ref<engine::SceneObject> CharacterParticle;
        engine::Ref<engine::SceneObject> CharacterPoint;
    };

    static constexpr float kWaitBeforeAd = 9;            // s from the final choice to the interstitial
    static constexpr float kWaitAfterAd = 5;             // s from the interstitial to the game scene
    static constexpr float kLoadingPanelAfterAd = 1.5f;  // s the loading panel stays after a menu ad

    static engine::Ref<MainMenuHandler> instance;

    CharactersEnum _CharactersEnum = CharactersEnum::Male;
    engine::Ref<engine::SceneObject> MainMenuPannel;
    engine::Ref<engine::SceneObject> MainMenuCamera;
    engine::Ref<engine::SceneObject> ExitGamePannel;
    engine::Ref<engine::SceneObject> CharacterSelectionPannel;
    engine::Ref<engine::SceneObject> CharacterSelectionCamera;
    std::vector<CharactersHandler> _CharactersHandler;
    int CharacterCounter = 0;
    int SkinCounter = 0;
    engine::Ref<engine::SceneObject> LoadingPannel;

    // The maker's privacy page, the maker's store page and the game's store page: settings.
    std::string privacyPolicyUrl;
    std::string moreGamesUrl;
    std::string rateUsUrl;

    static void BindMethods(engine::MethodBinder& bind);
    void OnCreate() override;
    void Start() override;

    void PlayButton();
    void EnableCharacter();
    void SelectCharacterButton(int index);
    void SelectCharacter();
    void AbilititesBackButton();
    void SelectCharacterBack();
    void SelectSkinsBack();
    void SelectSkin(int index);
    void SelectFinalCharacter();
    void ShowRewardGameLoad();
    void SelectSkinRewarded();
    void LoadGamePlay();
    void WaitingSceneLoad();
    void LoadSceneGame();
    void ShowAdd();
    void Interstialdelay();
    void LoadingPannelDIsable();
    void EnableExitPannel(bool on);
    void EnableMainMenuPannel(bool on);
    void EnableCharacterPannel(bool on);
    void DisableAllPannel();
    void PrivacyPolicy();
    void MoreGaems();
    void Rateus();
    void QuitGame();
    // Bound to the skin and hair tabs of the selection; the tabs switch nothing.
    void SelectSkinPannel() {}
    void SelectHairPannel() {}

private:
    bool HasCharacter(int index) const;
    // That character's stored skin.
    static int StoredSkin(int character);
    void HideAllCharacters();
    void ShowCharacter(int index);
    void SpinCharacter(int index);
    void OpenPage(const std::string& url, const char* page);
};
