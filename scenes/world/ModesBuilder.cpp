/*
 * Builds the bottle range, the duck pond and the jungle stunt, and gives the hub a manager for
 * each. A manager gets its spawn point first, then its level templates, its HUD and its sounds.
 * Levels are built switched off at the origin with points in their own coordinates, so they can be
 * placed as a whole at the manager's spawn point. BuildModeHud has to run before any button is put
 * on the success or fail panel, because it creates the success panel and the canvas.
 * BuildModeEntries adds the phone's buttons, and DescribeModes reports progress from the managers'
 * Instance pointers.
 */
#include "scenes/world/ModesBuilder.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/health/vHealthController.h"
#include "modes/shooting/Bottle.h"
#include "modes/shooting/Duck.h"
#include "modes/shooting/DuckLevelManager.h"
#include "modes/shooting/HeroBottleShootingGameManager.h"
#include "modes/shooting/HeroDuckShootingGameManager.h"
#include "modes/shooting/LevelManager.h"
#include "modes/stunts/HeroJungleStuntGameManager.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/world/CourseTrigger.h"
#include "scenes/world/DrivableCarBuilder.h"
#include "scenes/world/ModesLayout.h"
#include "scenes/world/PhoneBuilder.h"
#include "scenes/world/WorldLayout.h"
#include "scenes/world/WorldScene.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::World;
using menu::Place;

constexpr int kModesSorting = 4;  // under the offers, the pause and the loading panels
constexpr float kTargetHealth = 1;  // one shot breaks a bottle or kills a duck

// ---- The mode's HUD -------------------------------------------------------------------------------------

// Where two managers hold a field of the same name, the object is named after the manager too.
std::string Named(const char* manager, const char* field) { return fmt::format("{}.{}", manager, field); }

// Created hidden. The temporary name lives until the full statement ends, which covers the call
// that takes its pointer.
SceneObject& HudPanel(World& world, SceneObject& canvas, const char* manager, const char* field) {
    return menu::Panel(world, Named(manager, field).c_str(), canvas.transform(), false);
}

// Centred at 0.5 across, so a caller chooses just the parent and the height.
engine::Text& HudText(World& world, SceneObject& parent, const char* name, float y) {
    return menu::Element(world, Place{name, 0.5f, y, 600, 60}, parent.transform()).AddComponent<engine::Text>();
}

template <class Manager, class Method>
void HudButton(World& world, SceneObject& parent, Manager& manager, const char* name, float x, Method method) {
    // The height is fixed at 0.35, so buttons on one parent form a row and need different values
    // of `x`.
    menu::AddButton(world, Place{name, x, 0.35f, 260, 90}, parent.transform()).onClick.AddListener(&manager, method);
}

// The success panel's next, restart and leave buttons, and the exit beside the panels, each named after
// the operation it calls.
template <class Manager>
struct PanelButtons {
    // The arrays are parallel: names[i] belongs to calls[i]. Indexes 0 to 2 are next, restart and
    // leave; index 3 is the exit, which is placed differently.
    const char* names[4];
    void (Manager::*calls[4])();
};

// Dereferences the manager's successPanel, so BuildModeHud must have filled it. The canvas to pass
// is the one that call returned.
template <class Manager>
void AddPanelButtons(World& world, SceneObject& canvas, Manager& manager, const PanelButtons<Manager>& buttons) {
    // Next at 0.3, restart at 0.5 and leave at 0.7 of the width, matching indexes 0 to 2.
    constexpr float kAlong[] = {0.3f, 0.5f, 0.7f};
    for (int i = 0; i < 3; ++i) HudButton(world, *manager.successPanel, manager, buttons.names[i], kAlong[i], buttons.calls[i]);
    // The exit goes on the canvas and not on the success panel, so that it can be reached while
    // that panel is hidden. At 0.1 it stays left of the row.
    HudButton(world, canvas, manager, buttons.names[3], 0.1f, buttons.calls[3]);
}

