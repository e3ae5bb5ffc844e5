// The fun-fair's rides: getting on and off each, the manager's buttons and the phone's rides page.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogLevel.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "kits/spline/SplineFollower.h"
#include "kits/spline/SplinePath.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "modes/rides/JhulaRide.h"
#include "modes/rides/JhulaRideManager.h"
#include "engine/ui/Button.h"
#include "scenes/world/FunFairBuilder.h"
#include "scenes/world/HubPanelsBuilder.h"  // the hub as the game world builds it (HubFixture)
#include "tests/hero/hub/HubFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using Hub = HeroPlayerSkinsHandler;

const Vector3 kStation{20, 0, 0};

// The hub with its panels, analytics and ads, a hero, its camera and its HUD, the manager and the rides
// asked for, each at its own station with its buttons, rider figure, cameras and exit point.
class FairRun : public hub_testing::HubRun {
public:
    void Start(std::initializer_list<JhulaType> types) {
        StartHub(true);
        Build([&](engine::World& world) {
            hero = &world.CreateObject("Hero");
            hero->SetTag("Player");
            hub->SelectedPlayer = hero;
            hub->_vThirdPersonCamera = &world.CreateObject("ThirdPersonCamera").AddComponent<vThirdPersonCamera>();
            hub->PlayerCanvas = &world.CreateObject("PlayerCanvas");
            manager = &world.CreateObject("JhulaRideManager").AddComponent<JhulaRideManager>();
            float x = kStation.x;
            for (JhulaType type : types) {
                manager->jhulaRides.emplace_back(&MakeRide(world, type, {x, 0, 0}));
                x += 10;
            }
        });
        Step();
    }

    JhulaRide& MakeRide(engine::World& world, JhulaType type, const Vector3& at) {
        SceneObject& object = world.CreateObject(std::string(JhulaTypeName(type)));
        object.transform().SetPosition(at);
        auto& trigger = object.AddComponent<engine::BoxCollider>();
        trigger.SetSize({4, 3, 4});
        trigger.SetCenter({0, 1.5f, 0});
        trigger.SetIsTrigger(true);
        auto& ride = object.AddComponent<JhulaRide>();
        ride.jhulaType = type;
        for (auto* slot : {&ride.rideCamera1, &ride.rideCamera2, &ride.rideBoy, &ride.enterButton, &ride.exitButton,
                           &ride.switchCameraButton})
            *slot = &world.CreateObject("RidePart", &object.transform());
        SceneObject& exit = world.CreateObject("exitPosition", &object.transform());
        exit.transform().SetLocalPosition({0, 0, -1});
        exit.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
        ride.exitPosition = &exit.transform();
        if (type == JhulaType::WaterSlide) {
            auto& path = world.CreateObject("Path").AddComponent<SplinePath>();
            path.SetPoints({at + Vector3{0, 10, 0}, at + Vector3{0, 0, 30}});
            SceneObject& boat = world.CreateObject("WaterBoat");
            boat.AddComponent<SplineFollower>().spline = &path;
            ride.WaterBoat = &boat;
        }
        return ride;
    }

    int Interstitials() const { return Calls("ads-mediation", "ShowInterstitial"); }
    int Events(const std::string& name) const { return Calls("analytics", "LogEvent", "FB_" + name); }
    static bool Shown(const engine::Ref<SceneObject>& object) { return object && object->activeSelf(); }
    bool HeroShown() const {
        return hero->activeSelf() && hub->_vThirdPersonCamera->gameObject().activeSelf() && hub->PlayerCanvas->activeSelf();
    }

    SceneObject* hero = nullptr;
    JhulaRideManager* manager = nullptr;
};

class EveryRide : public ::testing::TestWithParam<JhulaType> {};

