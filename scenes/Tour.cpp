// One segment per feature, each a piece of script whose times count from the segment's own start;
// the segments are joined in order, each starting where the one before ended (at its last time). A
// segment that grows or shrinks (the splash's ads, the menu's choices) moves the later ones with it.
// A new feature adds its segment after the last one.
#include "scenes/Tour.h"

#include <fmt/core.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

namespace scenes {

namespace {

// The three texts are string literals, so the pointers hold for the whole program. The feature
// name is both the key of TourSegmentStart and part of the header line in the joined script.
struct TourSegment {
    const char* feature;  // its short name, for TourSegmentStart
    const char* what;     // what it shows, as a comment in the tour
    const char* script;
};

// The last time is a sum: the choice at 24 s, 14 s of game time and the 5 s ad that interrupts it
// give 43. A different ad length or loading time must change this number, or the walk that follows
// starts too early. In this and the other scripts each timed line must begin with "at " in the
// first column, or it is joined without its time being moved.
constexpr const char* kIntoTheWorld =
    R"(at 20 wait                        # the splash hands over to the menu (its first app-open ad pauses it 5 s)
at 21 click PlayButton            # the selection opens
at 22 click SelectCharacter_1     # the second character spins
at 23 click SelectSkin_3
at 24 click SelectFinalCharacter  # stored; the loading panel, and at 33 s an interstitial of 5 s
at 43 wait                        # 14 s of game time after the choice the menu hands over to the world
)";

// Vertical is held from 1 to 14.8 s, so the sprint and the jump happen within one unbroken walk.
// Each key that goes down comes up again before the end, as a key left down would carry into the
// next segment.
constexpr const char* kOnFoot = R"(at 1 axis Vertical 1    # walk toward the ramp
at 2.5 key down LeftShift
at 4.5 key up LeftShift
at 5 key down Space     # a jump on the way up
at 5.1 key up Space
at 14.8 axis Vertical 0  # over the ledge and down: a landing roll takes the fall
at 15 wait
)";

// Fly is a toggle here, so the taps go in pairs: up at 1 and down at 7, up at 9 and off at 15. An
// odd number would leave the hero flying when the traffic walk begins. The 4 s after the last tap
// are for the fall and the roll.
constexpr const char* kSoftFlying = R"(at 1 tap Fly            # take off: a short lift-off, then flying forward
at 3 key down LeftControl  # boost
at 3.1 key up LeftControl
at 4 key down Space     # brake in the air, down to a stop
at 6.5 key up Space
at 7 tap Fly            # land
at 9 tap Fly            # take off again
at 10.5 axis Vertical -1  # nose up: a steep climb
at 12 axis Vertical 0
at 15 tap Fly           # let go high up: the hero drops, and a landing roll takes the fall
at 19 wait
)";

// At 5 s one axis drops to 0 as the other goes to 1, which turns the hero onto the lane without a
// stop. The 15 s that follow set where the lock-on segment finds it.
constexpr const char* kTraffic = R"(at 1 axis Vertical 1    # on to the northern road
at 5 axis Vertical 0
at 5 axis Horizontal 1  # and along its lane: the traffic behind waits, the traffic ahead passes
at 20 axis Horizontal 0
at 21 wait
)";

// The count of taps fits four targets: taps 1 to 4 go from the nearest to the farthest, and the
// fifth comes back to the nearest, the one walked up to and punched. With one more dummy in sight,
// the fifth tap would stop on the farthest instead. Each punch is its own press and release, a
// second apart.
constexpr const char* kLockOn = R"(at 1 tap LockOn         # lock on the nearest dummy ahead
at 2 tap LockOn         # the next one, farther: the dummy behind the wall is never chosen
at 3 tap LockOn
at 4 tap LockOn
at 5 tap LockOn         # after the farthest, back to the nearest
at 6 axis Vertical 1    # up to it
at 8.5 axis Vertical 0
at 9 key down Mouse0    # punches until it falls and leaves the targets
at 9.1 key up Mouse0
at 10 key down Mouse0
at 10.1 key up Mouse0
at 11 key down Mouse0
at 11.1 key up Mouse0
at 12 tap LockOn        # the nearest one left takes the lock
at 13 axis Vertical -1  # and back to the road, where the walk along it ended
at 15.258 axis Vertical 0
at 16 wait
)";