// The panels, texts and buttons every level mode has, named after the manager's fields.
template <class Manager>
SceneObject& BuildModeHud(World& world, Manager& manager, const char* name) {
    // Each mode has a canvas of its own, named after its manager. It is returned so that the
    // caller can add the panels that just this mode has.
    SceneObject& canvas = menu::ScreenCanvas(world, fmt::format("{}Canvas", name).c_str());
    canvas.GetComponent<engine::Canvas>()->SetSortingOrder(kModesSorting);
    manager.instructionPanel = &HudPanel(world, canvas, name, "instructionPanel");
    // Dereferences the panel stored on the line before, so these two assignments cannot change
    // places.
    manager.instructionText = &HudText(world, *manager.instructionPanel, Named(name, "instructionText").c_str(), 0.6f);
    manager.successPanel = &HudPanel(world, canvas, name, "successPanel");
    manager.loadingPanel = &HudPanel(world, canvas, name, "loadingPanel");
    manager.skipStuntButton = &menu::Element(world, Place{Named(name, "skipStuntButton").c_str(), 0.9f, 0.8f, 120, 90},
                                             canvas.transform());
    manager.resetStuntButton = &menu::Element(
        world, Place{Named(name, "resetStuntButton").c_str(), 0.9f, 0.68f, 120, 90}, canvas.transform());
    // Both were made as plain elements, so the Button component is added here and they are then
    // switched off. The loop walks over the addresses of the two fields; `template` is needed
    // because the type depends on Manager.
    for (const auto* button : {&manager.skipStuntButton, &manager.resetStuntButton}) {
        (*button)->template AddComponent<engine::Button>();
        (*button)->SetActive(false);
    }
    return canvas;
}

// The free-roam HUD the modes hide while a level runs.
void HideWithTheModes(LevelModeManager& manager, const HeroPlayerSkinsHandler& hub) {
    // Takes over the two controls only if the hub already holds them. They must therefore be set
    // before BuildModes runs: an empty reference is skipped silently, and that control is then not
    // in the manager's list to hide.
    for (const HeroPlayerSkinsHandler::ObjectRef* object : {&hub.MobileButton, &hub.PlayerAbilititesButton})
        if (*object) manager.extraUIComponents.push_back(*object);
}

// Serves for the break, hit and completion effects as well as for confetti. Each is an object of
// its own with an empty-handed particle system, switched off until needed.
SceneObject& Confetti(World& world, const char* name) {
    SceneObject& confetti = world.CreateObject(name);
    confetti.AddComponent<engine::ParticleSystem>();
    confetti.SetActive(false);
    return confetti;
}

// Uses the local position, so a point moves and turns with its level when that is placed in the
// world. A world position here would leave the points behind at the origin.
SceneObject& Point(World& world, const char* name, engine::Transform& parent, const Vector3& at) {
    SceneObject& point = world.CreateObject(name, &parent);
    point.transform().SetLocalPosition(at);
    return point;
}

// A target the gun breaks with one shot: its health's death calls `dies` on its component.
template <class T>
T& ShotTarget(World& world, const char* name, const Vector3& size, void (T::*dies)()) {
    SceneObject& target = world.CreateObject(name);
    target.AddComponent<engine::BoxCollider>().SetSize(size);
    auto& health = target.AddComponent<vHealthController>();
    // Maximum and current health are both 1, so the first hit that takes a full point kills.
    health.maxHealth = static_cast<int>(kTargetHealth);
    health.currentHealth = kTargetHealth;
    // Added before the listener is bound, since the listener needs the component's address. The
    // object is switched off last, as it is a template.
    T& component = target.AddComponent<T>();
    health.onDead.AddListener(&component, dies);
    target.SetActive(false);
    return component;
}