// On: the hero, its camera and its HUD go, the rider, the first camera and the exit and switch buttons
// come, the hub knows the player rides, the music plays, an interstitial is asked for and the ride is
// reported; a second press changes nothing. Off: the hero at the exit point with all it had, the ride's
// objects gone, the wind again; a second press changes nothing.
TEST_P(EveryRide, GettingOnAndOffRunsItsStepsOnce) {
    const JhulaType type = GetParam();
    FairRun run;
    run.Start({type});
    JhulaRide& ride = *run.manager->jhulaRides.front();
    Hub& hub = *run.hub;
    const int interstitials = run.Interstitials();
    run.manager->SetActiveJhula(&ride);
    run.manager->OnEnterRide();
    run.manager->OnEnterRide();
    run.Step();
    EXPECT_FALSE(run.hero->activeSelf() || hub._vThirdPersonCamera->gameObject().activeSelf() ||
                 hub.PlayerCanvas->activeSelf());
    EXPECT_TRUE(ride.isPlayerInside && hub.RideJhulaBool);
    for (const auto* shown : {&ride.rideBoy, &ride.rideCamera1, &ride.exitButton, &ride.switchCameraButton})
        EXPECT_TRUE(FairRun::Shown(*shown));
    EXPECT_FALSE(FairRun::Shown(ride.rideCamera2) || FairRun::Shown(ride.enterButton));
    EXPECT_TRUE(hub.GamePlayAudioSource->gameObject().activeSelf()) << "the music";
    EXPECT_EQ(run.Interstitials(), interstitials + 1);
    EXPECT_EQ(run.Events("Jhula" + std::string(JhulaTypeName(type))), 1);
    const SplineFollower* boat = ride.WaterBoat ? ride.WaterBoat->GetComponent<SplineFollower>() : nullptr;
    if (boat) {
        run.StepSeconds(1);
        EXPECT_TRUE(boat->following() && boat->distance() > 0) << "the boat goes down the slide";
    }

    run.hero->transform().SetPosition({-50, 0, -50});
    run.manager->OnExitRide();
    run.manager->OnExitRide();
    run.Step();
    EXPECT_TRUE(run.HeroShown());
    EXPECT_LT(Vector3::Distance(run.hero->transform().position(), ride.exitPosition->position()), 1e-4f);
    EXPECT_FALSE(ride.isPlayerInside || hub.RideJhulaBool);
    for (const auto* hidden : {&ride.rideBoy, &ride.rideCamera1, &ride.rideCamera2, &ride.exitButton,
                               &ride.enterButton, &ride.switchCameraButton})
        EXPECT_FALSE(FairRun::Shown(*hidden));
    EXPECT_TRUE(hub.WindAudioSource->gameObject().activeSelf() && !hub.GamePlayAudioSource->gameObject().activeSelf());
    if (boat) {
        EXPECT_TRUE(!boat->following() && boat->distance() == 0) << "the boat back at the top, stopped";
    }
    EXPECT_EQ(run.Interstitials(), interstitials + 1);
    EXPECT_EQ(run.Events("Jhula" + std::string(JhulaTypeName(type))), 1);
}

INSTANTIATE_TEST_SUITE_P(FunFair, EveryRide,
                         ::testing::Values(JhulaType::RollerCooster, JhulaType::Tram, JhulaType::FerrisWheel,
                                           JhulaType::CircularJhula, JhulaType::Octopus, JhulaType::FreeFall,
                                           JhulaType::SkyDrop, JhulaType::Scambler, JhulaType::CupJhula,
                                           JhulaType::WaterSlide, JhulaType::ChairCable),
                         [](const auto& info) { return std::string(JhulaTypeName(info.param)); });

// The trigger shows the enter button and makes its ride the active one; leaving it hides the button and
// keeps the ride; the camera switch shows one camera or the other; without an active ride the buttons
// only complain.
TEST(FunFairManager, TheTriggerChoosesTheRideTheButtonsServe) {
    FairRun run;
    run.Start({JhulaType::FerrisWheel});
    JhulaRide& wheel = *run.manager->jhulaRides.front();
    run.manager->OnEnterRide();
    run.manager->OnExitRide();
    run.manager->OnSwitchCamera();
    for (const char* error : {"❌ No Active Jhula to Enter!", "❌ No Active Jhula to Exit!",
                              "❌ No Active Jhula to Switch Camera!"})
        EXPECT_TRUE(run.log().Contains(engine::LogLevel::Error, error)) << error;

    auto& body = run.hero->AddComponent<engine::RigidBody>();
    body.SetIsKinematic(true);
    run.hero->AddComponent<engine::BoxCollider>().SetSize({0.6f, 1.8f, 0.6f});
    run.hero->transform().SetPosition(kStation + Vector3{0, 0.9f, 0});
    run.StepSeconds(0.1);
    EXPECT_EQ(run.manager->activeJhula.get(), &wheel);
    EXPECT_TRUE(FairRun::Shown(wheel.enterButton));
    EXPECT_TRUE(run.log().Contains(engine::LogLevel::Info, "Player entered FerrisWheel"));
    run.hero->transform().SetPosition({-50, 0.9f, 0});
    run.StepSeconds(0.1);
    EXPECT_FALSE(FairRun::Shown(wheel.enterButton));
    EXPECT_EQ(run.manager->activeJhula.get(), &wheel);

    run.manager->OnEnterRide();
    run.manager->OnSwitchCamera();
    EXPECT_TRUE(FairRun::Shown(wheel.rideCamera2) && !FairRun::Shown(wheel.rideCamera1));
    run.manager->OnSwitchCamera();
    EXPECT_TRUE(FairRun::Shown(wheel.rideCamera1) && !FairRun::Shown(wheel.rideCamera2));
}

