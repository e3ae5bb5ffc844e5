/*
 * Builds what the hero's powers need: layer rules, effect templates and the HUD's controls.
 * BuildPowers first sets which layers the contact zone meets and hands one set of templates to all
 * the characters, and then, if the hub has a HUD, adds the power buttons, the pickers and the
 * stick, storing each in the hub's fields. The powers are known by index throughout, so the
 * picture names, the hub's lists and the picker's entries must keep one order. DescribePowers is
 * separate and only reads the running world for a summary.
 */
#include "scenes/world/PowersBuilder.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/PalomirJoystick.h"
#include "kits/traffic/TrafficManager.h"
#include "modes/missions/TrafficCarSpawner.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/PowersLayout.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using Hub = HeroPlayerSkinsHandler;

// In the order of the power buttons: BuildPowerButtons takes picture i for button i, and the
// length of this array sets the number of entries in the abilities picker.
constexpr const char* kPowerPictures[] = {"ThunderClap", "AtomicRush", "AreaRage", "ThrowStone", "ThrowVehicle",
                                          "PunchFollow"};
constexpr const char* kAttacks[] = {"LazerEye"};

// Binds a click to a hub method. Arguments given after the method are stored with the listener,
// which is how a picker's entry passes its own index; without them the method is called with none.
template <class Method, class... Bound>
SceneObject& Button(engine::World& world, const menu::Place& place, SceneObject& parent, Hub& hub, Method method,
                    Bound... bound) {
    engine::Button& button = menu::AddButton(world, place, parent.transform());
    button.onClick.AddListener(&hub, method, bound...);
    return button.gameObject();
}

// The beam (its line and its hum), the burn at its end and the burn on a pedestrian, switched off.
struct PowerTemplates {
    // These point at objects under "PowerTemplates" in the world and own nothing.
    SceneObject* laser = nullptr;
    SceneObject* burn = nullptr;
    SceneObject* pedestrianBurn = nullptr;
};

// A particle object with only its start lifetime set; the rest stays at the defaults.
SceneObject& Effect(engine::World& world, const char* name, engine::Transform& parent, float lifetime) {
    SceneObject& effect = world.CreateObject(name, &parent);
    effect.AddComponent<engine::ParticleSystem>().main().startLifetime = lifetime;
    return effect;
}

// Makes one set of templates for the whole world. Switching off the parent at the end takes the
// three objects out of play together, while their own active flags are left untouched.
PowerTemplates BuildPowerTemplates(engine::World& world) {
    SceneObject& templates = world.CreateObject("PowerTemplates");
    PowerTemplates made;
    made.laser = &world.CreateObject("LaserBeam", &templates.transform());
    auto& line = made.laser->AddComponent<engine::LineRenderer>();
    // Two points make a single straight segment, one for each end of the beam.
    line.SetPositionCount(2);
    auto& hum = made.laser->AddComponent<engine::AudioSource>();
    // The hum neither starts by itself nor is enabled, so it stays silent until something switches
    // the source on.
    hum.SetPlayOnAwake(false);
    hum.SetEnabled(false);
    made.burn = &Effect(world, "LaserBurn", templates.transform(), 1);
    made.pedestrianBurn = &Effect(world, "PedestrianBurn", templates.transform(), 2);
    templates.SetActive(false);
    return made;
}

// Each character gets pointers to the same templates, so a change made to a template itself would
// show for all of them. A character without the powers' controller is skipped.
void GiveTemplates(const Hero& character, const PowerTemplates& templates) {
    SuperHero_CharacterController* powers = character.powers;
    if (!powers) return;
    powers->laserPrefab = templates.laser;
    powers->fireEffectPrefab = templates.burn;
    powers->fireEffectPedistian = templates.pedestrianBurn;
}

