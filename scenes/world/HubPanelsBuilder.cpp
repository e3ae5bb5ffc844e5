/*
 * Fills the hub with its screen panels and sound sources. BuildHubPanels passes the world and the
 * hub to four builders in turn; they create scene objects, bind the buttons' clicks to hub methods
 * and store in the hub's fields what it has to reach later. None of the four reads what another
 * stored, so they depend on the world and the hub alone. The panels start hidden, while the pause
 * button sits outside them on its canvas.
 */
#include "scenes/world/HubPanelsBuilder.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/CheckDistance.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/menu/MenuLayout.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using engine::World;
using menu::Place;
using Hub = HeroPlayerSkinsHandler;

// The offers sit under the pause panel and the loading panel, which sit over everything.
constexpr int kOffersSorting = 5;
constexpr int kPauseSorting = 10;

// The position comes first, as fractions of the screen, then the size. Resume, restart and main
// menu are 0.12 apart (0.62, 0.5, 0.38), and the mute button follows at 0.25.
constexpr Place kPauseButton{"PauseGame", 0.05f, 0.92f, 110, 110};
constexpr Place kResumeButton{"ResumeGame", 0.5f, 0.62f, 360, 110};
constexpr Place kRestartButton{"RestartGame", 0.5f, 0.5f, 360, 110};
constexpr Place kMainMenuButton{"MainMenu", 0.5f, 0.38f, 360, 110};
constexpr Place kMuteButton{"MuteButton", 0.5f, 0.25f, 110, 110};
constexpr Place kLoadingWait{"LoadingPannelWait", 0.5f, 0.5f, 480, 90};
// The two offers' close buttons can share one spot because each sits on a panel of its own.
constexpr Place kMegaRampClose{"DisableMegaRampLevel", 0.72f, 0.78f, 90, 90};
constexpr Place kCarParkingClose{"DisableCarParkingLevel", 0.72f, 0.78f, 90, 90};

// The gameplay music, in playing order, and the wind.
struct Clip {
    const char* name;
    float seconds;
};
constexpr Clip kMusic[] = {{"GamePlayMusic_0", 96}, {"GamePlayMusic_1", 112}, {"GamePlayMusic_2", 124}};
constexpr Clip kWind{"Wind", 30};

SceneObject& SortedCanvas(World& world, const char* name, int sorting) {
    SceneObject& canvas = menu::ScreenCanvas(world, name);
    canvas.GetComponent<engine::Canvas>()->SetSortingOrder(sorting);
    return canvas;
}

// Binds the click straight to a method of the hub. It returns the button's object rather than the
// component, since the hub's MuteButton field takes an object.
template <class Method>
SceneObject& Button(World& world, const Place& place, SceneObject& parent, Hub& hub, Method method) {
    engine::Button& button = menu::AddButton(world, place, parent.transform());
    button.onClick.AddListener(&hub, method);
    return button.gameObject();
}

// A phone panel, hidden until the timer or the phone opens it: a frame whose first child is the list's
// scroll view, and its close button.
template <class Method>
SceneObject& BuildPhonePanel(World& world, const char* name, SceneObject& canvas, Hub& hub, const char* close,
                             Method closer) {
    SceneObject& panel = menu::Panel(world, name, canvas.transform(), false);
    // The frame has to be created before the close button: it must be the panel's first child, and
    // the scroll view's object the frame's first child, or the path to the list breaks. Both are
    // created shown, so they appear as soon as the panel does.
    SceneObject& frame = menu::Panel(world, "Frame", panel.transform(), true);
    menu::Panel(world, "Scroll", frame.transform(), true).AddComponent<engine::ScrollView>();
    Button(world, Place{close, 0.85f, 0.85f, 90, 90}, panel, hub, closer);
    return panel;
}

