/*
 * Wires the tally to the hero's ability events in Start, and finds wall jumps by comparing the
 * run's state with the last frame's in Update.
 */
#include "scenes/world/TraversalTally.h"

#include "abilities/core/zkLandingRoll.h"
#include "abilities/core/zkMultiJump.h"
#include "abilities/wallrun/zkWallRun.h"
#include "engine/core/SceneObject.h"

namespace scenes::world {

void TraversalTally::Start() {
    engine::SceneObject& hero = gameObject();
    wallRun_ = hero.GetComponent<zkWallRun>();
    if (zkWallRun* run = wallRun_.get()) run->OnStartAction.AddListener(this, &TraversalTally::CountWallRun);
    if (auto* roll = hero.GetComponent<zkLandingRoll>())
        roll->OnStartAction.AddListener(this, &TraversalTally::CountLandingRoll);
    if (auto* jump = hero.GetComponent<zkMultiJump>()) jump->OnMultiJump.AddListener(this, &TraversalTally::CountJump);
}

void TraversalTally::Update() {
    const zkWallRun* run = wallRun_.get();
    const bool jumping = run && run->WallRunState() == zkWallRun::WallRunStateType::Jump;
    // Only the change into Jump counts, so a jump lasting 20 frames adds one; two jumps need a
    // frame outside Jump between them.
    if (jumping && !jumping_) ++wallJumps;
    jumping_ = jumping;
}

void TraversalTally::CountJump(int jumpsMade) {
    if (jumpsMade > 0) ++airJumps;
}

}  // namespace scenes::world
