/*
 * Forwards input only while the run is in action, but the physics step whenever the run exists.
 * FinishWallJump is bound by name and acts only in Jump, so a late or repeated call does nothing.
 */
#include "scenes/world/WallRunDriver.h"

#include "abilities/wallrun/zkWallRun.h"

namespace scenes::world {

void WallRunDriver::BindMethods(engine::MethodBinder& bind) { bind("FinishWallJump", &WallRunDriver::FinishWallJump); }

void WallRunDriver::Update() {
    if (zkWallRun* run = wallRun.get(); run && run->isOnAction) run->WallJumpInput();
}

void WallRunDriver::PhysicsUpdate() {
    if (zkWallRun* run = wallRun.get()) run->MoveAlongWall();
}

void WallRunDriver::FinishWallJump() {
    zkWallRun* run = wallRun.get();
    if (run && run->WallRunState() == zkWallRun::WallRunStateType::Jump) run->ExitActionState(true);
}

}  // namespace scenes::world
