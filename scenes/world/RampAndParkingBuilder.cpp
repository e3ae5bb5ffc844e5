/*
 * Lays out the ramp courses and parking levels from solid blocks and trigger zones, and fills the
 * hub with them and with the cars, start points, panels and buttons they are played with. Courses,
 * levels and cars are built switched off. The hub's lists are matched by index: course i goes with
 * car i, and parking level i with start point i. The courses must therefore be in the hub before
 * the cars, which look up their own course's finish camera there. Entries are appended, so the
 * build counts on those lists being empty and on running once.
 */
#include "scenes/world/RampAndParkingBuilder.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarBuilder.h"
#include "kits/car_physics/XVB_CarController.h"
#include "modes/stunts/CarHandler.h"
#include "modes/stunts/FinishPointHandler.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/world/RampAndParkingLayout.h"
#include "scenes/world/WorldLayout.h"
#include "scenes/world/WorldScene.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::World;
using Hub = HeroPlayerSkinsHandler;

constexpr int kLevelsSorting = 4;      // with the missions' HUD, under the offers
constexpr float kSlabThickness = 0.5f;  // m of a ramp or deck
constexpr float kZoneHeight = 2;        // m of a fail zone beside a deck

// A trigger box with its tag, under `parent`.
SceneObject& Zone(World& world, const std::string& name, const char* tag, const Vector3& centre, const Vector3& size,
                  engine::Transform& parent) {
    // The centre is a world position and the box keeps no offset from it, so the zone reaches half
    // its size to each side. Being a trigger, it lets a car drive in; without that flag the finish
    // would be a solid wall.
    SceneObject& zone = world.CreateObject(name, &parent);
    zone.SetTag(tag);
    zone.transform().SetPosition(centre);
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    return zone;
}

// The finish staged at a finish zone: a camera that films the car's arrival from beside and ahead of
// the zone, and confetti on both sides of it, all switched off until a car finishes.
FinishPointHandler& StageFinish(World& world, SceneObject& zone, engine::Transform& parent) {
    auto& finish = zone.AddComponent<FinishPointHandler>();
    // The zone must already stand in its place, since the camera and confetti are set out from its
    // world position. Course 0's zone is centred at about (150, 2, 308.5), so its camera goes to
    // about (158, 6, 318.5).
    const Vector3 at = zone.transform().position();
    SceneObject& camera = world.CreateObject(zone.name() + ".FinishPointCamera", &parent);
    camera.AddComponent<engine::Camera>();
    camera.transform().SetPosition(at + kFinishCameraOffset);
    // Looks back at the zone from where the camera stands, so its position has to be set first.
    camera.transform().LookAt(at);
    camera.SetActive(false);
    finish.FinishPointCamera = &camera;
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& confetti =
            world.CreateObject(fmt::format("{}.Confetti_{}", zone.name(), side < 0 ? "West" : "East"), &parent);
        confetti.AddComponent<engine::ParticleSystem>();
        // Half of the 12 m to each side: x 144 and 156 on a course, 1 m inside the ends of the 14
        // m wide zone. At the narrower parking spot the same 6 m lies beyond the parked cars.
        confetti.transform().SetPosition(at + Vector3{side * kConfettiApart * 0.5f, 0, 0});
        confetti.SetActive(false);
        finish.FinishPointConfetti.emplace_back(&confetti);
    }
    return finish;
}

// A bare marker for a pose. The identity rotation faces +z, north, which is where the ramps and
// the parking spots lie from their starts.
SceneObject& Point(World& world, const std::string& name, const Vector3& at, engine::Transform* parent = nullptr) {
    SceneObject& point = world.CreateObject(name, parent);
    point.transform().SetPositionAndRotation(at, engine::Quaternion::identity);
    return point;
}

