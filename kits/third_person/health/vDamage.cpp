#include "kits/third_person/health/vDamage.h"

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"

vDamage::vDamage(int value, bool ignoreReaction) : damageValue(value) {
    if (!ignoreReaction) return;
    hitReaction = false;
    recoil_id = -1;
    reaction_id = -1;
}

int ApplyDamage(engine::SceneObject& receiver, const vDamage& damage) {
    // By index over the components there when the delivery starts: a receiver may add components
    // (which take nothing of this one) or destroy some (which are passed over), and a hit of many
    // projectiles allocates nothing.
    const auto& components = receiver.components();
    const std::size_t count = components.size();
    int delivered = 0;
    for (std::size_t i = 0; i < count; ++i) {
        engine::Component* component = components[i].get();
        auto* target = component->destroyed() ? nullptr : dynamic_cast<vIDamageReceiver*>(component);
        if (!target) continue;
        ++delivered;
        engine::Guarded(component, "TakeDamage", [&] { target->TakeDamage(damage); });
    }
    return delivered;
}
