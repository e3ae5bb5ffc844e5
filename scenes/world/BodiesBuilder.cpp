/*
 * Fills the hub with everything it needs to turn the hero into another body. BuildBodies calls the
 * helpers above it in turn: suit templates under one root, the gorilla as a whole hero of its own,
 * a mount on each playable body, and lastly the canvases and buttons, whose clicks call the hub's
 * own methods. Each helper builds under the parent it is given, and the pieces are joined by
 * pointers stored in the controllers and in the hub. The interface part runs only when the hub has
 * its player canvas.
 */
#include "scenes/world/BodiesBuilder.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "hero/controller/HeroPowersAnimator.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/forms/BuffaloController.h"
#include "hero/forms/RobotController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/character/vDestroyGameObject.h"
#include "kits/third_person/inventory/vCheckItemIsEquipped.h"
#include "kits/third_person/inventory/vInventory.h"
#include "kits/third_person/inventory/vItemManager.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/weapons/WeaponController.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/world/BodiesLayout.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/RobotGunsBuilder.h"
#include "scenes/world/TrafficBuilder.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using Hub = HeroPlayerSkinsHandler;

// The effect starts switched off, so it stays unseen until whoever holds the returned object
// activates it.
SceneObject& Effect(engine::World& world, const char* name, engine::Transform& parent) {
    SceneObject& effect = world.CreateObject(name, &parent);
    effect.AddComponent<engine::ParticleSystem>();
    effect.SetActive(false);
    return effect;
}

// A gun-carrying suit: its model walks and idles, its two guns shoot with their clips and muzzles.
SceneObject& BuildGunSuit(engine::World& world, const char* name, engine::Transform& templates) {
    SceneObject& suit = world.CreateObject(name, &templates);
    SceneObject& model = world.CreateObject("robot", &suit.transform());
    auto& legs = model.AddComponent<engine::Animation>();
    legs.AddClip("Walk", 1.0f, engine::WrapMode::Loop);
    legs.AddClip("Idle", 1.0f, engine::WrapMode::Loop);
    auto& robot = suit.AddComponent<RobotController>();
    robot.robot = &model;
    robot.robotAnimation = &legs;
    // Offsets in the suit's own space: the guns mirror each other 0.6 either side of the middle,
    // 1.4 up and 0.4 ahead.
    constexpr RobotGun kSuitGuns[] = {{"LeftGun", {-0.6f, 1.4f, 0.4f}}, {"RightGun", {0.6f, 1.4f, 0.4f}}};
    // The last argument is a mask, not a layer number: 1 << 0 has bit 0 alone set.
    AddRobotGuns(world, robot, suit.transform(), kSuitGuns, 1 << 0);  // the default layer
    return suit;
}

// The robot's launcher on its back: each press of "Shoot" sends a shell ahead, which goes after a while.
void AddLauncher(engine::World& world, SceneObject& suit, engine::Transform& templates) {
    // The shell hangs under the templates rather than the suit, so it is switched off with them
    // and serves the launcher as its pattern.
    SceneObject& shell = world.CreateObject("RobotShell", &templates);
    shell.AddComponent<engine::SphereCollider>().SetRadius(kShellRadius);
    // Without gravity the shell keeps its height: at 40 m/s for 3 s it covers up to 120 m.
    shell.AddComponent<engine::RigidBody>().SetUseGravity(false);
    shell.AddComponent<vDestroyGameObject>().delay = kShellLifetime;
    SceneObject& launcher = world.CreateObject("Launcher", &suit.transform());
    launcher.transform().SetLocalPosition(kLauncherMount);
    auto& weapon = launcher.AddComponent<WeaponController>();
    weapon.projectile = &shell;
    weapon.launchSpeed = kShellSpeed;
    // Relies on the RobotController that BuildGunSuit adds, so the suit must come from there.
    suit.GetComponent<RobotController>()->weapon = &weapon;
}

