#include "scenes/world/DrivableCarBuilder.h"

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "kits/car_physics/XVB_CarBuilder.h"
#include "kits/car_physics/XVB_CarController.h"
#include "kits/minimap/MiniMapItem.h"
#include "kits/traffic/TrafficObstacle.h"
#include "modes/stunts/CarHandler.h"
#include "vehicles/riding/zkCarAssistantXVB.h"
#include "vehicles/riding/zkVehicleCamera.h"
#include "vehicles/riding/zkVehicleEntryTrigger.h"

namespace scenes::world {

namespace {

using engine::Vector3;

// One side of the car, in the car's space (x to the right, z ahead; the root rests 0.43 m above the road).
struct Side {
    const char* entry;
    float x;  // -1 left, 1 right
    bool canDrive;
    EnterAnimation enter;
    ExitAnimation exit;
};

constexpr Side kSides[] = {
    {kDriverEntry, -1, true, EnterAnimation::Low_Enter_L, ExitAnimation::Low_Exit_L},
    {kPassengerEntry, 1, false, EnterAnimation::Low_Enter_R, ExitAnimation::Low_Exit_R},
};

constexpr Vector3 kSeat{0.4f, 0.1f, 0.1f};          // x mirrored per side
constexpr Vector3 kCameraPivot{0.4f, 0.85f, 0.1f};  // the rider's eyes
constexpr Vector3 kDoorHinge{0.92f, 0.25f, 0.75f};  // the door's front edge
constexpr Vector3 kDoorCentre{0, 0, -0.55f};        // from the hinge
constexpr Vector3 kDoorSize{0.08f, 0.9f, 1.1f};
constexpr float kDoorOpenAngle = 70;  // degrees, outward
constexpr float kDoorSeconds = 0.5f;
constexpr Vector3 kExitPoint{1.7f, 0, 0.1f};  // clear of the shell by a person's width
// Beside the door, its centre just outside the shell: a rider at the door faces it.
constexpr Vector3 kTriggerCentre{1.0f, 0.5f, 0.2f};
constexpr Vector3 kTriggerSize{1.8f, 1.8f, 1.6f};
constexpr int kTriggerLayer = 2;           // no ray, no exit check sees it
constexpr float kTrafficClearance = 1.0f;  // m: on a lane, traffic stops short of the car; beside one, it passes

Vector3 Mirrored(const Vector3& v, float side) { return {v.x * side, v.y, v.z}; }

engine::SceneObject& Child(engine::World& world, engine::SceneObject& car, const char* name, const Vector3& local,
                           float yaw = 0) {
    engine::SceneObject& child = world.CreateObject(name, &car.transform());
    child.transform().SetLocalPosition(local);
    child.transform().SetLocalRotation(engine::Quaternion::Euler(0, yaw, 0));
    return child;
}

std::string Named(const char* entry, const char* part) { return std::string(entry) + part; }

zkVehicleEntry MakeEntry(engine::World& world, engine::SceneObject& car, const Side& side) {
    zkVehicleEntry entry;
    entry.entryName = side.entry;
    entry.canDrive = side.canDrive;
    engine::SceneObject& door = Child(world, car, Named(side.entry, "Door").c_str(), Mirrored(kDoorHinge, side.x));
    door.SetLayer(kCarDoorLayer);
    door.SetTag("XVBCarDoor");
    auto& panel = door.AddComponent<engine::BoxCollider>();
    panel.SetCenter(kDoorCentre);
    panel.SetSize(kDoorSize);
    panel.SetIsTrigger(true);
    entry.doorModel = &door;
    entry.doorOperationType = DoorOperation::Hinge;
    entry.doorAxis = Vector3::up;
    const float opened = -side.x * kDoorOpenAngle;  // the rear edge swings away from the car
    entry.doorOpenCurve = engine::AnimationCurve::EaseInOut(0, 0, kDoorSeconds, opened);
    entry.doorCloseCurve = engine::AnimationCurve::EaseInOut(0, opened, kDoorSeconds, 0);
    entry.exitCheckPoint =
        &Child(world, car, Named(side.entry, "ExitPoint").c_str(), Mirrored(kExitPoint, side.x), side.x * 90)
             .transform();
    VehicleEntrySeat seat(side.entry);
    seat.seat = &Child(world, car, Named(side.entry, "Seat").c_str(), Mirrored(kSeat, side.x)).transform();
    seat.cameraPivot =
        &Child(world, car, Named(side.entry, "CameraPivot").c_str(), Mirrored(kCameraPivot, side.x)).transform();
    seat.enterAnimation = side.enter;
    seat.exitAnimation = side.exit;
    entry.seatList.push_back(std::move(seat));
    return entry;
}

void AddEntryTrigger(engine::World& world, engine::SceneObject& car, const Side& side) {
    engine::SceneObject& volume =
        Child(world, car, Named(side.entry, "DoorTrigger").c_str(), Mirrored(kTriggerCentre, side.x));
    volume.SetLayer(kTriggerLayer);
    auto& box = volume.AddComponent<engine::BoxCollider>();
    box.SetSize(kTriggerSize);
    box.SetIsTrigger(true);
    auto& trigger = volume.AddComponent<zkVehicleEntryTrigger>();
    trigger.entryName = side.entry;
    trigger.seatName = side.entry;
}

// The ground just under the body, obstacles just ahead of the bumper, and the cameras' places.
void SetUpAssistant(engine::World& world, engine::SceneObject& car, zkCarAssistantXVB& assistant) {
    assistant.vehicleType = VehicleType::Car;
    assistant.groundCaster = zkZRKBoxCast({0, -0.2f, 0}, {0.8f, 0.05f, 1.8f}, 1);
    assistant.crashCaster = zkZRKBoxCast({0, 0.2f, 2.2f}, {0.8f, 0.25f, 0.1f}, 0.8f);
    assistant.crashVelocity = zkFloatOrigin(10, 10);  // m/s: from 36 km/h a crash throws a city car's riders out
    assistant.outsidePivot = &Child(world, car, "OutsidePivot", {0, 2.2f, -6}).transform();
    assistant.insideModeData = std::make_shared<zkInsideModeData>();
    assistant.outsideModeData = std::make_shared<zkOutsideModeData>();
    assistant.orbitModeData = std::make_shared<zkOrbitModeData>();
}

}  // namespace

DrivableCar BuildDrivableCar(engine::World& world, const DrivableCarOptions& options) {
    DrivableCar car;
    engine::SceneObject& root = world.CreateObject(options.name);
    car.object = &root;
    root.SetTag("Vehicle");
    root.transform().SetPositionAndRotation(options.position + Vector3::up * XVB_CarSpec{}.RestHeight(),
                                            engine::Quaternion::Euler(0, options.heading, 0));
    car.controller = &XVB_BuildCar(root);
    auto& assistant = root.AddComponent<zkCarAssistantXVB>();
    car.assistant = &assistant;
    for (const Side& side : kSides) {
        assistant.entryList.push_back(MakeEntry(world, root, side));
        if (options.entryTriggers) AddEntryTrigger(world, root, side);
    }
    SetUpAssistant(world, root, assistant);
    car.handler = &root.AddComponent<CarHandler>();
    root.AddComponent<MiniMapItem>();
    root.AddComponent<TrafficObstacle>().radius = kTrafficClearance;
    if (options.parked) {
        car.controller->SetEnabled(false);
        root.GetComponent<engine::RigidBody>()->SetIsKinematic(true);
    }
    return car;
}

zkVehicleCamera& BuildVehicleCamera(engine::World& world) {
    engine::SceneObject& rig = world.CreateObject("VehicleCamera");
    rig.SetTag("MainCamera");
    auto& camera = rig.AddComponent<zkVehicleCamera>();
    camera.localCamera = &rig.AddComponent<engine::Camera>();
    rig.SetActive(false);
    return camera;
}

}  // namespace scenes::world
