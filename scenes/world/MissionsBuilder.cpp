/*
 * Builds three target missions (catching fish, destroying traffic vehicles, hunting sharks) and
 * connects them to the hub. For each one a controller component is created, its HUD is built on a
 * shared canvas, the buttons are bound to the controller's methods, and the finished controller is
 * stored in the hub. Things meant to be copied hang under one templates object, which is switched
 * off once all three missions are built. Traffic cars are connected one at a time by
 * BindTrafficCarHooks, and DescribeMissions reads the counters back through the hub's Instance.
 */
#include "scenes/world/MissionsBuilder.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "abilities/core/zkHealthController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "modes/missions/FishBehavior.h"
#include "modes/missions/HeroBoatModeController.h"
#include "modes/missions/HeroFishModeController.h"
#include "modes/missions/HeroHelicopterModeController.h"
#include "modes/missions/TrafficCarSpawner.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/world/MissionsLayout.h"
#include "scenes/world/PhoneBuilder.h"
#include "vehicles/weapons/zkVWDeadExplosion.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::World;
using menu::Place;

constexpr int kMissionsSorting = 4;  // under the offers

// Where each piece of a mission's HUD sits.
constexpr Place kGroup{"uiGroup", 0.5f, 0.9f, 600, 120};
constexpr Place kCounter{"CounterText", 0.5f, 0.92f, 560, 50};
constexpr Place kTarget{"TargetText", 0.8f, 0.92f, 120, 50};
constexpr Place kBar{"progressBar", 0.5f, 0.87f, 560, 24};
constexpr Place kPopupLine{"popupText", 0.5f, 0.6f, 800, 90};
constexpr Place kCountdownLine{"missionCountdownText", 0.5f, 0.55f, 700, 60};
constexpr Place kCountdownBar{"missionCountdownBar", 0.5f, 0.48f, 600, 24};
// The leftmost button of a row. At supplies the real name and the shift to the right, so this is
// used as a pattern and not placed as it is.
constexpr Place kFirst{"", 0.35f, 0.3f, 300, 90};
constexpr float kButtonSpacing = 0.15f;  // of the screen's width between a panel's buttons
constexpr Place kSpawnVehiclesMission{"SpawnHeliCopterMode", 0.95f, 0.6f, 110, 110};
constexpr float kEntriesColumn = 0.8f;  // of the screen's width: the phone's column of mission entries

// The pieces a mission's HUD and panels give it.
struct MissionHud {
    SceneObject* group = nullptr;
    engine::Text* counter = nullptr;
    engine::Text* target = nullptr;
    engine::Slider* bar = nullptr;
    SceneObject* success = nullptr;
    // Both pop-up pointers stay null when BuildHud is called without a pop-up, as for the shark
    // hunt.
    SceneObject* popup = nullptr;
    engine::Text* popupLine = nullptr;
};

// Puts the owner in front because the missions share a canvas and use the same field names:
// "HeroFishModeController.progressBar" and "HeroBoatModeController.progressBar" stay distinct.
std::string Named(const char* owner, const char* field) { return fmt::format("{}.{}", owner, field); }

// The returned Place points into `name` and does not own the text. The string must live,
// unchanged, for as long as the Place is used, which is why callers keep it in a local variable
// instead of storing a Place made from a temporary.
Place At(const Place& place, const std::string& name, float dx = 0) {
    Place named = place;
    named.name = name.c_str();
    named.x += dx;
    return named;
}

engine::Text& Line(World& world, const Place& place, engine::Transform& parent) {
    return menu::Placed(world, place, parent).AddComponent<engine::Text>();
}

// Builds a fresh controller per call, so each pop-up has its own. It has two states of 0.3 s, and
// no transition between them is set up here.
std::shared_ptr<engine::AnimatorController> PopupAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>("PopUp");
    engine::AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    base.AddState("PopUpOpen", 0.3f);
    base.AddState("PopUpClose", 0.3f);
    return controller;
}