// Course `index`: a ramp up to its deck, the deck, a ramp down, the finish; fail zones on both sides.
SceneObject& BuildCourse(World& world, int index, const CourseRow& row) {
    SceneObject& course = world.CreateObject(fmt::format("MegaRamp_{}", index));
    const float x = kMegaRampStart.x;
    // The ground a ramp covers to reach the deck at the fixed angle: for course 0, 2 / tan(8
    // degrees) is about 14.2 m. The slab itself must be as long as the incline, about 14.4 m, or
    // it would stop short of the deck.
    const float run = row.deckHeight / std::tan(kCourseSlope * engine::Mathf::Deg2Rad);
    const float slope = std::hypot(run, row.deckHeight);
    const float deckFrom = kCourseRampFrom + run;
    const float deckTo = deckFrom + row.deckLength;
    // Half the deck's height, less half the slab's thickness, so that the slab's upper face and
    // not its middle meets the deck: 1 - 0.25 = 0.75 m for course 0.
    const float centreY = row.deckHeight * 0.5f - kSlabThickness * 0.5f;
    const std::string name = course.name();
    // The two ramps are the same slab tilted opposite ways: the negative angle climbs northward,
    // the positive one on the ramp down descends.
    PlaceBlock(world, {"RampUp", "Untagged", 0, {x, centreY, kCourseRampFrom + run * 0.5f}, {kCourseWidth, kSlabThickness, slope}},
               course.transform(), -kCourseSlope);
    PlaceBlock(world,
               {"Deck", "Untagged", 0, {x, row.deckHeight - kSlabThickness * 0.5f, (deckFrom + deckTo) * 0.5f},
                {kCourseWidth, kSlabThickness, row.deckLength}},
               course.transform());
    PlaceBlock(world, {"RampDown", "Untagged", 0, {x, centreY, deckTo + run * 0.5f}, {kCourseWidth, kSlabThickness, slope}},
               course.transform(), kCourseSlope);
    // Course 0's deck runs from z 254.2 to 274.2, its ramp ends at 288.5 and its finish is at
    // 308.5. Course 4, the highest, finishes at about 361, within the area's northern edge at 390.
    const float finishZ = deckTo + run + kCourseFinishGap;
    SceneObject& finish = Zone(world, name + ".Finish", "FinishPoint", {x, kFinishSize.y * 0.5f, finishZ}, kFinishSize,
                               course.transform());
    StageFinish(world, finish, course.transform());
    // Each zone is as wide as the deck and centred one width away, so it begins right at the
    // deck's edge: 5 to 15 m from the middle line. It covers the deck's length only, not the
    // ramps.
    for (const float side : {-1.0f, 1.0f})
        Zone(world, fmt::format("{}.Fail_{}", name, side < 0 ? "West" : "East"), "Fail",
             {x + side * kCourseWidth, kZoneHeight * 0.5f, (deckFrom + deckTo) * 0.5f},
             {kCourseWidth, kZoneHeight, row.deckLength}, course.transform());
    // The courses overlap on the same ground, so two left on would stand inside each other.
    course.SetActive(false);
    return course;
}

// Parking level `index`: its spot between two parked cars, whose touch fails.
SceneObject& BuildParkingLevel(World& world, int index) {
    SceneObject& level = world.CreateObject(fmt::format("CarParking_{}", index));
    const Vector3 centre = kParkingLevels[static_cast<std::size_t>(index)];
    // Level 1, centred at (300, 0, 240) with offset -4, has its spot at (296, 0, 255).
    const Vector3 spot = centre + Vector3{kParkingSpotOffsets[static_cast<std::size_t>(index)], 0, kParkingSpotAhead};
    const std::string name = level.name();
    SceneObject& finish = Zone(world, name + ".Spot", "FinishPoint", spot + Vector3{0, kParkingSpotSize.y * 0.5f, 0},
                               kParkingSpotSize, level.transform());
    StageFinish(world, finish, level.transform());
    for (const float side : {-1.0f, 1.0f}) {
        // The cars stand 3.2 m from the spot's middle and are 0.9 m wide to each side, which
        // leaves 1 m between each of them and the 2.6 m wide finish zone.
        const Vector3 at = spot + Vector3{side * kParkedCarSpacing, kParkedCarSize.y * 0.5f, 0};
        const std::string parked = fmt::format("{}.ParkedCar_{}", name, side < 0 ? "West" : "East");
        // Renamed after placing, so that the car carries its level and side, as in
        // CarParking_1.ParkedCar_West.
        BlockVehicleSpots(world, PlaceBlock(world, {"ParkedCar", "Untagged", 0, at, kParkedCarSize}, level.transform()))
            .gameObject()
            .SetName(parked);
        // The trigger sticks out 0.1 m on each face of the solid car. At equal size the block
        // could stop a car before it entered the trigger.
        Zone(world, parked + ".Fail", "Fail", at, kParkedCarSize + Vector3{0.2f, 0.2f, 0.2f}, level.transform());
    }
    level.SetActive(false);
    return level;
}

// The level cars: switched off templates, one per course, each knowing its course's finish camera (the
// level's end switches it off again); parking draws from all of them.
void BuildCarTemplates(World& world, Hub& hub) {
    SceneObject& templates = world.CreateObject("MegaRampVehicles");
    for (std::size_t i = 0; i < kCourses.size(); ++i) {
        SceneObject& car = world.CreateObject(fmt::format("MegaRampVehicle_{}", i), &templates.transform());
        // The controller is disabled apart from the object, so switching the car on does not by
        // itself enable the driving.
        XVB_BuildCar(car).SetEnabled(false);
        car.AddComponent<CarHandler>();
        // The search includes inactive objects because the courses are already switched off;
        // without that flag it would find no finish and the car would get no camera.
        const FinishPointHandler* course = hub.MegaRamps[i]->GetComponentInChildren<FinishPointHandler>(true);
        auto& finish = car.AddComponent<FinishPointHandler>();
        if (course) finish.FinishPointCamera = course->FinishPointCamera;
        car.SetActive(false);
        hub.MegaRampVehicles.emplace_back(&car);
    }
}

