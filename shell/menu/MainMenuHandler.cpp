/*
 * Drives the menu scene from button calls and named timers. `CharacterCounter` and `SkinCounter`
 * hold the current choice; `Start` fills them from the preferences, the selection methods change
 * them, and `SelectSkinRewarded` writes both back. Confirming runs a chain of timers,
 * `LoadGamePlay`, `WaitingSceneLoad`, `LoadSceneGame`, while `ShowAdd` runs a similar one that
 * ends by hiding the loading panel instead. Panels, ads and analytics are each tested before use,
 * so the menu goes on working without them.
 */
#include "shell/menu/MainMenuHandler.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scenes/Scenes.h"
#include "shell/ads/Ads_Manager.h"
#include "shell/analytics/KWZ_FirebaseHandler.h"

engine::Ref<MainMenuHandler> MainMenuHandler::instance;

namespace {

constexpr int kGameScene = 2;

// The index comes first: character 1 uses "1SkinCounter". Seeding, reading and writing all build
// the key here, so they cannot drift apart.
std::string SkinKey(int character) { return fmt::format("{}SkinCounter", character); }

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Ads and analytics are skipped when their manager does not exist.
Ads_Manager* Ads() { return Ads_Manager::Instance.get(); }
KWZ_FirebaseHandler* Analytics() { return KWZ_FirebaseHandler::Instance.get(); }

}  // namespace

// The timed steps, called by name.
void MainMenuHandler::BindMethods(engine::MethodBinder& bind) {
    // These strings must match the ones passed to `Invoke` below.
    bind("EnableCharacter", &MainMenuHandler::EnableCharacter);
    bind("WaitingSceneLoad", &MainMenuHandler::WaitingSceneLoad);
    bind("LoadSceneGame", &MainMenuHandler::LoadSceneGame);
    bind("Interstialdelay", &MainMenuHandler::Interstialdelay);
    bind("LoadingPannelDIsable", &MainMenuHandler::LoadingPannelDIsable);
}

void MainMenuHandler::OnCreate() { instance = this; }

void MainMenuHandler::Start() {
    CharacterCounter = engine::Preferences::GetInt("CharacterCounter");
    // Seeds the skins of characters 0 and 1 once. Without the "StartGame" mark, each start would
    // put 17 and 20 over the player's own choice. It has to come before `StoredSkin` is read
    // below, so that the first run already uses the seeded skin.
    if (engine::Preferences::GetInt("StartGame") == 0) {
        engine::Preferences::SetInt(SkinKey(0), 17);
        engine::Preferences::SetInt(SkinKey(1), 20);
        engine::Preferences::SetInt("StartGame", 1);
    }
    // Only the value in memory falls back to 0 here; the stored one stays until a character is
    // chosen or confirmed. With an empty list, 0 is not valid either, and the later index checks
    // cover that.
    if (!HasCharacter(CharacterCounter)) {
        engine::Log::Warning(
            "MainMenuHandler: the stored character {} is not one of the {} characters; the menu "
            "shows the first.",
            CharacterCounter, _CharactersHandler.size());
        CharacterCounter = 0;
    }
    // The chosen character's own skin, so that confirming without touching a skin keeps it.
    SkinCounter = StoredSkin(CharacterCounter);
    if (Ads_Manager* ads = Ads()) {
        ads->ShowSmallBanner();
        ads->ShowSmallBanner2();
        // Asks for an interstitial only when none is waiting, so one already loaded is kept for
        // the next showing.
        if (!ads->IsInterstitialAdReady()) ads->LoadAdmobInterstitial();
        ads->HideMediumBanner();
    }
    if (KWZ_FirebaseHandler* analytics = Analytics()) analytics->Analytics_DesignEvent("MainMenu");
}

// Guards each index into `_CharactersHandler`: with three rows 0 to 2 pass, -1 and 3 fail. The
// size is cast to int so that a negative index is compared as negative.
bool MainMenuHandler::HasCharacter(int index) const {
    return index >= 0 && index < static_cast<int>(_CharactersHandler.size());
}

int MainMenuHandler::StoredSkin(int character) { return engine::Preferences::GetInt(SkinKey(character)); }

void MainMenuHandler::HideAllCharacters() {
    for (const CharactersHandler& row : _CharactersHandler) SetShown(row.Character, false);
}