// A mode's manager on its own object, its levels built at `at`, turned to `heading`.
template <class Manager>
Manager& BuildManager(World& world, const char* name, const Vector3& at, float heading) {
    // Creates the manager and, as a separate object, the place where its levels appear. `heading`
    // is in degrees about the vertical axis; 0 leaves the levels' z axis along the world's.
    auto& manager = world.CreateObject(name).AddComponent<Manager>();
    manager.levelSpawnPoint = &world.CreateObject(Named(name, "levelSpawnPoint")).transform();
    manager.levelSpawnPoint->SetPositionAndRotation(at, engine::Quaternion::Euler(0, heading, 0));
    return manager;
}

// ---- Bottle shooting ------------------------------------------------------------------------------------

SceneObject& BottleLevel(World& world, int number, std::span<const float> bottles, SceneObject& bottle) {
    SceneObject& level = world.CreateObject(fmt::format("BottleLevel_{}", number));
    auto& placer = level.AddComponent<LevelManager>();
    placer.bottlePrefabs.emplace_back(&bottle);
    // The shelf has a solid box and belongs to the level, so it is placed together with the
    // bottles' points.
    SceneObject& shelf = Point(world, "Shelf", level.transform(), kBottleShelf);
    shelf.AddComponent<engine::BoxCollider>().SetSize(kBottleShelfSize);
    // A bottle's entry in `bottles` is its offset along the shelf. Height and depth are the same
    // for all, the depth being the shelf's own, so the bottles stand in one line on it. The number
    // of entries decides the number of points.
    for (std::size_t i = 0; i < bottles.size(); ++i)
        placer.bottleSpawnPoints.emplace_back(
            &Point(world, fmt::format("BottlePoint_{}", i).c_str(), level.transform(),
                   {bottles[i], kBottleOnShelf, kBottleShelf.z})
                 .transform());
    // The level stays a template: it is switched off once its shelf and points are in.
    level.SetActive(false);
    return level;
}

void BuildBottleRange(World& world, HeroPlayerSkinsHandler& hub) {
    constexpr const char* kName = "HeroBottleShootingGameManager";
    auto& manager = BuildManager<HeroBottleShootingGameManager>(world, kName, kBottleRange, kBottleRangeHeading);
    // One bottle template serves both levels, so a change to it shows in each.
    SceneObject& bottle = ShotTarget<Bottle>(world, "Bottle", kBottleSize, &Bottle::DestroyBottle).gameObject();
    // The order of levelPrefabs is the order of the levels: BottleLevel_1 is at index 0 and
    // BottleLevel_2 at index 1.
    manager.levelPrefabs.emplace_back(&BottleLevel(world, 1, kBottleLevel1, bottle));
    manager.levelPrefabs.emplace_back(&BottleLevel(world, 2, kBottleLevel2, bottle));
    // Has to precede the counter and the buttons: the first needs the canvas, the second the
    // success panel it creates.
    SceneObject& canvas = BuildModeHud(world, manager, kName);
    manager.bottleCounterUI = &menu::Panel(world, "bottleCounterUI", canvas.transform(), false);
    manager.destroyedBottlesText = &HudText(world, *manager.bottleCounterUI, "destroyedBottlesText", 0.9f);
    manager.progressBarSlider =
        &menu::Element(world, Place{"HeroBottleShootingGameManager.progressBarSlider", 0.5f, 0.85f, 400, 30},
                       manager.bottleCounterUI->transform())
             .AddComponent<engine::Slider>();
    using Bottles = HeroBottleShootingGameManager;
    // Names and methods are listed in the order next, restart, leave, exit. AddPanelButtons goes
    // by position, so moving one entry means moving its partner too.
    AddPanelButtons<Bottles>(world, canvas, manager,
                             {{"NextLevelBottleShooting", "RestartBottleShooting", "LeaveBottleShooting",
                               "ExitBottleShooting"},
                              {&Bottles::NextLevelBottleShooting, &Bottles::RestartBottleShooting,
                               &Bottles::LeaveBottleShooting, &Bottles::ExitBottleShooting}});
    manager.confettiParticle = &Confetti(world, "confettiParticle");
    manager.destroyBottleParticle = &Confetti(world, "destroyBottleParticle");
    manager.destroyBottleSound = engine::AudioClip::Create("BottleBreak", 0.6f);
    manager.confettiSound = engine::AudioClip::Create("Confetti", 1.5f);
    HideWithTheModes(manager, hub);
    hub._BottleShootingGameManager = &manager;
}

