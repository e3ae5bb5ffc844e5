// One segment per feature, each a piece of script with the times of the whole run, joined in time
// order. A new feature adds its segment after the last one, starting after the last one's end; a
// segment out of time order stops the tour before it starts, as any script does.
#include "scenes/Tour.h"

#include <string>

namespace scenes {

namespace {

struct TourSegment {
    const char* feature;
    const char* script;
};

constexpr const char* kIntoTheWorld = R"(at 15 wait              # the splash hands over to the menu
at 18 wait              # the menu hands over to the world
)";

constexpr const char* kOnFoot = R"(at 19 axis Vertical 1   # walk toward the ramp
at 20.5 key down LeftShift
at 22.5 key up LeftShift
at 23 key down Space    # a jump on the way up
at 23.1 key up Space
at 32 axis Vertical 0   # over the ledge and down: the fall hurts
at 33 wait
)";

constexpr const char* kSoftFlying = R"(at 34 tap Fly           # take off: a short lift-off, then flying forward
at 36 key down LeftControl  # boost
at 36.1 key up LeftControl
at 37 key down Space    # brake in the air, down to a stop
at 39.5 key up Space
at 40 tap Fly           # land
at 42 tap Fly           # take off again
at 43.5 axis Vertical -1  # nose up: a steep climb
at 45 axis Vertical 0
at 48 tap Fly           # let go high up: the hero drops, and the fall hurts
at 52 wait
)";

constexpr TourSegment kSegments[] = {
    {"the splash and the menu", kIntoTheWorld},
    {"on foot: a walk up the ramp, a sprint, a jump and a fall from the ledge", kOnFoot},
    {"soft flying: take-off, boost, air brake, landing, a steep climb and a drop", kSoftFlying},
};

std::string JoinSegments() {
    std::string tour = "# The built-in tour, a segment per feature.\n";
    for (const TourSegment& segment : kSegments) {
        tour += "# ";
        tour += segment.feature;
        tour += '\n';
        tour += segment.script;
    }
    return tour;
}

}  // namespace

const char* BuiltInTour() {
    static const std::string tour = JoinSegments();
    return tour.c_str();
}

}  // namespace scenes