// The walk to the bike is steered by time alone, so the start position, the walking speed and the
// stamina all decide whether it ends within reach. The slanted pair (-0.5566, -0.8314) has length
// 1, the same push as a single full axis. The weave cancels out: 0.3 for 0.6 s, -0.3 for 1.2 s and
// 0.3 for 0.6 s sum to zero, which points the bike at the ramp again.
constexpr const char* kMotorcycle =
    R"(at 1 key down LeftShift  # back south beside the road, sprinting while the stamina lasts
at 1 axis Vertical -1
at 8 key up LeftShift
at 26 axis Horizontal -0.5566  # then across the district to the parked motorbike
at 26 axis Vertical -0.8314
at 47.6 axis Horizontal 0
at 47.6 axis Vertical 0
at 48 key down E        # on from the right
at 48.1 key up E
at 50 axis Vertical -1  # a little way back in reverse
at 51.5 axis Vertical 0  # neutral
at 52 axis Vertical 1   # then drive, up to its top speed
at 55 axis Horizontal 0.3  # a weave over the grass
at 55.6 axis Horizontal -0.3
at 56.8 axis Horizontal 0.3
at 57.4 axis Horizontal 0
at 58.5 key down LeftShift  # boost over the sand and up the ramp
at 60.2 key up LeftShift
at 61 axis Vertical -1  # once landed, brake
at 61 key down Space    # with the hand brake: the rear wheel skids, and holds the bike still
at 63 axis Vertical 0
at 64.8 key up Space
at 65 tap ExitBike      # off, as the hub's exit button does it
at 67 tap EnterBike     # and on again, as its enter button does it
at 69 wait
)";

// Starts and ends on the motorbike, as the grappling segment opens by getting off it. The jumps
// are separate presses with a release between them: two for the double jump, three for the triple.
// Horizontal stays at -1 from 2.5 to 13.3 s, through the wall runs, while the short Vertical
// pushes choose the wall.
constexpr const char* kWallRun = R"(at 1 tap ExitBike     # off the bike
at 2.5 axis Horizontal -1  # west past it, into the street of walls
at 2.5 axis Vertical -1
at 3.55 axis Vertical 0
at 9 axis Vertical -1   # toward its south wall: a run along it
at 10.5 axis Vertical 0
at 11.2 key down Space  # a jump across to the north wall, and a run up it, over the low wall and down
at 11.3 key up Space
at 13.3 axis Horizontal 0
at 15 key down Space    # a double jump
at 15.1 key up Space
at 15.4 key down Space
at 15.5 key up Space
at 17.5 axis Horizontal -1  # a triple jump onto the deck
at 18 key down Space
at 18.1 key up Space
at 18.9 key down Space
at 19 key up Space
at 19.8 key down Space
at 19.9 key up Space
at 20.4 axis Horizontal 0
at 22.5 axis Vertical -1  # off its edge: a landing roll takes the fall
at 24.8 axis Vertical 0
at 26 axis Horizontal 1  # back east
at 39.05 axis Horizontal 0
at 39.1 key down H      # the gun drawn
at 39.2 key up H
at 40 tap Fly           # a flight puts it away; the wind streaks follow the speed
at 42.9 tap Fly         # down beside the motorbike
at 44.5 tap EnterBike   # and on it again, where the segment began
at 46 wait
)";