// Buttons on `panel`, left to right, each calling its method on `mission`.
template <class Mission>
void Buttons(World& world, SceneObject& panel, Mission& mission, const char* owner,
             std::initializer_list<std::pair<const char*, void (Mission::*)()>> buttons) {
    // The shift starts at zero and grows by 0.15 per button, so a row of two stands at 0.35 and
    // 0.5. The order of the list is the order on screen.
    float dx = 0;
    for (const auto& [name, method] : buttons) {
        // Declared inside the loop so that the text lives until AddButton has returned; the Place
        // built from it holds just a pointer.
        const std::string named = Named(owner, name);
        menu::AddButton(world, At(kFirst, named, dx), panel.transform()).onClick.AddListener(&mission, method);
        dx += kButtonSpacing;
    }
}

// Texts and bar are children of the group and go on and off with it. The success panel and the
// pop-up hang on the canvas instead, so they can be shown while the group is hidden. Both of them
// start hidden.
MissionHud BuildHud(World& world, SceneObject& canvas, const char* owner, bool popup) {
    MissionHud hud;
    // One string is reused for several names. That works because the Place made from it is
    // consumed in the next statement, before the string is assigned again.
    std::string name = Named(owner, "uiGroup");
    hud.group = &menu::Placed(world, At(kGroup, name), canvas.transform());
    name = Named(owner, "counterText");
    hud.counter = &Line(world, At(kCounter, name), hud.group->transform());
    name = Named(owner, "targetText");
    hud.target = &Line(world, At(kTarget, name), hud.group->transform());
    name = Named(owner, "progressBar");
    hud.bar = &menu::Placed(world, At(kBar, name), hud.group->transform()).AddComponent<engine::Slider>();
    hud.success = &menu::Panel(world, Named(owner, "successPanel").c_str(), canvas.transform(), false);
    if (popup) {
        hud.popup = &menu::Panel(world, Named(owner, "popupMessage").c_str(), canvas.transform(), false);
        hud.popup->AddComponent<engine::Animator>().SetController(PopupAnimator());
        name = Named(owner, "popupText");
        hud.popupLine = &Line(world, At(kPopupLine, name), hud.popup->transform());
    }
    return hud;
}

// An effect template: a short burst of particles, switched off until copied.
engine::ParticleSystem& Effect(World& world, const char* name, engine::Transform& templates) {
    // The effect's own active flag is left alone. It is hidden by its parent, which BuildMissions
    // switches off at the end, so `templates` has to be that parent.
    SceneObject& effect = world.CreateObject(name, &templates);
    return effect.AddComponent<engine::ParticleSystem>();
}

// Sets the world position after parenting, so `at` is a world coordinate wherever the parent
// stands.
engine::Ref<engine::Transform> Point(World& world, const std::string& name, const engine::Vector3& at,
                                     engine::Transform& parent) {
    SceneObject& point = world.CreateObject(name, &parent);
    point.transform().SetPosition(at);
    return &point.transform();
}

// A target with a trigger that the bodies of the player enter, switched off until copied.
SceneObject& Target(World& world, const char* name, float radius, engine::Transform& templates) {
    SceneObject& target = world.CreateObject(name, &templates);
    auto& trigger = target.AddComponent<engine::SphereCollider>();
    // A trigger reports bodies without stopping them, so a target can be swum or driven into. The
    // radius is in metres: 0.8 for a fish, 1.5 for a shark.
    trigger.SetRadius(radius);
    trigger.SetIsTrigger(true);
    target.AddComponent<FishBehavior>();
    target.SetActive(false);
    return target;
}

// A mission's HUD pieces into its fields.
template <class M>
struct HudFields {
    // Member pointers, because the controllers name the same piece differently: the counter is
    // fishCounterText in one and boatCounterText in another. Callers fill these by position, and
    // `counter` and `target` have the same type, so swapping them compiles and shows the numbers
    // in the wrong texts.
    engine::Ref<SceneObject> M::*group;
    engine::Ref<engine::Text> M::*counter;
    engine::Ref<engine::Text> M::*target;
    engine::Ref<engine::Slider> M::*bar;
    engine::Ref<SceneObject> M::*success;
};

