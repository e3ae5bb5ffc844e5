#include "kits/third_person/health/vDamage.h"

#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"

vDamage::vDamage(int value, bool ignoreReaction) : damageValue(value) {
    if (!ignoreReaction) return;
    hitReaction = false;
    recoil_id = -1;
    reaction_id = -1;
}

int ApplyDamage(engine::SceneObject& receiver, const vDamage& damage) {
    std::vector<vIDamageReceiver*> receivers;
    receiver.GetComponents(receivers);
    for (vIDamageReceiver* r : receivers)
        engine::Guarded(dynamic_cast<engine::Component*>(r), "TakeDamage", [&] { r->TakeDamage(damage); });
    return static_cast<int>(receivers.size());
}
