// One segment per feature, each a piece of script whose times count from the segment's own start;
// the segments are joined in order, each starting where the one before ended (at its last time). A
// segment that grows or shrinks (the splash's ads, the menu's choices) moves the later ones with it.
// A new feature adds its segment after the last one.
#include "scenes/Tour.h"

#include <fmt/core.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace scenes {

namespace {

struct TourSegment {
    const char* feature;
    const char* script;
};

constexpr const char* kIntoTheWorld =
    R"(at 20 wait                        # the splash hands over to the menu (its first app-open ad pauses it 5 s)
at 21 click PlayButton            # the selection opens
at 22 click SelectCharacter_1     # the second character spins
at 23 click SelectSkin_3
at 24 click SelectFinalCharacter  # stored; the loading panel, and at 33 s an interstitial of 5 s
at 43 wait                        # 14 s of game time after the choice the menu hands over to the world
)";

constexpr const char* kOnFoot = R"(at 1 axis Vertical 1    # walk toward the ramp
at 2.5 key down LeftShift
at 4.5 key up LeftShift
at 5 key down Space     # a jump on the way up
at 5.1 key up Space
at 14 axis Vertical 0   # over the ledge and down: the fall hurts
at 15 wait
)";

constexpr const char* kSoftFlying = R"(at 1 tap Fly            # take off: a short lift-off, then flying forward
at 3 key down LeftControl  # boost
at 3.1 key up LeftControl
at 4 key down Space     # brake in the air, down to a stop
at 6.5 key up Space
at 7 tap Fly            # land
at 9 tap Fly            # take off again
at 10.5 axis Vertical -1  # nose up: a steep climb
at 12 axis Vertical 0
at 15 tap Fly           # let go high up: the hero drops, and the fall hurts
at 19 wait
)";

constexpr const char* kTraffic = R"(at 1 axis Vertical 1    # on to the northern road
at 5 axis Vertical 0
at 5 axis Horizontal 1  # and along its lane: the traffic behind waits, the traffic ahead passes
at 20 axis Horizontal 0
at 21 wait
)";

constexpr const char* kEnemyYard = R"(at 1 axis Vertical 1    # north off the road into the enemy yard
at 3.2 axis Vertical 0  # stop in it: the guard has seen the hero and comes for it
at 3.4 key down Mouse1  # aim: the gun comes out
at 3.8 key down Mouse0  # and fire until the guard is down
at 7 key up Mouse0
at 7.2 key up Mouse1
at 8 axis Vertical 1    # on to the depot's wall, where its ladder stands
at 12 key down E        # up the ladder
at 12.1 key up E
at 16.2 axis Vertical 0  # on the roof
at 18 wait
)";

constexpr TourSegment kSegments[] = {
    {"the splash and the menu: the second character and its skin 3 chosen, then the loading panel", kIntoTheWorld},
    {"on foot: a walk up the ramp, a sprint, a jump and a fall from the ledge", kOnFoot},
    {"soft flying: take-off, boost, air brake, landing, a steep climb and a drop", kSoftFlying},
    {"road traffic: onto the northern road and along its lane among the cars", kTraffic},
    {"the enemy yard: a guard that sees the hero, comes for it and is shot down, and the ladder up the depot",
     kEnemyYard},
};

// Appends the segment's lines with their times moved by `start`; returns the segment's last time.
double AppendShifted(std::string& tour, std::string_view script, double start) {
    double last = 0;
    while (!script.empty()) {
        const auto end = script.find('\n');
        const std::string line(script.substr(0, end));
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        char* rest = nullptr;
        const double time = line.rfind("at ", 0) == 0 ? std::strtod(line.c_str() + 3, &rest) : 0;
        if (!rest || rest == line.c_str() + 3) {
            tour += line + '\n';
            continue;
        }
        last = time > last ? time : last;
        tour += fmt::format("at {:.3f}{}\n", start + time, rest);
    }
    return last;
}

std::string JoinSegments() {
    std::string tour = "# The built-in tour, a segment per feature.\n";
    double start = 0;
    for (const TourSegment& segment : kSegments) {
        tour += "# ";
        tour += segment.feature;
        tour += '\n';
        start += AppendShifted(tour, segment.script, start);
    }
    return tour;
}

}  // namespace

const char* BuiltInTour() {
    static const std::string tour = JoinSegments();
    return tour.c_str();
}

}  // namespace scenes