// Copies the five pieces that all three missions have. The pop-up is left out because the shark
// hunt has none; the other two set it themselves.
template <class M>
void TakeHud(M& mission, const MissionHud& hud, const HudFields<M>& fields) {
    mission.*fields.group = hud.group;
    mission.*fields.counter = hud.counter;
    mission.*fields.target = hud.target;
    mission.*fields.bar = hud.bar;
    mission.*fields.success = hud.success;
}

// The buttons of a mission without an accept panel: skip and exit on its HUD, next and restart on its
// success panel.
template <class M>
void RunButtons(World& world, const MissionHud& hud, M& mission, const char* owner) {
    // The two rows both start at kFirst but on different parents: one on the HUD group for a run
    // in progress, one on the success panel. M must have all four methods with these names, or the
    // template does not compile.
    Buttons(world, *hud.group, mission, owner, {{"SkipMission", &M::SkipMission}, {"ExitMission", &M::ExitMission}});
    Buttons(world, *hud.success, mission, owner,
            {{"NextMission", &M::NextMission}, {"RestartMission", &M::RestartMission}});
}

// A point per position, named after `name` and its index, under an object of its own.
template <std::size_t N>
std::vector<engine::Ref<engine::Transform>> SpawnPoints(World& world, const char* name,
                                                        const std::array<Vector3, N>& positions) {
    // The parent takes the plural name and the points an index from zero: "FishSpawnPoints" holds
    // "FishSpawnPoint_0" to "FishSpawnPoint_5". The result keeps the order of `positions`.
    SceneObject& points = world.CreateObject(fmt::format("{}s", name));
    std::vector<engine::Ref<engine::Transform>> placed;
    for (std::size_t i = 0; i < N; ++i)
        placed.push_back(Point(world, fmt::format("{}_{}", name, i), positions[i], points.transform()));
    return placed;
}

// Unlike the other two, this mission is offered on a panel with accept and decline buttons and a
// countdown. It therefore does not use RunButtons, and its success panel has a single button, to
// leave.
void BuildFishMission(World& world, HeroPlayerSkinsHandler& hub, SceneObject& canvas, engine::Transform& templates) {
    constexpr const char* kOwner = "HeroFishModeController";
    SceneObject& object = world.CreateObject(kOwner);
    auto& mission = object.AddComponent<HeroFishModeController>();
    mission.fishPrefab = &Target(world, "Fish", kFishTriggerRadius, templates);
    // Six points, 10 m out from the parked creature and then 8 m apart: 10, 18, 26, 34, 42 and 50
    // m.
    mission.spawnPoints = SpawnPoints(world, "FishSpawnPoint", kFishSpawnPoints);
    const MissionHud hud = BuildHud(world, canvas, kOwner, true);
    using M = HeroFishModeController;
    TakeHud(mission, hud, {&M::uiGroup, &M::fishCounterText, &M::targetFishesText, &M::progressBar, &M::successPanel});
    mission.popupMessage = hud.popup;
    mission.popupText = hud.popupLine;
    SceneObject& panel = menu::Panel(world, "HeroFishModeController.missionPanel", canvas.transform(), false);
    std::string name = Named(kOwner, "missionCountdownText");
    // The countdown's text and bar are children of the mission panel, so they appear and vanish
    // with the offer.
    mission.missionCountdownText = &Line(world, At(kCountdownLine, name), panel.transform());
    name = Named(kOwner, "missionCountdownBar");
    mission.missionCountdownBar =
        &menu::Placed(world, At(kCountdownBar, name), panel.transform()).AddComponent<engine::Slider>();
    mission.missionPanel = &panel;
    Buttons(world, panel, mission, kOwner, {{"AcceptMission", &M::AcceptMission}, {"DeclineMisson", &M::DeclineMisson}});
    Buttons(world, *hud.success, mission, kOwner, {{"LeaveMission", &M::LeaveMission}});
    mission.coinParticle = &Effect(world, "CoinParticle", templates);
    // Stands on its own instead of under the templates' parent, so it can be switched on in place.
    // The coin effect above is a template to be copied.
    mission.confettiParticle = &world.CreateObject("HeroFishModeController.confettiParticle");
    mission.confettiParticle->SetActive(false);
    // The source sits on the controller's own object; of the three missions this is the one that
    // is given a source here.
    mission._AudioSource = &object.AddComponent<engine::AudioSource>();
    mission.fishSound = engine::AudioClip::Create("FishCaught", 0.5f);
    mission.completeSound = engine::AudioClip::Create("MissionComplete", 2);
    mission.missionStartSound = engine::AudioClip::Create("MissionStart", 1);
    mission.confettiSound = engine::AudioClip::Create("Confetti", 2);
    // Stored last, when the controller's fields are filled, so the hub does not hold a half-built
    // mission.
    hub._FishModeController = &mission;
}

