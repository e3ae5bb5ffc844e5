/*
 * Builds the airfield's objects under one parent and ties them together through the seat, which
 * holds the airplane, chase camera, panel, canvas and exit point. The airplane's controller, the
 * chase camera, the course canvas and the enter button all start switched off, and the seat turns
 * them on and off as the hero comes and goes. DescribeAirplane later finds the same objects from
 * the seat's static Instance, going from seat to panel to course.
 */
#include "scenes/world/AirfieldBuilder.h"

#include <fmt/format.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hero/aircraft/AirplaneController.h"
#include "hero/aircraft/Checkpoint.h"
#include "hero/aircraft/CheckpointController.h"
#include "hero/aircraft/FollowTargetCameraPlane.h"
#include "hero/aircraft/LookAtTargetController.h"
#include "hero/aircraft/UIGameController.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "modes/population/JXO_FlyingEnemyAI.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/world/AirfieldLayout.h"
#include "scenes/world/AirplaneSeat.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/WorldScene.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using engine::World;

constexpr menu::Place kEnterAirplane{"EnterAirplaneButton", 0.85f, 0.3f, 180, 110};
constexpr menu::Place kInfoPanel{"InfoPanel", 0.5f, 0.55f, 800, 500};
constexpr menu::Place kHideInfo{"HideInfo", 0.5f, 0.35f, 220, 90};
constexpr menu::Place kEngineForceView{"EngineForceView", 0.15f, 0.9f, 300, 70};
constexpr menu::Place kRestart{"RestartButton", 0.85f, 0.9f, 180, 90};
constexpr menu::Place kInfo{"InfoButton", 0.7f, 0.9f, 180, 90};
constexpr menu::Place kExitAirplane{"ExitAirplane", 0.85f, 0.75f, 180, 90};
constexpr float kEngineClip = 4;  // s, looped

// T is deduced from both the target and the method pointer, so the two must agree exactly: a
// method inherited from a base class does not match a target of the derived type.
template <class T>
engine::Button& Bound(World& world, const menu::Place& place, engine::Transform& parent, T& target,
                      void (T::*call)()) {
    engine::Button& button = menu::AddButton(world, place, parent);
    button.onClick.AddListener(&target, call);
    return button;
}

AirplaneController& BuildAirplane(World& world, engine::Transform& airfield) {
    SceneObject& plane = world.CreateObject("Airplane", &airfield);
    // The object's origin is the airplane's foot. The deck's block is centred at y 2 and 4 m high,
    // so its top is at 4, the stand's height.
    plane.transform().SetPositionAndRotation(kAirplaneStand, engine::Quaternion::Euler(0, kAirplaneHeading, 0));
    auto& body = plane.AddComponent<engine::RigidBody>();
    body.SetMass(kAirplaneMass);
    // Sweeps the body along its path, so that at flying speed it does not skip through a collider
    // between two physics steps.
    body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    auto& fuselage = plane.AddComponent<engine::BoxCollider>();
    fuselage.SetSize(kFuselageSize);
    // The box is centred on its own middle, so it is raised by half its height, 0.6 m, to span 0
    // to 1.2 m above the origin. Without this its lower half would start inside the deck.
    fuselage.SetCenter({0, kFuselageSize.y * 0.5f, 0});
    // It rolls on its wheels: nothing holds it back on the deck but what the flight model says.
    auto wheels = std::make_shared<engine::PhysicsMaterial>("AirplaneWheels");
    wheels->dynamicFriction = wheels->staticFriction = 0;
    // Zero friction alone is not enough, since the deck's own friction enters the contact too.
    // With Minimum, 0 against 0.6 gives 0, where an average would leave 0.3.
    wheels->frictionCombine = engine::PhysicsMaterialCombine::Minimum;
    fuselage.SetSharedMaterial(wheels);
    auto gear = std::make_shared<engine::AnimatorController>("Airplane");
    gear->AddBool("WheelsDown");
    gear->AddLayer("Base Layer").AddState("Gear", 1.0f, true);
    auto& animator = plane.AddComponent<engine::Animator>();
    animator.SetController(gear);
    auto& sound = plane.AddComponent<engine::AudioSource>();
    sound.SetClip(engine::AudioClip::Create("AirplaneEngine", kEngineClip));
    sound.SetPlayOnAwake(false);
    auto& controller = plane.AddComponent<AirplaneController>();
    // AirplaneModel is the rigid body, not a visual model; DescribeAirplane reads the speed from
    // it.
    controller.AirplaneModel = &body;
    controller.EngineSound = &sound;
    controller.WheelAnimator = &animator;
    controller.StallSpeed = kLightAirplane.stallSpeed;
    controller.MaxSpeed = kLightAirplane.maxSpeed;
    controller.LiftForce = kLightAirplane.liftForce;
    controller.DragFactor = kLightAirplane.dragFactor;
    controller.PitchSpeed = kLightAirplane.pitchSpeed;
    controller.RollSpeed = kLightAirplane.rollSpeed;
    controller.YawSpeed = kLightAirplane.yawSpeed;
    controller.SetEnabled(false);  // until the hero gets in
    return controller;
}

