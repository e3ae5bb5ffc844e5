/*
 * Builds the offers from tables: a row gives one panel or one zone, and its pointer to a member
 * says which hub field or marker flag it sets. BuildOffers sets the layer rules, then makes the
 * panels, the reload buttons and the zones. The new panels and pictures are stored in the hub,
 * while its HUDs, timer panels and distance check must already exist, since each is looked up once
 * and passed over when absent. An accept button calls an OfferPanel on its own panel, which holds
 * the grant code; a reload button calls the hub directly.
 */
#include "scenes/world/OffersBuilder.h"

#include <span>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/OfferPanel.h"
#include "hero/hud/CheckDistance.h"
#include "hero/hud/DummyRobots.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/OffersLayout.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using engine::World;
using Hub = HeroPlayerSkinsHandler;

constexpr int kOfferPanelsSorting = 5;  // with the hub's other offers, under the pause and loading panels

// Inside a panel: its picture, its accept and close buttons, and the reload offers' rounds.
constexpr menu::Place kPicture{"", 0.5f, 0.6f, 320, 220};
constexpr menu::Place kAccept{"", 0.5f, 0.3f, 360, 110};
constexpr menu::Place kClose{"", 0.85f, 0.85f, 90, 90};
constexpr menu::Place kRounds{"BulletText", 0.5f, 0.45f, 200, 60};
// On the HUDs: the reload offers' buttons.
constexpr menu::Place kBikeReload{"Enable_BikeBullet_Reload", 0.92f, 0.55f, 110, 110};
constexpr menu::Place kCarReload{"Enable_VehicleBullet_Reload", 0.92f, 0.55f, 110, 110};
// Shares the car's HUD with kCarReload, so it sits lower in the same column, at 0.42 against 0.55.
// The bike's button can have the same place as the car's because it is on another HUD.
constexpr menu::Place kRocketReload{"Enable_TankBullet_Reload", 0.92f, 0.42f, 110, 110};

// A pictured offer's picture: the image's field and its name, and the pictures' field and names.
struct Pictures {
    // Pointers to members let AddPictures fill the fields of whichever offer it is given.
    engine::Ref<engine::Image> Hub::*image;
    const char* imageName;
    std::vector<engine::Sprite> Hub::*sprites;
    // The order here becomes the order of the sprites, so it must follow the variants' numbers:
    // entry 2 of the creatures is "Shark", which fits the count of 2 in SharkZone.
    std::span<const char* const> names;
};

// One panel to build. BuildPanels overwrites the hub field named by `panel`, so two rows must not
// share a field.
struct PanelRow {
    Hub::ObjectRef Hub::*panel;
    const char* name;
    int code;  // the grant its accept button performs
    // Null for an offer without variants, which then gets no picture.
    const Pictures* pictures = nullptr;
};

constexpr Pictures kHelicopter{&Hub::HelicopterRewardImage, "HelicopterRewardImage", &Hub::HelicopterRewardSprite,
                               kHelicopterPictures};
constexpr Pictures kCreature{&Hub::CrocodileRewardImage, "CrocodileRewardImage", &Hub::CrocodileRewardSprite,
                             kCreaturePictures};
constexpr Pictures kBoat{&Hub::BoatRewardPImage, "BoatRewardPImage", &Hub::BoatRewardSprite, kBoatPictures};
constexpr Pictures kCar{&Hub::VehicleRewardImage, "VehicleRewardImage", &Hub::VehicleRewardSprite, kCarPictures};
constexpr Pictures kGun{&Hub::GunRewardImage, "GunRewardImage", &Hub::GunRewardSprites, kGunPictures};

