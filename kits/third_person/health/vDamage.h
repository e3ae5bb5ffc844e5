#pragma once
// Stand-in for the third-person controller package: the damage record and its delivery.
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

struct vDamage {
    vDamage() = default;
    explicit vDamage(int value) : damageValue(value) {}
    // With `ignoreReaction` the hit plays no reaction: hitReaction off, recoil and reaction ids -1.
    vDamage(int value, bool ignoreReaction);

    int damageValue = 15;
    bool activeRagdoll = false;
    bool hitReaction = true;
    int recoil_id = 0;
    int reaction_id = 0;  // -1: no reaction
    std::string damageType;
    std::string attackName;
    engine::Ref<engine::Transform> sender;
    engine::Ref<engine::Transform> receiver;
    engine::Vector3 hitPosition;
    engine::Vector3 force;
};

// Anything that takes damage records: health controllers and whatever else a scene adds.
class vIDamageReceiver {
public:
    virtual ~vIDamageReceiver() = default;
    virtual void TakeDamage(vDamage damage) = 0;
};

// Hands a copy of the record to every damage receiver on the object; returns how many took it.
int ApplyDamage(engine::SceneObject& receiver, const vDamage& damage);
