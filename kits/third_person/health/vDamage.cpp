#include "kits/third_person/health/vDamage.h"

#include <memory>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"

vDamage::vDamage(int value, bool ignoreReaction) : damageValue(value) {
    if (!ignoreReaction) return;
    hitReaction = false;
    recoil_id = -1;
    reaction_id = -1;
}

// The receivers there when the hit lands, in component order, with no list made: a hit may land every
// frame. A component added meanwhile takes nothing; a destroyed one stays in place until the frame's end.
int ApplyDamage(engine::SceneObject& receiver, const vDamage& damage) {
    const std::vector<std::unique_ptr<engine::Component>>& components = receiver.components();
    const std::size_t count = components.size();
    int taken = 0;
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        engine::Component* component = components[i].get();
        auto* r = component && !component->destroyed() ? dynamic_cast<vIDamageReceiver*>(component) : nullptr;
        if (!r) continue;
        ++taken;
        engine::Guarded(component, "TakeDamage", [&] { r->TakeDamage(damage); });
    }
    return taken;
}
