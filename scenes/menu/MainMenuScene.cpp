/*
 * Builds the whole menu scene in code around one handler component. The handler comes first,
 * because the panel builders bind its methods to their buttons; the panels they return are then
 * stored in it. The main panel and the main camera start shown, while the other panels, the second
 * camera and the character models start inactive. One array of character buttons sets the number
 * of both models and buttons, so the index a button sends is also the model's position in the
 * handler's list.
 */
#include "scenes/menu/MainMenuScene.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/menu/MenuLayout.h"
#include "services/Services.h"
#include "shell/menu/LoadingBarController.h"
#include "shell/menu/MainMenuHandler.h"
#include "shell/ui/ButtonAnimator.h"
#include "shell/ui/EnableMEdiumBanner.h"
#include "shell/ui/FullImageAnimator.h"
#include "shell/ui/ScaleTween.h"

namespace scenes::menu {

namespace {

using engine::SceneObject;
using engine::Transform;
using engine::World;

// The loading panel copies these in order by walking the array, so a line can be added without
// changing a count.
constexpr const char* kLoadingMessages[] = {
    "Suiting up...",
    "Charging the powers...",
    "Clearing the streets...",
    "Tip: tap Fly to take off, and again to land.",
};
// Unlike the messages, the pictures are counted: 3 gives the names LoadingPicture_0 to
// LoadingPicture_2.
constexpr int kLoadingPictures = 3;

SceneObject& Camera(World& world, const char* name, bool shown) {
    SceneObject& camera = world.CreateObject(name);
    camera.AddComponent<engine::Camera>();
    camera.SetActive(shown);
    return camera;
}

// The menu model's animator: it idles, and spins once when chosen.
std::shared_ptr<engine::AnimatorController> MakeCharacterAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>("MenuCharacter");
    engine::AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    base.AddState("Idle", 2, true);
    // The one transition made here leads out of Spin, back to Idle; none leads into Spin, so the
    // spin has to be started from outside this controller.
    engine::AnimatorStateTransition& back = base.AddState("Spin", 1.2f).AddTransition("Idle");
    back.hasExitTime = true;
    back.exitTime = 1;
    return controller;
}

// The models are appended in index order. Keep that order in step with the selection buttons,
// which send the same index.
void AddCharacters(World& world, MainMenuHandler& menu) {
    const auto controller = MakeCharacterAnimator();
    for (std::size_t i = 0; i < kCharacterButtons.size(); ++i) {
        SceneObject& model = world.CreateObject(fmt::format("Character_{}", i));
        // Both models are given the same controller object, so a change to its states reaches
        // both.
        model.AddComponent<engine::Animator>().SetController(controller);
        model.SetActive(false);
        menu._CharactersHandler.push_back({model, nullptr, nullptr});
    }
}

void Animate(SceneObject& button, ButtonAnimator::AnimationType effect) {
    button.AddComponent<ButtonAnimator>().animationType = effect;
}

// The only panel that starts shown. Its buttons call straight into the handler, so the handler
// must already exist.
SceneObject& BuildMainMenuPanel(World& world, MainMenuHandler& menu, Transform& canvas) {
    SceneObject& panel = Panel(world, "MainMenuPannel", canvas, true);
    engine::Button& play = AddButton(world, kPlayButton, panel.transform());
    play.onClick.AddListener(&menu, &MainMenuHandler::PlayButton);
    Animate(play.gameObject(), ButtonAnimator::AnimationType::Pulse);
    // The links are matched to their methods by position. Reordering kMainMenuLinks without these
    // three lines would put a button's name and place on another link's action.
    AddButton(world, kMainMenuLinks[0], panel.transform()).onClick.AddListener(&menu, &MainMenuHandler::PrivacyPolicy);
    AddButton(world, kMainMenuLinks[1], panel.transform()).onClick.AddListener(&menu, &MainMenuHandler::MoreGaems);
    AddButton(world, kMainMenuLinks[2], panel.transform()).onClick.AddListener(&menu, &MainMenuHandler::Rateus);
    // One method opens and closes the exit panel: the bound argument is true here and false on the
    // exit panel's own "no" button.
    AddButton(world, kExitButton, panel.transform())
        .onClick.AddListener(&menu, &MainMenuHandler::EnableExitPannel, true);
    return panel;
}

SceneObject& BuildExitPanel(World& world, MainMenuHandler& menu, Transform& canvas) {
    SceneObject& panel = Panel(world, "ExitGamePannel", canvas, false);
    panel.AddComponent<EnableMEdiumBanner>();  // the exit panel shows the medium rectangle
    AddButton(world, kQuitGame, panel.transform()).onClick.AddListener(&menu, &MainMenuHandler::QuitGame);
    AddButton(world, kExitNoButton, panel.transform())
        .onClick.AddListener(&menu, &MainMenuHandler::EnableExitPannel, false);
    return panel;
}

// The place keeps only a pointer into `name`, so the string must outlive it. A temporary would be
// gone by the time a stored place was used; the caller holds the name in a local until its button
// is made.
Place SkinPlace(int skin, const std::string& name) {
    // Skins run left to right, then down. Skin 8 gives column 2 and row 1, so it stands at x =
    // 0.55 + 2 * 0.07 = 0.69 and y = 0.75 - 0.12 = 0.63; the last one, 23, is in column 5 of row
    // 3, at (0.90, 0.39).
    const int column = skin % kSkinColumns;
    const int row = skin / kSkinColumns;
    return {name.c_str(), kSkinGridLeft + kSkinColumnStep * static_cast<float>(column),
            kSkinGridTop - kSkinRowStep * static_cast<float>(row), kSkinSize, kSkinSize};
}

// The skins wave in, one after the other, every time the selection opens.
void BuildSkinButtons(World& world, MainMenuHandler& menu, Transform& selection) {
    // The skins get a panel of their own so that the wave below is given them alone, without the
    // tabs and choice buttons of the selection panel.
    SceneObject& grid = Panel(world, "SkinButtons", selection, true);
    for (int skin = 0; skin < kSkinCount; ++skin) {
        const std::string name = fmt::format("SelectSkin_{}", skin);
        // The skin's number is bound to the listener, so all 24 buttons share one handler method.
        AddButton(world, SkinPlace(skin, name), grid.transform())
            .onClick.AddListener(&menu, &MainMenuHandler::SelectSkin, skin);
    }
    auto& wave = grid.AddComponent<FullImageAnimator>();
    wave.buttonPanel = grid.transform();
    wave.useModernChildStyle = true;
    wave.childButtonStyle = FullImageAnimator::ChildButtonAnimationStyle::WaveIn;
    wave.totalChildAnimationTime = 0.1f;
}

// Gathers the character buttons, the skin grid, the tabs and the choice buttons under one hidden
// panel, so that showing or hiding it takes them all along.
SceneObject& BuildSelectionPanel(World& world, MainMenuHandler& menu, Transform& canvas) {
    SceneObject& panel = Panel(world, "CharacterSelectionPannel", canvas, false);
    Transform& at = panel.transform();
    for (std::size_t i = 0; i < kCharacterButtons.size(); ++i) {
        AddButton(world, kCharacterButtons[i], at)
            .onClick.AddListener(&menu, &MainMenuHandler::SelectCharacterButton, static_cast<int>(i));
    }
    BuildSkinButtons(world, menu, at);
    AddButton(world, kSkinTab, at).onClick.AddListener(&menu, &MainMenuHandler::SelectSkinPannel);
    AddButton(world, kHairTab, at).onClick.AddListener(&menu, &MainMenuHandler::SelectHairPannel);
    // Held in a reference because the button is needed twice: for its listener and for the object
    // that carries its animation.
    engine::Button& confirm = AddButton(world, kSelectFinalCharacter, at);
    confirm.onClick.AddListener(&menu, &MainMenuHandler::SelectFinalCharacter);
    Animate(confirm.gameObject(), ButtonAnimator::AnimationType::Heartbeat);
    engine::Button& reward = AddButton(world, kShowRewardGameLoad, at);
    reward.onClick.AddListener(&menu, &MainMenuHandler::ShowRewardGameLoad);
    Animate(reward.gameObject(), ButtonAnimator::AnimationType::PhoneRing);
    AddButton(world, kSelectCharacterBack, at).onClick.AddListener(&menu, &MainMenuHandler::SelectCharacterBack);
    // The panel zooms in whenever it is shown.
    auto& opening = panel.AddComponent<FullImageAnimator>();
    // This animator works on the whole panel and is separate from the one on the skin grid, which
    // has its own settings.
    opening.buttonPanel = at;
    opening.enablePanelPopup = true;
    return panel;
}

// Takes no handler, unlike the other panel builders, because it has no buttons to bind.
SceneObject& BuildLoadingPanel(World& world, Transform& canvas) {
    SceneObject& panel = Panel(world, "LoadingPannel", canvas, false);
    panel.AddComponent<EnableMEdiumBanner>();  // so does the loading panel
    Transform& at = panel.transform();
    auto& bar = panel.AddComponent<LoadingBarController>();
    bar.loadingBar = Element(world, kLoadingBar, at).AddComponent<engine::Slider>();
    // Placed rather than Element: the message needs a text and no image.
    bar.loadingMessage = Placed(world, kLoadingMessage, at).AddComponent<engine::Text>();
    // Element has already added the image, so it is fetched here instead of being added a second
    // time.
    bar.loadingImage = Element(world, kLoadingImage, at).GetComponent<engine::Image>();
    for (const char* message : kLoadingMessages) bar.messages.emplace_back(message);
    for (int i = 0; i < kLoadingPictures; ++i)
        bar.imageSprites.push_back(engine::Sprite::Create(fmt::format("LoadingPicture_{}", i)));
    auto& pulse = Element(world, kLoadingLogo, at).AddComponent<ScaleTween>();
    // At this scale the logo of 120 pixels measures 144.
    pulse.targetScale = {1.2f, 1.2f, 1.2f};
    pulse.duration = 0.5f;
    return panel;
}

}  // namespace

// The services must be set up before this runs, as the link addresses are read from their current
// settings.
void BuildMainMenu(World& world) {
    MainMenuHandler& menu = world.CreateObject("MainMenuHandler").AddComponent<MainMenuHandler>();
    // Exactly one of the two cameras starts active; with both on, two views would be live at once.
    menu.MainMenuCamera = Camera(world, "MainMenuCamera", true);
    menu.CharacterSelectionCamera = Camera(world, "CharacterSelectionCamera", false);
    AddCharacters(world, menu);
    Transform& canvas = ScreenCanvas(world, "MainMenuCanvas").transform();
    menu.MainMenuPannel = BuildMainMenuPanel(world, menu, canvas);
    menu.ExitGamePannel = BuildExitPanel(world, menu, canvas);
    menu.CharacterSelectionPannel = BuildSelectionPanel(world, menu, canvas);
    menu.LoadingPannel = BuildLoadingPanel(world, canvas);
    const services::LinkSettings& links = services::Services::Current().settings().links;
    menu.privacyPolicyUrl = links.privacyPolicy;
    menu.moreGamesUrl = links.moreGames;
    menu.rateUsUrl = links.rateUs;
}

}  // namespace scenes::menu
