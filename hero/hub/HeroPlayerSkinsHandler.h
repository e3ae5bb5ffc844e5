#pragma once
// The gameplay hub: one per game scene, reached through its static `Instance`. It holds the active body
// (`SelectedPlayer`) and the references to its components, the scene's managers and cameras, the
// on-screen controls and panels, the templates and live instances of every ride and body, the state
// flags that say which ride, body or mode is active, the power charges and locks, the grant code
// `RewardCount`, the phone menu, the music and the camera and locomotion presets.
//
// Every reference is scene data, set by the game scene's builder (scenes/world/HubBuilder); one the
// scene does not give stays empty and the step that needs it is skipped with one warning. The
// operations live by concern in the hub's other .cpp files (HubOffers.cpp: the offer timer and the
// interstitial requests; HubPause.cpp: pause, restart, sound and music; HubMotorbike.cpp: the bike;
// HubFlight.cpp: the rope's and the flight's HUD; HubPowers.cpp: the power buttons, the charges and
// the ability panels; HubGrants.cpp: the grant dispatcher; HubZones.cpp: the offer zones;
// HubTeleport.cpp: teleport and home; HubGuns.cpp: the guns; HubRides.cpp: the helicopter, water-creature
// and boat rides; HubPhone.cpp: the phone menu; HubRampAndParking.cpp and HubLevelRides.cpp: the mega
// ramp and car parking; HubFunFair.cpp: the rides that take the hero's place; HubModes.cpp: the starts
// and ends of the modes).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "hero/controller/CharacterState.h"

namespace engine {
class AudioSource;
class Button;
class Camera;
class Canvas;
class Image;
class Material;
class RigidBody;
class RectTransform;
class SceneObject;
class ScrollView;
class SkinnedMeshRenderer;
class Text;
class Transform;
}  // namespace engine
class CheckDistance;
class HeroBoatModeController;
class HeroBottleShootingGameManager;
class HeroDistanceTracker;
class HeroDuckShootingGameManager;
class HeroFishModeController;
class HeroHelicopterModeController;
class HeroJungleStuntGameManager;
class HeroUIManager;
class MiniMap;
class PedestrianManager;
class SuperHero_CharacterController;
class VehicleSpawner;
class XVB_CameraController;
class vCheckItemIsEquipped;
class vGenericAnimation;
class vItemManager;
class vShooterWeapon;
class vThirdPersonCamera;
class zkThirdPersonAnimator;
class zkThirdPersonController;
class zkThirdPersonInput;
class zkThirdPersonMotor;
class zkVWLauncher;
class zkVehicleRider;

class HeroPlayerSkinsHandler : public engine::Behaviour {
    ENGINE_COMPONENT(HeroPlayerSkinsHandler)
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using Objects = std::vector<ObjectRef>;

    // One playable character, in the menu's character order.
    struct PlayerHandler {
        ObjectRef Players;  // its body in the scene, inactive until chosen
        engine::Ref<engine::SkinnedMeshRenderer> SkinnedMeshRenderer;
        engine::Ref<engine::SkinnedMeshRenderer> DummySkinnedMeshRenderer;  // the display double
        std::vector<std::shared_ptr<engine::Material>> Skins;               // by skin index
        Objects Hair;                                                      // by hair index
        Objects DummyHair;
    };
    // A row of on-screen buttons, one shown at a time, each with its lock.
    struct AbilitiesButon {
        Objects AbilititesButtons;
        std::vector<int> AbilititesPrice;  // the scene price on the first run, then the stored lock; 0 = open
    };
    // A teleport target.
    struct Placement {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };

    // Set when the hub is created; reads empty once it is gone.
    static inline engine::Ref<HeroPlayerSkinsHandler> Instance;

    // ---- The characters -------------------------------------------------------------------------
    std::vector<PlayerHandler> _PlayerHandler;
    int CharacterCounter = 0;  // the chosen character, stored "CharacterCounter"
    int SkinCounter = 0;       // its skin and hair, stored after the character's index
    int HairCounter = 0;
    int HelmetCounter = 0;    // read by no code
    int AbilityCounter = 0;   // the selected power (0 thunder clap ... 5 punch follow), stored "AbilityCount"
    int AttackCounter = 0;    // the selected attack button, stored "AttackCount"
    CharacterState _CharacterState = CharacterState::None;  // copied from the hero's controller

    // ---- The active body and its components (SelectedPLayer; the gorilla body re-takes them) -----
    ObjectRef SelectedPlayer;  // the followers' target
    engine::Ref<SuperHero_CharacterController> _SuperHeroController;
    engine::Ref<zkThirdPersonMotor> _zkThirdPersonMotor;
    engine::Ref<zkThirdPersonController> _vThirdPersonController;
    engine::Ref<zkThirdPersonAnimator> _vThirdPersonAnimator;
    engine::Ref<zkThirdPersonInput> cc;
    engine::Ref<vGenericAnimation> _vGenericAnimation;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<vItemManager> itemManager;
    engine::Ref<zkVehicleRider> _zkVehicleRider;
    engine::Ref<vCheckItemIsEquipped> _vCheckItemIsEquipped;
    engine::Ref<vShooterWeapon> _vShooterWeaponBase;  // the weapon the vehicle fire button drives

