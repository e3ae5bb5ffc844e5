#pragma once
// The scene's wiring of the hero's wall run, in place of what its animations would do with root
// motion: the wall-jump button is read every frame, and while a run lasts the body is carried along
// the wall (or, in a wall jump, across to the target wall) every physics step. The wall-jump
// animation, whose speed makes it last as long as the flight, calls FinishWallJump at its end: the
// hero lets go at the target wall, and the run looks for its wall again from there.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class zkWallRun;

namespace scenes::world {

class WallRunDriver : public engine::Behaviour {
    ENGINE_COMPONENT(WallRunDriver)
public:
    engine::Ref<zkWallRun> wallRun;

    void Update() override;
    // After the run's own step: the run's components come before this one on the hero.
    void PhysicsUpdate() override;
    static void BindMethods(engine::MethodBinder& bind);

    void FinishWallJump();
};

}  // namespace scenes::world