// ---- Duck shooting --------------------------------------------------------------------------------------

// A duck of each kind: its states and death clips on its own animator.
SceneObject& DuckTemplate(World& world, Duck::DuckType type, const char* name) {
    // Dying calls DestroyDuck through the health's onDead. ShotTarget returns the component
    // already switched off, and the rest is added to it afterwards.
    Duck& duck = ShotTarget<Duck>(world, name, kDuckSize, &Duck::DestroyDuck);
    duck.duckType = type;
    // Every kind gets a controller with all seven states, not just those of its own type, so
    // whichever name is asked for exists. The three deaths differ in length: 1.2 s, 0.8 s in
    // flight and 1.5 s in the water.
    auto controller = std::make_shared<engine::AnimatorController>(name);
    engine::AnimatorControllerLayer& layer = controller->AddLayer("Base");
    for (const char* state : {"Idle", "Floating", "Flying", "Walking"}) layer.AddState(state, 1, true);
    layer.AddState("Death", 1.2f);
    layer.AddState("FlyDeath", 0.8f);
    layer.AddState("SwimDeath", 1.5f);
    auto& animator = duck.gameObject().AddComponent<engine::Animator>();
    animator.SetController(controller);
    // The duck is handed its animator here, so it has no need to look for one.
    duck.animator = &animator;
    return duck.gameObject();
}

void AddPaths(World& world, engine::Transform& level, std::span<const DuckPath> paths,
              DuckLevelManager::Points& starts, DuckLevelManager::Points& ends, const char* kind) {
    // Adds one start and one end per path, so starts[i] and ends[i] belong together. The two lists
    // must grow in step or a duck would head for the end of another path.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        starts.emplace_back(&Point(world, fmt::format("{}Start_{}", kind, i).c_str(), level, paths[i].from).transform());
        ends.emplace_back(&Point(world, fmt::format("{}End_{}", kind, i).c_str(), level, paths[i].to).transform());
    }
}

SceneObject& DuckLevel(World& world, int number, std::span<const engine::Ref<SceneObject>> ducks, int floating) {
    SceneObject& level = world.CreateObject(fmt::format("DuckLevel_{}", number));
    auto& placer = level.AddComponent<DuckLevelManager>();
    // Both levels receive the same four templates; what tells them apart is their duckType.
    placer.duckPrefabs.assign(ducks.begin(), ducks.end());
    AddPaths(world, level.transform(), kFloatingPaths, placer.floatingDuckStartPoints, placer.floatingDuckEndPoints,
             "Floating");
    AddPaths(world, level.transform(), kFlyingPaths, placer.flyingDuckStartPoints, placer.flyingDuckEndPoints, "Flying");
    AddPaths(world, level.transform(), kWalkingPaths, placer.walkingDuckStartPoints, placer.walkingDuckEndPoints,
             "Walking");
    // Idle ducks do not travel, so they have one point each instead of a pair.
    for (std::size_t i = 0; i < std::size(kIdleDucks); ++i)
        placer.idleDuckPoints.emplace_back(
            &Point(world, fmt::format("Idle_{}", i).c_str(), level.transform(), kIdleDucks[i]).transform());
    // Points are made for all paths and idle spots, and the counts say how many ducks of a kind
    // there are. With one flying, one walking and one idle duck, level 1 has 2 + 3 = 5 ducks and
    // level 2 has 3 + 3 = 6.
    placer.floatingDuckCount = floating;
    placer.flyingDuckCount = 1;
    placer.walkingDuckCount = 1;
    placer.idleDuckCount = 1;
    level.SetActive(false);
    return level;
}

