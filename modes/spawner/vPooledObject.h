#pragma once
// What ties a spawned object to the cycle that made it (vObjectPooling for a spawner, vObjectPoolingZone
// for a zone): it sees the object die (its health runs out; an object without AI too), keeps the
// cycle's count right, runs the boss rules, drops the loot into one container, and 5 s later hides the
// body (or destroys it) so that a pool can re-arm it; for a spawned item, it sees the player take it.
// Added by the batches only, never placed in a scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine
class vHealthController;
class vIControlAI;
class vItemCollection;

namespace Quelvora {

class vSpawnCycle;

class vPooledObject : public engine::Behaviour {
public:
    bool Boss = false;                                 // bosses do not count in the cycle's `spawned`
    bool onDeadAI = false;                             // dead (an AI) or taken (an item): waiting in the pool
    engine::Ref<engine::Transform> Pool;               // the cycle's object: the object's parent
    engine::Ref<vItemCollection> onFinishActionInput;  // an item's pick-up, whose use calls DesactivateItem

    // Parents the object under Pool; an AI keeps its components when it dies, and loses the package's
    // self-destruction; an item's pick-up reports its use (and, in a pool, is kept after it).
    void Start() override;
    // The death watch: health at 0 or below, not yet seen, runs OnDead.
    void Update() override;

    void OnDead();
    // false: the object off. true: alive again (it must already be moved and shown): full health, up
    // from the ragdoll, its behaviour reset with no target, a shooter's gun reloaded; a body still
    // waiting to be hidden stays.
    void EnableAI(bool Enable);
    // The player took the spawned item: taken, hidden, under Pool, and no longer counted.
    void DesactivateItem();
    // The loot rows that drop (each at its rate, in percent) go into one container at the object.
    void SpawnLoot(engine::SceneObject* deadObject);
    // 5 s after the death, the AI's control back on and its ragdoll reset, then the object destroyed (as
    // the spawner asks) or off.
    void DisableAIOnDead();

    // The cycle that made the object; null once it is gone.
    virtual vSpawnCycle* Cycle() const = 0;

protected:
    // A boss's death, after its cycle's own rule (DeactivateGeneratorKillingBoss): a spawner's wave rule.
    virtual void OnBossDead() {}

private:
    engine::Routine HideBody();
    void FindParts();
    void ShowDeath();

    engine::Ref<vHealthController> health_;
    engine::Ref<vIControlAI> ai_;
    engine::Ref<engine::Animator> animator_;
    engine::RoutineHandle hideBody_;
};

}  // namespace Quelvora
