/*
 * Assembles rideable motorcycles, and the ground data they share, out of scene objects and
 * components. BuildGroundKinds comes first: it makes the materials, the per-ground friction
 * entries and a switched-off set of smoke and skidmark templates. BuildMotorcycle takes that
 * result and puts up one bike as a root with child objects: physics body, wheels, rear suspension,
 * get-on points and, by its options, a gun and effects. The small Add helpers each build one part
 * and wire its pointers into the bike's components. The parts refer to each other by plain
 * pointers to objects in the same world, so the order in which they are built matters.
 */
#include "scenes/world/MotorcycleBuilder.h"

#include "abilities/core/zkParticleEmitter.h"
#include "abilities/core/zkParticlePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kits/third_person/combat/vProjectileControl.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "scenes/world/VehicleWeaponsBuilder.h"
#include "vehicles/motorcycle/zkBoostEffects.h"
#include "vehicles/motorcycle/zkEngineSound.h"
#include "vehicles/motorcycle/zkExhaustManager.h"
#include "vehicles/motorcycle/zkGroundData.h"
#include "vehicles/motorcycle/zkGroundSmokeEmitter.h"
#include "vehicles/motorcycle/zkJumpForce.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleInput.h"
#include "vehicles/motorcycle/zkMotorcycleRearAxle.h"
#include "vehicles/motorcycle/zkMotorcycleShockAbsorber.h"
#include "vehicles/motorcycle/zkMotorcycleWheel.h"
#include "vehicles/motorcycle/zkSkidmark.h"
#include "vehicles/motorcycle/zkSkidmarkManager.h"
#include "vehicles/motorcycle/zkSpeedometer.h"
#include "vehicles/motorcycle/zkVehicleGetOnOff.h"
#include "vehicles/motorcycle/zkVehicleLight.h"
#include "vehicles/weapons/zkVWGunLauncher.h"

using engine::SceneObject;
using engine::Vector3;

