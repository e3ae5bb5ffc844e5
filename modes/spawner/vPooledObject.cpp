// A spawned object's pooling: set-up, the death watch, death with its boss rules and loot, the body
// hidden 5 s later, re-arming, and a spawned item's pick-up.
#include "modes/spawner/vPooledObject.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "kits/third_person/ai/vAIShooterManager.h"
#include "kits/third_person/ai/vIControlAI.h"
#include "kits/third_person/character/vAnimatorParameters.h"
#include "kits/third_person/character/vDestroyGameObject.h"
#include "kits/third_person/character/vRagdoll.h"
#include "kits/third_person/health/vHealthController.h"
#include "kits/third_person/inventory/vItem.h"
#include "kits/third_person/inventory/vItemCollection.h"
#include "modes/spawner/vSpawnCycle.h"
#include "modes/spawner/vSpawnerSettings.h"

namespace Quelvora {

namespace {

constexpr double kBodyStays = 5;  // s from a death to the body hidden or destroyed

// A copy of the spawner's loot container at `position`, shown and announced; null, with a warning,
// when the spawner has none (or it is no item collection): the loot is skipped.
vItemCollection* MakeLootContainer(vSpawnerSettings& spawner, const engine::Vector3& position) {
    const engine::SceneObject* prefab = spawner.collectionObject.get();
    if (!prefab || !prefab->GetComponent<vItemCollection>()) {
        engine::Log::Warning(
            "{}: no loot container (collectionObject, an item collection) is set; the loot is "
            "skipped.",
            spawner.gameObject().name());
        return nullptr;
    }
    engine::SceneObject& copy = engine::Instantiate(*prefab, position, engine::Quaternion::identity);
    copy.SetActive(true);
    // Raised while the container is still empty: SpawnLoot adds the items only after this returns.
    spawner.onCreate.Invoke();
    return copy.GetComponent<vItemCollection>();
}

}  // namespace

void vPooledObject::FindParts() {
    engine::SceneObject& self = gameObject();
    health_ = self.GetComponent<vHealthController>();
    vIControlAI* ai = self.GetComponent<vIControlAI>();
    // The reference takes both the interface pointer and the engine object behind it, found by a
    // cross-cast because vIControlAI is an interface.
    ai_ = engine::Ref<vIControlAI>(ai, dynamic_cast<engine::Object*>(ai));
    animator_ = self.GetComponentInChildren<engine::Animator>(true);
}

void vPooledObject::Start() {
    if (Pool) transform().SetParent(Pool.get(), true);
    // Must come before the FSM_AI test below, which reads ai_.
    FindParts();
    const vSpawnCycle* cycle = Cycle();
    if (!cycle) return;
    if (cycle->SpawnType == vTypeSpawner::FSM_AI && ai_) {
        // HideBody decides when the body goes, and re-arming needs the AI's components still
        // there, so neither may be removed by the object's own death handling.
        ai_->SetRemoveComponentsAfterDie(false);
        if (vDestroyGameObject* selfDestruction = GetComponent<vDestroyGameObject>())
            gameObject().world().Destroy(*selfDestruction);
    }
    if (cycle->SpawnType != vTypeSpawner::Palomir_Item) return;
    if (vItemCollection* pickUp = GetComponent<vItemCollection>()) {
        onFinishActionInput = pickUp;
        pickUp->OnPressActionInput.AddListener(this, &vPooledObject::DesactivateItem);
        if (cycle->UsePoolingsystem == vGenerationSystem::Object_Pooling) pickUp->destroyAfter = false;
    }
}

// onDeadAI is the latch that makes a death count once: OnDead sets it, and only EnableAI(true)
// clears it. An object with no health component is never seen dying here.
void vPooledObject::Update() {
    const vSpawnCycle* cycle = Cycle();
    if (!cycle || cycle->SpawnType != vTypeSpawner::FSM_AI || onDeadAI) return;
    const vHealthController* health = health_.get();
    if (health && health->currentHealth <= 0) OnDead();
}

void vPooledObject::ShowDeath() {
    if (engine::Animator* animator = animator_.get(); animator && animator->isInitialized())
        animator->SetBool(vAnimatorParameters::Hash(vAnimatorParameters::IsDead), true);
    if (auto* control = dynamic_cast<engine::Behaviour*>(ai_.get())) control->SetEnabled(false);
}

// The order matters. The latch goes first, so that Update does not report the same death again;
// the boss rules run before the boss's own loot; the loot drops at once where the object died,
// while the body is only scheduled to go.
void vPooledObject::OnDead() {
    onDeadAI = true;
    vSpawnCycle* cycle = Cycle();
    // Bosses were never added to `spawned`, so they are not taken off it; the test for 1 keeps the
    // count from going below zero.
    if (cycle && !Boss && cycle->spawned >= 1) cycle->spawned -= 1;
    if (cycle && Boss) {
        // With MaxSpawn at 0 the next GetPooledObject finds the cycle full and leaves
        // ControlUpdate at 2, so the gate starts no further countdown.
        if (cycle->DeactivateGeneratorKillingBoss) cycle->MaxSpawn = 0;
        OnBossDead();
    }
    ShowDeath();
    if (Pool) transform().SetParent(Pool.get(), true);
    const vSpawnerSettings* spawner = cycle ? cycle->MainSpawner() : nullptr;
    if (spawner && spawner->EnableLootsystem) SpawnLoot(&gameObject());
    DisableAIOnDead();
}

void vPooledObject::DisableAIOnDead() { hideBody_ = StartRoutine(HideBody()); }

engine::Routine vPooledObject::HideBody() {
    co_await engine::WaitSeconds(kBodyStays);
    // Undoes what ShowDeath switched off, before the object itself goes off, so that a pooled body
    // is ready for its next life.
    if (auto* control = dynamic_cast<engine::Behaviour*>(ai_.get())) control->SetEnabled(true);
    if (vIControlAI* ai = ai_.get()) ai->ResetRagdoll();
    // Looked up after the wait, since the owner may have gone in the meantime; without one the
    // body is switched off, not destroyed.
    vSpawnCycle* cycle = Cycle();
    const vSpawnerSettings* spawner = cycle ? cycle->MainSpawner() : nullptr;
    if (spawner && spawner->DestroyGameObject)
        gameObject().world().Destroy(gameObject());
    else
        gameObject().SetActive(false);
}

void vPooledObject::EnableAI(bool Enable) {
    if (!Enable) {
        gameObject().SetActive(false);
        return;
    }
    onDeadAI = false;
    // A body killed at 0 s and re-armed at 3 s would otherwise be hidden or destroyed at 5 s,
    // though alive again.
    StopRoutine(hideBody_);
    // An enemy without AI is seen dying by its health: back to full, or it would be seen dead again.
    if (vHealthController* health = health_.get()) health->ResetHealth();
    vIControlAI* ai = ai_.get();
    // An object without AI is done at this point: its latch and health are all that the death
    // watch needs.
    if (!ai) return;
    if (vRagdoll* ragdoll = GetComponent<vRagdoll>()) ragdoll->ResetRagdoll();
    ai->ResetBehaviour();  // no target, no walk; a shooter's aim starts again
    if (vAIShooterManager* shooter = GetComponent<vAIShooterManager>()) shooter->ReloadWeapon();
}

void vPooledObject::DesactivateItem() {
    // Marks the item as free for ChooseDeadEntry, and keeps HideFarObjects from showing it again
    // when the player is near.
    onDeadAI = true;
    gameObject().SetActive(false);
    if (Pool) transform().SetParent(Pool.get(), true);
    vSpawnCycle* cycle = Cycle();
    if (cycle && cycle->spawned >= 1 && !Boss) cycle->spawned -= 1;
}

void vPooledObject::SpawnLoot(engine::SceneObject* /*deadObject*/) {
    vSpawnCycle* cycle = Cycle();
    vSpawnerSettings* spawner = cycle ? cycle->MainSpawner() : nullptr;
    if (!spawner) return;
    vItemCollection* container = nullptr;
    for (const vLootType& row : spawner->table) {
        // The rate is a percentage: 100 always drops, 0 never, 1 one death in a hundred.
        if (engine::Random::Range(0, 100) >= row.dropRate || !row.item) continue;
        // Made at the first row that drops, so a death that drops nothing leaves no container, and
        // later rows share the same one. Giving up when it fails also keeps the warning to one per
        // death.
        if (!container) container = MakeLootContainer(*spawner, transform().position());
        if (!container) return;
        vItemReference reference{row.item->id, 1};
        // The upper bound is left out, as in the percentage draw above: min 1 and max 4 give 1 to
        // 3.
        const int amount = engine::Random::Range(row.min, row.max);
        if (row.item->stackable) {
            reference.amount = amount;
            container->items.push_back(reference);
        } else {
            // An amount of 3 becomes three entries of 1 here, where a stackable item gets one
            // entry of 3.
            for (int i = 0; i < amount; ++i) container->items.push_back(reference);
        }
    }
}

}  // namespace Quelvora