void MainMenuHandler::ShowCharacter(int index) {
    if (HasCharacter(index)) SetShown(_CharactersHandler[index].Character, true);
}

// Does nothing for an unknown index, an empty model or a model without an animator.
void MainMenuHandler::SpinCharacter(int index) {
    if (!HasCharacter(index) || !_CharactersHandler[index].Character) return;
    if (auto* animator = _CharactersHandler[index].Character->GetComponent<engine::Animator>()) animator->Play("Spin");
}

void MainMenuHandler::PlayButton() {
    SetShown(MainMenuPannel, false);
    SetShown(MainMenuCamera, false);
    SetShown(CharacterSelectionCamera, true);
    // Off and on again, so that the panel's entrance plays again.
    SetShown(CharacterSelectionPannel, false);
    SetShown(CharacterSelectionPannel, true);
    HideAllCharacters();
    // `EnableCharacter` reads `CharacterCounter` when the timer fires. All models are hidden
    // beforehand, so just the chosen one appears.
    Invoke("EnableCharacter", 0);
}

void MainMenuHandler::EnableCharacter() { ShowCharacter(CharacterCounter); }

void MainMenuHandler::SelectCharacterButton(int index) {
    if (!HasCharacter(index)) {
        engine::Log::Warning("MainMenuHandler: there is no character {}; the choice stays {}.", index,
                             CharacterCounter);
        return;
    }
    // Records and stores the choice but does not change which model is visible; `SelectCharacter`
    // does that.
    CharacterCounter = index;
    engine::Preferences::SetInt("CharacterCounter", CharacterCounter);
    // A new character starts from its own stored skin.
    SkinCounter = StoredSkin(CharacterCounter);
    SpinCharacter(CharacterCounter);
    if (KWZ_FirebaseHandler* analytics = Analytics())
        analytics->Analytics_ProgressionEvent_Mode("Select_Character", CharacterCounter);
}

void MainMenuHandler::SelectCharacter() {
    // The range test keeps the enum to its named values. An index above `Giant` leaves it
    // unchanged, though the model for that index is still shown if it exists.
    if (CharacterCounter >= 0 && CharacterCounter <= static_cast<int>(CharactersEnum::Giant))
        _CharactersEnum = static_cast<CharactersEnum>(CharacterCounter);
    HideAllCharacters();
    ShowCharacter(CharacterCounter);
}

void MainMenuHandler::AbilititesBackButton() {
    SetShown(CharacterSelectionPannel, true);
    SelectCharacter();
}

void MainMenuHandler::SelectCharacterBack() {
    HideAllCharacters();
    SetShown(CharacterSelectionPannel, false);
    // Opening the main menu panel also shows an interstitial, so going back does too.
    EnableMainMenuPannel(true);
}

// Reuses `PlayButton` to rebuild the selection: the panel is switched off and on and the chosen
// character appears again.
void MainMenuHandler::SelectSkinsBack() { PlayButton(); }

void MainMenuHandler::SelectSkin(int index) {
    // Skin 0 is stored at once. Another index stays in `SkinCounter` until `SelectSkinRewarded`
    // writes it, and choosing a character before then replaces it with that character's stored
    // skin.
    SkinCounter = index;
    if (index == 0) engine::Preferences::SetInt(SkinKey(CharacterCounter), 0);
    if (KWZ_FirebaseHandler* analytics = Analytics())
        analytics->Analytics_ProgressionEvent_GamePlay("Select_Skin", CharacterCounter, SkinCounter);
}

void MainMenuHandler::SelectFinalCharacter() {
    SetShown(CharacterSelectionPannel, false);
    HideAllCharacters();
    SelectSkinRewarded();
}

void MainMenuHandler::ShowRewardGameLoad() { SelectSkinRewarded(); }

void MainMenuHandler::SelectSkinRewarded() {
    // Only starts the timers: the scene changes after 9 + 5 = 14 s, so the writes below are made
    // well before it.
    LoadGamePlay();
    // The character confirmed is the one shown, also when the stored one was not there to show.
    engine::Preferences::SetInt("CharacterCounter", CharacterCounter);
    engine::Preferences::SetInt(SkinKey(CharacterCounter), SkinCounter);
    // The key carries the skin's index alone: confirming skin 4 sets "4SkinPrice" to 0, whichever
    // character wears it.
    engine::Preferences::SetInt(fmt::format("{}SkinPrice", SkinCounter), 0);
    SpinCharacter(CharacterCounter);
}

