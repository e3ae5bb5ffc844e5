#include "scenes/world/EnemyBuilder.h"

#include <memory>

#include "abilities/core/zkBillboard.h"
#include "abilities/core/zkControlAIMelee.h"
#include "abilities/core/zkTriggerLadderAction.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/ai/vWaypointArea.h"
#include "kits/third_person/character/vAnimatorParameters.h"
#include "kits/third_person/character/vRagdoll.h"
#include "scenes/world/EnemyLayout.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/WorldScene.h"

namespace scenes::world {

namespace {

bool UnderDepot(float x, float z) {
    const engine::Vector3 half = kDepot.size * 0.5f;
    return x > kDepot.centre.x - half.x && x < kDepot.centre.x + half.x && z > kDepot.centre.z - half.z &&
           z < kDepot.centre.z + half.z;
}

void BuildWalkableGround(engine::World& world, engine::Transform& level) {
    auto& ground = world.CreateObject("YardNavigation", &level).AddComponent<engine::NavMeshSurface>();
    for (float z = kYardMinZ + kYardCell * 0.5f; z < kYardMaxZ; z += kYardCell)
        for (float x = kYardMinX + kYardCell * 0.5f; x < kYardMaxX; x += kYardCell)
            if (!UnderDepot(x, z)) ground.AddRectangle({x, 0, z}, {kYardCell, kYardCell});
}

void BuildDepot(engine::World& world, engine::Transform& level) {
    PlaceBlock(world, kDepot, level);

    const LadderRow& row = kDepotLadder;
    auto& ladderObject = world.CreateObject(row.name, &level);
    ladderObject.transform().SetPosition(row.foot);
    auto& box = ladderObject.AddComponent<engine::BoxCollider>();
    box.SetSize(row.triggerSize);
    box.SetCenter({0, row.triggerSize.y * 0.5f, 0});
    box.SetIsTrigger(true);
    auto& ladder = ladderObject.AddComponent<zkTriggerLadderAction>();
    ladder.ladderHeight = kDepot.centre.y + kDepot.size.y * 0.5f;  // up to the roof
    auto& enter = world.CreateObject("LadderEnter", &ladderObject.transform());
    enter.transform().SetPosition(row.enter);
    ladder.enterMatchTarget = &enter.transform();
    auto& exit = world.CreateObject("LadderExit", &ladderObject.transform());
    exit.transform().SetPosition(row.exit);
    ladder.exitMatchTarget = &exit.transform();
}

// What the AI writes and plays: its locomotion floats and flags, the strike, and death.
std::shared_ptr<engine::AnimatorController> MakeEnemyAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>("Enemy");
    using P = vAnimatorParameters;
    for (P::Id id : {P::InputHorizontal, P::InputVertical, P::InputMagnitude})
        controller->AddFloat(std::string(P::Name(id)));
    for (P::Id id : {P::IsGrounded, P::IsStrafing, P::IsCrouching, P::IsDead})
        controller->AddBool(std::string(P::Name(id)));
    controller->AddTrigger("WeakAttack");
    engine::AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    base.AddState("Free Locomotion", 1.0f, true);
    base.AddAnyStateTransition("Attack").When("WeakAttack", engine::AnimatorConditionMode::If).duration = 0.1f;
    base.AddState("Attack", 0.6f).AddTransition("Free Locomotion").hasExitTime = true;
    base.AddState("Dead", 1.0f);
    return controller;
}

vWaypointArea& BuildPatrol(engine::World& world, engine::Transform& level, const EnemyRow& row) {
    auto& area = world.CreateObject(std::string(row.name) + "_Patrol", &level).AddComponent<vWaypointArea>();
    for (const WaypointRow& point : row.patrol) {
        auto& waypoint = world.CreateObject("Waypoint", &area.transform()).AddComponent<vWaypoint>();
        waypoint.transform().SetPosition(point.position);
        waypoint.timeToStay = point.timeToStay;
        area.waypoints.emplace_back(&waypoint);
    }
    return area;
}

void BuildEnemy(engine::World& world, engine::Transform& level, engine::Transform& enemies, const EnemyRow& row,
                const std::shared_ptr<engine::AnimatorController>& animatorController) {
    vWaypointArea& patrol = BuildPatrol(world, level, row);
    auto& enemy = world.CreateObject(row.name, &enemies);
    enemy.SetTag("Enemy");
    enemy.transform().SetPositionAndRotation(row.spawn, engine::Quaternion::Euler(0, row.yaw, 0));
    enemy.AddComponent<engine::RigidBody>().SetMass(70);
    SetUpCapsule(enemy.AddComponent<engine::CapsuleCollider>());
    enemy.AddComponent<engine::Animator>().SetController(animatorController);
    enemy.AddComponent<engine::NavMeshAgent>();
    auto& ai = enemy.AddComponent<zkControlAIMelee>();
    ai.detectionLayer = 1 << kPlayerLayer;
    ai.maxDetectDistance = kEnemyDetectDistance;
    ai.fieldOfView = row.fieldOfView;
    ai.damage.damageValue = kEnemyDamage;
    ai.waypointArea = &patrol;
    ai.removeComponentsAfterDie = true;  // a beaten enemy lies where it fell and blocks nobody
    enemy.AddComponent<vRagdoll>();
    AddMarker(world, enemy.transform(), kEnemyAimHeight + kMarkerHeight);
}

}  // namespace

void BuildEnemyYard(engine::World& world, engine::Transform& level) {
    BuildWalkableGround(world, level);
    BuildDepot(world, level);
    const auto animatorController = MakeEnemyAnimator();
    engine::Transform& enemies = world.CreateObject(kYardEnemies).transform();
    for (const EnemyRow& row : kEnemies) BuildEnemy(world, level, enemies, row, animatorController);
}

void AddMarker(engine::World& world, engine::Transform& over, float height) {
    auto& marker = world.CreateObject("Marker", &over);
    marker.transform().SetLocalPosition({0, height, 0});
    marker.AddComponent<zkBillboard>().comment = "faces the way the camera looks, over the target's head";
}

}  // namespace scenes::world
