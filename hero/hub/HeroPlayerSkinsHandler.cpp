// The hub's start-up: the chosen character, its components and followers, the stored prices and
// charges, the presets, and the per-frame work.
#include "hero/hub/HeroPlayerSkinsHandler.h"

#include <fmt/format.h>

#include "abilities/core/zkThirdPersonController.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/PowerCharges.h"
#include "hero/hud/CheckDistance.h"
#include "hero/hud/HeroUIManager.h"
#include "hero/hub/HubCamera.h"
#include "kits/minimap/MiniMap.h"
#include "kits/third_person/actions/vGenericAnimation.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/inventory/vCheckItemIsEquipped.h"
#include "kits/third_person/inventory/vItemManager.h"
#include "kits/traffic/TrafficManager.h"
#include "modes/population/PedestrianManager.h"
#include "modes/population/VehicleSpawner.h"
#include "shell/ads/Ads_Manager.h"
#include "shell/analytics/KWZ_FirebaseHandler.h"
#include "shell/analytics/Ram3LevelToggle.h"
#include "vehicles/riding/zkVehicleRider.h"

using engine::Preferences;

namespace {

using hub::Charge;
using hub::kCharges;
using hub::kPowers;

// Traffic on a device with 4000 MB or less.
constexpr int kLowMemoryMB = 4000;
constexpr int kLowMemoryVehicles = 7;
constexpr float kLowMemoryAddDistance = 100;
constexpr float kLowMemoryRemoveDistance = -100;

template <class T>
engine::Ref<T> Find(engine::SceneObject& body) {
    return body.GetComponent<T>();
}

// The key is the prefix followed by the index: element 2 under "GunPrice" is stored as
// "GunPrice2". Code that reads or writes a single lock must build its key the same way.
void SetStoredArray(std::vector<int>& values, const char* prefix) {
    for (std::size_t i = 0; i < values.size(); ++i) Preferences::SetInt(fmt::format("{}{}", prefix, i), values[i]);
}

// The list keeps the size the scene gave it; only its elements are replaced.
void ReadStoredArray(std::vector<int>& values, const char* prefix) {
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = Preferences::GetInt(fmt::format("{}{}", prefix, i));
}

}  // namespace

// Makes methods callable by name. Start's Invoke finds BannersShow through the string given here,
// so a renamed method needs its string and its callers changed together. The methods of the hub's
// other concerns are added by their own Bind functions.
void HeroPlayerSkinsHandler::BindMethods(engine::MethodBinder& bind) {
    bind("BannersShow", &HeroPlayerSkinsHandler::BannersShow);
    bind("SetDefault_Controller", &HeroPlayerSkinsHandler::SetDefault_Controller);
    bind("SetDefaultCamera_Values", &HeroPlayerSkinsHandler::SetDefaultCamera_Values);
    bind("GetAllButton", &HeroPlayerSkinsHandler::GetAllButton);
    bind("SelectedSkin", &HeroPlayerSkinsHandler::SelectedSkin);
    bind("SelectedHair", &HeroPlayerSkinsHandler::SelectedHair);
    bind("SelectedHelmet", &HeroPlayerSkinsHandler::SelectedHelmet);
    BindOfferAndPauseMethods(bind);
    BindPowerMethods(bind);
    BindTeleportMethods(bind);
    BindGunMethods(bind);
    BindRideMethods(bind);
    BindPhoneMethods(bind);
    BindRampAndParkingMethods(bind);
    BindModeMethods(bind);
    BindMotorbikeMethods(bind);
    BindFlightMethods(bind);
    BindBodyMethods(bind);
}

// Guards the counters that are later used as list indices: a stored 7 with 3 rows gives 0. With a
// count of 0 the answer is still 0, which is no valid index, so callers must check for an empty
// list themselves. The stored value is not corrected, so the warning comes back on each run until
// something else writes the key.
int HeroPlayerSkinsHandler::StoredIndex(const std::string& key, std::size_t count, std::string_view what) {
    const int stored = Preferences::GetInt(key);
    if (stored >= 0 && static_cast<std::size_t>(stored) < count) return stored;
    engine::Log::Warning("HeroPlayerSkinsHandler: the stored {} \"{}\" = {} is not one of the {} there are; {} 0 "
                         "is taken instead.",
                         what, key, stored, count, what);
    return 0;
}