void BuildDuckPond(World& world, HeroPlayerSkinsHandler& hub) {
    constexpr const char* kName = "HeroDuckShootingGameManager";
    auto& manager = BuildManager<HeroDuckShootingGameManager>(world, kName, kDuckPond, kDuckPondHeading);
    // The same transform under two fields: moving one moves the other. The stunt uses separate
    // objects for these.
    manager.specificPosition = manager.levelSpawnPoint;
    const engine::Ref<SceneObject> ducks[] = {
        &DuckTemplate(world, Duck::DuckType::Floating, "FloatingDuck"),
        &DuckTemplate(world, Duck::DuckType::Flying, "FlyingDuck"),
        &DuckTemplate(world, Duck::DuckType::Idle, "IdleDuck"),
        &DuckTemplate(world, Duck::DuckType::Walking, "WalkingDuck"),
    };
    // The first level floats two ducks, the second all three (on their own paths).
    manager.levelPrefabs.emplace_back(&DuckLevel(world, 1, ducks, 2));
    // Shares its duck templates with level 1 and differs from it just in the number of floating
    // ducks.
    manager.levelPrefabs.emplace_back(&DuckLevel(world, 2, ducks, 3));
    // One target per level, read in the order of levelPrefabs, so kDuckTargets needs an entry for
    // each of the two levels.
    manager.totalDucksToKillPerLevel.assign(std::begin(kDuckTargets), std::end(kDuckTargets));
    SceneObject& canvas = BuildModeHud(world, manager, kName);
    manager.duckCounterUI = &menu::Panel(world, "duckCounterUI", canvas.transform(), false);
    manager.totalDucksText = &HudText(world, *manager.duckCounterUI, "totalDucksText", 0.95f);
    manager.destroyedDucksText = &HudText(world, *manager.duckCounterUI, "destroyedDucksText", 0.9f);
    using Ducks = HeroDuckShootingGameManager;
    // Same order as for the bottles: next, restart, leave, exit.
    AddPanelButtons<Ducks>(world, canvas, manager,
                           {{"NextLevelDuckShooting", "RestartDuckShooting", "LeaveDuckShooting", "ExitDuckShooting"},
                            {&Ducks::NextLevelDuckShooting, &Ducks::RestartDuckShooting, &Ducks::LeaveDuckShooting,
                             &Ducks::ExitDuckShooting}});
    manager.confettiParticles = &Confetti(world, "confettiParticles");
    manager.destroyDuckParticle = &Confetti(world, "destroyDuckParticle");
    manager.destroyDuckSound = engine::AudioClip::Create("DuckHit", 0.5f);
    manager.successSound = engine::AudioClip::Create("DuckSuccess", 1.5f);
    HideWithTheModes(manager, hub);
    hub._DuckShootingGameManager = &manager;
}

// ---- The jungle stunt -----------------------------------------------------------------------------------

using StuntReaction = void (HeroJungleStuntGameManager::*)();

// A trigger of the course that calls `reactions`, in their order, when a car drives in.
void Gate(World& world, engine::Transform& course, const char* name, const Vector3& at, const Vector3& size,
          HeroJungleStuntGameManager& manager, std::initializer_list<StuntReaction> reactions) {
    // `at` is in the course's own coordinates and is the middle of the box, so a gate that stands
    // on the ground needs half its height as y.
    SceneObject& gate = Point(world, name, course, at);
    auto& box = gate.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    auto& trigger = gate.AddComponent<CourseTrigger>();
    // Bound in the list's order, one listener per reaction. The list is read during this call
    // alone and need not outlive it.
    for (const StuntReaction reaction : reactions) trigger.onVehicleEnter.AddListener(&manager, reaction);
}