    // ---- The scene's managers and cameras -------------------------------------------------------
    ObjectRef TrafficComponenet;  // carries the road traffic
    engine::Ref<vThirdPersonCamera> _vThirdPersonCamera;
    engine::Ref<HeroUIManager> _UIManager;  // the vehicle HUD's instance, taken on creation
    engine::Ref<HeroFishModeController> _FishModeController;
    engine::Ref<HeroBoatModeController> _BoatModeController;
    engine::Ref<HeroHelicopterModeController> _HelicopterModeController;
    engine::Ref<HeroDistanceTracker> _DistanceTracker;
    engine::Ref<HeroBottleShootingGameManager> _BottleShootingGameManager;
    engine::Ref<HeroDuckShootingGameManager> _DuckShootingGameManager;
    engine::Ref<HeroJungleStuntGameManager> _JungleStuntGameManager;
    engine::Ref<MiniMap> _MiniMap;  // its parent object is the minimap panel
    engine::Ref<engine::Canvas> _MiniMapCanvas;
    engine::Ref<PedestrianManager> _PedestrianManager;
    engine::Ref<CheckDistance> _CheckDistance;
    engine::Ref<VehicleSpawner> _VehicleSpawner;
    engine::Ref<XVB_CameraController> camManager;
    // Aiming: the camera the crosshair is cast through, the crosshair and the rope icon.
    engine::Ref<engine::Camera> targetCamera;
    engine::Ref<engine::RectTransform> crosshair;
    engine::Ref<engine::Image> crosshairImage;
    ObjectRef RopeImage;
    engine::Sprite crosshairSprite;
    engine::Sprite HookSprite;
    ObjectRef weaponWheel;

    // ---- Power charges, locks and their offers --------------------------------------------------
    int ThunderClapCounter = 0;  // stored under its own name; the scene gives the first run's
    int AtomicRushCounter = 0;
    int AreaRageCounter = 0;
    int ThrowStoneCounter = 0;
    int ThrowVehicleCounter = 0;
    int PunchFollowCounter = 0;
    engine::Ref<engine::Text> ThunderClapText;
    engine::Ref<engine::Text> AtomicRushText;
    engine::Ref<engine::Text> AreaRageText;
    engine::Ref<engine::Text> ThrowStoneText;
    engine::Ref<engine::Text> ThrowVehicleText;
    engine::Ref<engine::Text> PunchFollowText;
    AbilitiesButon _AbilitiesButon;  // the six powers
    AbilitiesButon _AttacksButon;
    std::vector<int> GunPrice;  // per gun: the scene price on the first run, then the stored lock; 0 = open
    int AbiltitesRecount = 0;   // the power offered for recharge
    ObjectRef AbilitiesRewardPannel;
    engine::Ref<engine::Image> AbiltiesImage;
    engine::Ref<engine::Image> AbiltiesRecountImage;
    std::vector<engine::Sprite> AbiltiesSprite;  // by power index
    ObjectRef AbilitiesRecountPannel;

    // ---- Power and control objects --------------------------------------------------------------
    ObjectRef ThirdPersonControls, EnterHomeControls;
    ObjectRef PickVehicleButton, CancelVehicleButton, DropVehicleButton, ThrowVehicleButton;
    ObjectRef PickStoneButton, ThrowStoneButton, DragStoneButton;
    ObjectRef ThunderClapButton, AtomicRushButton, ThrowRopeButton, LazerEyeButton, AreaDamage;
    ObjectRef PunchFollowButton, CancelPunchButton, FlyButton, JumpButton;
    ObjectRef PlayerAbilititesButton, PlayerAbilitiesPannel, PlayerAttackButton, PlayerAttackPannel;
    ObjectRef PlayerGunsButton, UnequipWeapnsButton, VehicleTouchPad;
    ObjectRef PlayerCanvas;  // the on-foot HUD
    ObjectRef PlayerJoystick, PlayerShootingControls, PlayerMeleeControls, PlayerShootingButtons;
    engine::Ref<engine::Image> PlayerTouchPad;
    ObjectRef CarShootingButton, IngameBikeButton, IngameCarButton;
    engine::Ref<engine::Button> PickStone_Button, LazerEye_Button, ThunderClap_Button, AtomicRush_Button;
    engine::Ref<engine::Button> AreaDamage_Button, PlayerAbilitites_Button, PlayerGuns_Button;
    engine::Ref<engine::Button> PickVehicle_Button, PunchFollow_Button, MotorCycleSpwan_Button;

    // ---- Guns -----------------------------------------------------------------------------------
    ObjectRef GunRewardPannel;
    engine::Ref<engine::Image> GunRewardImage;
    std::vector<engine::Sprite> GunRewardSprites;
    bool GunBullets = false;  // a gun's ammunition is in use on foot
    int GunCounter = 0;       // the gun an offer panel offers
    int GunsCounter = 0;      // the gun the phone menu and the shooting modes grant
    int GunImageCount = 0;
    ObjectRef BulletRewardPannel;
    engine::Ref<engine::Text> BulletText;

    // ---- Loading, pause and the offer timer ------------------------------------------------------
    float InterstitalTimer = 0;  // seconds between two ticks of the offer timer
    ObjectRef LoadingPannel, LoadingPannelWait, PausePannel;
    bool PauseMediumBanner = false;  // the pause panel keeps the medium rectangle
    bool PannelSwitchBool = false;   // the next free-roam tick shows a ramp or parking offer
    int RampandParkingCount = 0;     // 0: the next ramp-or-parking offer is the mega ramp

