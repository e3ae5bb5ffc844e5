/*
 * Turns the fair's layout tables into world objects under one "FunFair" object and wires their
 * components together. BuildFunFair sets the order: the manager comes before the shared buttons
 * that call it, and those before the rides that hold them and join the manager's list. The water
 * slide's boat is built before its ride, which hangs its rider and cameras on it. Templates gather
 * under a separate root that is switched off last. DescribeFunFair works apart from the building
 * and reads the live state, mostly through static instances.
 */
#include "scenes/world/FunFairBuilder.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/spline/SplineFollower.h"
#include "kits/spline/SplinePath.h"
#include "modes/missions/Nut.h"
#include "modes/missions/NutMode.h"
#include "modes/population/DroneAnimation.h"
#include "modes/population/PedestrianManager.h"
#include "modes/rides/CircularMovement.h"
#include "modes/rides/EquipGun.h"
#include "modes/rides/JhulaRide.h"
#include "modes/rides/JhulaRideManager.h"
#include "modes/rides/TramNavMeshMovement.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/world/FunFairLayout.h"
#include "scenes/world/PlayerTrigger.h"
#include "scenes/world/WorldScene.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::World;

// The rides' buttons, shared by every ride: only one shows its own at a time.
constexpr menu::Place kEnterRide{"enterButton", 0.85f, 0.3f, 180, 110};
constexpr menu::Place kExitRide{"exitButton", 0.85f, 0.85f, 180, 110};
constexpr menu::Place kSwitchCamera{"switchCameraButton", 0.7f, 0.85f, 180, 110};
// The nut hunt's coin bar and timer.
constexpr menu::Place kCoinBar{"coinBar", 0.15f, 0.9f, 300, 70};
constexpr menu::Place kTimer{"missionTimerUI", 0.5f, 0.9f, 300, 70};

constexpr float kTramSpeed = 3.5f;  // m/s
constexpr float kNutRadius = 0.6f;  // m, the nut's trigger
// A bit mask, not a layer index: 1 << 0 is 1, which selects layer 0. A second layer would be or-ed
// in.
constexpr int kGround = 1 << 0;     // the layer nuts land on

// The phone's rides page: a button per ride, named after what it does, four to a row.
struct PhoneRide {
    const char* name;
    void (JhulaRideManager::*go)();
};
constexpr PhoneRide kPhoneRides[] = {
    {"RollerCooster", &JhulaRideManager::RollerCooster}, {"Tram", &JhulaRideManager::Tram},
    {"FerrisWheel", &JhulaRideManager::FerrisWheel},     {"CircularJhula", &JhulaRideManager::CircularJhula},
    {"Octopus", &JhulaRideManager::Octopus},             {"FreeFall", &JhulaRideManager::FreeFall},
    {"SkyDrop", &JhulaRideManager::SkyDrop},             {"Scambler", &JhulaRideManager::Scambler},
    {"CupJhula", &JhulaRideManager::CupJhula},           {"WaterSlide", &JhulaRideManager::WaterSlide},
    {"ChairCable", &JhulaRideManager::ChairCable},
};
// BuildRidesPage steps its columns by 0.2 from 0.2, so four land at 0.2, 0.4, 0.6 and 0.8, and a
// fifth would land at 1.0. Raising this needs a smaller step there.
constexpr int kPhoneRidesPerRow = 4;

struct RideButtons {
    SceneObject* enter;
    SceneObject* exit;
    SceneObject* switchCamera;
};

SceneObject& Child(World& world, const char* name, engine::Transform& parent, const Vector3& local) {
    SceneObject& child = world.CreateObject(name, &parent);
    child.transform().SetLocalPosition(local);
    return child;
}

// Raises the box by half its height so that its foot, not its middle, sits at the object's origin:
// a station 3 m high gets its centre at 1.5 and spans 0 to 3.
engine::BoxCollider& AddTrigger(SceneObject& object, const Vector3& size) {
    auto& trigger = object.AddComponent<engine::BoxCollider>();
    trigger.SetSize(size);
    trigger.SetCenter({0, size.y * 0.5f, 0});
    trigger.SetIsTrigger(true);
    return trigger;
}

// A ride camera, hidden until the ride shows it, looking at the rider figure.
SceneObject& RideCamera(World& world, const char* name, engine::Transform& parent, const Vector3& local,
                        const Vector3& seat) {
    SceneObject& camera = Child(world, name, parent, local);
    camera.AddComponent<engine::Camera>();
    // The seat is an offset in the parent's space while LookAt takes a world point, hence the
    // conversion. It matters most on the tram, which is turned by 90 degrees, so its offsets don't
    // line up with the world's axes.
    camera.transform().LookAt(parent.TransformPoint(seat));
    return camera;
}