// There are no prefab and no spawn points here: the targets are the cars of the road traffic,
// which report their deaths through BindTrafficCarHooks.
void BuildVehiclesMission(World& world, HeroPlayerSkinsHandler& hub, SceneObject& canvas,
                          engine::Transform& templates) {
    constexpr const char* kOwner = "HeroHelicopterModeController";
    auto& mission = world.CreateObject(kOwner).AddComponent<HeroHelicopterModeController>();
    const MissionHud hud = BuildHud(world, canvas, kOwner, true);
    using M = HeroHelicopterModeController;
    TakeHud(mission, hud,
            {&M::uiGroup, &M::destroyedCounterText, &M::targetVehiclesText, &M::progressBar, &M::successPanel});
    mission.popupMessage = hud.popup;
    mission.popupText = hud.popupLine;
    RunButtons(world, hud, mission, kOwner);
    // Its scene control: starts a run, or ends the one that goes.
    menu::AddButton(world, kSpawnVehiclesMission, canvas.transform())
        .onClick.AddListener(&mission, &M::SpawnHeliCopterMode);
    // Fire first, then smoke: destructionEffect is a list, and both templates go into it.
    for (const char* effect : {"DestructionFire", "DestructionSmoke"})
        mission.destructionEffect.emplace_back(&Effect(world, effect, templates));
    mission.destructionSound = engine::AudioClip::Create("VehicleDestroyed", 1);
    mission.completeSound = engine::AudioClip::Create("MissionComplete", 2);
    hub._HelicopterModeController = &mission;
}

// The controller's names speak of boats, but its targets are sharks: boatPrefab takes the shark
// template and boatCounterText the sharks' counter.
void BuildSharkHunt(World& world, HeroPlayerSkinsHandler& hub, SceneObject& canvas, engine::Transform& templates) {
    constexpr const char* kOwner = "HeroBoatModeController";
    auto& mission = world.CreateObject(kOwner).AddComponent<HeroBoatModeController>();
    SceneObject& shark = Target(world, "Shark", kSharkTriggerRadius, templates);
    auto& health = shark.AddComponent<zkHealthController>();
    // Maximum and current health are set together so that a shark starts full, at 50 of 50. The
    // maximum is an int and the current value a float, hence the cast.
    health.maxHealth = static_cast<int>(kSharkHealth);
    health.currentHealth = kSharkHealth;
    // The same component that traffic cars carry serves here as the link from a death to the
    // mission. The shark's onDead calls OnDestroyFish, where a car's explosion calls DeadReset.
    auto& hooks = shark.AddComponent<TrafficCarSpawner>();
    health.onDead.AddListener(&hooks, &TrafficCarSpawner::OnDestroyFish);
    mission.boatPrefab = &shark;
    // Six points, 20 m out from the boat's marker and then 12 m apart: 20, 32, 44, 56, 68 and 80
    // m, all at the height of the sea surface.
    mission.spawnPoints = SpawnPoints(world, "SharkSpawnPoint", kSharkSpawnPoints);
    const MissionHud hud = BuildHud(world, canvas, kOwner, false);
    using M = HeroBoatModeController;
    TakeHud(mission, hud, {&M::uiGroup, &M::boatCounterText, &M::targetBoatsText, &M::progressBar, &M::successPanel});
    RunButtons(world, hud, mission, kOwner);
    mission.coinParticle = &Effect(world, "SharkCoinParticle", templates);
    mission.confettiParticle = &world.CreateObject("HeroBoatModeController.confettiParticle");
    mission.confettiParticle->SetActive(false);
    mission.boatSound = engine::AudioClip::Create("SharkCaught", 0.5f);
    mission.completeSound = engine::AudioClip::Create("MissionComplete", 2);
    mission.confettiSound = engine::AudioClip::Create("Confetti", 2);
    hub._BoatModeController = &mission;
}