    // ---- Rides and bodies -----------------------------------------------------------------------
    // The motorbike: the bike the hero rides (not a template), the one the phone menu made, its controls.
    ObjectRef MotorCycleEnterButton, MotorCycleExitButton, MotorCycleSpwanButton;
    float MotorCycle_SpawnDistance = 5.0f;  // m from the body where a bike or a mission car is placed
    ObjectRef MotorbikePrefab, DummyMotorbikePrefab, MotorCycleCanvas, MotorCycleCamera;
    ObjectRef BikeRewardPannel, BikeBulletRewardPannel;
    int BikeCounter = 0;
    Objects MobileBikes, DummyBikes;
    // Traffic cars.
    ObjectRef VehicleRewardPannel;
    engine::Ref<engine::Image> VehicleRewardImage;
    std::vector<engine::Sprite> VehicleRewardSprite;
    int VehicleRewardSpriteCount = 0;  // read by no code
    ObjectRef VehicleBulletRewardPannel, HelicopterBulletRewardPannel;
    Objects DummyVehicle, MobileCars;
    int CarCounter = 0;
    bool SelectMobileCarsBool = false;  // a car was taken from the phone menu or a zone
    // The robot and the dinosaur.
    Objects Robots;
    int RobotCount = 0;
    ObjectRef InstantiatedRobot, EnviormentRobot, RobotCanvas, SpwanRobotButton, RobotRewardPannel,
        RobotBulletRewardPannel;
    Objects Dinos;
    int DinoCount = 0;
    ObjectRef InstantiatedDino, EnviormentDino, DinoCanvas, SpwanDinoButton, DinoRewardPannel, DinoBulletRewardPannel;
    // The buffalo and the gorilla.
    ObjectRef Buffalo, InstantiatedBuffalo, EnviormentBull, BuffaloCanvas, SpwanBullButton, BuffaloRewardPannel;
    ObjectRef Gorilla, InstantiatedGorilla, EnviormentGorilla, GorillaCanvas, GorillaButton, GorillaAttackButton,
        GorillaRewardPannel;
    std::vector<std::string> attackAnimations;  // the gorilla's attack states
    engine::RandomGenerator random;             // the attack choice, from the default seed
    int randomIndex = 0;
    ObjectRef attackParticleSystem;
    // The helicopter.
    Objects Helicopter, DummyHelicopter;
    ObjectRef InstantiatedHelicopter, EnviormentHeliCopter, HelicopterCanvas, HelicopterCamera, HelicopterButton,
        HelicopterExitButton, HelicopterRewardPannel;
    engine::Ref<engine::Image> HelicopterRewardImage;
    std::vector<engine::Sprite> HelicopterRewardSprite;
    int HelicopterCount = 0;
    // The water creatures: dolphin 0, crocodile 1, shark 2.
    Objects Crocodile, DummyCrocodile;
    std::vector<engine::Sprite> CrocodileSprtes, CrocodileRewardSprite;
    ObjectRef InstantiatedCrocodile, EnviormentCrocodile, CrocodileCanvas, CrocodileCamera, CrocodileButton,
        CrocodileExitButton, CrocodileRewardPannel;
    engine::Ref<engine::Image> CrocodileRewardImage;
    int CrocodileCount = 0;
    // The boat.
    Objects Boat, DummyBoat;
    ObjectRef InstantiatedBoat, EnviormentBoat, BoatButton, BoatExitButton, BoatRewardPannel;
    engine::Ref<engine::Image> BoatRewardPImage;
    std::vector<engine::Sprite> BoatRewardSprite;
    int BoatCount = 0;
    // The vehicles' guns.
    std::vector<engine::Ref<zkVWLauncher>> _zkVWLauncher;
    std::vector<engine::Ref<vShooterWeapon>> vShooterWeaponBase;

    // ---- Mission panels, opened by the zones and closed by the grant dispatcher -------------------
    ObjectRef CrocodileMissionPannel, BottleMissionPannel, VehicleMissionPannel, HeliCopterMissionPannel,
        BoatMissionPannel, DuckMissionPannel, WarZoneMissionPannel, JungleStuntMissionPannel;
    ObjectRef EnviormentBottleShooting;  // hidden during the shooting modes

    // ---- The phone menu -------------------------------------------------------------------------
    ObjectRef MobileButton, MobileCanvas, MobileCarsPannel, MobileBikesPannel, MobileRidesPannel, MobileGunsPannel,
        MobileAbilitesPannel, MobileHelicoptersPannel, MobileBoatPannel;
    ObjectRef currentOpenPanel;
    int MobilePanelOpenCounter = 0;  // the next panel the offer timer opens, 0 to 4
    engine::Ref<engine::ScrollView> scrollRect;
    float scrollDuration = 1.0f;  // s of a panel's auto-scroll
    engine::RoutineHandle scrollingCoroutine;
    bool ScrollBool = false;  // a phone panel opened by the timer or the phone button is up
    bool RobotBulletCountBool = false, CarBulletCountBool = false, BikeBulletCountBool = false,
         HelicopterBulletCountBool = false;

    // ---- Teleport -------------------------------------------------------------------------------
    std::vector<Placement> teleportLocations;
    int currentLocationIndex = 0;

    // ---- Mega ramp, car parking and the tank mission ----------------------------------------------
    ObjectRef MegaRampVehiclePoint, MegaRampPannel, MegaRampSuccessPannel, MegaRampFailPannel, MegaRampSkipButton,
        MegaRampResetButton;
    int MegaRampCount = 0, MegaRampVehicleCount = 0;
    Objects MegaRamps, MegaRampVehicles;
    ObjectRef RampSpawnVehicle;
    Objects CarParkingVehiclePoints;
    ObjectRef CarParkingPannel, CarParkingSuccessPannel, CarParkingFailPannel, CarParkingSkipButton,
        CarParkingResetButton;
    int CarParkingCount = 0, CarParkingVehicleCount = 0;
    Objects CarParking;
    ObjectRef CarParkingSpawnVehicle;
    Objects TankMissionSpwanPoint, TankMissionVehiclePoints, TankMissionVehicles;
    Objects InstantiatedTankMissionVehicles;
    ObjectRef TankMission, TankMissioPannel, TankMissionSuccessPannel, TankMissionFailPannel, TankMissionSkipButton,
        TankMissionResetButton;
    int TankMissionCount = 0;
    ObjectRef TankMissionSpawnVehicle;

