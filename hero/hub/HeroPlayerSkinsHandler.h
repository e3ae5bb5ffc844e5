#pragma once
// The gameplay hub: one per game scene, reached through its static `Instance`. It holds the hero's
// power controller, the ride and body flags, the on-screen controls, canvases and crosshair that the
// game scene creates, and the motorbike the hero rides. Every field is scene data, set by the game
// scene's builder; an object the scene does not give stays empty and the steps that need it are
// skipped.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine
class SuperHero_CharacterController;
class vThirdPersonCamera;

class HeroPlayerSkinsHandler : public engine::Behaviour {
    ENGINE_COMPONENT(HeroPlayerSkinsHandler)
public:
    // Set when the hub is created; reads empty once it is gone.
    static inline engine::Ref<HeroPlayerSkinsHandler> Instance;

    // The hero.
    engine::Ref<SuperHero_CharacterController> _SuperHeroController;
    engine::Ref<vThirdPersonCamera> _vThirdPersonCamera;  // the hero's follow camera

    // Rides and bodies: true while the hero rides or wears one.
    bool MotorbikeBool = false;
    bool SpwanRobotBool = false;
    bool BuffaloSpawnBool = false;
    bool GorillaSpawnBool = false;

    // The motorbike: the bike the hero rides (not a template), and its controls.
    engine::Ref<engine::SceneObject> MotorbikePrefab;
    engine::Ref<engine::SceneObject> MotorCycleCanvas;
    engine::Ref<engine::SceneObject> MotorCycleEnterButton;
    engine::Ref<engine::SceneObject> MotorCycleExitButton;
    engine::Ref<engine::SceneObject> MotorCycleSpwanButton;  // summons the bike

    // The on-foot controls and the summon buttons of the other rides and bodies.
    engine::Ref<engine::SceneObject> PlayerCanvas;
    engine::Ref<engine::Image> PlayerTouchPad;
    engine::Ref<engine::SceneObject> VehicleTouchPad;
    engine::Ref<engine::SceneObject> CarShootingButton;
    engine::Ref<engine::SceneObject> SpwanRobotButton;
    engine::Ref<engine::SceneObject> SpwanBullButton;
    engine::Ref<engine::SceneObject> GorillaButton;
    engine::Ref<engine::SceneObject> HelicopterButton;

    // Aiming: the screen crosshair and the rope.
    bool crosshairBool = false;                // the crosshair is taken by a weapon mode
    bool RopeBool = false;                     // rope aiming is offered
    engine::Ref<engine::Camera> targetCamera;  // the camera the crosshair is cast through
    engine::Ref<engine::RectTransform> crosshair;
    engine::Ref<engine::Image> crosshairImage;
    engine::Sprite crosshairSprite;
    engine::Ref<engine::SceneObject> RopeImage;
    engine::Ref<engine::SceneObject> ThrowRopeButton;

    void OnCreate() override;

    // The motorcycle's report of every dismount: "ExitBike" pressed and released, the on-foot HUD
    // back, the follow camera's behind-target and smoothing reset, the ride and crosshair flags off,
    // the bike's buttons and the summon buttons hidden, the bike's engine off and the bike grounded,
    // the bike's summon button back after 3 s, the robot and buffalo bodies off and the hero's
    // contact zone on again.
    void CrashMotorCycle();
    // Shows the bike's summon button again; called by name 3 s after a dismount.
    void SpwanBikeButtonDelay();

protected:
    static void BindMethods(engine::MethodBinder& bind);
};