// Mouse X at 1 for 0.5 s turns the view about a quarter, north to east; -1 for 1 s then brings it
// to the west and 1 for 1 s back to the east, the view the car segment relies on. Mouse Y goes
// down and up by the same 0.117 s to come level again. The hook's pull ends a flight but the
// rope's does not, so only the second flight needs a closing tap of Fly.
constexpr const char* kGrappling = R"(at 1 tap ExitBike       # off the motorbike
at 3 axis Horizontal 1  # east, through the hook pick-up
at 4 axis Horizontal 0
at 5 tap GrapplingHook  # the hook at the tower's target, the nearest in sight: thrown, then the pull
at 8 axis "Mouse X" 1   # on the tower, the view turns east...
at 8.5 axis "Mouse X" 0
at 8.6 axis "Mouse Y" -1  # ...and down, the crosshair on the low building's roof
at 8.717 axis "Mouse Y" 0
at 9.5 tap ThrowRope    # aim; 0.3 s later the throw, then the pull along the curve
at 12.5 axis "Mouse Y" 1  # on the roof, the view level again and turned back west
at 12.617 axis "Mouse Y" 0
at 13 axis "Mouse X" -1
at 14 axis "Mouse X" 0
at 14.5 tap Fly         # take off toward the tower...
at 16.3 tap GrapplingHook  # ...and the hook from the flight: the pull ends it
at 21 axis "Mouse X" 1  # on the tower again, east
at 22 axis "Mouse X" 0
at 22.5 tap Fly         # take off toward the low building...
at 23.5 axis "Mouse Y" -1  # ...the view down on its roof, and the rope from the flight
at 23.667 axis "Mouse Y" 0
at 24 tap ThrowRope
at 25.7 tap Fly         # land on the roof, where the pull left the flight
at 30 wait
)";

// On foot the axes follow the view: with it looking east, Horizontal 1 is south, Vertical -1 west
// and Horizontal -1 north. In the car, Throttle, Steering and Brake take over, and each must be
// back at 0 before the door is used. The brake is let go after 1.1 s, near the standstill. The
// full-throttle run into the wall is what throws the hero out for the next segment.
constexpr const char* kCar = R"(at 1 axis Horizontal 1  # off the low building's roof to the south (the view looks east)
at 2.9 axis Horizontal 0
at 3 axis Vertical -1   # west along its south side, past the tower
at 9.81 axis Vertical 0
at 10 axis Horizontal -1  # north, up to the parked car's driver's door
at 12.7 axis Horizontal 0
at 13 tap EnterCar       # in through the door, as the car HUD's enter control does it
at 16 axis Throttle 0.6  # west along the road's shoulder
at 20.15 axis Steering -1  # a turn to the left, off the road
at 21.95 axis Steering 0
at 21.95 axis Throttle 0
at 21.95 axis Brake 1   # brake to a stop (held at a standstill, the brake would reverse)
at 23.05 axis Brake 0
at 24.5 tap ExitCar     # out by the door
at 27 axis Vertical 1   # face the car again
at 27.2 axis Vertical 0
at 28 tap EnterCar      # in again
at 31 axis Throttle 1   # and straight on into the wall
at 39 axis Throttle 0
at 41 wait
)";

// Needs the crash before it: the hero starts on the car's roof with the view to the south, where
// Horizontal -1 is east. Here the brake is held from a standstill on purpose, as that reverses the
// car away from the wall. The view is raised for 0.2 s for the bike's gun and lowered for 0.2 s
// afterwards. The last 4 s give the turret time to see the hero and hit it.
constexpr const char* kVehicleWeapons =
    R"(at 1 axis Horizontal -1  # off the car's roof, to its driver's side (the view looks south)
at 1.6 axis Horizontal 0
at 2.5 axis Horizontal 1  # face the driver's door
at 2.7 axis Horizontal 0
at 3.5 tap EnterCar
at 7 axis Brake 1       # back away from the wall, the nose swinging round to the north
at 7 axis Steering 1
at 9 axis Steering 0
at 9 axis Brake 0
at 9 axis Throttle 1
at 9.4 axis Throttle 0.7  # north past Building_B
at 12.5 axis Steering -1  # and round to the west
at 14 axis Steering 0
at 14 axis Throttle 0
at 14 axis Brake 1
at 14.9 axis Brake 0
at 15.5 key down CapsLock  # the car's rocket racks switched on
at 15.6 key up CapsLock
at 16 tap LockOn        # the target car straight ahead
at 17 key down Mouse1   # a rocket at it: the target car explodes and is thrown
at 17.1 key up Mouse1
at 19 key down Mouse0   # the roof gun
at 20.5 key up Mouse0
at 22 tap ExitCar
at 25 axis Horizontal -0.885  # east, to the motorbike (the view looks south)
at 25 axis Vertical -0.465
at 32.74 axis Horizontal 0
at 32.74 axis Vertical 0
at 33 tap EnterBike
at 36 axis Vertical 1   # ride, turning west
at 36 axis Horizontal -1
at 37.5 axis Horizontal 0
at 37.5 axis "Mouse X" 1  # the view turned ahead and raised
at 38 axis "Mouse X" 0
at 38 axis "Mouse Y" 1
at 38.2 axis "Mouse Y" 0
at 38.4 key down CapsLock  # the bike's gun instead of the hero's
at 38.5 key up CapsLock
at 38.6 tap LockOn        # the turret ahead
at 39 press BikeGun
at 39.2 axis Vertical -1  # brake
at 39.2 key down Space
at 40.5 release BikeGun
at 41 axis Vertical 0
at 41 key up Space
at 42 tap ExitBike
at 43 axis "Mouse Y" -1  # the view lowered again
at 43.2 axis "Mouse Y" 0
at 44 axis Vertical 0.63   # north-west, into the turret's sight
at 44 axis Horizontal 0.78
at 46.54 axis Vertical 0
at 46.54 axis Horizontal 0
at 50.5 wait            # the turret's rocket has hit the hero
)";