    // ---- The tram and the stunt ramp --------------------------------------------------------------
    ObjectRef Tram, TramCamera, TramBoy, TramEnter, TramExit, TramExitPosition, rampPrefab, currentRamp, RampButton;

    // ---- Music ----------------------------------------------------------------------------------
    std::vector<engine::AudioClip> audioClips;
    engine::Ref<engine::AudioSource> WindAudioSource, GamePlayAudioSource;
    engine::Ref<engine::AudioSource> backgroundMusic;  // the level modes' one-shot sounds
    float changeInterval = 5.0f;                       // s between two clips
    bool isLocked = false;                             // clip changes stopped
    bool isMuted = false;
    int currentClipIndex = 0;  // the next clip of the list
    engine::RoutineHandle audioCoroutine;
    ObjectRef MuteButton;
    engine::Sprite MuteButtonSprite, UnMuteButtonSprite;

    // ---- Camera and locomotion presets ----------------------------------------------------------
    float movementSmooth = 0, animationSmooth = 0, rotationSpeed = 0, walkSpeed = 0, runningSpeed = 0,
          crouchSpeed = 0;
    float Lerp_defaultDistance = 0, default_Distance = 0, distance = 0, height = 0, Lerp_height = 0;
    engine::Vector3 rotationOffSet;
    float forward = 0, right = 0, Current_right = 0;

    // ---- State flags: which mode, ride or body is active -------------------------------------------
    bool BottleShootingBool = false, DuckShootingBool = false, WarZoneBool = false, JungleStuntBool = false;
    bool MotorbikeBool = false;  // the hero rides the motorbike
    bool SpwanRobotBool = false, SpwanDinoBool = false, BuffaloSpawnBool = false, GorillaSpawnBool = false;
    bool HelicopterSpawnBool = false, CrocodileSpawnBool = false, BoatSpawnBool = false;
    bool CrocodileMissionBool = false;  // the fish mission of the water ride runs
    bool MegaRampBool = false, CarParkingBool = false, TankMissionBool = false;
    bool RideJhulaBool = false;     // the hero is on a fun-fair ride
    bool Flying = false;            // the hero flies
    bool EquipGunBool = false;      // a gun is equipped
    bool MoveJoyStickBool = false;  // the on-screen joystick is being moved
    bool EnterHomeBool = false;     // the hero stands in a home zone
    bool crosshairBool = false;     // the crosshair is taken by a weapon mode
    bool RopeBool = false;          // rope aiming is offered
    bool Robot_Bullets = false, Dino_Bullets = false;
    // Granted rides and bodies: their spawn takes them instead of opening their offer panel.
    bool RewardVideo_SpawnBike = false, RewardVideo_SpawnRobot = false, RewardVideo_SpawnDino = false,
         RewardVideo_SpawnBull = false, RewardVideo_SpawnGorilla = false, RewardVideo_SpawnHelicopter = false,
         RewardVideo_SpawnCrocodile = false, RewardVideo_SpawnBoat = false;
    bool GorillaAttackBool = false;  // a gorilla attack plays
    bool PlayerMegaRampBool = false, PlayerCarParkingBool = false, PlayerJungleStuntBool = false;  // read by no code
    bool immediate = true;  // read by no code

    // The grant the next accepted offer performs, 0 to 27 (the grant dispatcher).
    int RewardCount = 0;

    // ---- Start-up, the chosen character and the presets ------------------------------------------
    void OnCreate() override;
    void Start() override;
    void Update() override;
    // Switches the chosen body on, takes its components and points the followers at it.
    void SelectedPLayer();
    // The parts of the world that follow the hero's body or its ride.
    enum Follower : unsigned {
        kFollowSpawner = 1,      // the reward vehicles' spawner
        kFollowDistance = 2,     // the distance checker's markers
        kFollowPedestrians = 4,
        kFollowTraffic = 8,      // the road traffic
        kFollowMiniMap = 16,
        kFollowHeroCamera = 32,  // the follow camera
        kFollowAll = 63,
    };
    // Those of `followers` follow `body` from now on.
    void PointFollowersAt(engine::Transform& body, unsigned followers = kFollowAll);
    // The power controller, motor, controller, input, generic animation, body, item manager and vehicle
    // rider of `body` become the hub's (the hero's, or the gorilla's while it plays).
    void CacheBodyComponents(engine::SceneObject& body);
    // The first run stores the scene's prices and charges; every run reads them back.
    void SetPlayerPref();
    void PlayerLocomotionSpeed(float movementSmooth_, float animationSmooth_, float rotationSpeed_, float walkSpeed_,
                               float runningSpeed_, float crouchSpeed_);
    void SetDefault_Controller();
    void GetDefaultCameraValues();
    void SetDefaultCamera_Values();
    void PlayerCameraValues(float Lerp_defaultDistance_, float default_Distance_, float distance_, float height_,
                            float Lerp_height_, float rotationOffSetX, float rotationOffSetY, float rotationOffSetZ,
                            float forward_, float right_, float Current_right_);
    void BannersShow();
    void GetAllButton();
    void AbilititesButtonState(bool State);
    void AbilititesButtonGameobject(bool State);
    void SelectedSkin();
    void SelectedHair();
    void SelectedHelmet() {}