// A container lying across the lane at `along`, its take-off ramp before it, and the volume over it where a
// car passing counts a jump. The course stands at the origin while it is built, so its points are its own.
void Container(World& world, engine::Transform& course, int index, float along, HeroJungleStuntGameManager& manager) {
    // `face` is the container's near side, where the ramp has to end. `run` is the ramp's length
    // on the ground, height over the tangent of the slope. Were the height 3 and the slope 45
    // degrees, the run would be 3 and the ramp itself hypot(3, 3), about 4.24 long.
    const float height = kContainerSize.y, face = along - kContainerSize.z / 2;
    const float run = height / std::tan(kTakeOffSlope * engine::Mathf::Deg2Rad);
    // The ramp's middle lies half a run before the container and at half its height, lowered by
    // half the thickness so that its upper surface and not its core leads to the top edge. The
    // slope is negated so that the end towards the container is the raised one.
    PlaceBlock(world,
               {"TakeOff", "Untagged", 0, {0, height / 2 - kRampThickness / 2, face - run / 2},
                {kContainerSize.x, kRampThickness, std::hypot(run, height)}},
               course, -kTakeOffSlope)
        .gameObject()
        .SetName(fmt::format("TakeOff_{}", index));
    // A centre at half the height rests the container on the course's ground at y 0. Both blocks
    // are renamed after placing so that the names carry the index.
    PlaceBlock(world, {"Container", "Untagged", 0, {0, height / 2, along}, kContainerSize}, course)
        .gameObject()
        .SetName(fmt::format("Container_{}", index));
    // The volume starts at the container's top and has its outline, so a car beside the container
    // does not enter it. The centre is raised by half the volume's own height for that reason.
    Gate(world, course, fmt::format("Jumped_{}", index).c_str(), {0, height + kJumpVolumeHeight / 2, along},
         {kContainerSize.x, kJumpVolumeHeight, kContainerSize.z}, manager, {&HeroJungleStuntGameManager::OnContainerJumped});
}

// The course: its containers to jump; an obstacle, whose hit plays its sound and ends the stunt's count; the
// finish (the effect, the level complete, the success panel, one line after the other); and the ground either
// side of the lane, where a car off the course fails with its sound.
SceneObject& StuntCourse(World& world, int number, HeroJungleStuntGameManager& manager) {
    using Stunt = HeroJungleStuntGameManager;
    // The geometry is the same for every level; `number` goes into the name alone. What makes a
    // level harder is held by the manager, in its container totals and top speeds.
    SceneObject& course = world.CreateObject(fmt::format("StuntCourse_{}", number));
    engine::Transform& at = course.transform();
    for (std::size_t i = 0; i < std::size(kContainersAt); ++i)
        Container(world, at, static_cast<int>(i), kContainersAt[i], manager);
    // The block stops the car; the gate on the next line notices it.
    PlaceBlock(world, {"Obstacle", "Untagged", 0, kObstacle, kObstacleSize}, at);
    // Larger than the block by twice the reach in each dimension, which is one reach on every
    // side: with a reach of 0.5 the gate would be 1 m wider. Without that margin the solid block
    // could stop a car before it entered the trigger.
    Gate(world, at, "ObstacleHit", kObstacle, kObstacleSize + Vector3{2, 2, 2} * kObstacleReach, manager,
         {&Stunt::PlayObstacleSound, &Stunt::FinalizeGame});
    // Half the height, so that the gates stand on the ground.
    const float gateY = kGateSize.y / 2;
    // Three gates one depth apart, so they touch without overlapping and a car driving along z
    // enters them in this order. With a finish at 100 and a depth of 4 the centres would be at
    // 100, 104 and 108.
    Gate(world, at, "Finish", {0, gateY, kFinishAt}, kGateSize, manager, {&Stunt::PlayStuntCompleteEffect});
    Gate(world, at, "FinishLine", {0, gateY, kFinishAt + kGateSize.z}, kGateSize, manager, {&Stunt::OnLevelComplete});
    Gate(world, at, "SuccessLine", {0, gateY, kFinishAt + 2 * kGateSize.z}, kGateSize, manager, {&Stunt::ShowSuccessPanel});
    // One strip on either side, its inner edge exactly at the lane's edge: with a half-width of 6
    // and a gate 20 wide the centre lies at 16 and the strip covers 6 to 26. Centred at half the
    // finish distance and as long as that distance, it runs from the start to the finish line's
    // middle.
    for (const float side : {-1.0f, 1.0f})
        Gate(world, at, side < 0 ? "OffCourseWest" : "OffCourseEast",
             {side * (kLaneHalfWidth + kGateSize.x / 2), gateY, kFinishAt / 2}, {kGateSize.x, kGateSize.y, kFinishAt},
             manager, {&Stunt::PlayStuntFailSound, &Stunt::ShowFailPanel});
    course.SetActive(false);
    return course;
}