template <class Method>
SceneObject& LevelButton(World& world, const menu::Place& place, const std::string& name, SceneObject& parent, Hub& hub,
                         Method method, bool shown) {
    // The place is copied because the shared constant has no name of its own. The copy points into
    // the caller's string, so it must not outlive this call.
    menu::Place named = place;
    named.name = name.c_str();
    engine::Button& button = menu::AddButton(world, named, parent.transform());
    button.onClick.AddListener(&hub, method);
    button.gameObject().SetActive(shown);
    return button.gameObject();
}

constexpr menu::Place kSkip{"", 0.9f, 0.9f, 160, 90};
constexpr menu::Place kReset{"", 0.9f, 0.78f, 160, 90};
constexpr menu::Place kEnd{"", 0.5f, 0.35f, 300, 90};

// A result panel with its button that ends the level.
template <class Method>
SceneObject& ResultPanel(World& world, const char* name, SceneObject& canvas, Hub& hub, Method end, const char* endName) {
    SceneObject& panel = menu::Panel(world, name, canvas.transform(), false);
    // The button is left on and so shows and hides with its panel.
    LevelButton(world, kEnd, fmt::format("{}.{}", name, endName), panel, hub, end, true);
    return panel;
}

void BuildLevelControls(World& world, Hub& hub) {
    SceneObject& canvas = menu::ScreenCanvas(world, "DrivingLevelsCanvas");
    canvas.GetComponent<engine::Canvas>()->SetSortingOrder(kLevelsSorting);
    hub.MegaRampSuccessPannel = &ResultPanel(world, "MegaRampSuccessPannel", canvas, hub, &Hub::EndMegaRamp, "EndMegaRamp");
    hub.MegaRampFailPannel = &ResultPanel(world, "MegaRampFailPannel", canvas, hub, &Hub::EndMegaRamp, "EndMegaRamp");
    // The ramp's and the parking's skip buttons share one place, as do their reset buttons. They
    // start hidden, and only one mode's pair should be shown at a time.
    hub.MegaRampSkipButton = &LevelButton(world, kSkip, "MegaRampSkipButton", canvas, hub, &Hub::EndMegaRamp, false);
    hub.MegaRampResetButton =
        &LevelButton(world, kReset, "MegaRampResetButton", canvas, hub, &Hub::MegaRampResetPosition, false);
    hub.CarParkingSuccessPannel =
        &ResultPanel(world, "CarParkingSuccessPannel", canvas, hub, &Hub::EndCarParking, "EndCarParking");
    hub.CarParkingFailPannel = &ResultPanel(world, "CarParkingFailPannel", canvas, hub, &Hub::EndCarParking, "EndCarParking");
    hub.CarParkingSkipButton = &LevelButton(world, kSkip, "CarParkingSkipButton", canvas, hub, &Hub::EndCarParking, false);
    hub.CarParkingResetButton =
        &LevelButton(world, kReset, "CarParkingResetButton", canvas, hub, &Hub::CarParkingResetPosition, false);
}

// The car controls of the vehicle HUD, when the HUD has none yet: a canvas with the car's exit button.
void BuildCarControls(World& world, HeroUIManager& hud) {
    // BuildCarCanvas in RidesBuilder.cpp makes the same check, so whichever of the two runs first
    // supplies the canvas and the other leaves it alone.
    if (hud.XVB_Canvas) return;
    SceneObject& canvas = menu::ScreenCanvas(world, "XVB_Canvas");
    canvas.SetActive(false);
    hud.XVB_Canvas = &canvas;
    hud.XVBCarExitButton = &menu::Element(world, {"XVBCarExitButton", 0.9f, 0.65f, 120, 120}, canvas.transform());
}

}  // namespace

void BuildRampAndParking(World& world, Hub& hub) {
    for (std::size_t i = 0; i < kCourses.size(); ++i)
        hub.MegaRamps.emplace_back(&BuildCourse(world, static_cast<int>(i), kCourses[i]));
    const float rest = XVB_CarSpec{}.RestHeight();
    // Raised by the car's rest height, since the start itself is given on the ground at y 0.
    hub.MegaRampVehiclePoint = &Point(world, "MegaRampVehiclePoint", kMegaRampStart + Vector3{0, rest, 0});
    SceneObject& starts = world.CreateObject("CarParkingVehiclePoints");
    for (std::size_t i = 0; i < kParkingLevels.size(); ++i) {
        hub.CarParking.emplace_back(&BuildParkingLevel(world, static_cast<int>(i)));
        // Level 1 starts at z 220, 35 m south of its spot at z 255. The start points hang under
        // their own root, so switching a level off leaves its start point on.
        const Vector3 start = kParkingLevels[i] + Vector3{0, rest, -kParkingStartBack};
        hub.CarParkingVehiclePoints.emplace_back(
            &Point(world, fmt::format("CarParkingVehiclePoint_{}", i), start, &starts.transform()));
    }
    BuildCarTemplates(world, hub);
    BuildLevelControls(world, hub);
    // The HUD is looked for even while inactive; with none in the world, the car controls are not
    // built.
    if (HeroUIManager* hud = world.FindObjectOfType<HeroUIManager>(true)) BuildCarControls(world, *hud);
}

}  // namespace scenes::world
