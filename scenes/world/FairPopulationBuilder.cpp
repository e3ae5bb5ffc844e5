// The fun-fair's people and creatures: the pedestrian pool's templates and walks, and a squirrel thrower
// on each playable body.
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/ai/vStandardAI.h"
#include "kits/third_person/ai/vWaypointArea.h"
#include "modes/population/PedestrianManager.h"
#include "modes/population/SquirrelBehaviour.h"
#include "modes/population/SquirrelConfettiMode.h"
#include "modes/population/vDamageAudio.h"
#include "scenes/world/EnemyBuilder.h"
#include "scenes/world/FunFairBuilder.h"
#include "scenes/world/FunFairLayout.h"
#include "scenes/world/HeroBuilder.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::World;

// Each name becomes one template in the pool, built with the same parts; only the name differs.
constexpr const char* kPedestrianKinds[] = {"Pedestrian_A", "Pedestrian_B"};
constexpr const char* kHurtSounds[] = {"PedestrianHurt_0", "PedestrianHurt_1", "PedestrianHurt_2"};
constexpr float kHurtSeconds = 0.6f;

// A pedestrian kind: the kit's melee AI, which looks for no one and walks the area the pool gives it,
// with its hurt sounds and its return to the pool 5 s after it dies.
SceneObject& BuildPedestrian(World& world, const char* name, engine::Transform& templates,
                             const std::shared_ptr<engine::AnimatorController>& animator) {
    SceneObject& pedestrian = world.CreateObject(name, &templates);
    pedestrian.transform().SetPosition(kPedestrianTemplates);
    pedestrian.AddComponent<engine::RigidBody>().SetMass(70);
    SetUpCapsule(pedestrian.AddComponent<engine::CapsuleCollider>());
    pedestrian.AddComponent<engine::Animator>().SetController(animator);
    pedestrian.AddComponent<engine::NavMeshAgent>();
    pedestrian.AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
    auto& ai = pedestrian.AddComponent<vStandardControlAIMelee>();
    // No tags and an empty layer mask leave the AI nothing to detect, whereas AddEnemyBody sets
    // the player's bit here.
    ai.detectionTags.clear();
    ai.detectionLayer = 0;
    auto& hurt = pedestrian.AddComponent<vDamageAudio>();
    for (const char* sound : kHurtSounds) hurt.damageAudioClips.push_back(engine::AudioClip::Create(sound, kHurtSeconds));
    // The AI reaches the sounds through the listener interface, and its death event goes to the
    // same component, so one script handles both hurt and death.
    ai.damageAudioScript = engine::Ref<vIAIDamageListener>(&hurt, &hurt);
    ai.onDead.AddListener(&hurt, &vDamageAudio::Dead);
    // Switched off once it is fully set up, so the template itself neither walks nor thinks while
    // it serves as a pattern.
    pedestrian.SetActive(false);
    return pedestrian;
}

// Spreads the waypoints evenly from one end of the walk to the other, both ends included.
vWaypointArea& BuildWalk(World& world, engine::Transform& fair, const WalkRow& walk) {
    auto& area = world.CreateObject(walk.name, &fair).AddComponent<vWaypointArea>();
    for (int i = 0; i < walk.waypoints; ++i) {
        // Five waypoints give 0, 0.25, 0.5, 0.75 and 1. The casts keep the fraction, which
        // whole-number division would cut to 0, and a single waypoint stands at `from` instead of
        // dividing by zero. With none, the area stays empty.
        const float along = walk.waypoints > 1 ? static_cast<float>(i) / static_cast<float>(walk.waypoints - 1) : 0;
        auto& waypoint = world.CreateObject("Waypoint", &area.transform()).AddComponent<vWaypoint>();
        waypoint.transform().SetPosition(Vector3::Lerp(walk.from, walk.to, along));
        area.waypoints.emplace_back(&waypoint);
    }
    return area;
}

// Declares three flags for a script to set; Idle, which loops, is the only state.
std::shared_ptr<engine::AnimatorController> MakeSquirrelAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>("Squirrel");
    for (const char* flag : {"Idle", "Walk", "Run"}) controller->AddBool(flag);
    controller->AddLayer("Base Layer").AddState("Idle", 1.0f, true);
    return controller;
}

// A squirrel: a small body to throw, and the agent it walks with once it has righted, off until then.
SceneObject& BuildSquirrel(World& world, engine::Transform& templates) {
    SceneObject& squirrel = world.CreateObject("Squirrel", &templates);
    squirrel.AddComponent<engine::RigidBody>().SetMass(1);
    auto& body = squirrel.AddComponent<engine::BoxCollider>();
    body.SetSize({0.3f, 0.3f, 0.5f});
    auto& agent = squirrel.AddComponent<engine::NavMeshAgent>();
    agent.radius = 0.2f;
    agent.speed = 2.5f;
    // While the squirrel flies, the rigid body must move it alone; an active agent would steer the
    // same transform and pull against the throw.
    agent.SetEnabled(false);
    // The animator sits on a child, so the body, collider and agent stay together on the root and
    // the model can be animated apart from them.
    world.CreateObject("SquirrelModel", &squirrel.transform())
        .AddComponent<engine::Animator>()
        .SetController(MakeSquirrelAnimator());
    squirrel.AddComponent<SquirrelBehaviour>();
    squirrel.SetActive(false);
    return squirrel;
}

}  // namespace

// The pool has to exist before this runs, since it is looked up and not created. Without one, the
// pedestrians and walks are skipped but the squirrels are still set up. Templates and walks are
// appended, so a second call would add them again.
void BuildFairPopulation(World& world, engine::Transform& fair, engine::Transform& templates,
                         std::span<const Hero> characters) {
    if (auto* pool = world.FindObjectOfType<PedestrianManager>(true)) {
        // One controller serves both pedestrian kinds.
        const auto animator = MakeEnemyAnimator();
        for (const char* kind : kPedestrianKinds) pool->pedestrianPrefabs.emplace_back(&BuildPedestrian(world, kind, templates, animator));
        for (const WalkRow& walk : kPedestrianWalks) pool->waypointAreas.emplace_back(&BuildWalk(world, fair, walk));
    }
    SceneObject& squirrel = BuildSquirrel(world, templates);
    // All throwers share the one squirrel template. Each is a child of its character, so it moves
    // with that body, and its `player` is the same transform. Every entry must have its object
    // set, as it is used without a check; an empty list simply adds no throwers.
    for (const Hero& character : characters) {
        auto& thrower = world.CreateObject("SquirrelConfettiMode", &character.object->transform())
                            .AddComponent<SquirrelConfettiMode>();
        thrower.squirrelPrefab = &squirrel;
        thrower.player = &character.object->transform();
    }
}

}  // namespace scenes::world