    // ---- The offer timer, the loading panel and the interstitial requests (HubOffers.cpp) -----------
    void WaitingLoadingPannel();
    void AdWaiting();
    void MobilePanelOpen();
    void ShowAdd();
    void LoadingPannelEnable();
    void LoadingPannelDIsable();

    // ---- Pause, restart, sound and music (HubPause.cpp) -------------------------------------------
    void PauseGame();
    void ResumeGame();
    void DisableLoading();
    void MainMenu();
    void RestartGame();
    void RestartLoading();
    void ToggleSound();
    void LockAudioClip();
    void UnlockAudioClip();
    void PlayRandomClip();
    void StopCurrentClip();
    void PlaySequentialClip();
    void StartShootingCar();
    void StopShootingCar() {}
    // Every ride, body and mode start: the music on, the wind off, the next clip, unmuted.
    void PlayNextAudio();
    // Every ride exit: the wind on, the music off.
    void PlayWindSound();

    // ---- The phone menu's panels (HubPhone.cpp) ---------------------------------------------------
    // Each closes its picker panel and shows the phone; a panel the offer timer or the phone opened
    // (ScrollBool) then stops its auto-scroll, restarts the offer timer and requests an interstitial.
    void DisableMobileVehiclePannel();
    void DisableMobileBikeePannel();
    void DisableMobileRidesPannel();
    void DisableMobileGunPannel();
    void DisableMobileHelicopterPannel();
    void DisableMobileAbilitiesPannel();
    // Stops the panel's auto-scroll routine and clears its handle.
    void StopScrolling();
    // Hides the phone; no phone panel counts as open.
    void DeActiveMobilePannel();

    // ---- The mega ramp and car parking (HubRampAndParking.cpp, HubLevelRides.cpp) -----------------------
    // Close an offer that was declined or timed out (the offer timer arms them 5 s after it opens one)
    // and request an interstitial; the offer's pending time-out is cancelled.
    void DisableMegaRampLevel();
    void DisableCarParkingLevel();
    // The offers accepted (grant codes 21 and 20): the level starts, the offer closes and its time-out
    // is cancelled, and an interstitial is requested.
    void EnterMegaRampLevel();
    void EnterCarParkingLevel();
    // The level built: the ride or body hidden, the course (or parking level) shown, a copy of its car at
    // the start, driven through the car camera and the car controls.
    void StartMegaRamp();
    void StartCarParking();
    // Leaving the level (its result panels and skip button): the car goes, the ride or body before it
    // comes back; the mega ramp then requests an interstitial.
    void EndMegaRamp();
    void EndCarParking();
    // The reset buttons: the car back at its start, held still for 0.2 s ("ResetKinematics",
    // "ResetKinematicsParking" release it).
    void MegaRampResetPosition();
    void CarParkingResetPosition();
    void ResetKinematics();
    void ResetKinematicsParking();

    // ---- The motorbike (HubMotorbike.cpp) ---------------------------------------------------------
    // The motorcycle's report of every dismount: "ExitBike" pressed and released, the on-foot HUD
    // back, the follow camera's behind-target and smoothing reset, the ride and crosshair flags off,
    // the bike's buttons and the summon buttons hidden, the bike's engine off and the bike grounded,
    // the bike's summon button back after 3 s, the robot and buffalo bodies off and the hero's
    // contact zone on again.
    void CrashMotorCycle();
    // Shows the bike's summon button again; called by name 3 s after a dismount.
    void SpwanBikeButtonDelay();
    // The motorbike grant: the pick-up buttons away, then the ride.
    void SpawnMotorbike();
    // A copy of bike `BikeCounter` `MotorCycle_SpawnDistance` ahead of the body, the body hidden and
    // carried by it, its rider model shown, the bike camera on it and the music on; the exit button
    // 2 s later.
    void EnterMotoBike();
    // Of the bike's rider models, the gorilla's (child 1) with the gorilla as the body, else the hero's
    // (child 0) shown alone, and made the bike's rider model.
    void DeactivateAllAndActivateSpecific();
    void WaitExitBike();
    // The body steps off `MotorCycle_SpawnDistance` to the bike's right; a parked copy takes the
    // bike's place for 10 s, the on-foot HUD comes back and the wind plays.
    void ExitMotorCycle();
    // 10 s after the ride: the summon button hidden (the ride's parked bike goes with it).
    void DestroyBikeDelay();
    void BikeInputEnter();
    void BikeEnterCamera();
    void BikeExitCamera();

    // ---- Rope and flight (HubFlight.cpp) ------------------------------------------------------------
    // The rope's HUD: the ride, power and phone buttons away, the rope camera, and no flight.
    void ThrowRope();
    // The fly button: take-off or landing, on the HUD's side (the flight itself is the ability's).
    // While `Flying` the ride, car, phone, gun and power buttons are away; the fly button hides for 2 s.
    void EnableFlying();
    void FlyingButtonDelay();
    void EnableFlyingButton();
    void FlyingOne();    // the armed flight camera, 1.5 s after take-off with a gun
    void FlyingTwo();    // the unarmed one
    void FlyingThree();  // the default camera, 1.5 s after landing