namespace scenes::world {

namespace {

// The bike's build, in metres and kilograms.
constexpr float kMass = 180;
constexpr float kWheelRadius = 0.33f;
constexpr float kSuspensionDistance = 0.2f;
// With a 0.33 m wheel and 0.2 m of travel this is 0.43 m. The wheel model hangs half the travel
// lower, at 0.33 m, so the tyre's underside meets the bike's origin and a bike placed at ground
// height stands on its wheels.
constexpr float kWheelHeight = kWheelRadius + kSuspensionDistance * 0.5f;  // the wheel tops at rest
constexpr float kAxle = 0.7f;                                              // from the middle to each axle
// Used twice, for the body's centre of mass and for the height at which the tyres push, so
// changing it here keeps the two together.
constexpr Vector3 kCentreOfMass{0, 0.55f, 0};
constexpr Vector3 kSeat{0, 0.8f, -0.15f};
constexpr float kEntrySide = 0.9f;  // the get-on points, beside the seat

// One row of tuning per ground. The name serves three times: for the physics material, for the
// skid clip ("SkidAsphalt") and for the smoke template ("TyreSmokeAsphalt").
struct GroundKind {
    const char* name;
    float slip;              // above this the wheel skids
    float wheelDampingRate;  // rolling drag of the tyre
    float volume;            // of the skid sound
};
// From asphalt to sand the slip limit falls (0.25, 0.15, 0.1) while the drag rises (0.25, 2, 5): a
// wheel on loose ground skids sooner and rolls to a stop faster.
constexpr GroundKind kAsphalt{"Asphalt", 0.25f, 0.25f, 1.0f};
constexpr GroundKind kGrass{"Grass", 0.15f, 2.0f, 0.5f};
constexpr GroundKind kSand{"Sand", 0.1f, 5.0f, 0.6f};

// A system an emitter drives runs from the start and the emitter switches its emission; one a player
// drives waits for the player's Play.
engine::ParticleSystem& AddParticles(SceneObject& object, float rate, float lifetime, bool played = false) {
    // The caller gets the system back so that it can go on to change what is fixed here, as the
    // boost effects do with looping and bursts.
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.emission().rateOverTime = rate;
    particles.main().startLifetime = lifetime;
    particles.main().playOnAwake = !played;
    return particles;
}

// Each call adds one more source, so several loops can sit on one object; the engine sound stacks
// five this way. None of them starts by itself.
engine::AudioSource& AddLoop(SceneObject& object, const char* clip, float length) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetClip(engine::AudioClip::Create(clip, length));
    source.SetLoop(true);
    source.SetPlayOnAwake(false);
    return source;
}

// Fills one entry of the ground data and builds the templates it points to. The returned reference
// lies inside a list that the next call grows, so it should not be kept across calls.
zkGroundData::GroundFrictions& AddGround(SceneObject& templates, zkGroundData& data, const GroundKind& kind,
                                         std::shared_ptr<engine::PhysicsMaterial> material) {
    auto& ground = data.groundFrictions.emplace_back();
    // Only this function's own handle is moved from. The caller's copy in GroundKinds still shares
    // the same material, so surfaces given that one carry the very object listed here.
    ground.physicsMaterial = std::move(material);
    ground.slip = kind.slip;
    ground.wheelDampingRate = kind.wheelDampingRate;
    ground.volume = kind.volume;
    ground.acSkid = engine::AudioClip::Create(std::string("Skid") + kind.name, 1.0f);

    SceneObject& smoke = Child(templates, (std::string("TyreSmoke") + kind.name).c_str());
    AddParticles(smoke, 40, 1.5f);
    smoke.AddComponent<zkParticleEmitter>();
    ground.slipSmokePrefab = &smoke;

    // The three grounds' marks all get the same name under one parent. They are told apart by the
    // pointer in each entry, so a search by name could not pick the right one.
    SceneObject& marks = Child(templates, "Skidmarks");
    marks.AddComponent<engine::MeshFilter>();
    marks.AddComponent<engine::MeshRenderer>();
    ground.skidmark = &marks.AddComponent<zkSkidmark>();
    return ground;
}

// Builds one wheel, z metres along the bike from its middle, and appends it to the motorcycle's
// list. The order of the calls is the order of the list, which BuildMotorcycle relies on to find
// the rear wheel.
void AddWheel(SceneObject& bike, zkMotorcycle& motorcycle, const char* name, float z, bool front) {
    SceneObject& object = Child(bike, name, {0, kWheelHeight, z});
    auto& collider = object.AddComponent<engine::WheelCollider>();
    collider.SetRadius(kWheelRadius);
    collider.SetSuspensionDistance(kSuspensionDistance);
    collider.SetSuspensionSpring({30000, 3000, 0.5f});
    collider.SetForwardFriction({0.2f, 1.0f, 0.6f, 0.75f, 1.0f});
    collider.SetSidewaysFriction({0.15f, 1.0f, 0.5f, 0.8f, 1.0f});
    // The tyre pushes at the height of the centre of mass: grip does not roll or pitch the bike.
    collider.SetForceAppPointDistance(kCentreOfMass.y);
    object.AddComponent<engine::AudioSource>().SetPlayOnAwake(false);

    // Half the travel below the collider: 0.43 - 0.1 = 0.33 m, one wheel radius above the bike's
    // origin.
    SceneObject& model = Child(object, (std::string(name) + "Model").c_str(), {0, -kSuspensionDistance * 0.5f, 0});
    model.AddComponent<engine::SphereCollider>().SetRadius(kWheelRadius);

    auto& wheel = object.AddComponent<zkMotorcycleWheel>();
    wheel.wheelModel = &model.transform();
    // One flag settles the wheel's role: the front wheel steers, the rear one drives and takes the
    // handbrake, and both have the normal brake.
    wheel.isFrontWheel = front;
    wheel.hasSteer = front;
    wheel.hasPower = !front;
    wheel.hasBrake = true;
    wheel.hasHandbrake = !front;
    motorcycle.wheelList.emplace_back(&wheel);
}

// The visible rear suspension on the leaning body: the swing arm turns from its pivot behind the pegs
// toward the rear wheel, and the strut from under the seat stretches down to it as the spring works.
void AddRearSuspension(SceneObject& frame, zkMotorcycleWheel& rear) {
    // The pivot object holds the place on the frame and the arm is a child of it, so the arm can
    // turn without losing its mounting point. The strut below is built the same way.
    auto& arm = Child(Child(frame, "SwingArmPivot", {0, kWheelHeight, -0.15f}), "SwingArm")
                    .AddComponent<zkMotorcycleRearAxle>();
    arm.body = &frame.transform();
    arm.wheelModel = rear.wheelModel;
    // The link goes both ways: the arm knows the wheel model it points at, and the wheel knows its
    // arm. The wheel must therefore exist before this function is called.
    rear.rearAxle = &arm;
    auto& strut = Child(Child(frame, "ShockAbsorberPivot", {0, 0.8f, -0.3f}), "ShockAbsorber")
                      .AddComponent<zkMotorcycleShockAbsorber>();
    strut.body = &frame.transform();
    strut.wheelModel = rear.wheelModel;
    rear.rearShockAbsorber = &strut;
}

// Makes a left and a right entry that differ only in name, side and the sign of x. Both lead to
// the same seat, and their points lie on the bike's root at its ground level, level with the seat
// along the bike.
void AddEntryPoints(SceneObject& bike, engine::Transform& seat, bool animated) {
    auto& holder = bike.AddComponent<zkVehicleGetOnOff>();
    for (const auto& [name, side, x] : {std::tuple{"GetOnLeft", EntrySide::Left, -kEntrySide},
                                        std::tuple{"GetOnRight", EntrySide::Right, kEntrySide}}) {
        EntryPoint& entry = holder.entryPoints.emplace_back();
        entry.point = &Child(bike, name, {x, 0, kSeat.z}).transform();
        entry.side = side;
        entry.seat = &seat;
        entry.useAnimation = animated;
        // Pulled toward the seat through most of the animation, then exactly onto it.
        entry.matchGetInXZCurve = engine::AnimationCurve::Linear(0.0f, 0.1f, 0.7f, 1.0f);
        // Getting in, the height starts later and ends later than the sideways pull: nothing at
        // 0.1 of the animation, half at 0.45, all at 0.8. Getting out it is the other way round,
        // with the height done at 0.6 and the sideways move at 0.7.
        entry.matchGetInYCurve = engine::AnimationCurve::Linear(0.1f, 0.0f, 0.8f, 1.0f);
        entry.matchGetOutXZCurve = engine::AnimationCurve::Linear(0.0f, 0.1f, 0.7f, 1.0f);
        entry.matchGetOutYCurve = engine::AnimationCurve::Linear(0.0f, 0.1f, 0.6f, 1.0f);
        entry.endExitTimeAnimation = 0.95f;
        entry.cameraState = "Motorcycle";  // a state of the hero's camera
    }
}

// The sources sit on a child object while the component that holds them is on the bike itself. The
// five loops are spatial candidates; the sixth source is kept apart as the flat one.
void AddEngineSound(SceneObject& bike) {
    SceneObject& audio = Child(bike, "EngineSound");
    auto& sound = bike.AddComponent<zkEngineSound>();
    sound.idleAudioSource = &AddLoop(audio, "MotorcycleIdle", 2);
    sound.lowAudioSource = &AddLoop(audio, "MotorcycleLow", 2);
    sound.midAudioSource = &AddLoop(audio, "MotorcycleMid", 2);
    sound.highAudioSource = &AddLoop(audio, "MotorcycleHigh", 2);
    sound.reverseAudioSource = &AddLoop(audio, "MotorcycleReverse", 1.5f);
    auto& flat = audio.AddComponent<engine::AudioSource>();
    flat.SetPlayOnAwake(false);
    // Zero blend means no positional sound: its loudness does not depend on how far the listener
    // is from the bike.
    flat.SetSpatialBlend(0);
    sound.nonSpatialSource = &flat;
    sound.acEngineStart = engine::AudioClip::Create("MotorcycleStart", 0.8f);
    sound.acEngineStop = engine::AudioClip::Create("MotorcycleStop", 0.6f);
    sound.acBrake = engine::AudioClip::Create("MotorcycleBrake", 0.4f);
    sound.acGearShift = engine::AudioClip::Create("MotorcycleGearShift", 0.3f);
}

// Two kinds of effect are made here. The flame, the flash and the explosions pass true to
// AddParticles and wait for Play; the exhaust smoke and the ground dust run from the start under
// an emitter.
void AddBoostEffects(SceneObject& bike) {
    SceneObject& flame = Child(bike, "BoostFlame", {0, 0.5f, -0.9f});
    AddParticles(flame, 60, 0.3f, true);
    flame.AddComponent<zkBoostPlayer>();

    SceneObject& flash = Child(bike, "BoostFlash", {0, 0.5f, -0.9f});
    // With a rate of 0 the burst is the only source of particles, and with looping off each Play
    // gives a single puff of 20.
    engine::ParticleSystem& burst = AddParticles(flash, 0, 0.4f, true);
    burst.main().loop = false;
    burst.emission().bursts.push_back({0, 20.0f});
    flash.AddComponent<zkBoostOneShotPlayer>();

    SceneObject& chain = Child(bike, "BoostExplosions", {0, 0.5f, -0.9f});
    auto& explosions = chain.AddComponent<zkBoostExplostionPlayer>();
    for (const char* name : {"BoostExplosion1", "BoostExplosion2", "BoostExplosion3"}) {
        SceneObject& blast = Child(chain, name);
        engine::ParticleSystem& particles = AddParticles(blast, 0, 0.5f, true);
        particles.main().loop = false;
        particles.emission().bursts.push_back({0, engine::MinMaxCurve(10.0f, 16.0f)});
        // The list keeps the order of the names above. Each blast has its own system and player,
        // so one can be played while another is still fading.
        explosions.boostExplosionPlayers.emplace_back(&blast.AddComponent<zkParticlePlayer>());
    }

    SceneObject& exhaust = Child(bike, "Exhaust", {0.15f, 0.35f, -0.8f});
    exhaust.AddComponent<zkExhaustManager>();
    SceneObject& pipe = Child(exhaust, "ExhaustSmoke");
    AddParticles(pipe, 10, 1.0f);
    pipe.AddComponent<zkParticleEmitter>();

    SceneObject& dust = Child(bike, "GroundSmoke", {0, 0.05f, -0.7f});
    AddParticles(dust, 30, 2.0f);
    dust.AddComponent<zkGroundSmokeEmitter>();
}

// Both lamps hang on the bike's root and not on the leaning Body, so they do not follow its lean.
void AddLights(SceneObject& bike) {
    SceneObject& head = Child(bike, "HeadLight", {0, 0.9f, 0.8f});
    head.AddComponent<engine::Light>().SetType(engine::LightType::Spot);
    head.AddComponent<engine::LensFlare>();
    head.AddComponent<zkHeadLight>();

    SceneObject& brake = Child(bike, "BrakeLight", {0, 0.7f, -0.85f});
    auto& light = brake.AddComponent<engine::Light>();
    light.SetColor(engine::Color::red);
    brake.AddComponent<engine::LensFlare>();
    brake.AddComponent<zkBrakeLight>();
}

// The push on nearby loose bodies, at each jump.
void AddJumpForce(SceneObject& bike, zkMotorcycle& motorcycle) {
    auto& push = Child(bike, "JumpForce").AddComponent<zkJumpForce>();
    push.usePhysicalForce = true;
    // Both jump events call the same method; the bound flag, true from the ground and false in the
    // air, is how it tells them apart.
    motorcycle.OnJumpOnGround.AddListener(&push, &zkJumpForce::StartOneTimeForce, true);
    motorcycle.OnJumpOnAir.AddListener(&push, &zkJumpForce::StartOneTimeForce, false);
}

engine::Text& AddText(SceneObject& parent, const char* name) {
    SceneObject& object = Child(parent, name);
    engine::RectTransform::Of(object);
    return object.AddComponent<engine::Text>();
}

engine::Slider& AddSlider(SceneObject& parent, const char* name) {
    SceneObject& object = Child(parent, name);
    engine::RectTransform::Of(object);
    return object.AddComponent<engine::Slider>();
}

// Everything visible is a child of the dial, so switching the dial alone hides or shows needle,
// texts and sliders, while the canvas and its speedometer component stay active.
void AddSpeedometer(SceneObject& bike) {
    SceneObject& canvas = Child(bike, "Speedometer");
    canvas.AddComponent<engine::Canvas>();
    auto& speedometer = canvas.AddComponent<zkSpeedometer>();
    SceneObject& dial = Child(canvas, "speedometerBG");
    engine::RectTransform::Of(dial);
    speedometer.speedometerBG = &dial;
    SceneObject& needle = Child(dial, "needleTransform");
    speedometer.needleTransform = &engine::RectTransform::Of(needle);
    speedometer.speedText = &AddText(dial, "speedText");
    speedometer.gearText = &AddText(dial, "gearText");
    speedometer.healthSlider = &AddSlider(dial, "healthSlider");
    speedometer.staminaSlider = &AddSlider(dial, "staminaSlider");
    dial.SetActive(false);  // shown while the engine runs
}

// The gun on the handlebar: a mount that turns toward the target (yaw), a cradle that tilts (pitch)
// and the gun, whose bullets fly past the bike and its rider and hit what is on the default layers.
void AddGunLauncher(SceneObject& bike, zkMotorcycle& motorcycle) {
    // The bullet is built first because the weapon points to it. At a velocity of 120 and a life
    // of 1.5 s a shot covers up to 180 m, well past the 60 m where the damage range ends.
    SceneObject& bullet = Child(bike, "BikeBullet");
    auto& projectile = bullet.AddComponent<vProjectileControl>();
    projectile.hitLayer = kPlayerShots;
    projectile.lifeTime = 1.5f;
    bullet.SetActive(false);  // the template

    // Mount, cradle, gun and muzzle are nested in that order, so a turn of the mount and a tilt of
    // the cradle both carry through to the direction of the muzzle.
    SceneObject& mount = Child(bike, "GunMount", {0, 0.95f, 0.55f});
    SceneObject& cradle = Child(mount, "GunCradle");
    SceneObject& gun = Child(cradle, "BikeGun");
    auto& weapon = gun.AddComponent<vShooterWeapon>();
    weapon.muzzle = &Child(gun, "Muzzle", {0, 0, 0.5f}).transform();
    weapon.projectile = &bullet;
    weapon.hitLayer = kPlayerShots;
    weapon.ammo = weapon.clipSize = 100;  // what the hub's grants fill it to
    weapon.minDamage = 4;
    weapon.maxDamage = 8;
    weapon.minDamageDistance = 20;
    weapon.maxDamageDistance = 60;
    weapon.velocity = 120;

    auto& launcher = mount.AddComponent<zkVWGunLauncher>();
    launcher.weaponName = "Bike Gun";
    launcher.shootFrequency = 0.12f;
    // The holder is the cradle, the gun's parent, and not the gun itself.
    launcher.weaponHolderContainerList = {&cradle.transform()};
    SetTurning(launcher, bike, mount, 40, cradle, 20, 8);
    motorcycle.gunLauncher = &launcher;
}

}  // namespace