// The close button of a phone panel carries the name of the hub method it calls. When adding a
// panel keep the hub field, the button's name and the method in step: the compiler accepts a
// closer that belongs to another panel.
void BuildOffers(World& world, Hub& hub) {
    SceneObject& canvas = SortedCanvas(world, "OffersCanvas", kOffersSorting);
    // The phone itself: its pickers come with the phone menu.
    hub.MobileCanvas = &menu::Panel(world, "MobileCanvas", canvas.transform(), false);
    hub.MobileCarsPannel = &BuildPhonePanel(world, "MobileCarsPannel", canvas, hub, "DisableMobileVehiclePannel",
                                            &Hub::DisableMobileVehiclePannel);
    hub.MobileHelicoptersPannel =
        &BuildPhonePanel(world, "MobileHelicoptersPannel", canvas, hub, "DisableMobileHelicopterPannel",
                         &Hub::DisableMobileHelicopterPannel);
    hub.MobileAbilitesPannel = &BuildPhonePanel(world, "MobileAbilitesPannel", canvas, hub,
                                                "DisableMobileAbilitiesPannel", &Hub::DisableMobileAbilitiesPannel);
    hub.MobileGunsPannel =
        &BuildPhonePanel(world, "MobileGunsPannel", canvas, hub, "DisableMobileGunPannel", &Hub::DisableMobileGunPannel);
    hub.MobileBikesPannel = &BuildPhonePanel(world, "MobileBikesPannel", canvas, hub, "DisableMobileBikeePannel",
                                             &Hub::DisableMobileBikeePannel);
    hub.MobileRidesPannel = &BuildPhonePanel(world, "MobileRidesPannel", canvas, hub, "DisableMobileRidesPannel",
                                             &Hub::DisableMobileRidesPannel);
    // These two offers have no list, so they are bare panels with a close button, without the
    // frame and scroll view of BuildPhonePanel.
    SceneObject& megaRamp = menu::Panel(world, "MegaRampPannel", canvas.transform(), false);
    Button(world, kMegaRampClose, megaRamp, hub, &Hub::DisableMegaRampLevel);
    hub.MegaRampPannel = &megaRamp;
    SceneObject& carParking = menu::Panel(world, "CarParkingPannel", canvas.transform(), false);
    Button(world, kCarParkingClose, carParking, hub, &Hub::DisableCarParkingLevel);
    hub.CarParkingPannel = &carParking;
}

void BuildPauseAndLoading(World& world, Hub& hub) {
    SceneObject& canvas = SortedCanvas(world, "PauseCanvas", kPauseSorting);
    // Parented to the canvas, not to the pause panel, or it would be hidden whenever the panel is.
    Button(world, kPauseButton, canvas, hub, &Hub::PauseGame);
    SceneObject& pause = menu::Panel(world, "PausePannel", canvas.transform(), false);
    Button(world, kResumeButton, pause, hub, &Hub::ResumeGame);
    Button(world, kRestartButton, pause, hub, &Hub::RestartGame);
    Button(world, kMainMenuButton, pause, hub, &Hub::MainMenu);
    // MuteButtonSprite is the picture for sound off and UnMuteButtonSprite the one for sound on.
    // The button starts with the second, so it shows the current state and not what a press would
    // do.
    hub.MuteButtonSprite = engine::Sprite::Create("SoundOff");
    hub.UnMuteButtonSprite = engine::Sprite::Create("SoundOn");
    hub.MuteButton = &Button(world, kMuteButton, pause, hub, &Hub::ToggleSound);
    hub.MuteButton->GetComponent<engine::Image>()->SetSprite(hub.UnMuteButtonSprite);
    hub.PausePannel = &pause;
    // Over the pause panel: it closes by itself and leaves the pause panel up.
    SceneObject& loading = menu::Panel(world, "LoadingPannel", canvas.transform(), false);
    // A child of the loading panel, so it shows and hides with it.
    hub.LoadingPannelWait = &menu::Element(world, kLoadingWait, loading.transform());
    hub.LoadingPannel = &loading;
}

engine::AudioSource& Source(World& world, const char* name, bool shown) {
    SceneObject& object = world.CreateObject(name);
    auto& source = object.AddComponent<engine::AudioSource>();
    // Off for every source made here; a caller that wants sound on activation sets it back, as the
    // wind does.
    source.SetPlayOnAwake(false);
    object.SetActive(shown);
    return source;
}

// On foot the wind sounds; a ride, body or mode start switches to the music.
void BuildMusic(World& world, Hub& hub) {
    // Pushed in the array's order, so index 0 is the 96-second clip and index 2 the 124-second
    // one.
    for (const Clip& clip : kMusic) hub.audioClips.push_back(engine::AudioClip::Create(clip.name, clip.seconds));
    hub.GamePlayAudioSource = &Source(world, "GamePlayAudioSource", false);
    // Created switched off so that the clip, the loop and play on awake are all set before the
    // object goes active at the end. Activated earlier, it would wake without a clip.
    engine::AudioSource& wind = Source(world, "WindAudioSource", false);
    wind.SetClip(engine::AudioClip::Create(kWind.name, kWind.seconds));
    wind.SetLoop(true);
    wind.SetPlayOnAwake(true);
    wind.gameObject().SetActive(true);
    hub.WindAudioSource = &wind;
    // Active from the start, but it has no clip here and does not play on awake, so it adds no
    // sound by itself.
    hub.backgroundMusic = &Source(world, "backgroundMusic", true);
}

// No offer zone stands in the world yet: the list fills as they come.
void BuildDistanceCheck(World& world, Hub& hub) {
    hub._CheckDistance = &world.CreateObject("CheckDistance").AddComponent<CheckDistance>();
}

}  // namespace

void BuildHubPanels(World& world, Hub& hub) {
    hub.InterstitalTimer = kInterstitalTimer;
    BuildOffers(world, hub);
    BuildPauseAndLoading(world, hub);
    BuildMusic(world, hub);
    BuildDistanceCheck(world, hub);
}

}  // namespace scenes::world