// Returns the object rather than the camera component, because the seat switches the whole object.
// It starts 20 m behind the stand and 10 m above it, and stays inactive so that the hero's own
// view is the one in use on foot.
SceneObject& BuildChaseCamera(World& world, engine::Transform& airfield, engine::Transform& plane) {
    SceneObject& camera = world.CreateObject("AirplaneCamera", &airfield);
    camera.transform().SetPosition(kChaseCamera);
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<FollowTargetCameraPlane>().Target = &plane;
    camera.SetActive(false);
    return camera;
}

// The order of kCourse becomes the order of CheckpointsList, and the number in each gate's name is
// its index there, from 0.
CheckpointController& BuildCourse(World& world, engine::Transform& airfield) {
    auto& course = world.CreateObject("CheckpointCourse", &airfield).AddComponent<CheckpointController>();
    for (std::size_t i = 0; i < kCourse.size(); ++i) {
        SceneObject& gate = world.CreateObject(fmt::format("Checkpoint_{}", i), &course.transform());
        // The position is the gate's centre. The first, at y 12 and 20 m high, spans y 2 to 22,
        // and at x 178 and 30 m wide it spans x 163 to 193.
        gate.transform().SetPosition(kCourse[i]);
        auto& trigger = gate.AddComponent<engine::BoxCollider>();
        trigger.SetSize(kCheckpointSize);
        // A trigger reports the airplane's passage without stopping it; a solid box would be a
        // wall across the course.
        trigger.SetIsTrigger(true);
        course.CheckpointsList.emplace_back(&gate.AddComponent<Checkpoint>());
    }
    SceneObject& arrow = world.CreateObject("CourseArrow", &course.transform());
    arrow.transform().SetPosition(kCourseArrow);
    course.Arrow = &arrow.AddComponent<LookAtTargetController>();
    return course;
}

// The course's panel: hidden until the hero gets in; the information box over the other controls.
UIGameController& BuildCoursePanel(World& world, AirplaneController& plane, CheckpointController& course,
                                   AirplaneSeat& seat) {
    // The canvas object carries the panel component as well as the controls, so switching it off
    // hides them all at once.
    SceneObject& canvas = menu::ScreenCanvas(world, "AirplaneCanvas");
    auto& panel = canvas.AddComponent<UIGameController>();
    panel.airplane = &plane;
    panel.course = &course;
    SceneObject& info = menu::Element(world, kInfoPanel, canvas.transform());
    // The button is a child of the information box, so it disappears together with it.
    Bound(world, kHideInfo, info.transform(), panel, &UIGameController::HideInfo);
    panel.InfoPanel = &info;
    panel.EngineForceView = &menu::Placed(world, kEngineForceView, canvas.transform()).AddComponent<engine::Text>();
    panel.RestartButton = &Bound(world, kRestart, canvas.transform(), panel, &UIGameController::RestartGame).gameObject();
    panel.InfoButton = &Bound(world, kInfo, canvas.transform(), panel, &UIGameController::ShowInfo).gameObject();
    // This button calls the seat, not the panel, because leaving also has to bring back the hero
    // and its camera. The seat restarts the course through the panel itself.
    Bound(world, kExitAirplane, canvas.transform(), seat, &AirplaneSeat::ExitAirplane);
    canvas.SetActive(false);
    seat.courseCanvas = &canvas;
    return panel;
}