// The order matters. The counters come first because SelectedPLayer indexes with them; it caches
// the components that the controller state and the speeds need; the camera limits come last, after
// the default camera values are in place.
void HeroPlayerSkinsHandler::OnCreate() {
    Instance = this;
    CharacterCounter = StoredIndex("CharacterCounter", _PlayerHandler.size(), "character");
    // Null when the scene lists no characters; the skin and hair counts below are then 0.
    const PlayerHandler* character =
        _PlayerHandler.empty() ? nullptr : &_PlayerHandler[static_cast<std::size_t>(CharacterCounter)];
    // Skin and hair are remembered per character: character 2 uses "2SkinCounter" and
    // "2HairCounter". CharacterCounter must therefore be settled before these lines.
    SkinCounter = StoredIndex(fmt::format("{}SkinCounter", CharacterCounter), character ? character->Skins.size() : 0,
                              "skin");
    HairCounter = StoredIndex(fmt::format("{}HairCounter", CharacterCounter), character ? character->Hair.size() : 0,
                              "hair");
    AttackCounter = Preferences::GetInt("AttackCount");
    AbilityCounter = StoredIndex("AbilityCount", hub::kPowers, "power");
    SelectedPLayer();
    if (_SuperHeroController) _CharacterState = _SuperHeroController->_CharacterState;
    PlayerLocomotionSpeed(movementSmooth, animationSmooth, rotationSpeed, walkSpeed, runningSpeed, crouchSpeed);
    GetDefaultCameraValues();
    SetPlayerPref();
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.get()) {
        const hub::CameraLimits& limits = hub::LimitsOfTheMode(*this);
        // Compares addresses, not values: the free limits are recognised by being the very object
        // kFreeLimits. Binding `limits` to a copy would make this test fail every time.
        if (&limits == &hub::kFreeLimits) camera->ChangeState("default", true);
        hub::ApplyLimits(*camera, limits);
    }
}

// With no characters listed, SelectedPlayer keeps the value it had. Without a body the method
// returns early, and the cached components, _UIManager and the followers stay unchanged.
void HeroPlayerSkinsHandler::SelectedPLayer() {
    if (!_PlayerHandler.empty()) {
        const ObjectRef& chosen = _PlayerHandler[static_cast<std::size_t>(CharacterCounter)].Players;
        if (chosen) chosen->SetActive(true);
        // The gorilla counts as the body only when its flag is set and its instance exists;
        // otherwise the chosen character does. The character's own object has been switched on in
        // either case.
        SelectedPlayer = GorillaSpawnBool && InstantiatedGorilla ? InstantiatedGorilla : chosen;
    }
    engine::SceneObject* body = SelectedPlayer.get();
    if (!body) {
        engine::Log::Warning("HeroPlayerSkinsHandler: no body for the chosen character {}; nothing follows it.",
                             CharacterCounter);
        return;
    }
    CacheBodyComponents(*body);
    // Taken here and not in CacheBodyComponents, so a caller that uses only that method leaves the
    // animator of the earlier body in place.
    _vThirdPersonAnimator = Find<zkThirdPersonAnimator>(*body);
    _UIManager = HeroUIManager::instance;
    PointFollowersAt(body->transform());
}

// Overwrites all eight references, even where the new body lacks a component, so that none of them
// still points into the body before it. Users must therefore check for empty ones, as
// PlayerLocomotionSpeed and Start do.
void HeroPlayerSkinsHandler::CacheBodyComponents(engine::SceneObject& body) {
    _SuperHeroController = Find<SuperHero_CharacterController>(body);
    _zkThirdPersonMotor = Find<zkThirdPersonMotor>(body);
    _vThirdPersonController = Find<zkThirdPersonController>(body);
    cc = Find<zkThirdPersonInput>(body);
    _vGenericAnimation = Find<vGenericAnimation>(body);
    _rigidbody = Find<engine::RigidBody>(body);
    itemManager = Find<vItemManager>(body);
    _zkVehicleRider = Find<zkVehicleRider>(body);
    // The checker holds its own reference to the item manager and has to be given the new body's
    // each time.
    if (vCheckItemIsEquipped* checker = _vCheckItemIsEquipped.get()) checker->itemManager = itemManager;
}

