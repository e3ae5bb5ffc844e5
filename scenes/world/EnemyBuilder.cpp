/*
 * Builds the yard in a fixed order: walkable squares, the depot and its ladder, then one patrol
 * and one enemy for each row of kEnemies. The enemies share one animator controller and stand
 * under a single object named kYardEnemies, while their patrol areas stand under the level. Object
 * names tie the parts together: a beaten enemy is restored by finding its body and its patrol by
 * name, destroying both and running the same build step again. The animator, body and marker steps
 * are also callable from outside.
 */
#include "scenes/world/EnemyBuilder.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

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
#include "kits/outline/Outline.h"
#include "kits/third_person/ai/vWaypointArea.h"
#include "kits/third_person/character/vAnimatorParameters.h"
#include "kits/third_person/character/vRagdoll.h"
#include "scenes/world/EnemyLayout.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/WorldScene.h"

namespace scenes::world {

namespace {

// True for points strictly inside the depot's outline, x 4 to 12 and z 100 to 108. Only square
// centres are tested, which is enough because the depot's edges lie on grid lines.
bool UnderDepot(float x, float z) {
    const engine::Vector3 half = kDepot.size * 0.5f;
    return x > kDepot.centre.x - half.x && x < kDepot.centre.x + half.x && z > kDepot.centre.z - half.z &&
           z < kDepot.centre.z + half.z;
}

void BuildWalkableGround(engine::World& world, engine::Transform& level) {
    auto& ground = world.CreateObject("YardNavigation", &level).AddComponent<engine::NavMeshSurface>();
    // Starts half a cell in, so each step lands on a square's centre: x runs -54, -50 to 42 and z
    // runs 90 to 162. That gives 25 by 19 squares, less the four centred at x 6 or 10 and z 102 or
    // 106.
    for (float z = kYardMinZ + kYardCell * 0.5f; z < kYardMaxZ; z += kYardCell)
        for (float x = kYardMinX + kYardCell * 0.5f; x < kYardMaxX; x += kYardCell)
            if (!UnderDepot(x, z)) ground.AddRectangle({x, 0, z}, {kYardCell, kYardCell});
}

void BuildDepot(engine::World& world, engine::Transform& level) {
    BlockVehicleSpots(world, PlaceBlock(world, kDepot, level));

    const LadderRow& row = kDepotLadder;
    auto& ladderObject = world.CreateObject(row.name, &level);
    ladderObject.transform().SetPosition(row.foot);
    auto& box = ladderObject.AddComponent<engine::BoxCollider>();
    box.SetSize(row.triggerSize);
    // Lifted by half its height, so the trigger starts at the ladder's foot and reaches 2 m up.
    box.SetCenter({0, row.triggerSize.y * 0.5f, 0});
    box.SetIsTrigger(true);
    auto& ladder = ladderObject.AddComponent<zkTriggerLadderAction>();
    ladder.ladderHeight = kDepot.centre.y + kDepot.size.y * 0.5f;  // up to the roof
    auto& enter = world.CreateObject("LadderEnter", &ladderObject.transform());
    // A world position, like the exit's below: the row's numbers are used as they stand, although
    // both marks are children of the ladder.
    enter.transform().SetPosition(row.enter);
    ladder.enterMatchTarget = &enter.transform();
    auto& exit = world.CreateObject("LadderExit", &ladderObject.transform());
    exit.transform().SetPosition(row.exit);
    ladder.exitMatchTarget = &exit.transform();
}

vWaypointArea& BuildPatrol(engine::World& world, engine::Transform& level, const EnemyRow& row) {
    // The "_Patrol" suffix is what RestoreBeatenEnemy searches for, so the two must change
    // together.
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
    // The patrol comes first, because the AI is handed a pointer to it below; it has to stay alive
    // as long as the enemy uses it.
    vWaypointArea& patrol = BuildPatrol(world, level, row);
    auto& enemy = world.CreateObject(row.name, &enemies);
    enemy.transform().SetPositionAndRotation(row.spawn, engine::Quaternion::Euler(0, row.yaw, 0));
    zkControlAIMelee& ai = AddEnemyBody(enemy, animatorController);
    ai.maxDetectDistance = kEnemyDetectDistance;
    ai.fieldOfView = row.fieldOfView;
    ai.waypointArea = &patrol;
    ai.removeComponentsAfterDie = true;  // a beaten enemy lies where it fell and blocks nobody
    // 1.5 + 0.8 puts the marker 2.3 m above the enemy's feet.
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

// Also returns false when the level or the enemies' parent cannot be found; nothing has been
// changed by then.
bool RestoreBeatenEnemy(engine::World& world, std::string_view name) {
    const auto row = std::find_if(std::begin(kEnemies), std::end(kEnemies),
                                  [&](const EnemyRow& enemy) { return name == enemy.name; });
    engine::SceneObject* enemies = world.Find(kYardEnemies);
    engine::SceneObject* level = world.Find("Level");
    if (row == std::end(kEnemies) || !enemies || !level) return false;
    engine::SceneObject* enemy = world.Find(row->name);
    // Null both when the body is gone and when a dead enemy has already lost its AI, so either
    // case goes on to the rebuild; isDead covers a body whose AI is still there.
    const zkControlAIMelee* ai = enemy ? enemy->GetComponent<zkControlAIMelee>() : nullptr;
    if (ai && !ai->isDead) return true;
    if (enemy) world.Destroy(*enemy);
    // BuildEnemy makes a new patrol too, so the old one has to go, or a second area of the same
    // name would be left behind.
    if (engine::SceneObject* patrol = world.Find(std::string(row->name) + "_Patrol")) world.Destroy(*patrol);
    BuildEnemy(world, level->transform(), enemies->transform(), *row, MakeEnemyAnimator());
    return true;
}

// Parameter names come from vAnimatorParameters, except for the strike's trigger. The fair's
// pedestrians are given this controller as well, so a change here reaches them too.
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
    // From any state, so a strike can cut into the walk; Attack then returns to Free Locomotion by
    // exit time, with no condition to set.
    base.AddAnyStateTransition("Attack").When("WeakAttack", engine::AnimatorConditionMode::If).duration = 0.1f;
    base.AddState("Attack", 0.6f).AddTransition("Free Locomotion").hasExitTime = true;
    // Up again when it lives again (an enemy re-armed by a spawner's pool).
    base.AddState("Dead", 1.0f)
        .AddTransition("Free Locomotion")
        .When(std::string(P::Name(P::IsDead)), engine::AnimatorConditionMode::IfNot);
    return controller;
}

zkControlAIMelee& AddEnemyBody(engine::SceneObject& enemy,
                               const std::shared_ptr<engine::AnimatorController>& animatorController) {
    enemy.SetTag("Enemy");
    enemy.SetLayer(kEnemyLayer);
    enemy.AddComponent<engine::RigidBody>().SetMass(70);
    SetUpCapsule(enemy.AddComponent<engine::CapsuleCollider>());
    enemy.AddComponent<engine::Animator>().SetController(animatorController);
    enemy.AddComponent<engine::NavMeshAgent>();
    auto& ai = enemy.AddComponent<zkControlAIMelee>();
    // A mask, not a layer number: the shift sets the one bit that stands for the player's layer.
    ai.detectionLayer = 1 << kPlayerLayer;
    ai.damage.damageValue = kEnemyDamage;
    enemy.AddComponent<vRagdoll>();
    // Present on each enemy but off at the start.
    enemy.AddComponent<Outline>().SetEnabled(false);
    return ai;
}

void AddMarker(engine::World& world, engine::Transform& over, float height) {
    auto& marker = world.CreateObject("Marker", &over);
    // Local, so the marker moves along with `over` and its height counts from that object's
    // origin.
    marker.transform().SetLocalPosition({0, height, 0});
    marker.AddComponent<zkBillboard>().comment = "faces the way the camera looks, over the target's head";
}

}  // namespace scenes::world