// The six power buttons at one place, the first shown, each with its charge text.
void BuildPowerButtons(engine::World& world, Hub& hub, SceneObject& canvas) {
    // The three arrays here run in step with kPowerButtons and kPowerPictures. Index 2, for
    // example, joins AreaDamage, AreaRageText, ApplyForForceToNearbyVehiclesButton and the picture
    // "AreaRage". A new power needs an entry at the same position in all five.
    Hub::ObjectRef* buttons[] = {&hub.ThunderClapButton, &hub.AtomicRushButton, &hub.AreaDamage,
                                 &hub.PickStoneButton,   &hub.PickVehicleButton, &hub.PunchFollowButton};
    engine::Ref<engine::Text>* texts[] = {&hub.ThunderClapText,  &hub.AtomicRushText,     &hub.AreaRageText,
                                          &hub.ThrowStoneText,   &hub.ThrowVehicleText,   &hub.PunchFollowText};
    void (Hub::*uses[])() = {&Hub::ApplyForwardForceToNearbyVehiclesButton,
                             &Hub::ForceAppliedUpwardDirectionButton,
                             &Hub::ApplyForForceToNearbyVehiclesButton,
                             &Hub::PickUpStone,
                             &Hub::PicVehicleFollow,
                             &Hub::PunchBoolFollow};
    // The loop's length comes from kPowerButtons, so that table must not have more rows than the
    // six entries of the arrays above.
    for (std::size_t i = 0; i < kPowerButtons.size(); ++i) {
        // A copy of the shared place with only the name changed, which is why all six buttons lie
        // on top of each other and just one may be shown at a time.
        menu::Place place = kPowerButton;
        place.name = kPowerButtons[i].button;
        SceneObject& button = Button(world, place, canvas, hub, uses[i]);
        menu::Place text = kChargeText;
        text.name = kPowerButtons[i].text;
        *texts[i] = menu::Placed(world, text, button.transform()).AddComponent<engine::Text>();
        button.SetActive(i == 0);
        *buttons[i] = &button;
        // Appended in step, so button i and sprite i belong to the same power as long as both
        // lists were empty before.
        hub._AbilitiesButon.AbilititesButtons.emplace_back(&button);
        hub.AbiltiesSprite.push_back(engine::Sprite::Create(kPowerPictures[i]));
    }
    // The punch's approach is watched for standing still.
    hub.PunchFollowButton->GetComponent<engine::Button>()->onClick.AddListener(&hub, &Hub::ChekMovmentDelay);
    // The only attack so far: its place 0 in the attacks' list matches entry 0 of kAttacks.
    hub.LazerEyeButton = &menu::AddButton(world, kLazerEyeButton, canvas.transform()).gameObject();
    hub._AttacksButon.AbilititesButtons.emplace_back(hub.LazerEyeButton);
    hub.CancelPunchButton = &Button(world, kCancelPunchButton, canvas, hub, &Hub::CancelPunchVehicle);
    // Starts hidden.
    hub.CancelPunchButton->SetActive(false);
}

// A picker: a panel over the HUD with a scrolling row of entries, each choosing by its index.
template <std::size_t N>
SceneObject& BuildPicker(engine::World& world, const char* name, const char* entry, const char* const (&)[N],
                         SceneObject& canvas, Hub& hub, void (Hub::*choose)(int), const menu::Place& close,
                         void (Hub::*closer)()) {
    // The array of pictures is not read; only its length N counts. It gives six entries for the
    // powers and one for the attacks.
    SceneObject& panel = menu::Panel(world, name, canvas.transform(), false);
    SceneObject& row = menu::Panel(world, "Scroll", panel.transform(), true);
    row.AddComponent<engine::ScrollView>();
    for (std::size_t i = 0; i < N; ++i) {
        // Held in a variable because `place` only borrows its characters until the button is made.
        const std::string entryName = fmt::format("{}_{}", entry, i);
        // Entry i stands i steps to the right of the first and passes i to `choose`, so
        // "AbiltitesScroller_3" chooses power 3, "ThrowStone".
        const menu::Place place{entryName.c_str(), kPickerFirstX + kPickerStepX * static_cast<float>(i), kPickerRowY,
                                140, 140};
        Button(world, place, row, hub, choose, static_cast<int>(i));
    }
    // Goes on the panel and not in the row, so it is not one of the scrolled entries.
    Button(world, close, panel, hub, closer);
    return panel;
}

