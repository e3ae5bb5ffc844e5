#pragma once
// Counts what the world's hero did with its traversal abilities in a run, for the run's summary:
// wall runs begun, wall jumps, landing rolls and jumps made in the air.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class zkLandingRoll;
class zkMultiJump;
class zkWallRun;

namespace scenes::world {

class TraversalTally : public engine::Behaviour {
    ENGINE_COMPONENT(TraversalTally)
public:
    int wallRuns = 0;
    int wallJumps = 0;
    int landingRolls = 0;
    int airJumps = 0;

    // Follows the abilities on its own object (any of them may be missing).
    void Start() override;
    // A wall jump shows only in the run's state.
    void Update() override;

private:
    void CountWallRun() { ++wallRuns; }
    void CountLandingRoll() { ++landingRolls; }
    void CountJump(int jumpsMade);

    engine::Ref<zkWallRun> wallRun_;
    bool jumping_ = false;  // the wall run was in its jump at the last frame
};

}  // namespace scenes::world