// The boarding trigger stands on the ground, spanning y 0 to 3 and z -147 to -143. The exit point
// at z -142 lies 1 m beyond its north edge.
AirplaneSeat& BuildSeat(World& world, engine::Transform& airfield) {
    SceneObject& object = world.CreateObject("AirplaneSeat", &airfield);
    object.transform().SetPosition(kBoarding);
    auto& trigger = object.AddComponent<engine::BoxCollider>();
    trigger.SetSize(kBoardingSize);
    trigger.SetCenter({0, kBoardingSize.y * 0.5f, 0});
    trigger.SetIsTrigger(true);
    auto& seat = object.AddComponent<AirplaneSeat>();
    SceneObject& exit = world.CreateObject("AirplaneExit", &airfield);
    exit.transform().SetPositionAndRotation(kAirplaneExit, engine::Quaternion::Euler(0, kAirplaneExitYaw, 0));
    seat.exitPoint = &exit.transform();
    // The enter button needs a canvas of its own: it shows while the hero is on foot, when the
    // course's canvas is inactive.
    SceneObject& canvas = menu::ScreenCanvas(world, "AirfieldCanvas");
    SceneObject& enter = Bound(world, kEnterAirplane, canvas.transform(), seat, &AirplaneSeat::EnterAirplane).gameObject();
    enter.SetActive(false);
    seat.EnterAirplaneButton = &enter;
    return seat;
}

void BuildFlyer(World& world, engine::Transform& airfield, engine::Transform& playerView) {
    SceneObject& flyer = world.CreateObject("FlyingEnemy", &airfield);
    flyer.transform().SetPosition(kFlyer);
    // Without this, gravity would pull the flyer down from its start at 40 m.
    flyer.AddComponent<engine::RigidBody>().SetUseGravity(false);
    flyer.AddComponent<JXO_FlyingEnemyAI>().Player = &playerView;
}

}  // namespace

// The order matters: the seat must exist before the panel, whose exit button is bound to it, and
// the panel is then handed back to the seat.
void BuildAirfield(World& world, engine::Transform& level, const Hero& viewer) {
    engine::Transform& airfield = world.CreateObject("Airfield", &level).transform();
    PlaceBlock(world, kRunway, airfield);
    AirplaneController& plane = BuildAirplane(world, airfield);
    AirplaneSeat& seat = BuildSeat(world, airfield);
    seat.airplane = &plane;
    seat.chaseCamera = &BuildChaseCamera(world, airfield, plane.transform());
    CheckpointController& course = BuildCourse(world, airfield);
    seat.panel = &BuildCoursePanel(world, plane, course, seat);
    // Without a camera the flyer would have nothing to make for, so it is left out; the rest of
    // the airfield is still built.
    if (viewer.camera) BuildFlyer(world, airfield, viewer.camera->transform());
}

void DescribeAirplane(nlohmann::json& summary) {
    const AirplaneSeat* seat = AirplaneSeat::Instance.get();
    const AirplaneController* plane = seat ? seat->airplane.get() : nullptr;
    const UIGameController* panel = seat ? seat->panel.get() : nullptr;
    const CheckpointController* course = panel ? panel->course.get() : nullptr;
    // With no seat or no airplane the summary gets no `airplane` entry. A missing panel or course
    // only turns the checkpoint figures to 0.
    if (!plane) return;
    const engine::RigidBody* body = plane->AirplaneModel.get();
    summary["airplane"] = {{"boarded", seat->boarded()},
                           {"speed", body ? body->velocity().magnitude() * 3.6f : 0.0f},
                           {"height", plane->transform().position().y},
                           {"checkpoint", course ? course->CheckpointId : 0},
                           {"checkpoints", course ? course->CheckpointsList.size() : 0}};
}

}  // namespace scenes::world