// The buffalo's states: it idles or walks by "isWalking"; its yell and its two attacks play once and go
// back to the idle.
std::shared_ptr<const engine::AnimatorController> BuffaloStates() {
    auto controller = std::make_shared<engine::AnimatorController>("Buffalo");
    // Both transitions below read this parameter by name; the three spellings have to stay the
    // same.
    controller->AddBool("isWalking");
    engine::AnimatorControllerLayer& base = controller->AddLayer("Base");
    base.AddState("Idle", 1, true).AddTransition("Walk").When("isWalking", engine::AnimatorConditionMode::If);
    base.AddState("Walk", 1, true).AddTransition("Idle").When("isWalking", engine::AnimatorConditionMode::IfNot);
    // No transition leads into these three states, so they have to be played by name. The way out
    // has no condition, just the exit time, which brings the buffalo back to Idle by itself.
    for (const auto& [state, seconds] :
         {std::pair{"Yell", kBuffaloYellSeconds}, std::pair{"RunAttack", kBuffaloAttackSeconds},
          std::pair{"IdleAttack", kBuffaloAttackSeconds}})
        base.AddState(state, seconds).AddTransition("Idle").hasExitTime = true;
    return controller;
}

// The buffalo: its head strikes, its body rams the traffic cars it touches.
SceneObject& BuildBuffalo(engine::World& world, engine::Transform& templates) {
    SceneObject& buffalo = world.CreateObject("Buffalo", &templates);
    auto& reach = buffalo.AddComponent<engine::BoxCollider>();
    reach.SetSize(kBuffaloBox);
    // The box is centred on its middle, so it is lifted by half its height: 1.6 m tall with its
    // centre at 0.8 m, it spans from the feet at 0 to 1.6 m.
    reach.SetCenter({0, kBuffaloBox.y * 0.5f, 0});
    reach.SetIsTrigger(true);
    SceneObject& head = world.CreateObject("Head", &buffalo.transform());
    head.transform().SetLocalPosition(kBuffaloHead);
    auto& body = buffalo.AddComponent<BuffaloController>();
    // BuffaloController drives both animals; this flag marks the buffalo, and BuildGorilla sets
    // GorillaBool instead.
    body.BuffaloBool = true;
    body.Buffalo = &buffalo;
    body.BuffaloAnimator = &buffalo.AddComponent<engine::Animator>();
    body.BuffaloAnimator->SetController(BuffaloStates());
    body.headTransform = &head.transform();
    body.attackParticleSystem = &Effect(world, "BuffaloAttack", buffalo.transform());
    return buffalo;
}

// The gorilla: a playable body of its own (the hero recipe), waiting in the bodies' district.
SceneObject& BuildGorilla(engine::World& world, Hub& hub) {
    HeroOptions options;
    options.name = "Gorilla";
    options.position = kGorillaWaits;
    // The recipe is asked for neither a camera nor weapons.
    options.camera = false;
    options.weapons = false;
    const Hero gorilla = BuildHero(world, options);
    auto& body = gorilla.object->AddComponent<BuffaloController>();
    body.GorillaBool = true;
    // Despite its name, this field holds the gorilla's own object here.
    body.Buffalo = gorilla.object;
    body.BuffaloAnimator = gorilla.animator;
    // The body and the hub get the same attack names in the same order; keep the two lists in
    // step.
    for (const vAnimatorStateName& attack : HeroPowersAnimator::kStates) {
        body.attackAnimations.emplace_back(attack.name);
        hub.attackAnimations.emplace_back(attack.name);
    }
    // Its own inventory and item manager, with no items: the hub takes them while it plays.
    gorilla.object->AddComponent<vInventory>();
    gorilla.object->AddComponent<vItemManager>();
    // This effect is held by the hub, while the buffalo's is held by its own controller. As the
    // gorilla's child it moves with the body.
    hub.attackParticleSystem = &Effect(world, "GorillaHit", gorilla.object->transform());
    gorilla.object->SetActive(false);
    return *gorilla.object;
}

// Every playable body carries a mount point for the suits, its own model and the transformation effect.
void GiveMount(engine::World& world, SuperHero_CharacterController* powers) {
    // A body without powers is passed over, so callers need not check.
    if (!powers) return;
    engine::Transform& body = powers->transform();
    SceneObject& mount = world.CreateObject("RobotPosition", &body);
    mount.transform().SetLocalPosition(kSuitMount);
    powers->RobotPosition = &mount;
    powers->PlayerFbx = &world.CreateObject("PlayerFbx", &body);
    powers->ParticleInstantiatedRobot = &Effect(world, "ParticleInstantiatedRobot", body);
}

