#pragma once
// How the motorcycle's effects and lights hook onto the bike: the bike input found among their
// parents, its onUpdate subscribed once (removed first, then added), the bike's death event, and
// leaving when the bike dies.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleInput.h"

namespace zkMotorcycleEffect {

// The bike input on the effect's object or its parents, with its bike; none also when it has no bike.
inline zkMotorcycleInput* FindInput(const engine::Component& effect) {
    zkMotorcycleInput* input = effect.gameObject().GetComponentInParent<zkMotorcycleInput>(true);
    return input && input->vc ? input : nullptr;
}

// Subscribes `onUpdate` to the bike input's per-frame event; without a bike input the effect
// switches itself off and false is returned.
template <class T>
bool Attach(T& effect, engine::Ref<zkMotorcycleInput>& vcInput, void (T::*onUpdate)(float)) {
    vcInput = FindInput(effect);
    if (!vcInput) {
        effect.SetEnabled(false);
        return false;
    }
    vcInput->onUpdate.RemoveListener(&effect, onUpdate);
    vcInput->onUpdate.AddListener(&effect, onUpdate);
    return true;
}

template <class T, class Handler>
void ListenForDeath(T& effect, const engine::Ref<zkMotorcycleInput>& vcInput, Handler onDead) {
    if (!vcInput) return;
    auto& dead = vcInput->vc->onDead;
    dead.RemoveListener(&effect, onDead);
    dead.AddListener(&effect, onDead);
}

// The effect stops listening and its object goes.
template <class T>
void Leave(T& effect, const engine::Ref<zkMotorcycleInput>& vcInput, void (T::*onUpdate)(float)) {
    if (vcInput) vcInput->onUpdate.RemoveListener(&effect, onUpdate);
    effect.gameObject().world().Destroy(effect.gameObject());
}

}  // namespace zkMotorcycleEffect