// The clicks go to the manager rather than to a ride, so the same three objects serve all the
// rides and no listener changes when another ride takes them over.
RideButtons BuildRideButtons(World& world, JhulaRideManager& manager) {
    SceneObject& canvas = menu::ScreenCanvas(world, "FunFairCanvas");
    const auto button = [&](const menu::Place& place, void (JhulaRideManager::*call)()) {
        engine::Button& made = menu::AddButton(world, place, canvas.transform());
        made.onClick.AddListener(&manager, call);
        return &made.gameObject();
    };
    // The values must follow the field order of RideButtons. All three have the same type, so a
    // swapped pair would still compile.
    return {button(kEnterRide, &JhulaRideManager::OnEnterRide), button(kExitRide, &JhulaRideManager::OnExitRide),
            button(kSwitchCamera, &JhulaRideManager::OnSwitchCamera)};
}

// A ride at its station, the manager's next: the trigger, the exit point in it, its looping motion, and
// its rider figure and cameras, on the ride or on what carries them (the tram, the water slide's boat).
JhulaRide& AddRide(World& world, engine::Transform& fair, const RideRow& row, const RideButtons& buttons,
                   JhulaRideManager& manager, engine::Transform* carrier = nullptr) {
    const std::string name(JhulaTypeName(row.type));
    // The number is the list's size before this ride joins it. With a list that starts empty, the
    // name matches the index: the first row of kRides becomes jhulaRides_0 and the tram, after ten
    // rows, jhulaRides_10.
    SceneObject& object = world.CreateObject(fmt::format("jhulaRides_{}", manager.jhulaRides.size()), &fair);
    object.transform().SetPosition(row.station);
    AddTrigger(object, kStationSize);
    auto& motion = object.AddComponent<engine::Animation>();
    motion.AddClip(name + "_Loop", kRideLoopSeconds, engine::WrapMode::Loop);
    motion.SetPlayAutomatically(true);
    auto& ride = object.AddComponent<JhulaRide>();
    ride.jhulaType = row.type;
    ride.enterButton = buttons.enter;
    ride.exitButton = buttons.exit;
    ride.switchCameraButton = buttons.switchCamera;
    SceneObject& exit = Child(world, "exitPosition", object.transform(), {0, kHeroSpawn.y, 0});
    exit.transform().SetRotation(engine::Quaternion::Euler(0, row.exitYaw, 0));
    ride.exitPosition = &exit.transform();
    // With a carrier, the seat and camera offsets count from it and travel with it, while the
    // trigger and the exit stay at the station. The water slide's seat {0, 1, 0} thus starts at
    // {-76, 11, -113} on the boat, not at {-85, 1, -115}.
    engine::Transform& seatParent = carrier ? *carrier : object.transform();
    ride.rideBoy = &Child(world, "rideBoy", seatParent, row.seat);
    ride.rideCamera1 = &RideCamera(world, "rideCamera1", seatParent, row.camera1, row.seat);
    ride.rideCamera2 = &RideCamera(world, "rideCamera2", seatParent, row.camera2, row.seat);
    manager.jhulaRides.emplace_back(&ride);
    return ride;
}

// The water slide's boat, at the top of its slide, with the path it follows down.
SceneObject& BuildWaterBoat(World& world, engine::Transform& fair) {
    auto& path = world.CreateObject("WaterSlide_Path", &fair).AddComponent<SplinePath>();
    path.SetPoints({kWaterSlidePath.begin(), kWaterSlidePath.end()});
    SceneObject& boat = world.CreateObject("WaterBoat", &fair);
    boat.transform().SetPosition(kWaterSlidePath.front());
    auto& follower = boat.AddComponent<SplineFollower>();
    follower.spline = &path;
    // Measured straight from point to point, the way down is roughly 24.5 m (7.6, 8.4 and 8.6), so
    // at 6 m/s a descent takes about 4 s.
    follower.followSpeed = kWaterBoatSpeed;
    return boat;
}

