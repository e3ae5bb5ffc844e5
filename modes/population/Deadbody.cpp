/*
 * Pushes the pieces when enabled and times the removal of the whole object.
 */
#include "modes/population/Deadbody.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"

void Deadbody::BindMethods(engine::MethodBinder& bind) { bind("offObj", &Deadbody::offObj); }

void Deadbody::OnEnable() {
    if (DestroyTime != 0) {
        // Enabled at 0 s and again at 6 s, the wreck goes at 16 s; the first timer would otherwise
        // remove it at 10 s.
        CancelInvoke("offObj");
        Invoke("offObj", DestroyTime);
    }
    for (const auto& piece : rigidbody) {
        engine::RigidBody* body = piece.get();
        if (!body) continue;
        if (AddRandomForce) body->AddForce(Direction * engine::Random::Range(RandomMinForce, RandomMaxForce));
        if (AddRandomTouque) body->AddTorque(Direction * engine::Random::Range(MinTorque, MaxTorque));
    }
}

void Deadbody::offObj() { engine::Destroy(gameObject()); }