constexpr const char* kEnemyYard = R"(at 0.3 axis Vertical -0.9535  # east, past the parked motorbike
at 0.3 axis Horizontal -0.3013
at 8.35 axis Vertical 0
at 8.35 axis Horizontal 0
at 9 axis "Mouse X" 0.982  # the view turned to the north
at 9.5 axis "Mouse X" 0
at 15.5 axis Vertical 1   # north along the motorbike's track, over the road and into the enemy yard
at 21.3 axis Vertical 0  # stop in it: the guard has seen the hero and comes for it
at 21.5 key down Mouse1  # aim: the gun comes out
at 21.9 key down Mouse0  # and fire until the guard is down
at 25.1 key up Mouse0
at 25.3 key up Mouse1
at 26.1 axis Vertical 1  # on to the depot's wall, where its ladder stands
at 30.1 tap A          # up the ladder
at 34.3 axis Vertical 0  # on the roof
at 36.05 wait
)";

// The two turns of 0.483 s cancel, so the hero faces north again at the ramp and its axes run
// along the pool. Between letting go of LeftControl at 38.7 and pressing Space at 62 it spends
// over 23 s under water, which is what runs the oxygen low; a shorter wait would not show it.
constexpr const char* kSwimming = R"(at 1 axis "Mouse X" 1  # the view turned east
at 1.483 axis "Mouse X" 0
at 2 axis Vertical 1    # off the depot's roof, east
at 4 axis Horizontal 0.38  # and on, a little south of east, over the road along x 50
at 19.8 axis Vertical 0
at 19.8 axis Horizontal 0
at 19.8 axis "Mouse X" -1  # the view turned north again
at 20.283 axis "Mouse X" 0
at 20.5 axis Vertical 1  # up the ramp to the pool's shore, and down its beach into the water
at 32 key down LeftShift  # swimming at the surface: a sprint
at 34 key up LeftShift
at 35 key down Q        # a dash
at 35.1 key up Q
at 37.5 key down LeftControl  # down under water
at 38.7 key up LeftControl
at 42 axis Vertical 0   # and still under water while the oxygen runs low
at 62 key down Space    # up to the surface: a deep breath
at 65.5 key up Space
at 66 axis Horizontal 1  # east at the surface, through an oxygen pick-up, to the jetty
at 75 key down Space    # out of the water with the multi jump, onto the jetty
at 75.1 key up Space
at 76.6 axis Horizontal 0
at 78 axis Vertical 1   # north along it: a diving jump from its end
at 81 axis Vertical 0   # afloat again, north of the jetty
at 82 wait
)";