void BuildStuntCourse(World& world, HeroPlayerSkinsHandler& hub) {
    constexpr const char* kName = "HeroJungleStuntGameManager";
    // Heading 0 keeps the course's axes along the world's, so the offsets added to kStuntCourse
    // below also hold within the course.
    auto& manager = BuildManager<HeroJungleStuntGameManager>(world, kName, kStuntCourse, 0);
    manager.specificPosition = &world.CreateObject(Named(kName, "specificPosition")).transform();
    // Five metres along the lane from the spawn point, on an object of its own, so it can differ
    // from levelSpawnPoint.
    manager.specificPosition->SetPosition(kStuntCourse + Vector3{0, 0, 5});
    DrivableCarOptions car;
    car.name = "StuntCar";
    car.position = kStuntCourse;
    // The mode supplies this car, so it is built without the triggers for getting in.
    car.entryTriggers = false;
    SceneObject& template_ = *BuildDrivableCar(world, car).object;
    // Switched off because the manager's list holds it as a template, in the same way as the
    // levels.
    template_.SetActive(false);
    manager.vehicles.emplace_back(&template_);
    // The number of levels follows from the number of top speeds. kStuntContainers is read per
    // level too, so the two arrays must have the same length. Numbers start at 1, indexes at 0.
    for (int level = 1; level <= static_cast<int>(std::size(kStuntTopSpeeds)); ++level)
        manager.levelPrefabs.emplace_back(&StuntCourse(world, level, manager));
    manager.totalContainersPerLevel.assign(std::begin(kStuntContainers), std::end(kStuntContainers));
    manager.levelMaxSpeeds.assign(std::begin(kStuntTopSpeeds), std::end(kStuntTopSpeeds));
    SceneObject& canvas = BuildModeHud(world, manager, kName);
    manager.failPanel = &menu::Panel(world, "failPanel", canvas.transform(), false);
    manager.containerJumpUI = &menu::Panel(world, "containerJumpUI", canvas.transform(), false);
    manager.containerJumpText = &HudText(world, *manager.containerJumpUI, "containerJumpText", 0.8f);
    manager.levelCountUI = &menu::Panel(world, "levelCountUI", canvas.transform(), false);
    manager.levelText = &HudText(world, *manager.levelCountUI, "levelText", 0.95f);
    // Valid from here on because BuildModeHud has just created the panel. The stunt places its
    // buttons by hand, having a fail panel as well and no exit button on the canvas.
    SceneObject& success = *manager.successPanel;
    HudButton(world, success, manager, "NextLevelJungleStunt", 0.3f, &HeroJungleStuntGameManager::NextLevelJungleStunt);
    HudButton(world, success, manager, "RestartJungleStunt", 0.5f, &HeroJungleStuntGameManager::RestartJungleStunt);
    HudButton(world, success, manager, "LeaveJungleStunt", 0.7f, &HeroJungleStuntGameManager::LeaveJungleStunt);
    // The fail panel offers the same restart and leave as the success panel. These names carry the
    // manager in front so that they do not repeat those of the two buttons above.
    HudButton(world, *manager.failPanel, manager, "HeroJungleStuntGameManager.RestartJungleStunt", 0.4f,
              &HeroJungleStuntGameManager::RestartJungleStunt);
    HudButton(world, *manager.failPanel, manager, "HeroJungleStuntGameManager.LeaveJungleStunt", 0.6f,
              &HeroJungleStuntGameManager::LeaveJungleStunt);
    manager.stuntCompleteParticle = &Confetti(world, "stuntCompleteParticle");
    SceneObject& camera = world.CreateObject("levelCamera");
    // Thirty metres above the middle of the course, halfway to the finish.
    camera.transform().SetPosition(kStuntCourse + Vector3{0, 30, kFinishAt / 2});
    camera.AddComponent<engine::Camera>();
    // Off from the start, so that it does not compete with the player's view before the manager
    // wants it.
    camera.SetActive(false);
    manager.levelCamera = &camera;
    manager.stuntCompleteSound = engine::AudioClip::Create("StuntComplete", 1.5f);
    manager.stuntFailSound = engine::AudioClip::Create("StuntFail", 1.2f);
    manager.containerJumpSound = engine::AudioClip::Create("ContainerJump", 0.5f);
    manager.obstacleSound = engine::AudioClip::Create("Obstacle", 0.6f);
    HideWithTheModes(manager, hub);
    // Stored at the end, when the fields above are filled.
    hub._JungleStuntGameManager = &manager;
}

}  // namespace