// Takes the fields as member pointers, since each controller names its count, target and running
// flag differently. A mission the hub does not hold becomes a JSON null, so its key remains in the
// summary.
template <class Mission>
nlohmann::json Counter(const Mission* mission, int Mission::*count, int Mission::*target, bool Mission::*running) {
    if (!mission) return nullptr;
    return {{"running", mission->*running}, {"counter", mission->*count}, {"target", mission->*target}};
}

// The phone's direct entries into the rides with their missions, named after the hub's entries, in a
// column beside the modes' entries.
void BuildMissionEntries(World& world, HeroPlayerSkinsHandler& hub) {
    using Hub = HeroPlayerSkinsHandler;
    constexpr PhoneEntry kEntries[] = {{"EnterCrocodileMode", &Hub::EnterCrocodileMode},
                                       {"EnterSharkMode", &Hub::EnterSharkMode},
                                       {"EnterHeliCopterMode", &Hub::EnterHeliCopterMode},
                                       {"EnterCarMode", &Hub::EnterCarMode},
                                       {"EnterBoatMode", &Hub::EnterBoatMode}};
    // The modes' column is at 0.5 of the screen's width, so this one at 0.8 stands clear of it.
    AddPhoneEntries(world, hub, kEntries, kEntriesColumn);
}

}  // namespace

void BuildMissions(World& world, HeroPlayerSkinsHandler& hub) {
    SceneObject& canvas = menu::ScreenCanvas(world, "MissionsCanvas");
    // The three missions' HUDs share this one canvas, so its order applies to all of them.
    canvas.GetComponent<engine::Canvas>()->SetSortingOrder(kMissionsSorting);
    SceneObject& templates = world.CreateObject("MissionTemplates");
    BuildFishMission(world, hub, canvas, templates.transform());
    BuildVehiclesMission(world, hub, canvas, templates.transform());
    BuildSharkHunt(world, hub, canvas, templates.transform());
    // Comes after the three builders, when the effects and targets already hang under it. This one
    // call hides the effect templates, which have no switch-off of their own.
    templates.SetActive(false);
    BuildMissionEntries(world, hub);
}

// A car lacking either component is left as it is, without an error. Each call adds a listener and
// does not look for an earlier one, so bind a car once.
void BindTrafficCarHooks(SceneObject& car) {
    auto* hooks = car.GetComponent<TrafficCarSpawner>();
    auto* explosion = car.GetComponent<zkVWDeadExplosion>();
    if (hooks && explosion) explosion->OnExplosion.AddListener(hooks, &TrafficCarSpawner::DeadReset);
}

void DescribeMissions(nlohmann::json& summary) {
    const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    // Without a hub the summary gets no `missions` key at all, unlike a missing mission, which is
    // written as null.
    if (!hub) return;
    using Fish = HeroFishModeController;
    using Vehicles = HeroHelicopterModeController;
    using Sharks = HeroBoatModeController;
    // Assigns the whole object and so replaces an earlier `missions` value. A waiting mission
    // reads as running false with its counter and target still given.
    summary["missions"] = {
        {"fish", Counter(hub->_FishModeController.get(), &Fish::currentFishesCaught, &Fish::targetFishes,
                         &Fish::isFishModeActive)},
        {"vehicles", Counter(hub->_HelicopterModeController.get(), &Vehicles::currentVehiclesDestroyed,
                             &Vehicles::targetVehicles, &Vehicles::isHelicopterModeActive)},
        {"sharks", Counter(hub->_BoatModeController.get(), &Sharks::currentBoatsCaught, &Sharks::targetBoats,
                           &Sharks::isBoatModeActive)},
    };
}

}  // namespace scenes::world