// The tram on its line: a kinematic body the navigation agent drives, the volume round it that halts
// it, and its ride's station north of the line.
void BuildTram(World& world, engine::Transform& fair, const RideButtons& buttons, JhulaRideManager& manager) {
    SceneObject& tram = world.CreateObject("TramCar", &fair);
    // The body is 6 m long on its own z axis and the line runs along x: a yaw of 90 degrees puts
    // the length on the line.
    tram.transform().SetPositionAndRotation(kTramLine.front(), engine::Quaternion::Euler(0, 90, 0));
    tram.AddComponent<engine::RigidBody>().SetIsKinematic(true);
    auto& body = tram.AddComponent<engine::BoxCollider>();
    body.SetSize(kTramBodySize);
    body.SetCenter({0, kTramBodySize.y * 0.5f, 0});
    AddTrigger(Child(world, "TramHalt", tram.transform(), Vector3::zero), kTramHaltSize);
    auto& agent = tram.AddComponent<engine::NavMeshAgent>();
    agent.radius = kTramBodySize.x * 0.5f;
    agent.stoppingDistance = 0.5f;
    agent.angularSpeed = 360;
    auto& line = tram.AddComponent<TramNavMeshMovement>();
    line.waypoints.assign(kTramLine.begin(), kTramLine.end());
    line.speed = kTramSpeed;
    AddRide(world, fair, kTramRide, buttons, manager, &tram.transform());
}

// Hands back the element as the result and its text through `text`, which fills the hunt's own
// field. The text is a child, so switching the element on or off covers both.
SceneObject& HuntElement(World& world, const menu::Place& place, engine::Transform& parent, const char* textName,
                         engine::Ref<engine::Text>& text) {
    SceneObject& element = menu::Element(world, place, parent);
    text = &world.CreateObject(textName, &element.transform()).AddComponent<engine::Text>();
    element.SetActive(false);
    return element;
}

// The nut hunt: its object waits, switched off, until the hero walks onto its spot, which switches it
// on (a first hunt starts as it wakes) and starts another hunt once the last has ended.
void BuildNutHunt(World& world, engine::Transform& fair, engine::Transform& templates) {
    SceneObject& nut = world.CreateObject("Nut", &templates);
    auto& pickup = nut.AddComponent<engine::SphereCollider>();
    pickup.SetRadius(kNutRadius);
    pickup.SetIsTrigger(true);
    nut.AddComponent<Nut>();
    SceneObject& effect = world.CreateObject("NutCollectEffect", &templates);

    SceneObject& object = world.CreateObject("NutMode", &fair);
    auto& hunt = object.AddComponent<NutMode>();
    hunt.nutPrefab = &nut;
    hunt.groundLayers = kGround;
    hunt.spawnCenter = &Child(world, "spawnCenter", fair, kNutHuntCentre).transform();
    hunt.collectEffect = &effect;
    hunt.collectSound = engine::AudioClip::Create("NutCollect", 0.4f);
    hunt.audioSource = &object.AddComponent<engine::AudioSource>();
    // The canvas isn't a child of the hunt's object, so switching that object off doesn't hide it.
    // The coin bar and the timer therefore start hidden by themselves, in HuntElement.
    SceneObject& canvas = menu::ScreenCanvas(world, "NutHuntCanvas");
    hunt.coinBar = &HuntElement(world, kCoinBar, canvas.transform(), "coinText", hunt.coinText);
    hunt.missionTimerUI = &HuntElement(world, kTimer, canvas.transform(), "missionTimerText", hunt.missionTimerText);
    // Comes after the fields are filled, so that the hunt has its nut, centre and texts ready when
    // the spot's listener switches it on.
    object.SetActive(false);

    SceneObject& spot = world.CreateObject("NutHuntSpot", &fair);
    spot.transform().SetPosition(kNutHuntSpot);
    AddTrigger(spot, kNutHuntSpotSize);
    spot.AddComponent<PlayerTrigger>().onPlayerEnter.AddListener([started = engine::Ref<NutMode>(&hunt)] {
        if (!started) return;
        // Switching on comes before StartMission, which then meets an active object. On a later
        // entry, with the object already on, the call alone asks for a new hunt.
        started->gameObject().SetActive(true);
        started->StartMission();
    });
}

void BuildWalkableGround(World& world, engine::Transform& fair) {
    auto& ground = world.CreateObject("FairNavigation", &fair).AddComponent<engine::NavMeshSurface>();
    // Centre and size come from the fair's bounds: x from -145 to -65 gives centre -105 and width
    // 80, z from -145 to -35 gives centre -90 and depth 110.
    ground.AddRectangle({(kFairMinX + kFairMaxX) * 0.5f, 0, (kFairMinZ + kFairMaxZ) * 0.5f},
                        {kFairMaxX - kFairMinX, kFairMaxZ - kFairMinZ});
}