// A go-to button leaves the hero at the ride's exit point with the camera turning behind it for 3 s and the
// phone closed; the tram's button puts it on the tram at once. A button whose ride the fair lacks closes the
// phone (only the go-to ones also its rides page), says so, and reports nothing.
TEST(FunFairManager, ThePhonesButtonsGoToARideOrOntoTheTram) {
    FairRun run;
    run.Start({JhulaType::RollerCooster, JhulaType::Tram});
    Hub& hub = *run.hub;
    const auto openPhone = [&] {
        hub.MobileCanvas->SetActive(true);
        hub.MobileRidesPannel->SetActive(true);
        hub.ScrollBool = true;
    };
    openPhone();
    run.manager->RollerCooster();
    const JhulaRide& coaster = *run.manager->jhulaRides[0];
    EXPECT_LT(Vector3::Distance(run.hero->transform().position(), coaster.exitPosition->position()), 1e-4f);
    EXPECT_FALSE(coaster.isPlayerInside);
    EXPECT_FALSE(FairRun::Shown(hub.MobileCanvas) || FairRun::Shown(hub.MobileRidesPannel) || hub.ScrollBool);
    EXPECT_TRUE(hub._vThirdPersonCamera->autoBehindTarget);
    run.StepSeconds(2.9);
    EXPECT_TRUE(hub._vThirdPersonCamera->autoBehindTarget);
    run.StepSeconds(0.2);
    EXPECT_FALSE(hub._vThirdPersonCamera->autoBehindTarget);
    EXPECT_EQ(run.Events("RollerCooster"), 1);
    EXPECT_EQ(run.Events("RollerCooster_Position"), 0);

    run.manager->Tram();
    run.Step();
    EXPECT_TRUE(run.manager->jhulaRides[1]->isPlayerInside);
    EXPECT_EQ(run.Events("Tram_Position"), 1);
    run.manager->OnExitRide();

    openPhone();
    run.manager->FerrisWheel();
    EXPECT_FALSE(FairRun::Shown(hub.MobileCanvas) || FairRun::Shown(hub.MobileRidesPannel));
    EXPECT_TRUE(run.log().Contains(engine::LogLevel::Error, "❌ No Jhula Found with Type: FerrisWheel"));
    openPhone();
    EXPECT_FALSE(run.manager->EnterJhulaWithoutTrigger(JhulaType::WaterSlide));
    EXPECT_FALSE(FairRun::Shown(hub.MobileCanvas));
    EXPECT_TRUE(FairRun::Shown(hub.MobileRidesPannel)) << "getting on closes the phone, not its rides page";
    run.Step();
    EXPECT_EQ(run.Events("FerrisWheel_Position"), 0);
}

// The phone's rides page holds a button per ride, each calling the manager's operation of its name: the
// event each sends says which one ran.
TEST(FunFairManager, EachButtonOfThePhonesRidesPageCallsItsRidesOperation) {
    FairRun run;
    run.Start({JhulaType::RollerCooster, JhulaType::Tram, JhulaType::FerrisWheel, JhulaType::CircularJhula,
               JhulaType::Octopus, JhulaType::FreeFall, JhulaType::SkyDrop, JhulaType::Scambler,
               JhulaType::CupJhula, JhulaType::WaterSlide, JhulaType::ChairCable});
    run.Build([&](engine::World& world) { scenes::world::BuildRidesPage(world, *run.manager, *run.hub->MobileRidesPannel); });
    const engine::Transform* list = run.hub->MobileRidesPannel->transform().Find("Frame/Scroll");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->childCount(), 11u);
    for (const engine::Ref<JhulaRide>& ride : run.manager->jhulaRides) {
        const std::string name(JhulaTypeName(ride->jhulaType));
        const std::string event = ride->jhulaType == JhulaType::RollerCooster ? name
                                  : ride->jhulaType == JhulaType::Tram        ? "Tram_Position"
                                                                              : name + "_Position";
        const engine::Transform* button = list->Find(name);
        ASSERT_TRUE(button) << name;
        button->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
        run.Step();
        EXPECT_EQ(run.Events(event), 1) << name;
        EXPECT_EQ(run.manager->activeJhula.get(), ride.get()) << name;
        run.manager->OnExitRide();
    }
}

TEST(FunFairManager, ASecondManagerGoes) {
    FairRun run;
    run.Start({});
    SceneObject* second = nullptr;
    run.Build([&](engine::World& world) {
        second = &world.CreateObject("Second");
        second->AddComponent<JhulaRideManager>();
    });
    run.Step();
    EXPECT_TRUE(run.log().Contains(engine::LogLevel::Error, "❌ More than one JhulaRideManager in the scene!"));
    EXPECT_EQ(JhulaRideManager::Instance.get(), run.manager);
    EXPECT_FALSE(run.world().Find("Second"));
}

}  // namespace