// Call this once before building bikes and pass the result to each. The materials and the data are
// shared handles, but skidmarkManager is a plain pointer into the world and holds only while the
// GroundKinds object exists there.
GroundKinds BuildGroundKinds(engine::World& world) {
    GroundKinds kinds;
    kinds.asphalt = std::make_shared<engine::PhysicsMaterial>(kAsphalt.name);
    kinds.grass = std::make_shared<engine::PhysicsMaterial>(kGrass.name);
    kinds.sand = std::make_shared<engine::PhysicsMaterial>(kSand.name);
    kinds.data = std::make_shared<zkGroundData>();
    SceneObject& templates = world.CreateObject("GroundKinds");
    AddGround(templates, *kinds.data, kAsphalt, kinds.asphalt);
    AddGround(templates, *kinds.data, kGrass, kinds.grass);
    AddGround(templates, *kinds.data, kSand, kinds.sand);
    SceneObject& manager = Child(templates, "SkidmarkManager");
    manager.AddComponent<zkSkidmarkManager>();
    kinds.skidmarkManager = &manager;
    // Switching off the parent takes all the templates with it. Without this the smoke systems,
    // which are set to play on awake, would run in the world as objects of their own.
    templates.SetActive(false);
    return kinds;
}

// Builds the bike at a position on the ground, with the root's origin between the wheels' lowest
// points. Sound, wheels, suspension and entry points are built whatever the options; the gun and
// the effects are chosen separately.
zkMotorcycle& BuildMotorcycle(engine::World& world, const char* name, const Vector3& position,
                              const engine::Quaternion& rotation, const GroundKinds& grounds,
                              const MotorcycleOptions& options) {
    SceneObject& bike = world.CreateObject(name);
    bike.SetTag("MotorCycle");
    bike.transform().SetPositionAndRotation(position, rotation);
    auto& body = bike.AddComponent<engine::RigidBody>();
    body.SetMass(kMass);
    body.SetAngularDrag(2);
    body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    // The frame's collider reaches below the tops of the wheels' suspension: a hard landing that
    // bottoms the springs out rests on it before a wheel's ray starts inside the ground.
    auto& capsule = bike.AddComponent<engine::CapsuleCollider>();
    // Lying along the bike, the capsule spans 0.3 to 0.9 m in height and 0.8 m to either end. Its
    // underside is 0.13 m below the wheel tops at 0.43 m, which is the margin that catches a
    // bottomed-out landing.
    capsule.SetDirection(2);
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.6f);
    capsule.SetCenter({0, 0.6f, 0});
    AddEngineSound(bike);

    auto& motorcycle = bike.AddComponent<zkMotorcycle>();
    motorcycle.centerOfMass = &Child(bike, "CenterOfMass", kCentreOfMass).transform();
    // The handlebar, grips and pegs are children of this frame, so the rider's hands and feet
    // follow its lean. The seat is made on the root instead.
    SceneObject& frame = Child(bike, "Body");
    motorcycle.bodyTransform = &frame.transform();
    motorcycle.steeringWheel = &Child(frame, "Handlebar", {0, 1.0f, 0.45f}).transform();
    motorcycle.ikLeftHand = &Child(frame, "LeftGrip", {-0.3f, 1.0f, 0.4f}).transform();
    motorcycle.ikRightHand = &Child(frame, "RightGrip", {0.3f, 1.0f, 0.4f}).transform();
    motorcycle.ikLeftFoot = &Child(frame, "LeftPeg", {-0.2f, 0.35f, -0.1f}).transform();
    motorcycle.ikRightFoot = &Child(frame, "RightPeg", {0.2f, 0.35f, -0.1f}).transform();
    engine::Transform& seat = Child(bike, "Seat", kSeat).transform();
    motorcycle.groundData = grounds.data;
    // What the rear tyre can put down, and parked soon after the rider has gone, before it tips far.
    motorcycle.maxMotorTorque = 300;
    motorcycle.stabilierCheckDelay = 0.1f;
    // Follows the same option as the early return below, so the motorcycle is not told to use a
    // speedometer that was never built.
    motorcycle.useSpeedometer = options.effects;
    bike.AddComponent<zkMotorcycleInput>();

    AddWheel(bike, motorcycle, "FrontWheel", kAxle, true);
    AddWheel(bike, motorcycle, "RearWheel", -kAxle, false);
    // Takes the last wheel in the list, so the rear wheel must be the latest one added. Swapping
    // the two calls above would hang the suspension on the front wheel.
    AddRearSuspension(frame, *motorcycle.wheelList.back());
    AddEntryPoints(bike, seat, options.animatedEntries);
    if (options.gun) AddGunLauncher(bike, motorcycle);
    // A plain bike ends here: it has no skidmark manager on its wheels, no boost effects, lights,
    // jump push or speedometer, but it keeps its engine sound and, if asked for, its gun.
    if (!options.effects) return motorcycle;
    // Needs both wheels in the list already; a wheel added after this loop would get no skidmark
    // manager.
    for (const auto& wheel : motorcycle.wheelList) wheel->skidmarkManagerPrefab = grounds.skidmarkManager;
    AddBoostEffects(bike);
    AddLights(bike);
    AddJumpForce(bike, motorcycle);
    AddSpeedometer(bike);
    return motorcycle;
}

}  // namespace scenes::world