void BuildSights(World& world, engine::Transform& fair) {
    SceneObject& drone = world.CreateObject("Drone", &fair);
    drone.transform().SetPosition(kDrone);
    drone.AddComponent<DroneAnimation>();
    SceneObject& cart = world.CreateObject("BalloonCart", &fair);
    cart.transform().SetPosition(kWanderer);
    cart.AddComponent<CircularMovement>();
    SceneObject& stall = world.CreateObject("GunStall", &fair);
    stall.transform().SetPosition(kGunStall);
    stall.AddComponent<EquipGun>();
}

}  // namespace

void BuildRidesPage(World& world, JhulaRideManager& manager, SceneObject& page) {
    engine::Transform* list = page.transform().Find("Frame/Scroll");
    engine::Transform& parent = list ? *list : page.transform();
    for (std::size_t i = 0; i < std::size(kPhoneRides); ++i) {
        // Entry 9, WaterSlide, gives column 9 % 4 = 1 and row 9 / 4 = 2, and so the place 0.2 +
        // 0.2 * 1 = 0.4 and 0.3 + 0.15 * 2 = 0.6.
        const int column = static_cast<int>(i) % kPhoneRidesPerRow, row = static_cast<int>(i) / kPhoneRidesPerRow;
        const menu::Place place{kPhoneRides[i].name, 0.2f + 0.2f * static_cast<float>(column),
                                0.3f + 0.15f * static_cast<float>(row), 200, 80};
        menu::AddButton(world, place, parent).onClick.AddListener(&manager, kPhoneRides[i].go);
    }
}

void BuildFunFair(World& world, engine::Transform& level, std::span<const Hero> characters) {
    engine::Transform& fair = world.CreateObject("FunFair", &level).transform();
    SceneObject& templates = world.CreateObject("FairTemplates");
    BuildWalkableGround(world, fair);
    PlaceBlock(world, kRollerCoasterTrack, fair);
    PlaceBlock(world, kWaterSlideTower, fair);
    auto& manager = world.CreateObject("JhulaRideManager", &fair).AddComponent<JhulaRideManager>();
    const RideButtons buttons = BuildRideButtons(world, manager);
    // The hub has to exist by now: without it or its rides page the phone gets no ride buttons,
    // though the rest of the fair is still built.
    if (const auto* hub = world.FindObjectOfType<HeroPlayerSkinsHandler>(); hub && hub->MobileRidesPannel)
        BuildRidesPage(world, manager, *hub->MobileRidesPannel);
    else
        engine::Log::Warning("The fun-fair: the phone has no rides page; its ride buttons are left out.");
    SceneObject& boat = BuildWaterBoat(world, fair);
    for (const RideRow& row : kRides) {
        const bool slide = row.type == JhulaType::WaterSlide;
        JhulaRide& ride = AddRide(world, fair, row, buttons, manager, slide ? &boat.transform() : nullptr);
        if (slide) ride.WaterBoat = &boat;
    }
    BuildTram(world, fair, buttons, manager);
    BuildNutHunt(world, fair, templates.transform());
    BuildSights(world, fair);
    BuildFairPopulation(world, fair, templates.transform(), characters);
    // Last, because the nut hunt and the population builder are handed this root to put their
    // templates under while it is still on.
    templates.SetActive(false);
}

void DescribeFunFair(nlohmann::json& summary) {
    if (const JhulaRideManager* manager = JhulaRideManager::Instance.get()) {
        const JhulaRide* ride = manager->activeJhula.get();
        // Being the active ride isn't enough: the hero must be inside it too, so a null ride and
        // an empty one both count as not riding.
        const bool riding = ride && ride->isPlayerInside;
        // Both keys are written in either case. Off a ride their values are JSON null; on one, the
        // camera is 1 or 2.
        summary["funFair"] = {
            {"ride", riding ? nlohmann::json(JhulaTypeName(ride->jhulaType)) : nlohmann::json()},
            {"camera", riding ? nlohmann::json(ride->isCamera1Active ? 1 : 2) : nlohmann::json()}};
    }
    if (const PedestrianManager* pool = PedestrianManager::instance.get())
        summary["pedestrians"] = {{"pooled", pool->pooledPedestrians.size()}, {"active", pool->ActiveCount()}};
    // The hunt's object sleeps until the hero first walks onto its spot.
    const NutMode* hunt = NutMode::Instance.get();
    // The argument true takes in switched-off objects, which lets the summary report a hunt that
    // has not run yet.
    if (!hunt && engine::World::current) hunt = engine::World::current->FindObjectOfType<NutMode>(true);
    if (hunt)
        summary["nutHunt"] = {{"coins", hunt->totalCoins}, {"running", hunt->isActive}};
}

}  // namespace scenes::world
