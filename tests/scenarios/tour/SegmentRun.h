#pragma once
// One segment of the built-in tour played alone: the game world loaded at once, the segment's
// checkpoint applied, then the segment's script with its times counted from there. A segment's checks
// read outcomes within windows: what is reached by when, and where things end up within a margin.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/Script.h"
#include "engine/core/Ref.h"
#include "engine/testing/EngineTest.h"

namespace engine {
class SceneObject;
}

namespace scenarios {

class SegmentRun : public engine::testing::EngineTest {
public:
    // The game world, freshly loaded and settled, with the segment's checkpoint applied; every contact found reads
    // `contactShift` metres farther apart than it is (0: as the game runs).
    void Start(const std::string& segment, float contactShift = 0);
    // Plays the segment's script until `seconds` after its start.
    void PlayTo(double seconds);
    // Plays frame by frame until `reached` holds or `seconds` after the segment's start has come;
    // returns whether it held.
    bool PlayUntil(double seconds, const std::function<bool()>& reached);
    // The same, as a check: `what` has come about by `seconds` after the segment's start.
    void ExpectBy(double seconds, const std::string& what, const std::function<bool()>& reached);
    // Seconds since the segment's start.
    double Now() const;

    engine::SceneObject& Hero();
    // What the run's summary says of the world now (scenes::DescribeRun).
    nlohmann::json Described();
    // What the trace says the hero does now (its `action`), empty when it says nothing.
    std::string TracedAction();

private:
    herocity::Script script_;
    double start_ = 0;  // the run's clock at the segment's start
    bool scenesRegistered_ = false;
};

// The object is there and switched on itself.
bool Shown(const engine::SceneObject* object);
bool Shown(const engine::Ref<engine::SceneObject>& object);

}  // namespace scenarios