// The offers of rides and bodies, the mission panels and the reload offers, with their grant codes.
constexpr PanelRow kPanels[] = {
    {&Hub::BikeRewardPannel, "BikeRewardPannel", 0},
    {&Hub::VehicleRewardPannel, "VehicleRewardPannel", 1, &kCar},
    {&Hub::RobotRewardPannel, "RobotRewardPannel", 2},
    {&Hub::BuffaloRewardPannel, "BuffaloRewardPannel", 3},
    {&Hub::GorillaRewardPannel, "GorillaRewardPannel", 4},
    {&Hub::GunRewardPannel, "GunRewardPannel", 7, &kGun},
    {&Hub::BulletRewardPannel, "BulletRewardPannel", 8},
    {&Hub::VehicleBulletRewardPannel, "VehicleBulletRewardPannel", 9},
    {&Hub::BikeBulletRewardPannel, "BikeBulletRewardPannel", 10},
    {&Hub::RobotBulletRewardPannel, "RobotBulletRewardPannel", 11},
    {&Hub::HelicopterRewardPannel, "HelicopterRewardPannel", 13, &kHelicopter},
    {&Hub::HelicopterBulletRewardPannel, "HelicopterBulletRewardPannel", 14},
    {&Hub::CrocodileRewardPannel, "CrocodileRewardPannel", 15, &kCreature},
    {&Hub::BoatRewardPannel, "BoatRewardPannel", 16, &kBoat},
    {&Hub::DinoRewardPannel, "DinoRewardPannel", 17},
    {&Hub::CrocodileMissionPannel, "CrocodileMissionPannel", 18},
    {&Hub::BottleMissionPannel, "BottleMissionPannel", 19},
    {&Hub::VehicleMissionPannel, "VehicleMissionPannel", 22},
    {&Hub::HeliCopterMissionPannel, "HeliCopterMissionPannel", 23},
    {&Hub::BoatMissionPannel, "BoatMissionPannel", 24},
    {&Hub::DuckMissionPannel, "DuckMissionPannel", 25},
    {&Hub::WarZoneMissionPannel, "WarZoneMissionPannel", 26},
    {&Hub::JungleStuntMissionPannel, "JungleStuntMissionPannel", 27},
};

// The offers the timer opens, built with the hub's panels: their own close buttons, and an accept here.
struct TimerOfferRow {
    // Read here, not written: the hub must already hold the panel.
    Hub::ObjectRef Hub::*panel;
    int code;
};
// These two codes have no row in kPanels; a row there would build a second panel and replace the
// one the hub already holds.
constexpr TimerOfferRow kTimerOffers[] = {{&Hub::CarParkingPannel, 20}, {&Hub::MegaRampPannel, 21}};

// A copy of `place` under another name. The copy only borrows the characters of `name`, so the
// string must outlive it. Passing a temporary string works as long as the result is used within
// the same full expression, as the calls below do; keeping the result in a variable would leave
// its name dangling.
menu::Place At(const menu::Place& place, const std::string& name) {
    menu::Place named = place;
    named.name = name.c_str();
    return named;
}

// Adds a button under `parent` and binds its click to a method of `target`. The listener gets the
// target's address, so the target is the live hub or the panel's own OfferPanel, not a copy.
template <class Target, class Method>
engine::Button& Button(World& world, const menu::Place& place, SceneObject& parent, Target& target, Method method) {
    engine::Button& button = menu::AddButton(world, place, parent.transform());
    button.onClick.AddListener(&target, method);
    return button;
}

// Puts the OfferPanel on the panel itself and returns it, so that BuildPanels can bind the close
// button to the same component. The code is set before the button is bound. The button's name
// comes from the panel's, for example "BoatRewardPannel.Accept".
OfferPanel& AddAccept(World& world, SceneObject& panel, int code) {
    auto& offer = panel.AddComponent<OfferPanel>();
    offer.RewardCount = code;
    Button(world, At(kAccept, panel.name() + ".Accept"), panel, offer, &OfferPanel::Accept);
    return offer;
}

// Makes the picture element and keeps its image in the hub, then loads one sprite for each name.
// The sprites are appended, so the hub's list has to start empty for its indices to match the
// variants: building twice would put the second set behind the first.
void AddPictures(World& world, SceneObject& panel, Hub& hub, const Pictures& pictures) {
    hub.*pictures.image = menu::Element(world, At(kPicture, pictures.imageName), panel.transform())
                              .GetComponent<engine::Image>();
    // The brackets are needed because a plain member access binds tighter than a pointer to
    // member.
    for (const char* name : pictures.names) (hub.*pictures.sprites).push_back(engine::Sprite::Create(name));
}

