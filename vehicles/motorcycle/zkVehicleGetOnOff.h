#pragma once
// Where a rider gets on and off a motorcycle: the bike's entry points, each with the spot to stand
// on, the seat, the side and how the getting on and off is animated and matched.
#include <string>
#include <vector>

#include "abilities/core/zkBaseClasses.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class Transform;
}

enum class EntryState : int { None = 0, GetOn = 1, Occupied = 2, GetOff = 3 };
enum class EntrySide : int { Left = 0, Right = 1, Up = 2 };

struct EntryPoint {
    EntryState entryState = EntryState::None;
    engine::Ref<engine::Transform> point;  // where the rider stands to get on, and ends after getting off
    EntrySide side = EntrySide::Left;
    engine::Ref<engine::Transform> seat;  // the rider sits under it while getting on and riding
    bool hasTaken = false;                // a rider sits here; the search skips it
    bool useAnimation = true;             // get on and off through animations
    // Matching weights over the animation's normalised time: below 1 the rider is pulled toward the
    // target, from 1 on it follows the animation.
    engine::AnimationCurve matchGetInXZCurve, matchGetInYCurve, matchGetOutXZCurve, matchGetOutYCurve;
    float endExitTimeAnimation = 1;  // normalised time at which getting on or off is done
    bool isNearGetOn = false;        // written by the search
    std::string cameraState;         // while riding; empty for none
};

class zkVehicleGetOnOff : public zkBehaviour {
    ENGINE_COMPONENT(zkVehicleGetOnOff)
public:
    std::vector<EntryPoint> entryPoints;
};