// `followers` is a set of bits: kFollowTraffic | kFollowMiniMap is 8 + 16 = 24, and only those two
// are redirected. Followers left out keep the target they had, and those the scene lacks are
// skipped.
void HeroPlayerSkinsHandler::PointFollowersAt(engine::Transform& body, unsigned followers) {
    const auto follows = [followers](Follower follower) { return (followers & follower) != 0; };
    if (auto* traffic = follows(kFollowTraffic) && TrafficComponenet ? TrafficComponenet->GetComponent<TrafficManager>()
                                                                    : nullptr)
        traffic->player = &body;
    if (MiniMap* map = follows(kFollowMiniMap) ? _MiniMap.get() : nullptr) map->target = &body;
    if (vThirdPersonCamera* camera = follows(kFollowHeroCamera) ? _vThirdPersonCamera.get() : nullptr)
        camera->SetMainTarget(&body);
    if (PedestrianManager* pedestrians = follows(kFollowPedestrians) ? _PedestrianManager.get() : nullptr)
        pedestrians->player = &body;
    if (CheckDistance* markers = follows(kFollowDistance) ? _CheckDistance.get() : nullptr) markers->player = &body;
    if (VehicleSpawner* spawner = follows(kFollowSpawner) ? _VehicleSpawner.get() : nullptr) spawner->player = &body;
}

// The integer stored under "SetPlayerPref" marks that the first run has been done. From then on
// the stored values win over the scene's: a gun priced 500 whose key was later set to 0 is read
// back as 0, and a new price in the scene has no effect on an existing save.
void HeroPlayerSkinsHandler::SetPlayerPref() {
    std::vector<int>& prices = _AbilitiesButon.AbilititesPrice;
    if (Preferences::GetInt("SetPlayerPref") == 0) {
        SetStoredArray(prices, "AbilityPrice");
        SetStoredArray(GunPrice, "GunPrice");
        Preferences::SetInt("SetPlayerPref", 1);
        // `charge.count` is a pointer to a member, so one table row reaches the hub's counter, its
        // key and its text. A new charge needs a row in kCharges to be stored and shown.
        for (const hub::Charge& charge : hub::kCharges) Preferences::SetInt(charge.key, this->*charge.count);
    }
    // Runs on the first run too, right after the writing, so both cases fill the lists and
    // counters by the same path.
    ReadStoredArray(prices, "AbilityPrice");
    ReadStoredArray(GunPrice, "GunPrice");
    for (const hub::Charge& charge : hub::kCharges) {
        this->*charge.count = Preferences::GetInt(charge.key);
        if (engine::Text* text = (this->*charge.text).get()) text->SetText(std::to_string(this->*charge.count));
    }
}

// Free and strafing movement get the same six values. The hub's own presets are not touched, which
// is what lets SetDefault_Controller restore them after other speeds were passed in.
void HeroPlayerSkinsHandler::PlayerLocomotionSpeed(float movementSmooth_, float animationSmooth_, float rotationSpeed_,
                                                   float walkSpeed_, float runningSpeed_, float crouchSpeed_) {
    zkThirdPersonController* controller = _vThirdPersonController.get();
    if (!controller) return;
    for (vMovementSpeed* speed : {&controller->freeSpeed, &controller->strafeSpeed}) {
        speed->movementSmooth = movementSmooth_;
        speed->animationSmooth = animationSmooth_;
        speed->rotationSpeed = rotationSpeed_;
        speed->walkSpeed = walkSpeed_;
        speed->runningSpeed = runningSpeed_;
        speed->crouchSpeed = crouchSpeed_;
    }
}

void HeroPlayerSkinsHandler::SetDefault_Controller() {
    PlayerLocomotionSpeed(movementSmooth, animationSmooth, rotationSpeed, walkSpeed, runningSpeed, crouchSpeed);
}