void BuildPickers(engine::World& world, Hub& hub, SceneObject& canvas) {
    hub.PlayerAbilititesButton = &Button(world, kAbilitiesButton, canvas, hub, &Hub::AbilityPannelOpen);
    hub.PlayerAttackButton = &Button(world, kAttackButton, canvas, hub, &Hub::AttackPannelOpen);
    Button(world, kRestartButton, canvas, hub, &Hub::Restart);
    hub.PlayerAbilitiesPannel = &BuildPicker(world, "PlayerAbilitiesPannel", "AbiltitesScroller", kPowerPictures,
                                             canvas, hub, &Hub::AbiltitesScroller, kAbilitiesClose,
                                             &Hub::AbilityPannelClose);
    hub.PlayerAttackPannel = &BuildPicker(world, "PlayerAttackPannel", "AttacksScroller", kAttacks, canvas, hub,
                                          &Hub::AttacksScroller, kAttacksClose, &Hub::AttackPannelClose);
    // The recharge offer: its accept button is the grant dispatcher's.
    hub.AbilitiesRecountPannel = &menu::Panel(world, "AbilitiesRecountPannel", canvas.transform(), false);
    hub.AbiltiesRecountImage =
        menu::Element(world, kRechargePicture, hub.AbilitiesRecountPannel->transform()).GetComponent<engine::Image>();
}

// The stick under the touch pad: a base at the stick's rest with the knob the player drags.
void BuildJoystick(engine::World& world, Hub& hub) {
    // Without a touch pad no stick is built, and the hub's PlayerJoystick is left as it was.
    engine::Image* pad = hub.PlayerTouchPad.get();
    if (!pad) return;
    SceneObject& base = world.CreateObject("PlayerJoystick", &pad->transform());
    engine::RectTransform& baseRect = engine::RectTransform::Of(base);
    baseRect.SetSizeDelta(kJoystickKnobSize);
    // Offsets the base from its anchor on the pad; the knob is its child and so starts from the
    // same spot.
    baseRect.SetAnchoredPosition(kJoystickFromPadMiddle);
    SceneObject& knob = world.CreateObject("JoystickKnob", &base.transform());
    engine::RectTransform::Of(knob).SetSizeDelta(kJoystickKnobSize);
    knob.AddComponent<engine::Image>();
    knob.AddComponent<PalomirJoystick>();
    // The hub holds the base rather than the knob, so switching or moving it takes the knob along.
    hub.PlayerJoystick = &base;
}

}  // namespace

// The layer rules and the templates come before the check for a HUD, so the characters have them
// even in a world without one. The characters must already be built, as their controllers are
// filled here.
void BuildPowers(engine::World& world, Hub& hub, std::span<const Hero> characters) {
    engine::LayerMask::SetLayerName(kEnemyLayer, "Enemy");
    engine::LayerMask::SetLayerName(kVehicleLayer, "Vehicle");
    engine::LayerMask::SetLayerName(kContactZoneLayer, "ContactZone");
    // Goes through all 32 layers and sets each pair explicitly. The flag is false, meaning they do
    // meet, just for the enemy, vehicle and offer zone layers; for the others it is true, which
    // also keeps contact zones from meeting one another.
    for (int layer = 0; layer < 32; ++layer)
        engine::Physics::IgnoreLayerCollision(kContactZoneLayer, layer,
                                              layer != kEnemyLayer && layer != kVehicleLayer &&
                                                  layer != kOfferZoneLayer);
    const PowerTemplates templates = BuildPowerTemplates(world);
    for (const Hero& character : characters) GiveTemplates(character, templates);
    SceneObject* canvas = hub.PlayerCanvas.get();
    if (!canvas) return;
    BuildPowerButtons(world, hub, *canvas);
    BuildPickers(world, hub, *canvas);
    hub.GetAllButton();
    BuildJoystick(world, hub);
}

// Adds the count of wrecked traffic cars and the current target to the summary. Without a world it
// writes nothing, and without a traffic manager the count is left out.
void DescribePowers(nlohmann::json& summary) {
    const engine::World* world = engine::World::current;
    if (!world) return;
    if (const auto* traffic = world->FindObjectOfType<TrafficManager>())
        summary["traffic"]["wrecked"] = traffic->takenOutCount();
    const SuperHero_CharacterController* powers = SuperHero_CharacterController::instance.get();
    // No controller in play counts as having no target.
    engine::SceneObject* target = powers ? powers->currentTarget.get() : nullptr;
    // Indexing a missing key would create it, so this check keeps a summary without a "hub"
    // section free of one.
    if (!summary.contains("hub")) return;
    if (!target) {
        // An explicit null tells "no target" apart from a summary that does not cover the hub.
        summary["hub"]["target"] = nullptr;
        return;
    }
    // When the target belongs to a traffic car, the car's name is reported; otherwise the target's
    // own.
    const engine::SceneObject* car = TrafficCarOf(*target);
    summary["hub"]["target"] = (car ? car : target)->name();
}

}  // namespace scenes::world