// Reads the managers through their Instance pointers and not through the hub, so it needs no
// arguments but the summary. A mode without a manager is left out.
void DescribeModes(nlohmann::json& summary) {
    nlohmann::json modes;
    if (const HeroBottleShootingGameManager* bottles = HeroBottleShootingGameManager::Instance.get())
        modes["bottle"] = {{"level", bottles->currentLevelIndex},
                           {"destroyed", bottles->destroyedBottles},
                           {"total", bottles->totalBottles}};
    if (const HeroDuckShootingGameManager* ducks = HeroDuckShootingGameManager::Instance.get())
        modes["duck"] = {{"level", ducks->currentLevelIndex}, {"kills", ducks->destroyedDucks}, {"target", ducks->totalDucks}};
    if (const HeroJungleStuntGameManager* stunt = HeroJungleStuntGameManager::Instance.get())
        modes["stunt"] = {{"level", stunt->currentLevelIndex}, {"jumps", stunt->jumpedContainers}};
    // `modes` starts as a JSON null, which counts as empty, and becomes an object on the first
    // key. With no manager at all the summary therefore gets no `modes` key.
    if (!modes.empty()) summary["modes"] = std::move(modes);
}

// The phone's direct entries into the modes, one button each, named after the hub's entry.
void BuildModeEntries(World& world, HeroPlayerSkinsHandler& hub) {
    using Hub = HeroPlayerSkinsHandler;
    // Each entry pairs a button's name with the hub method it calls. The war zone is listed with
    // the three modes built here.
    constexpr PhoneEntry kEntries[] = {{"EnterBottleShootingMode", &Hub::EnterBottleShootingMode},
                                       {"EnterDuckShootingMode", &Hub::EnterDuckShootingMode},
                                       {"EnterWarZoneMode", &Hub::EnterWarZoneMode},
                                       {"EnterJungleStuntMode", &Hub::EnterJungleStuntMode}};
    AddPhoneEntries(world, hub, kEntries, 0.5f);
}

// Call after the hub has its MobileButton and PlayerAbilititesButton, which each of the three
// builders copies into its manager. The builders do not use each other's results, so their order
// among themselves is free.
void BuildModes(World& world, HeroPlayerSkinsHandler& hub) {
    BuildBottleRange(world, hub);
    BuildDuckPond(world, hub);
    BuildStuntCourse(world, hub);
    BuildModeEntries(world, hub);
}

}  // namespace scenes::world
