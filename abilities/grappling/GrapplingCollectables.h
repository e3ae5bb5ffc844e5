#pragma once
// Pick-ups that add grappling uses. The player's object touching the trigger is remembered (it is
// never forgotten); a scene event then collects: when the uses fit under the most the hero can hold,
// they are added, onCollected is raised and the pick-up goes; otherwise onReachedMaxAmount is raised
// and it stays. Collecting before any player touched it does nothing.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

class zkGrapplingHook;
class zkGrapplingRope;

class GrapplingCollectable : public vBehaviour {
public:
    int amount = 1;  // uses given
    engine::Event<> onCollected;
    engine::Event<> onReachedMaxAmount;

protected:
    // Adds the uses through `add` when they fit, or refuses.
    template <class Add>
    void Collect(int currentAmount, int maxAmount, Add&& add) {
        if (currentAmount + amount > maxAmount) {
            onReachedMaxAmount.Invoke();
            return;
        }
        add(amount);
        Collected();
    }

private:
    void Collected();
};

// Finds the hook on the player's own object.
class zkGrapplingHookCollectable : public GrapplingCollectable {
    ENGINE_COMPONENT(zkGrapplingHookCollectable)
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void CollectGrapplingHook();

private:
    engine::Ref<zkGrapplingHook> grapplingHook;
};

// Finds the rope on the player's object or below it.
class zkGrapplingRopeCollectable : public GrapplingCollectable {
    ENGINE_COMPONENT(zkGrapplingRopeCollectable)
public:
    engine::Ref<zkGrapplingRope> grapplingRope;

    void OnTriggerEnter(engine::Collider& other) override;
    void CollectGrapplingRope();
};