// The gorilla gets fixed framing: all three distances 4, both heights 3 and no sideways shift. The
// rotation offset, `forward` and `Current_right` still come from the presets. The choice is made
// at the moment of the call, so GorillaSpawnBool has to be set or cleared before it.
void HeroPlayerSkinsHandler::GetDefaultCameraValues() {
    if (GorillaSpawnBool)
        PlayerCameraValues(4, 4, 4, 3, 3, rotationOffSet.x, rotationOffSet.y, rotationOffSet.z, forward, 0,
                           Current_right);
    else
        PlayerCameraValues(Lerp_defaultDistance, default_Distance, distance, height, Lerp_height, rotationOffSet.x,
                           rotationOffSet.y, rotationOffSet.z, forward, right, Current_right);
}

void HeroPlayerSkinsHandler::SetDefaultCamera_Values() { GetDefaultCameraValues(); }

// Eleven floats in a row: two swapped arguments compile without complaint, so check calls against
// this order. The lerp distance comes before the current one, but the current height comes before
// the lerp height.
void HeroPlayerSkinsHandler::PlayerCameraValues(float Lerp_defaultDistance_, float default_Distance_, float distance_,
                                                float height_, float Lerp_height_, float rotationOffSetX,
                                                float rotationOffSetY, float rotationOffSetZ, float forward_,
                                                float right_, float Current_right_) {
    vThirdPersonCamera* camera = _vThirdPersonCamera.get();
    if (!camera) return;
    camera->lerpState.defaultDistance = Lerp_defaultDistance_;
    camera->currentState.defaultDistance = default_Distance_;
    camera->distance = distance_;
    camera->currentState.height = height_;
    camera->lerpState.height = Lerp_height_;
    // The rotation offset and `forward` are written to lerpState only, while distance, height and
    // `right` are set in both states, `right` from two separate arguments.
    camera->lerpState.rotationOffSet = {rotationOffSetX, rotationOffSetY, rotationOffSetZ};
    camera->lerpState.forward = forward_;
    camera->lerpState.right = right_;
    camera->currentState.right = Current_right_;
}

// Relies on OnCreate having cached the item manager. It arms the first tick of the offer timer,
// InterstitalTimer seconds from now.
void HeroPlayerSkinsHandler::Start() {
    if (!itemManager)
        engine::Log::Error("The vItemManager component is missing on the active body of {}", gameObject().name());
    Invoke("WaitingLoadingPannel", InterstitalTimer);
    if (Ads_Manager* ads = Ads_Manager::Instance.get()) {
        ads->HideMediumBanner();
        ads->ShowSmallBanner();
        ads->ShowSmallBanner2();
        ads->LoadInterstitial();
        // The small banners are requested a second time 4 s later, and only if the ads manager was
        // there at the start.
        Invoke("BannersShow", 4);
    }
    // The limit is inclusive: 4000 MB gets the reduced traffic, 4001 MB keeps the scene's
    // settings.
    if (Ram3LevelToggle::DetectedRamMB <= kLowMemoryMB) {
        if (auto* traffic = TrafficComponenet ? TrafficComponenet->GetComponent<TrafficManager>() : nullptr) {
            traffic->vehicleCount = kLowMemoryVehicles;
            traffic->minDistanceToAdd = kLowMemoryAddDistance;
            traffic->distanceToRemove = kLowMemoryRemoveDistance;
        }
    }
    if (KWZ_FirebaseHandler* analytics = KWZ_FirebaseHandler::Instance.get()) analytics->Analytics_DesignEvent("GamePlay");
}

void HeroPlayerSkinsHandler::BannersShow() {
    if (Ads_Manager* ads = Ads_Manager::Instance.get()) {
        ads->ShowSmallBanner();
        ads->ShowSmallBanner2();
    }
}

void HeroPlayerSkinsHandler::Update() {
    // With a gun equipped in flight, the virtual button "X" follows the joystick: released while
    // the stick is moved, pressed while it rests.
    if (EquipGunBool && Flying) {
        if (MoveJoyStickBool)
            engine::VirtualInput::SetButtonUp("X");
        else
            engine::VirtualInput::SetButtonDown("X");
    }
    HeroUIManager* hud = _UIManager.get();
    if (hud && hud->EnterCarBool) {
        if (engine::VirtualInput::GetButtonDown("Shoot")) hud->StartShooting();
        if (engine::VirtualInput::GetButton("Shoot")) hud->StartShooting();
    }
}