// A body's canvas with its exit button (named after what it calls), hidden.
SceneObject& BodyCanvas(engine::World& world, const char* name, Hub& hub, const char* exit, void (Hub::*leave)()) {
    // Reads hub.PlayerCanvas unchecked: BuildBodies returns before this call when there is none.
    SceneObject& canvas = menu::Panel(world, name, hub.PlayerCanvas->transform(), false);
    // The layout constant is shared by all four canvases, so the name goes on a copy.
    menu::Place place = kBodyExitButton;
    place.name = exit;
    menu::AddButton(world, place, canvas.transform()).onClick.AddListener(&hub, leave);
    return canvas;
}

// Does nothing when the hub has no such object or the object carries no Button.
void BindSummon(const Hub::ObjectRef& button, Hub& hub, void (Hub::*spawn)()) {
    if (auto* found = button ? button->GetComponent<engine::Button>() : nullptr)
        found->onClick.AddListener(&hub, spawn);
}

}  // namespace

// Call it once the characters are built and the hub's canvas, summon buttons and traffic are set,
// because they are read here and not looked at again.
void BuildBodies(engine::World& world, Hub& hub, std::span<const Hero> characters) {
    SceneObject& templates = world.CreateObject("BodyTemplates");
    hub._vCheckItemIsEquipped = &hub.gameObject().AddComponent<vCheckItemIsEquipped>();
    SceneObject& robot = BuildGunSuit(world, "Robot", templates.transform());
    // Only the robot gets a launcher; the dinosaur suit fights with its two guns alone.
    AddLauncher(world, robot, templates.transform());
    hub.Robots.emplace_back(&robot);
    hub.Dinos.emplace_back(&BuildGunSuit(world, "Dino", templates.transform()));
    hub.Buffalo = &BuildBuffalo(world, templates.transform());
    // The suits' own switches stay on; it is this inactive root that hides them.
    templates.SetActive(false);
    // Without a traffic object, or a TrafficManager on it, no car is placed to ram.
    if (const auto* traffic = hub.TrafficComponenet ? hub.TrafficComponenet->GetComponent<TrafficManager>() : nullptr)
        PlaceStandingTrafficCar(world, *traffic, kRamCar, kRamCarPlace, kRamCarHeading);
    SceneObject& gorilla = BuildGorilla(world, hub);
    hub.Gorilla = &gorilla;
    for (const Hero& character : characters) GiveMount(world, character.powers);
    // The gorilla is not among the characters, so it needs a call of its own.
    GiveMount(world, gorilla.GetComponent<SuperHero_CharacterController>());
    // Everything below is interface, the summon bindings included. Anything a body needs without a
    // canvas belongs above this line.
    if (!hub.PlayerCanvas) return;
    hub.RobotCanvas = &BodyCanvas(world, "RobotCanvas", hub, "DisableSpwanRobot", &Hub::DisableSpwanRobot);
    hub.DinoCanvas = &BodyCanvas(world, "DinoCanvas", hub, "DisableSpwanDino", &Hub::DisableSpwanDino);
    hub.BuffaloCanvas = &BodyCanvas(world, "BuffaloCanvas", hub, "DisableSpwanBull", &Hub::DisableSpwanBull);
    hub.GorillaCanvas = &BodyCanvas(world, "GorillaCanvas", hub, "DisableSpwanGorilla", &Hub::DisableSpwanGorilla);
    // Parented to the gorilla's canvas, so it has to follow the line that makes it, and it shows
    // and hides with that canvas.
    engine::Button& attack = menu::AddButton(world, kGorillaAttackButton, hub.GorillaCanvas->transform());
    attack.onClick.AddListener(&hub, &Hub::GorillaAttack);
    hub.GorillaAttackButton = &attack.gameObject();
    // This summon button is made here, hidden, whereas the other three must already be in the hub.
    // It has to exist before BindSummon, which would otherwise skip it silently.
    hub.SpwanDinoButton = &menu::AddButton(world, kDinoSummonButton, hub.PlayerCanvas->transform()).gameObject();
    hub.SpwanDinoButton->SetActive(false);
    BindSummon(hub.SpwanRobotButton, hub, &Hub::SpawnRobot);
    BindSummon(hub.SpwanDinoButton, hub, &Hub::SpawnDino);
    BindSummon(hub.SpwanBullButton, hub, &Hub::SpawnBull);
    BindSummon(hub.GorillaButton, hub, &Hub::SpawnGorilla);
}

}  // namespace scenes::world