    // ---- The power buttons, the charges and the ability panels (HubPowers.cpp) ---------------------
    // The six power buttons, in power order: each uses its power when a charge is left, and otherwise
    // opens the recharge offer (grant code 6) with the power's picture.
    void ApplyForwardForceToNearbyVehiclesButton();  // 0 thunder clap
    void ForceAppliedUpwardDirectionButton();        // 1 atomic rush
    void ApplyForForceToNearbyVehiclesButton();      // 2 area rage
    void PickUpStone();                              // 3 throw stone
    void PicVehicleFollow();                         // 4 throw vehicle
    void PunchBoolFollow();                          // 5 punch follow
    void CancelPunchVehicle();
    // The joystick's automatic sprint, passed to the hero's power controller.
    void StartSprint();
    void StopSprint();
    void ChekMovmentDelay();
    // One use of the power: its charge one lower (never below 0), stored at once and shown on its text.
    void SpendCharge(int power);
    void AbilityPannelOpen();
    void AbilityPannelClose();
    void AttackPannelOpen();
    void AttackPannelClose();
    // Shows the button of the chosen power (or attack) alone.
    void AbiltitesScroller(int Index);
    void AttacksScroller(int Index);
    void EnableWeaponsPannel();
    void DisableGamePlayButtons();
    void DisableAbilityIntraction();
    void EnableAbilityIntracton();
    void DisableAbilityAnimator();
    void EnableAbilityAnimator();
    // ---- What the hero holds (HubThrows.cpp): the throw, drop and cancel buttons of the stone and the
    // vehicle, passed to the hero's power controller.
    void ThrowStone();
    void DropStoneWithDrag();       // design event "DropVehicle"
    void ThrowVehcileButton();      // design event "ThrowVehicle"
    void DropVehicleWithDrag();     // design event "DragVehicle"
    void CancelVehiclePick();       // design event "CancelVehicle"
    // The rope pull's two buttons: the rope thrown at the targeted traffic car, and its wreck let fly.
    void ThrowRopeToPullVehicle();
    void ThrowObject();
    // A held stone dropped, then a held vehicle (a power or attack chosen, the gun panel opened).
    void DropWhatIsHeld();
    // The restart button: the loading panel, then the game scene afresh 2 s later ("WaitRestart").
    void Restart();
    void WaitRestart();
    // ---- The grant dispatcher (HubGrants.cpp) -----------------------------------------------------
    // Every offer grants through here. An offer panel's accept (OfferPanel) passes the code bound to its
    // panel; the stored `RewardCount` is what the last opener wrote.
    // Re-arms the offer timer, grants `RewardCount`, then requests one interstitial.
    void WatchVideoReward();
    // The same for the code the caller passes, which becomes `RewardCount`.
    void MobileVideoReward(int MobileRewardCount);
    // The grant of `RewardCount` from the table of the 28 codes, then every offer closed. A code outside
    // 0 to 27 says so and only closes the offers.
    void ShowRewardVideo();
    // Shows an offer or mission panel, makes `code` the grant code and binds it to the panel, so that
    // accepting the panel grants its own offer whatever was opened since.
    void OpenOffer(const ObjectRef& panel, int code);
    // Power `index` (0 to 5) back to 5 charges, stored and shown; another index changes nothing.
    void AbiltitesRecount_Reward(int index);
    // The reloads: each closes its offer. The hero's gun reloads; the bike's, the robot's and the driven
    // car's guns and the helicopter's guns go to 100 rounds, the driven car's rockets to 20.
    void ReloadGunBullets();
    void ReloadVehicleGunBullets();
    void ReloadBikeGunBullets();
    void ReloadRobotGunBullets();
    void ReloadTankGunRockets();
    void ReloadHelicopterGunBullets();
    // Opens gun `GunsCounter` for good and equips it (the phone menu's pick and the shooting modes).
    void ShowGunsVideoGuns();
    // The reload offers of the HUDs: each shows its panel with the rounds it gives in `BulletText`.
    void Enable_GunBullet_Reload();
    void Enable_VehicleBullet_Reload();
    void Enable_HelicopterBullet_Reload();
    void Enable_TankBullet_Reload();
    void Enable_BikeBullet_Reload();
    void Enable_RobotBullet_Reload();
    void RobotGunBulletsCount(bool State) { RobotBulletCountBool = State; }
    void CarGunBulletsCount(bool State) { CarBulletCountBool = State; }
    void BikeGunBulletsCount(bool State) { BikeBulletCountBool = State; }
    void HelicopterGunBulletsCount(bool State) { HelicopterBulletCountBool = State; }

    // ---- The other bodies (HubBodies.cpp): the robot, dinosaur and buffalo suits worn over the body, and
    // the gorilla that takes the hero's place. A spawn without its grant opens the body's offer.
    void SpawnRobot();
    void SpawnDino();
    void SpawnBull();
    void SpawnGorilla();
    void DisableSpwanRobot();
    void DisableSpwanDino();
    void DisableSpwanBull();
    void DisableSpwanGorilla();
    // Called by name 0.5 s after a spawn or after leaving the gorilla: the body's camera and speeds.
    void SpawnRobotCamera();
    void SpawnDinoCamera();
    void SpawnGorillaCamera();
    void ResetGorillaCamera();
    // Called by name 2 s after a spawn (the effect off, the canvas on) or after leaving (both off).
    void EnableRobotParticle();
    void EnableDinoParticle();
    void EnableBuffaloParticle();
    void EnableGorillaParticle();
    void DisableRobotParticle();
    void DisableDinoParticle();
    void DisableBuffaloParticle();
    void DisableGorillaParticle();
    // The gorilla canvas's attack button: one random melee attack; its hit ends it.
    void GorillaAttack();
    void PlayAttackAnimation_Gorilla();
    void AttackComplete();
    // The hit box the last gorilla attack armed, off again.
    void DisableFootCollider();
    // The car controls' mobile mode 0 to 3; another index changes nothing.
    void SetMobileController(int index);