namespace {

// The ten power and ride buttons that the state operations switch together.
constexpr engine::Ref<engine::Button> HeroPlayerSkinsHandler::*kPowerAndRideButtons[] = {
    &HeroPlayerSkinsHandler::PickStone_Button,        &HeroPlayerSkinsHandler::LazerEye_Button,
    &HeroPlayerSkinsHandler::ThunderClap_Button,      &HeroPlayerSkinsHandler::AtomicRush_Button,
    &HeroPlayerSkinsHandler::AreaDamage_Button,       &HeroPlayerSkinsHandler::PlayerAbilitites_Button,
    &HeroPlayerSkinsHandler::PlayerGuns_Button,       &HeroPlayerSkinsHandler::MotorCycleSpwan_Button,
    &HeroPlayerSkinsHandler::PickVehicle_Button,      &HeroPlayerSkinsHandler::PunchFollow_Button,
};

}  // namespace

// The buttons stay visible and only stop or start reacting. The gorilla's canvas has no such state
// here, so the whole canvas is shown or hidden while the gorilla is the body.
void HeroPlayerSkinsHandler::AbilititesButtonState(bool State) {
    for (auto button : kPowerAndRideButtons)
        if (engine::Button* found = (this->*button).get()) found->SetInteractable(State);
    if (GorillaSpawnBool && GorillaCanvas) GorillaCanvas->SetActive(State);
}

// Shows or hides the buttons' objects and, unlike AbilititesButtonState, leaves the gorilla's
// canvas alone. Both go through the Button references and skip empty ones, so a button whose
// reference was not filled is not affected.
void HeroPlayerSkinsHandler::AbilititesButtonGameobject(bool State) {
    for (auto button : kPowerAndRideButtons)
        if (engine::Button* found = (this->*button).get()) found->gameObject().SetActive(State);
}

void HeroPlayerSkinsHandler::GetAllButton() {
    // An object that is not set clears its button reference; it does not keep an earlier one.
    const auto take = [](const ObjectRef& object, engine::Ref<engine::Button>& button) {
        button = object ? object->GetComponent<engine::Button>() : nullptr;
    };
    take(PickStoneButton, PickStone_Button);
    take(LazerEyeButton, LazerEye_Button);
    take(ThunderClapButton, ThunderClap_Button);
    take(AtomicRushButton, AtomicRush_Button);
    take(AreaDamage, AreaDamage_Button);
    take(PlayerAbilititesButton, PlayerAbilitites_Button);
    take(PlayerGunsButton, PlayerGuns_Button);
    take(PickVehicleButton, PickVehicle_Button);
    take(PunchFollowButton, PunchFollow_Button);
}

void HeroPlayerSkinsHandler::SelectedSkin() {
    if (_PlayerHandler.empty()) return;
    const PlayerHandler& character = _PlayerHandler[static_cast<std::size_t>(CharacterCounter)];
    // SkinCounter can be 0 for a character without skins, because StoredIndex falls back to 0, so
    // the list is checked again before indexing.
    if (static_cast<std::size_t>(SkinCounter) >= character.Skins.size()) return;
    // The body and its display double get the same material, so the two look alike; either
    // renderer may be missing.
    for (const auto* renderer : {&character.SkinnedMeshRenderer, &character.DummySkinnedMeshRenderer})
        if (engine::SkinnedMeshRenderer* found = renderer->get()) found->SetMaterial(character.Skins[SkinCounter]);
}

// Only switches the chosen hair on and hides no other, so changing styles while playing would need
// the earlier one switched off first.
void HeroPlayerSkinsHandler::SelectedHair() {
    if (_PlayerHandler.empty()) return;
    const PlayerHandler& character = _PlayerHandler[static_cast<std::size_t>(CharacterCounter)];
    // The stored index was checked against Hair alone. DummyHair may be shorter or have gaps, so
    // each list is checked on its own.
    for (const Objects* hair : {&character.Hair, &character.DummyHair})
        if (static_cast<std::size_t>(HairCounter) < hair->size() && (*hair)[HairCounter])
            (*hair)[HairCounter]->SetActive(true);
}

