#pragma once
// Throws a handful of squirrels into the air around the player when its key goes down; each rights itself
// and walks off (SquirrelBehaviour).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class SquirrelConfettiMode : public engine::Behaviour {
    ENGINE_COMPONENT(SquirrelConfettiMode)
public:
    engine::Ref<engine::SceneObject> squirrelPrefab;  // with a rigid body and a SquirrelBehaviour
    int squirrelCount = 10;
    float spawnForce = 5;  // the impulse of each throw
    float spread = 3;      // read by no code
    engine::Ref<engine::Transform> player;
    engine::KeyCode triggerKey = engine::KeyCode::J;

    void Update() override;
    void ActivateConfetti();
};