    // ---- The offer zones (HubZones.cpp) ----------------------------------------------------------
    // Hides every offer and mission panel a zone opens: on leaving a zone, and when the robot, the
    // gorilla or the motorbike starts (a zone left while one of them runs closes nothing).
    void CloseZoneOffers();

    // ---- Teleport and home (HubTeleport.cpp) -----------------------------------------------------
    // Moves the active body to location `TeleportCounter` of `teleportLocations`, closes the phone,
    // swings the camera behind the body for 3 s and sends the location's event ("Beach", "Airport",
    // "Home", "BottleShooting", "OffRoad", "DuckShooting" for 0 to 5, none beyond). An index outside the
    // list is refused with a warning.
    void Teleport(int TeleportCounter);
    // Called by name 3 s after a teleport: the camera's turn behind the body ends, the limits of the mode
    // that runs apply and every offer marker shows again.
    void DisableCameraAutoFocus();
    // The home zone: 0.5 s after entering, off the bike, out of the flight and the car, the home
    // controls, the joystick at rest and the hero walking; leaving restores the controls and the jump.
    void EnterHome();
    void EnterHomeWait();
    void EnterHome_Exit();

    // ---- Guns (HubGuns.cpp) ----------------------------------------------------------------------
    // The gun panel's buttons: equip gun item `num`. A locked gun (its "GunPrice" not 0) opens the gun
    // offer instead; an open one is added to the body's item manager and equipped, the HUD switches to
    // the shooting controls and the camera to over the shoulder 1 s later.
    void EquipGunGeneric(int num);
    void Equip_Gun(int num);
    // The gun out of the hand: the item manager unequips area 0, the on-foot gun buttons come back.
    void UnequipWeapon();
    // The melee controls and the camera back.
    void Unequip();
    // `UnequipWeapon`, then `Unequip` (the shooting modes' end, and the unequip button).
    void UnquipWeapons_Reference();
    void CloseWheel();
    // Called by name 1 s after an equip: the camera over the shoulder.
    void Gun_AimCamera();
    // Called by name 5 s after an equip attempt and 0.1 s after an unequip: the camera limits of the mode.
    void ResetCameraRotation();
    void ResetCameraAfterGun();
    void ResetAfterUnequip();
    void ResetControl();
    // What every body and the helicopter, water-creature and boat rides do first: a held gun dropped.
    void DropHeldGun();
    // Opens gun `id` for good (stored "GunPrice" and the id: 0) and equips it, the melee controls shown
    // until the gun is in hand; an id with no lock is refused with a warning.
    void UnlockGun(int id);
    // The item id of the gun in hand, or -1.
    int EquippedGun() const;

    // ---- Rides that take the hero's place (HubFunFair.cpp) ----------------------------------------
    // The active body, the hero's camera and the on-foot HUD, shown or hidden together.
    void ShowPlayerAndCamera(bool shown);
    // The follow camera's object, switched with the hero (a scene without one is skipped).
    void ShowHeroCamera(bool shown) const;
    // ---- The helicopter, water-creature and boat rides (HubRides.cpp) -----------------------------
    // Each takes its ride when it is granted (for the helicopter also when its marker says it is free),
    // and otherwise opens the ride's offer (codes 13, 15 and 16) and changes nothing else. Taking a ride
    // ends the one the hero is on first; the chosen ride shows with its camera and controls, the hero
    // hides and the followers follow the ride. A chosen index with no ride is refused with a warning.
    void SpawnHelicopter();
    void SpawnCrocodile();
    void SpawnBoat();
    // Leaving: the hero shows again (at the helicopter, or at a landing spot), the ride goes back, the
    // on-foot controls and followers return and the ride's mission, if one runs, ends.
    void DisableSpwanHelicopter();
    void DisableSpwanCrocodile();
    void DisableSpwanBoat();
    // The granted helicopter `HelicopterCount`, placed beside the hero and taken (grant codes 13 and 23,
    // the phone's helicopter picker).
    void ShowRewardVideoHelicopter();
    // The granted creature `CrocodileCount` or boat `BoatCount`, taken (the phone's pickers).
    void ShowRewardVideoCrocodile();
    void ShowRewardVideoBoat();
    // Ends whatever ride the hero is on: the helicopter, the creature, the boat, the motorbike or a car.
    void EndCurrentRide();
    // Location 6 up to the last but one of `teleportLocations`, drawn at random; with too few locations
    // for that range, location 2 (home).
    void RandomLanding();

    // ---- The phone menu and its pickers (HubPhone.cpp) ----------------------------------------------
    void ActiveMobilePannel();
    void DisableAllMobilePannel();
    void OpenPanel(const ObjectRef& panelToOpen);
    void CloseCurrentPanel();
    void EnableMobileCarPannel();
    void EnableMobileBikePannel();
    // The panel openers: each shows its picker panel and hides the phone.
    void MobileVehiclePannel();
    void MobileBikePannel();
    void MobileRidePannel();
    void MobileGunPannel();
    void MobileHelicopterPannel();
    void MobileMobileAbilitesPannel();
    // The auto-scroll of `scrollRect` from bottom to top over `scrollDuration` s; a second one stops the
    // first.
    void StartScroll();
    // The picks: each takes its entry, restarts the offer timer and requests an interstitial (car and
    // bike 0 come without either) and sends its event.
    void SelectMobileCars(int InnerCarCounter);
    void SelectMobileBikes(int InnerBikeCounter);
    void SelectMobileGuns(int InnerGunsCounter);
    void SelectMobileHelicopter(int InnerHelicopterCounter);
    void SelectMobileCrocodile(int InnerCrocodileCounter);
    void SelectMobileBoat(int InnerBoatCounter);
    void SelectMobileAbilities(int InnerAbilitiesCounter);
    void MobileRobotCount(int count);
    // The car `CarCounter` or bike `BikeCounter` handed to the reward-vehicle spawner.
    void ShowRewardVideoCars();
    void ShowRewardVideoBikes();
    // Power `AbiltitesRecount` opened for good (the gun put away first).
    void ShowGunsVideoAbilities();