// All the panels of kPanels go on one canvas of their own, whose sorting order sets them against
// the other canvases. The timer's panels stay where they were built and only gain an accept
// button.
void BuildPanels(World& world, Hub& hub) {
    SceneObject& canvas = menu::ScreenCanvas(world, "OfferPanelsCanvas");
    canvas.GetComponent<engine::Canvas>()->SetSortingOrder(kOfferPanelsSorting);
    for (const PanelRow& row : kPanels) {
        SceneObject& panel = menu::Panel(world, row.name, canvas.transform(), false);
        OfferPanel& offer = AddAccept(world, panel, row.code);
        Button(world, At(kClose, panel.name() + ".Close"), panel, offer, &OfferPanel::Close);
        if (row.pictures) AddPictures(world, panel, hub, *row.pictures);
        hub.*row.panel = &panel;
    }
    // Has to follow the loop, which fills BulletRewardPannel from its row; without that row this
    // would go through an empty reference.
    hub.BulletText = &menu::Placed(world, kRounds, hub.BulletRewardPannel->transform()).AddComponent<engine::Text>();
    // A timer panel the hub lacks is skipped. The close button is not added, as these panels have
    // their own.
    for (const TimerOfferRow& row : kTimerOffers)
        if (SceneObject* panel = (hub.*row.panel).get()) AddAccept(world, *panel, row.code);
}

// On the motorbike's and the car's HUDs.
void BuildReloadButtons(World& world, Hub& hub) {
    // The bike's canvas is held by the hub, but the car's HUD is reached as the parent of its
    // touch pad. If the pad has no parent, or there is no pad, the car gets neither of its
    // buttons.
    if (SceneObject* bike = hub.MotorCycleCanvas.get())
        Button(world, kBikeReload, *bike, hub, &Hub::Enable_BikeBullet_Reload);
    if (engine::Transform* car = hub.VehicleTouchPad ? hub.VehicleTouchPad->transform().parent() : nullptr) {
        Button(world, kCarReload, car->gameObject(), hub, &Hub::Enable_VehicleBullet_Reload);
        Button(world, kRocketReload, car->gameObject(), hub, &Hub::Enable_TankBullet_Reload);
    }
}

// A buffalo's or gorilla's marker shows its idle model, which plays the marker's idle state.
void AddIdleModel(World& world, SceneObject& zone, const char* state) {
    auto controller = std::make_shared<engine::AnimatorController>(state);
    controller->AddLayer("Base Layer").AddState(state, 1, true);
    SceneObject& model = world.CreateObject("IdleModel", &zone.transform());
    model.AddComponent<engine::Animator>().SetController(std::move(controller));
}

// Makes one trigger box for each row, all under "OfferZones". The tag and the layer are the same
// for all zones; what tells them apart is the marker's flag and count.
void BuildZones(World& world, Hub& hub) {
    SceneObject& zones = world.CreateObject("OfferZones");
    CheckDistance* markers = hub._CheckDistance.get();
    for (const OfferZoneRow& row : kOfferZones) {
        SceneObject& zone = world.CreateObject(row.name, &zones.transform());
        zone.SetTag("Robot");
        zone.SetLayer(kOfferZoneLayer);
        // Raises the centre by half the height so that the box stands on the ground: with a height
        // of 3, RobotZone at {78, 0, 68} is centred at y 1.5 and reaches from y 0 to 3.
        zone.transform().SetPosition(row.place + engine::Vector3{0, kOfferZoneSize.y * 0.5f, 0});
        auto& trigger = zone.AddComponent<engine::BoxCollider>();
        trigger.SetSize(kOfferZoneSize);
        trigger.SetIsTrigger(true);
        if (row.offer == &DummyRobots::BullBool) AddIdleModel(world, zone, DummyRobots::kBullIdleState);
        if (row.offer == &DummyRobots::GorillaBool) AddIdleModel(world, zone, DummyRobots::kGorillaIdleState);
        auto& marker = zone.AddComponent<DummyRobots>();
        // Sets the one flag the row names and leaves the marker's other flags at their defaults.
        marker.*row.offer = true;
        marker.Count = row.count;
        // Without a distance check the zones are still built, but nothing here lists them for
        // switching.
        if (markers) markers->vehicles.emplace_back(&zone);
    }
}

}  // namespace

void BuildOffers(World& world, Hub& hub) {
    // The zones (and the traffic cars' doors, which ride on the cars) meet neither the ground and the
    // buildings nor one another: a door driving along the ground would be a pair every step.
    engine::Physics::IgnoreLayerCollision(kOfferZoneLayer, 0);
    engine::Physics::IgnoreLayerCollision(kOfferZoneLayer, kOfferZoneLayer);
    BuildPanels(world, hub);
    BuildReloadButtons(world, hub);
    BuildZones(world, hub);
}

}  // namespace scenes::world