// The order of the tests decides when several flags are set: with the car and helicopter flags
// both on, the answer is "Car". Without a vehicle HUD the hero counts as not being in a car.
const char* HeroPlayerSkinsHandler::ActiveRide() const {
    const HeroUIManager* hud = _UIManager.get();
    if (MotorbikeBool) return "Motorbike";
    if (hud && hud->EnterCarBool) return "Car";
    if (HelicopterSpawnBool) return "Helicopter";
    if (CrocodileSpawnBool) return "Creature";
    if (BoatSpawnBool) return "Boat";
    if (RideJhulaBool) return "FunFair";
    return nullptr;
}

// The first flag set wins here too: Robot comes before Dino, Buffalo and Gorilla.
const char* HeroPlayerSkinsHandler::ActiveForm() const {
    if (SpwanRobotBool) return "Robot";
    if (SpwanDinoBool) return "Dino";
    if (BuffaloSpawnBool) return "Buffalo";
    if (GorillaSpawnBool) return "Gorilla";
    return nullptr;
}

const char* HeroPlayerSkinsHandler::ActiveMode() const {
    struct Mode {
        bool HeroPlayerSkinsHandler::*flag;
        const char* name;
    };
    // Each row pairs a flag with its reported name, and an earlier row wins over a later one. The
    // reported names are not always the flags' names: CrocodileMissionBool is given as
    // "FishMission".
    static constexpr Mode kModes[] = {
        {&HeroPlayerSkinsHandler::BottleShootingBool, "BottleShooting"},
        {&HeroPlayerSkinsHandler::DuckShootingBool, "DuckShooting"},
        {&HeroPlayerSkinsHandler::WarZoneBool, "WarZone"},
        {&HeroPlayerSkinsHandler::JungleStuntBool, "JungleStunt"},
        {&HeroPlayerSkinsHandler::MegaRampBool, "MegaRamp"},
        {&HeroPlayerSkinsHandler::CarParkingBool, "CarParking"},
        {&HeroPlayerSkinsHandler::TankMissionBool, "TankMission"},
        {&HeroPlayerSkinsHandler::CrocodileMissionBool, "FishMission"},
    };
    for (const Mode& mode : kModes)
        if (this->*mode.flag) return mode.name;
    return nullptr;
}

// Goes through the panels in list order and names the first that is visible. A panel that is
// active itself but sits under a hidden parent does not count. The result is a view that owns no
// text, so a caller that wants to keep it should copy it.
std::string_view HeroPlayerSkinsHandler::OpenPanel() const {
    // The order is the priority. MobileCanvas stands last so that an open picker is named before
    // the phone it may be shown with; a new panel belongs before it.
    for (const ObjectRef* panel :
         {&PausePannel, &LoadingPannel, &MobileCarsPannel, &MobileBikesPannel, &MobileRidesPannel, &MobileGunsPannel,
          &MobileAbilitesPannel, &MobileHelicoptersPannel, &MobileBoatPannel, &MegaRampPannel, &CarParkingPannel,
          &AbilitiesRewardPannel, &AbilitiesRecountPannel, &GunRewardPannel, &BulletRewardPannel,
          &VehicleBulletRewardPannel, &BikeBulletRewardPannel, &RobotBulletRewardPannel, &HelicopterBulletRewardPannel,
          &BikeRewardPannel,
          &VehicleRewardPannel, &RobotRewardPannel, &DinoRewardPannel, &BuffaloRewardPannel, &GorillaRewardPannel,
          &HelicopterRewardPannel, &CrocodileRewardPannel, &BoatRewardPannel, &CrocodileMissionPannel,
          &BottleMissionPannel, &VehicleMissionPannel, &HeliCopterMissionPannel, &BoatMissionPannel,
          &DuckMissionPannel, &WarZoneMissionPannel, &JungleStuntMissionPannel, &MobileCanvas})
        if (*panel && (*panel)->activeInHierarchy()) return (*panel)->name();
    return {};
}