// The order is part of the script, since each segment starts from the place, view and vehicle the
// one before left. The last times add up to the starts: menu 0, on foot 43, soft flying 58 (43 +
// 15), traffic 77 (58 + 19), lock-on 98, and so on.
constexpr TourSegment kSegments[] = {
    {"menu", "the splash and the menu: the second character and its skin 3 chosen, then the loading panel",
     kIntoTheWorld},
    {"on foot", "a walk up the ramp, a sprint, a jump and a landing roll off the ledge", kOnFoot},
    {"soft flying", "take-off, boost, air brake, landing, a steep climb and a drop into a landing roll", kSoftFlying},
    {"traffic", "onto the northern road and along its lane among the cars", kTraffic},
    {"lock-on", "lock, cycle through the dummies, and punch the locked one until it falls", kLockOn},
    {"motorcycle", "a walk to the bike, on, a ride through the gears, a jump, off and on again", kMotorcycle},
    {"wall run",
     "off the bike, a run along a wall, a jump across to the other and a drop off it, a double and a triple "
     "jump, a landing roll, a flight with the gun drawn, and on the bike again",
     kWallRun},
    {"grappling", "the hook onto the tower and the rope onto a roof, then each again from a flight", kGrappling},
    {"car",
     "a walk to the parked car, in by its driver's door, a drive, a turn and a stop, out by the door, then in again "
     "and thrown out by a crash into a wall",
     kCar},
    {"vehicle weapons",
     "from the crash into the car again, a drive round to the target car, a rocket that wrecks it and the roof gun; "
     "then on the motorbike, its gun at the locked turret, off, and a walk into the turret's sight, which fires",
     kVehicleWeapons},
    {"enemies",
     "from the turret to the enemy yard: a guard that sees the hero, comes for it and is beaten, and the depot's "
     "ladder",
     kEnemyYard},
    {"swimming",
     "east to the pool and down its beach into the water, a swim with a sprint and a dash, a dive and a wait under "
     "water until the oxygen runs low, a deep breath at the surface, an oxygen pick-up, a jump out onto the jetty and "
     "a diving jump from its end",
     kSwimming},
};

// Appends the segment's lines with their times moved by `start`; returns the segment's last time.
double AppendShifted(std::string& tour, std::string_view script, double start) {
    // The latest time seen, not the time of the last line, so lines out of order cannot shorten
    // the segment.
    double last = 0;
    while (!script.empty()) {
        const auto end = script.find('\n');
        // A copy, because strtod needs a text that ends in a null and a view into the script has
        // none at the line's end.
        const std::string line(script.substr(0, end));
        // The last line may lack its newline; the rest then becomes empty and the loop ends.
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        char* rest = nullptr;
        // rfind from position 0 tests the prefix only. `rest` stays null when it does not match,
        // and points just past the number when one was read.
        const double time = line.rfind("at ", 0) == 0 ? std::strtod(line.c_str() + 3, &rest) : 0;
        // Comments, blank lines and an "at" without a number are copied as they are and do not
        // count toward the segment's length.
        if (!rest || rest == line.c_str() + 3) {
            tour += line + '\n';
            continue;
        }
        last = time > last ? time : last;
        // `rest` keeps its leading space, so with a start of 43 "at 2.5 key down LeftShift"
        // becomes "at 45.500 key down LeftShift". Three decimals keep times such as 15.258 exact.
        tour += fmt::format("at {:.3f}{}\n", start + time, rest);
    }
    return last;
}

// starts[i] belongs to kSegments[i], in tour seconds.
struct JoinedTour {
    std::string script = "# The built-in tour, a segment per feature.\n";
    double starts[std::size(kSegments)] = {};
};

JoinedTour JoinSegments() {
    JoinedTour tour;
    double start = 0;
    for (std::size_t i = 0; i < std::size(kSegments); ++i) {
        // Noted before the append below moves `start` on to the segment's end.
        tour.starts[i] = start;
        // The header is a single comment line, so a feature or its description must hold no line
        // break.
        tour.script += fmt::format("# {}: {}\n", kSegments[i].feature, kSegments[i].what);
        start += AppendShifted(tour.script, kSegments[i].script, start);
    }
    return tour;
}

const JoinedTour& Joined() {
    // Joined once, at the first call, and never changed after, so the pointer BuiltInTour returns
    // stays valid until the program ends.
    static const JoinedTour tour = JoinSegments();
    return tour;
}

}  // namespace

const char* BuiltInTour() { return Joined().script.c_str(); }

// The name must match exactly, case included: "soft flying" gives 58.
double TourSegmentStart(std::string_view feature) {
    for (std::size_t i = 0; i < std::size(kSegments); ++i)
        if (feature == kSegments[i].feature) return Joined().starts[i];
    // Not 0, which is the real start of the menu segment.
    return -1;
}

}  // namespace scenes