    // ---- Mode start and end (HubModes.cpp) --------------------------------------------------------
    // Before a shooting mode or the war zone: every ride and body left (the boat and the water creature
    // hidden and flagged off), the offers hidden, the mode's flag set, the next music clip and the event.
    // The war zone also hides the hero and clears every ride flag.
    void StartBottleShooting();
    void StartDuckShooting();
    void StartWarZone();
    // The jungle stunt suspends the ride instead: it is hidden with its flag kept, and its end brings it
    // back (the stunt's manager has removed its course and car by then).
    void StartJungleStunt();
    void EndJungleStunt();
    // The hero home when it is on foot, the mode's flag off, the camera limits reset 4 s later and the
    // range's surroundings shown again.
    void EndBottleShooting();
    void EndDuckShooting();
    void EndWarZone();
    // The mega-ramp car back at its point, held still for 0.2 s.
    void JungleStuntResetPosition();
    void JungleStuntResetKinematics();
    // The mission buttons: the same starts as the grants, without their panel closing.
    void EnterBottleShootingMode();
    void EnterDuckShootingMode();
    void EnterWarZoneMode();
    void EnterJungleStuntMode();
    void EnterCrocodileMode();
    void EnterSharkMode();
    void EnterHeliCopterMode();
    void EnterCarMode();
    void EnterBoatMode();
    void EnterTankMode() {}
    void ResetCarPosition() {}
    // The tram: the hero's seated double rides with its camera; the exit puts the hero at the tram's exit.
    void EnterTram();
    void ExitTram();
    // A stunt ramp 10 m ahead of the driven car or the ridden bike, gone after 10 s (a new one replaces it).
    void SpawnRamp();
    void SpawnRampBike();
    // The driven car upright, dropped from above where it stands.
    void ResetCar();
    // The tank mission: its vehicles at their points (those of a mission before gone), the driven car at
    // the mission's start, the fire button shown.
    void StartTankMission();
    // The gorilla's attack: a random one played (its hit collider is switched off after its hit by
    // `DisableFootCollider`, with the bodies).
    void HandleAnimations();

    // ---- What the run's summary shows ------------------------------------------------------------
    // The ride the hero is on ("Motorbike", "Car", "Helicopter", "Creature", "Boat", "FunFair"), the body
    // worn ("Robot", "Dino", "Buffalo", "Gorilla") and the mode that runs, each null when there is none.
    const char* ActiveRide() const;
    const char* ActiveForm() const;
    const char* ActiveMode() const;
    // The panel or offer open now (the first shown of the hub's panels, by its object's name), or empty.
    std::string_view OpenPanel() const;

protected:
    static void BindMethods(engine::MethodBinder& bind);

private:
    // The timed steps of the offer timer, the interstitial requests and the restart (HubOffers.cpp).
    static void BindOfferAndPauseMethods(engine::MethodBinder& bind);
    // The power buttons' steps called by name (HubPowers.cpp).
    static void BindPowerMethods(engine::MethodBinder& bind);
    // Uses the power `power` when it has a charge left, else offers its recharge (HubPowers.cpp).
    void UsePower(int power);
    void ShowOnly(const Objects& buttons, int shown);
    // The level resets' timed steps (HubRampAndParking.cpp).
    static void BindRampAndParkingMethods(engine::MethodBinder& bind);
    // Before a driving level: every ride and body that is active hidden, then the hero; their flags stay.
    // After it: what was active comes back (HubLevelRides.cpp).
    void HideRidesForLevel(bool parking);
    void RestoreRidesAfterLevel(bool parking);
    // The vehicle-destroying mission ends when it runs.
    void EndDestroyVehiclesMission();
    // The timed steps of teleport and home, and of the guns (HubTeleport.cpp, HubGuns.cpp).
    static void BindTeleportMethods(engine::MethodBinder& bind);
    static void BindGunMethods(engine::MethodBinder& bind);
    // The rides' and the phone's operations called by name (HubRides.cpp, HubPhone.cpp).
    static void BindRideMethods(engine::MethodBinder& bind);
    static void BindPhoneMethods(engine::MethodBinder& bind);
    engine::Routine ScrollRoutine();
    // The mode starts, ends and entries called by name (HubModes.cpp).
    static void BindModeMethods(engine::MethodBinder& bind);
    // The bike's and the flight's steps called by name (HubMotorbike.cpp, HubFlight.cpp).
    static void BindMotorbikeMethods(engine::MethodBinder& bind);
    static void BindFlightMethods(engine::MethodBinder& bind);
    // Take-off's and landing's HUD sides.
    void TakeOff();
    void Land();
    static void BindBodyMethods(engine::MethodBinder& bind);
    engine::Routine EquipGunRoutine(int num);
    engine::Routine MusicRoutine();
    void ShowRampOrParkingOffer();
    void ClosePhonePanel(const ObjectRef& panel);
    // The index stored under `key`, or 0 with one warning when it is not an index of `count` rows.
    int StoredIndex(const std::string& key, std::size_t count, std::string_view what);
};