void MainMenuHandler::LoadGamePlay() {
    SetShown(LoadingPannel, true);
    Invoke("WaitingSceneLoad", kWaitBeforeAd);
    if (Ads_Manager* ads = Ads()) ads->ShowMediumBanner();
}

void MainMenuHandler::WaitingSceneLoad() {
    // Set before the ad and outside the ad check, so the game scene loads even when there is no ad
    // manager.
    Invoke("LoadSceneGame", kWaitAfterAd);
    if (Ads_Manager* ads = Ads()) {
        ads->HideMediumBanner();
        ads->ShowAdmobInterstitial();
    }
}

void MainMenuHandler::LoadSceneGame() {
    // Resets the speed so that the game scene does not begin paused or slowed by a scale left from
    // before.
    engine::Time::SetTimeScale(1);
    engine::Scenes::LoadScene(kGameScene);
}

// An ad break inside the menu: loading panel and medium banner for 9 s, then the interstitial, and
// 1.5 s later the panel goes and the menu is back.
void MainMenuHandler::ShowAdd() {
    SetShown(LoadingPannel, true);
    Invoke("Interstialdelay", kWaitBeforeAd);
    if (Ads_Manager* ads = Ads()) ads->ShowMediumBanner();
}

void MainMenuHandler::Interstialdelay() {
    Invoke("LoadingPannelDIsable", kLoadingPanelAfterAd);
    if (Ads_Manager* ads = Ads()) {
        ads->HideMediumBanner();
        ads->ShowAdmobInterstitial();
    }
}

void MainMenuHandler::LoadingPannelDIsable() {
    SetShown(LoadingPannel, false);
    if (Ads_Manager* ads = Ads()) {
        ads->ShowSmallBanner();
        // The break has just used an interstitial, so the next one is requested here.
        ads->LoadAdmobInterstitial();
        ads->HideMediumBanner();
    }
}

// The exit panel and the main menu trade places, and the selection camera takes over from the menu
// camera while the exit panel is up.
void MainMenuHandler::EnableExitPannel(bool on) {
    SetShown(ExitGamePannel, on);
    SetShown(MainMenuPannel, !on);
    SetShown(MainMenuCamera, !on);
    SetShown(CharacterSelectionCamera, on);
    Ads_Manager* ads = Ads();
    if (!ads) return;
    if (on) {
        ads->ShowMediumBanner();
        ads->ShowAdmobInterstitial();
    } else {
        ads->HideMediumBanner();
    }
}

// Opening the menu shows an interstitial; closing it loads one for a later showing.
void MainMenuHandler::EnableMainMenuPannel(bool on) {
    SetShown(MainMenuPannel, on);
    SetShown(MainMenuCamera, on);
    SetShown(CharacterSelectionCamera, !on);
    Ads_Manager* ads = Ads();
    if (!ads) return;
    if (on) {
        ads->ShowAdmobInterstitial();
    } else {
        ads->LoadAdmobInterstitial();
    }
}

void MainMenuHandler::EnableCharacterPannel(bool on) { SetShown(CharacterSelectionPannel, on); }

// The cameras stay as they are; only the two panels go.
void MainMenuHandler::DisableAllPannel() {
    SetShown(CharacterSelectionPannel, false);
    SetShown(MainMenuPannel, false);
}

void MainMenuHandler::PrivacyPolicy() { OpenPage(privacyPolicyUrl, "privacy policy"); }

void MainMenuHandler::MoreGaems() { OpenPage(moreGamesUrl, "more games"); }

void MainMenuHandler::Rateus() { OpenPage(rateUsUrl, "rating"); }

// Coming back from the page shows an app-open ad.
void MainMenuHandler::OpenPage(const std::string& url, const char* page) {
    Ads_Manager::OppenApp_Not_Shown = false;
    if (url.empty()) {
        engine::Log::Warning("MainMenuHandler: no address is set for the {} page; nothing opens.", page);
        return;
    }
    engine::Application::OpenURL(url);
}

void MainMenuHandler::QuitGame() { engine::Application::Quit(); }
