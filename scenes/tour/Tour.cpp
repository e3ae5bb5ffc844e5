// One segment per feature, each a piece of script whose times count from the segment's own start.
// Every segment but the first starts from its checkpoint (Checkpoint.h), which puts the hero and what
// the segment uses into the state the segment's script expects; so a segment plays the same alone, from
// the game world, and in the joined tour, where it follows the one before. A new feature adds its
// segment after the last one, with its checkpoint in TourLayout.h.
#include "scenes/tour/Tour.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "scenes/tour/Checkpoint.h"

namespace scenes {

namespace {

// Holds the tour's scripts as text and joins them into one long script on a single clock. The
// table kSegments pairs each script with a name and a description, and its order is the order of
// play, whatever order the constants stand in. On first need, JoinSegments walks the table, adds a
// checkpoint line where one exists, appends the script with its times moved, and records where the
// segment starts; the result is kept for the rest of the run. Since a script's largest time is its
// length, changing it moves every later segment in the joined tour.
constexpr const char* kIntoTheWorld =
    R"(at 20 wait                        # the splash hands over to the menu (its first app-open ad pauses it 5 s)
at 21 click PlayButton            # the selection opens
at 22 click SelectCharacter_1     # the second character spins
at 23 click SelectSkin_3
at 24 click SelectFinalCharacter  # stored; the loading panel, and at 33 s an interstitial of 5 s
at 43 wait                        # 14 s of game time after the choice the menu hands over to the world
)";

// The walk is one long hold of Vertical from 1 to 14.8 s, with the sprint and the jump laid over
// it. Like the other scripts, this one sets its axes back to 0 and lets go of its keys before it
// ends; the checkpoint's description promises nothing about held input, so an axis left at 1 could
// carry on into the next segment.
constexpr const char* kOnFoot = R"(at 1 axis Vertical 1    # walk toward the ramp
at 2.5 key down LeftShift
at 4.5 key up LeftShift
at 5 key down Space     # a jump on the way up
at 5.1 key up Space
at 14.8 axis Vertical 0  # over the ledge and down: a landing roll takes the fall
at 15 wait
)";

// Fly is a toggle, so the order of the taps matters: off at 1, landed at 7, off again at 9,
// dropped at 15. A tap added or removed turns the meaning of those after it round. The climb gets
// 1.5 s of nose up and then 3 s more of flight, to be high enough for the drop, and the last 4 s
// leave time for the fall and the roll.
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

// At 5 s two lines share one time: Vertical goes to 0 as Horizontal goes to 1, so the hero turns
// onto the lane without stopping or cutting the corner. The 4 s walk up to that point decides
// which part of the road the hero then follows for 15 s.
constexpr const char* kTraffic = R"(at 1 axis Vertical 1    # on to the northern road
at 5 axis Vertical 0
at 5 axis Horizontal 1  # and along its lane: the traffic behind waits, the traffic ahead passes
at 20 axis Horizontal 0
at 21 wait
)";

// The number of taps fits the number of dummies that can be locked: taps 1 to 4 go outward from
// the nearest to the farthest, and the fifth wraps round to the nearest, which the walk and the
// punches are meant for. With one more dummy in reach the fifth tap would rest on that one
// instead. The way in takes 2.5 s and the way back 2.258 s.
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

constexpr const char* kMotorcycle = R"(at 1 key down E        # on from the right
at 1.1 key up E
at 3 axis Vertical -1  # a little way back in reverse
at 4.5 axis Vertical 0  # neutral
at 5 axis Vertical 1   # then drive, up to its top speed
at 8 axis Horizontal 0.3  # a weave over the grass
at 8.6 axis Horizontal -0.3
at 9.8 axis Horizontal 0.3
at 10.4 axis Horizontal 0
at 11.5 key down LeftShift  # boost over the sand and up the ramp
at 13.2 key up LeftShift
at 14 axis Vertical -1  # once landed, brake
at 14 key down Space    # with the hand brake: the rear wheel skids, and holds the bike still
at 16 axis Vertical 0
at 17.8 key up Space
at 18 tap ExitBike      # off, as the hub's exit button does it
at 20 tap EnterBike     # and on again, as its enter button does it
at 22 wait
)";

// Horizontal stays at -1 from 0.5 to 11.3 s, and short pushes of Vertical, or a jump, bring the
// hero onto a wall while that run goes on. The jumps are told apart by their spacing: the double
// has its presses 0.4 s apart, at 13 and 13.4, the triple 0.9 s apart, at 16, 16.9 and 17.8. Each
// press is let go before the next, as a held key would give no new press.
constexpr const char* kWallRun = R"(at 0.5 axis Horizontal -1  # west past the bike, into the street of walls
at 0.5 axis Vertical -1
at 1.55 axis Vertical 0
at 7 axis Vertical -1   # toward its south wall: a run along it
at 8.5 axis Vertical 0
at 9.2 key down Space  # a jump across to the north wall, and a run up it, over the low wall and down
at 9.3 key up Space
at 11.3 axis Horizontal 0
at 13 key down Space    # a double jump
at 13.1 key up Space
at 13.4 key down Space
at 13.5 key up Space
at 15.5 axis Horizontal -1  # a triple jump onto the deck
at 16 key down Space
at 16.1 key up Space
at 16.9 key down Space
at 17 key up Space
at 17.8 key down Space
at 17.9 key up Space
at 18.4 axis Horizontal 0
at 20.5 axis Vertical -1  # off its edge: a landing roll takes the fall
at 22.8 axis Vertical 0
at 24 axis Horizontal 1  # back east
at 37.05 axis Horizontal 0
at 37.1 key down H      # the gun drawn
at 37.2 key up H
at 38 tap Fly           # a flight puts it away; the wind streaks follow the speed
at 40.9 tap Fly         # down beside the motorbike
at 43 wait
)";

// The view is steered by time: half a second of full "Mouse X" is a quarter turn. It starts north,
// 0.5 s brings it east, 1 s of -1 brings it west, and 1 s of 1 brings it east again. The first
// look down, 0.117 s, is undone by the same 0.117 s upward. The second, 0.167 s, is left as it is,
// since the next checkpoint sets the camera anew.
constexpr const char* kGrappling = R"(at 0.5 axis Horizontal 1  # east, through the hook pick-up
at 1.5 axis Horizontal 0
at 2.5 tap GrapplingHook  # the hook at the tower's target, the nearest in sight: thrown, then the pull
at 5.5 axis "Mouse X" 1   # on the tower, the view turns east...
at 6 axis "Mouse X" 0
at 6.1 axis "Mouse Y" -1  # ...and down, the crosshair on the low building's roof
at 6.217 axis "Mouse Y" 0
at 7 tap ThrowRope    # aim; 0.3 s later the throw, then the pull along the curve
at 10 axis "Mouse Y" 1  # on the roof, the view level again and turned back west
at 10.117 axis "Mouse Y" 0
at 10.5 axis "Mouse X" -1
at 11.5 axis "Mouse X" 0
at 12 tap Fly         # take off toward the tower...
at 13.8 tap GrapplingHook  # ...and the hook from the flight: the pull ends it
at 18.5 axis "Mouse X" 1  # on the tower again, east
at 19.5 axis "Mouse X" 0
at 20 tap Fly         # take off toward the low building...
at 21 axis "Mouse Y" -1  # ...the view down on its roof, and the rope from the flight
at 21.167 axis "Mouse Y" 0
at 21.5 tap ThrowRope
at 23.2 tap Fly         # land on the roof, where the pull left the flight
at 27.5 wait
)";

// Each way in gets 3 s between the tap and the first throttle, 1 to 4 and 16 to 19, for the door
// and the seat. The turn is 1.8 s of full steering at throttle 0.6, so changing either one changes
// where the car stops and whether the wall is ahead of it. Throttle stays down until 27 s, well
// past the crash, and must be cleared there because the next segment drives too.
constexpr const char* kCar = R"(at 1 tap EnterCar       # in through the door, as the car HUD's enter control does it
at 4 axis Throttle 0.6  # west along the road's shoulder
at 8.15 axis Steering -1  # a turn to the left, off the road
at 9.95 axis Steering 0
at 9.95 axis Throttle 0
at 9.95 axis Brake 1   # brake to a stop (held at a standstill, the brake would reverse)
at 11.05 axis Brake 0
at 12.5 tap ExitCar     # out by the door
at 15 axis Vertical 1   # face the car again
at 15.2 axis Vertical 0
at 16 tap EnterCar      # in again
at 19 axis Throttle 1   # and straight on into the wall
at 27 axis Throttle 0
at 29 wait
)";

// The walks use slanted directions of about full length, so the hero keeps full walking speed:
// -0.885 and -0.465 make 1.0, held for 7.74 s to reach the motorbike. CapsLock comes before LockOn
// both times, so the vehicle's weapons are on when the target is chosen. The view is raised for
// 0.2 s at 35 and lowered for 0.2 s at 40, which leaves it level for the walk to the turret.
constexpr const char* kVehicleWeapons =
    R"(at 0.5 tap EnterCar     # in again, beside the wall the crash left the car at
at 4 axis Brake 1       # back away from the wall, the nose swinging round to the north
at 4 axis Steering 1
at 6 axis Steering 0
at 6 axis Brake 0
at 6 axis Throttle 1
at 6.4 axis Throttle 0.7  # north past Building_B
at 9.5 axis Steering -1  # and round to the west
at 11 axis Steering 0
at 11 axis Throttle 0
at 11 axis Brake 1
at 11.9 axis Brake 0
at 12.5 key down CapsLock  # the car's rocket racks switched on
at 12.6 key up CapsLock
at 13 tap LockOn        # the target car straight ahead
at 14 key down Mouse1   # a rocket at it: the target car explodes and is thrown
at 14.1 key up Mouse1
at 16 key down Mouse0   # the roof gun
at 17.5 key up Mouse0
at 19 tap ExitCar
at 22 axis Horizontal -0.885  # east, to the motorbike (the view looks south)
at 22 axis Vertical -0.465
at 29.74 axis Horizontal 0
at 29.74 axis Vertical 0
at 30 tap EnterBike
at 33 axis Vertical 1   # ride, turning west
at 33 axis Horizontal -1
at 34.5 axis Horizontal 0
at 34.5 axis "Mouse X" 1  # the view turned ahead and raised
at 35 axis "Mouse X" 0
at 35 axis "Mouse Y" 1
at 35.2 axis "Mouse Y" 0
at 35.4 key down CapsLock  # the bike's gun instead of the hero's
at 35.5 key up CapsLock
at 35.6 tap LockOn        # the turret ahead
at 36 press BikeGun
at 36.2 axis Vertical -1  # brake
at 36.2 key down Space
at 37.5 release BikeGun
at 38 axis Vertical 0
at 38 key up Space
at 39 tap ExitBike
at 40 axis "Mouse Y" -1  # the view lowered again
at 40.2 axis "Mouse Y" 0
at 41 axis Vertical 0.63   # north-west, into the turret's sight
at 41 axis Horizontal 0.78
at 43.54 axis Vertical 0
at 43.54 axis Horizontal 0
at 47.5 wait            # the turret's rocket has hit the hero
)";

constexpr const char* kEnemyYard = R"(at 0.5 axis Vertical 1   # north along the motorbike's track, over the road and into the enemy yard
at 6.3 axis Vertical 0  # stop in it: the guard has seen the hero and comes for it
at 6.5 key down Mouse1  # aim: the gun comes out
at 6.9 key down Mouse0  # and fire until the guard is down
at 10.1 key up Mouse0
at 10.3 key up Mouse1
at 11.1 axis Vertical 1  # on to the depot's wall, where its ladder stands
at 15.1 tap A          # up the ladder
at 19.3 axis Vertical 0  # on the roof
at 21.05 wait
)";

// Vertical is held from 0.5 to 19 s, so the sprint, the dash and the dive all happen while moving
// forward. The 23 s from 19 to 42 are spent under water on purpose: a shorter wait might not bring
// the oxygen low enough to show it, and a much longer one leaves less for the way up, which takes
// 3.5 s of Space.
constexpr const char* kSwimming = R"(at 0.5 axis Vertical 1  # up the ramp to the pool's shore, and down its beach into the water
at 12 key down LeftShift  # swimming at the surface: a sprint
at 14 key up LeftShift
at 15 key down Q        # a dash
at 15.1 key up Q
at 17.5 key down LeftControl  # down under water
at 18.7 key up LeftControl
at 19 axis Vertical 0   # and still under water while the oxygen runs low
at 42 key down Space    # up to the surface: a deep breath
at 45.5 key up Space
at 46 axis Horizontal 1  # east at the surface, through an oxygen pick-up, to the jetty
at 53.3 key down Space  # out of the water with the multi jump, onto the jetty
at 53.4 key up Space
at 54.9 axis Horizontal 0
at 58 axis Vertical 1   # north along it: a diving jump from its end
at 61 axis Vertical 0   # afloat again, north of the jetty
at 62 wait
)";

// The waits lean on the checkpoint, which leaves the offer timer a full period away. The second
// wait counts from the click at 62, when the timer starts again, and so gets 74 s to cover the
// period and the interstitial. Closing the panel late would therefore move the second tick past
// 136. At 155 s this is the longest segment of the tour.
constexpr const char* kOffers = R"(at 61 wait             # standing: the offer timer's first tick opens the phone's cars panel
at 62 click DisableMobileVehiclePannel  # closed: the timer starts again, and an interstitial shows
at 136 wait            # the next tick: the mega-ramp offer, which closes itself after 5 s with an interstitial
at 145 click PauseGame  # the pause panel, the banners and the medium rectangle; an interstitial 2 s later
at 153 click ResumeGame
at 155 wait
)";

// The picker's entries are chosen by number, so a change in their order changes which power opens.
// One second of "Mouse X" is a half turn, from the yard to the road, and the later half second a
// quarter turn, from south to west. The pointer's second number grows upward: going from 220 to
// 400 pushes the stick forward, and it is held for 3 s because the sprint needs 2.
constexpr const char* kPowers = R"(at 0.5 click PlayerAbilititesButton  # the power picker: punch follow
at 1 click AbiltitesScroller_5
at 2 click PunchFollowButton   # the guard under the crosshair: the hero flies to it and strikes
at 5 axis "Mouse X" 1          # the view turned round to the road
at 6 axis "Mouse X" 0
at 6.5 press Lazer             # the laser held: the first car under the crosshair explodes and leaves the road
at 14 release Lazer
at 15 axis "Mouse X" 1         # the view turned west, along the yard
at 15.5 axis "Mouse X" 0
at 16 pointer down 250 220     # the stick pushed fully forward
at 16.1 pointer drag 250 400
at 19.1 pointer up 250 400     # held 2 s, the sprint has started; let go, it stops
at 20 wait
)";

// The camera looks south here, so Vertical 1 walks south. Each accepted offer is followed by a
// long gap, 4 to 13 s and 17 to 25 s, because an interstitial holds the screen and a click made
// during it could be lost. The walk at the end starts 5 s after the teleport home, so that the
// home controls are seen before they go.
constexpr const char* kGrants = R"(at 0.5 axis Vertical 1  # south off the road, into the robot's offer zone: its offer opens
at 3 axis Vertical 0
at 4 click RobotRewardPannel.Accept  # its grant, the robot, and an interstitial
at 13 click DisableSpwanRobot  # the hero again, once the interstitial is over
at 15 click PlayerGunsButton  # the gun panel
at 16 click EquipGunGeneric_11  # a locked gun: its offer opens
at 17 click GunRewardPannel.Accept  # opened for good and equipped, and an interstitial
at 25 click Teleport_0  # to the beach
at 29 click Teleport_2  # home, into the home zone: the home controls
at 34 axis Vertical 1   # walking out of it: the controls back
at 38 axis Vertical 0
at 40 wait
)";

// Ten punches, one every 0.5 s from 10 to 14.5, are thrown without aiming or looking at the
// result. They can meet the enemies at the same moments each time because the checkpoint starts
// the random numbers again from the run's seed. The view begins south, so 1 s of "Mouse X" turns
// it north, and Vertical -1 in the air lifts the nose instead of walking back.
constexpr const char* kSpawner = R"(at 6 wait              # inside the wave points' radius: the countdown from 0:05, then the first wave
at 10 key down Mouse0   # punches at the enemies that have come for the hero
at 10.1 key up Mouse0
at 10.5 key down Mouse0
at 10.6 key up Mouse0
at 11.0 key down Mouse0
at 11.1 key up Mouse0
at 11.5 key down Mouse0
at 11.6 key up Mouse0
at 12.0 key down Mouse0
at 12.1 key up Mouse0
at 12.5 key down Mouse0
at 12.6 key up Mouse0
at 13.0 key down Mouse0
at 13.1 key up Mouse0
at 13.5 key down Mouse0
at 13.6 key up Mouse0
at 14.0 key down Mouse0
at 14.1 key up Mouse0
at 14.5 key down Mouse0
at 14.6 key up Mouse0
at 15.5 axis "Mouse X" 1  # the view turned north, away from the brute that is left
at 16.5 axis "Mouse X" 0
at 16.5 axis Vertical 1   # a run north out of the brute's reach
at 18.5 axis Vertical 0
at 18.5 tap Fly           # and away over the district, beyond its radius: the brute hides
at 19.5 axis Vertical -1  # climbing
at 20.5 axis Vertical 0
at 20.5 key down LeftControl  # boost
at 20.6 key up LeftControl
at 23.5 wait
)";

// The camera looks south, so Horizontal 1 is west and -1 is east. While Vertical stays at 1,
// Horizontal -0.647 bends the walk about 33 degrees east of south. After the coaster the walk to
// the tram uses -0.66 and 0.75, about full length, for 7.6 s; the hero then stands until 44 s, as
// the tram needs up to 12.4 s to arrive and be seen waiting.
constexpr const char* kFunFair = R"(at 0.5 axis Vertical 1   # south onto the nut hunt's spot: a hunt of 8 s starts, nuts drop round its centre
at 2.2 axis Horizontal -0.647  # south-east among them
at 5.25 axis Horizontal 1  # west
at 5.25 axis Vertical 0.1
at 6.25 axis Horizontal 0  # south
at 6.25 axis Vertical 1
at 7.8 axis Vertical 0    # and wait for the last ones
at 10 axis Horizontal 1   # the hunt over, west and north to the roller coaster's station
at 10 axis Vertical -0.38
at 16.25 axis Horizontal 0
at 16.25 axis Vertical 0
at 17.5 click enterButton  # on: the hero gives way to the rider, the ride's first camera shows
at 20.5 click switchCameraButton  # the second camera
at 23 click exitButton    # off, at the station
at 24 axis Horizontal -0.66  # south-east to the tram's line, beside its middle stop
at 24 axis Vertical 0.75
at 31.6 axis Horizontal 0
at 31.6 axis Vertical 0
at 44 axis Vertical -1    # the tram has come and holds still beside the hero; away north, and it goes on
at 45.5 axis Vertical 0
at 48 wait
)";

// Vertical changes its meaning on the way: on foot it walks, in the airplane a negative value
// lifts the nose. Throttle stays at 0.6 from 3 s through the flight and is cleared at 14 s, at the
// same time as the way out. The taxi has to run long enough, 3.4 s, to pass the stall speed before
// the deck ends.
constexpr const char* kAirplane = R"(at 0.5 axis Vertical 1   # east to the airplane's stand: its enter button shows
at 1.4 axis Vertical 0
at 2 click EnterAirplaneButton  # in: the chase camera and the course's panel
at 2.5 click HideInfo
at 3 axis Throttle 0.6
at 3 axis Vertical 1      # taxi north along the deck
at 6.4 axis Vertical 0    # and roll off its end above the stall speed: airborne
at 10 axis Vertical -0.3  # nose up a little, through the first two checkpoints
at 10.5 axis Vertical 0
at 11.5 axis Yaw -1       # a turn to the west, banking
at 11.5 axis Horizontal -0.5
at 12.5 axis Yaw 0
at 12.5 axis Horizontal 0
at 13 key down C          # the cockpit view, which holds
at 13.1 key up C
at 14 click ExitAirplane  # out beside the stand: the airplane back on it, the course from its start
at 14 axis Throttle 0
at 15 wait
)";

// "Mouse X" and "Mouse Y" are pressed here as buttons for the engine, up and down, and don't turn
// the view as the axes of the same names do. The engine keeps its level after the release, so 1 s
// of pressing is enough for a climb that goes on until 15 s. The phone's panels are closed by hand
// after the dolphin and the boat, before the ride starts.
constexpr const char* kAirAndSea = R"(at 0.5 click MobileButton  # the phone on the beach
at 1 click MobileHelicopterPannel     # its air and sea rides
at 1.5 click SelectMobileHelicopter_0  # a helicopter beside the hero, the hero aboard, and an interstitial
at 7.5 press "Mouse X"                # the engine up to full: it lifts off
at 8.5 release "Mouse X"
at 15 axis Vertical 1                 # high above the beach: forward, nose down
at 18 axis Vertical 0
at 18 press "Mouse Y"                 # the engine down to nothing: it sinks to the ground
at 19 release "Mouse Y"
at 28 click HelicopterExitButton      # landed: out beside it
at 29 click MobileButton
at 29.5 click MobileHelicopterPannel
at 30 click SelectMobileCrocodile_0   # the dolphin in the sea, and an interstitial
at 30.5 click DisableMobileHelicopterPannel
at 31 click DeActiveMobilePannel
at 36 axis Vertical 1                 # a swim out to sea
at 39 axis Vertical 0
at 39.5 key down Space                # a jump out of the water
at 39.6 key up Space
at 44 click MobileButton
at 44.5 click MobileHelicopterPannel
at 45 click SelectMobileBoat_0        # the boat at its marker, the dolphin back, and an interstitial
at 45.5 click DisableMobileHelicopterPannel
at 46 click DeActiveMobilePannel
at 51 axis Throttle 1                 # out to sea
at 55 axis Throttle 0
at 57 click BoatExitButton            # the boat back at its marker, the hero ashore
at 58 wait
)";

// No steering is used: the course runs straight north from the car's start, and 14 s of full
// throttle take the car through the finish. The 7 s between the accepted offer and the throttle
// let the interstitial pass, for time spent behind it would be missing from the drive.
constexpr const char* kMegaRamp = R"(at 0.5 axis Vertical 1  # south into the mega ramp's offer zone: its offer opens
at 1.5 axis Vertical 0
at 3 click MegaRampPannel.Accept  # the level: the hero out of sight, the level's car at the start, an interstitial
at 10 axis Throttle 1   # north over the course: up the ramp, along the deck, down and through the finish
at 24 axis Throttle 0
at 24 axis Brake 1
at 27 axis Brake 0
at 28 click MegaRampSuccessPannel.EndMegaRamp  # out from its success panel: the car goes, the hero is back, an interstitial
at 36 wait
)";

// The stopping place comes from throttle and time together: 0.5 held for 5.65 s, then a brake of
// 1.35 s. Changing one without the other leaves the car short of the spot or beyond it, and the
// success panel clicked at 19 s would not be there.
constexpr const char* kCarParking = R"(at 0.5 axis Vertical 1  # south into the car parking's offer zone: its offer opens
at 1.5 axis Vertical 0
at 3 click CarParkingPannel.Accept  # the first parking level, a car at its start
at 10 axis Throttle 0.5  # north to the spot between the parked cars
at 15.65 axis Throttle 0
at 15.65 axis Brake 1   # and a stop on it (held at a standstill, the brake would reverse)
at 17 axis Brake 0
at 19 click CarParkingSuccessPannel.EndCarParking  # out from its success panel, back on foot
at 25 wait              # the success panel's interstitial over
)";

// Each shot takes 0.8 s: aim, aim again after 0.3 s, fire at 0.6 s, let go at 0.7 s. The first
// goes off at 12.6 and the fifth at 15.8. The script names no particular bottle, so each round
// relies on the one before having knocked its bottle down. Mouse1 is held over all five shots, and
// the click at 22 needs the success panel they bring.
constexpr const char* kBottleShooting = R"(at 0.5 axis Vertical 1  # south into the bottle range's offer zone: its mission panel opens
at 2 axis Vertical 0
at 3 click BottleMissionPannel.Accept  # to the range with the pistol; the level 2 s after the interstitial
at 11.5 key down Mouse1  # aiming
at 12.0 aim Bottle         # the next bottle standing, in the sights
at 12.3 aim Bottle
at 12.6 key down Mouse0
at 12.7 key up Mouse0
at 12.8 aim Bottle
at 13.1 aim Bottle
at 13.4 key down Mouse0
at 13.5 key up Mouse0
at 13.6 aim Bottle
at 13.9 aim Bottle
at 14.2 key down Mouse0
at 14.3 key up Mouse0
at 14.4 aim Bottle
at 14.7 aim Bottle
at 15.0 key down Mouse0
at 15.1 key up Mouse0
at 15.2 aim Bottle
at 15.5 aim Bottle
at 15.8 key down Mouse0
at 15.9 key up Mouse0
at 16.5 key up Mouse1     # the fifth bottle: the level complete, the next one stored
at 22 click NextLevelBottleShooting  # the success panel's next level
at 30 click ExitBottleShooting  # and back home, with an interstitial
at 37 wait
)";

// These rounds take 1 s and aim three times, the last only 0.05 s before the shot, because ducks
// that swim or walk would have left the sights after a gap as long as the 0.3 s used for the
// bottles. The four shots are one standing duck, two floating and one walking; the second floating
// one is found because the first is already down.
constexpr const char* kDuckShooting = R"(at 0.5 axis Vertical 1  # south into the duck pond's offer zone: its mission panel opens
at 2 axis Vertical 0
at 3 click DuckMissionPannel.Accept  # to the pond with the sniper; the level 2 s after the interstitial
at 11.5 key down Mouse1  # aiming: the standing duck, the two on the water and the one on the bank
at 12.0 aim IdleDuck
at 12.3 aim IdleDuck
at 12.4 aim IdleDuck
at 12.45 key down Mouse0
at 12.55 key up Mouse0
at 13.0 aim FloatingDuck
at 13.3 aim FloatingDuck
at 13.4 aim FloatingDuck
at 13.45 key down Mouse0
at 13.55 key up Mouse0
at 14.0 aim FloatingDuck
at 14.3 aim FloatingDuck
at 14.4 aim FloatingDuck
at 14.45 key down Mouse0
at 14.55 key up Mouse0
at 15.0 aim WalkingDuck
at 15.3 aim WalkingDuck
at 15.4 aim WalkingDuck
at 15.45 key down Mouse0
at 15.55 key up Mouse0
at 16.5 key up Mouse1
at 22 click LeaveDuckShooting  # from the success panel, home, with an interstitial
at 29 wait
)";

// From the accepted offer at 2 s to the ride at 8 s there are 6 s, one more than the interstitial
// may take. The wait at the end runs from 11 to 24 s, 13 s in all, so that the parked bike's 10 s
// run out within the segment and its removal is seen.
constexpr const char* kDriving = R"(at 0.3 axis Vertical 1  # a step into the bike's pick-up spot: its summon button
at 1.1 axis Vertical 0
at 1.5 click MotorCycleSpwanButton   # the bike's offer
at 2 click BikeRewardPannel.Accept   # on a bike of the hub's (an interstitial may hold the game 5 s)
at 8 axis Vertical 1                 # ridden north a little way
at 10 axis Vertical -1               # and braked
at 10.8 axis Vertical 0
at 11 click MotorCycleExitButton     # off: a parked bike left where the hero steps off
at 24 wait                           # the parked bike gone 10 s later
)";

// The power is chosen by its place in the picker, 4 for the throw and 2 for the rage. The vehicle
// is carried for 2.5 s, and the picker opens again 2 s after the throw, when the explosion a
// second after it is already over.
constexpr const char* kThrows = R"(at 0.5 click PlayerAbilititesButton  # the power picker: throw vehicle
at 1 click AbiltitesScroller_4
at 1.5 click PickVehicleButton  # a traffic car near, or a wreck out of the air, lifted overhead
at 4 click ThrowVehicleButton   # thrown along the look: it explodes a second later
at 6 click PlayerAbilititesButton  # area rage
at 6.5 click AbiltitesScroller_2
at 7 click AreaDamage           # the leap and the slam among the traffic
at 10 wait
)";

// The first 13 s are left for a car to come and stop for the hero. Four turns of 0.45, each 0.85 s
// long, lead round the yard: right, left, left, right. They add up to nothing, so the car is
// heading west again at 28.6 s; a longer or shorter turn would leave it at an angle for the
// remaining 19 s of full throttle.
constexpr const char* kTrafficCar = R"(at 13 axis Vertical 1  # east along the centre line to the door of the westbound car stopped for the hero
at 14.2 axis Vertical 0
at 15 click TraficCarEnterButton  # the traffic car hidden, its drivable copy in its place; at the wheel 0.5 s later
at 16 axis Throttle 1           # west along the road
at 23.35 axis Steering 0.45     # past the junction, north into the yard
at 24.2 axis Steering 0
at 24.7 axis Steering -0.45     # west along the depot's front, into its guard
at 25.55 axis Steering 0
at 26.2 axis Steering -0.45     # and back to the road
at 27.05 axis Steering 0
at 27.75 axis Steering 0.45
at 28.6 axis Steering 0
at 47.5 axis Throttle 0         # on west beyond the district: the distance task's 500 m done
at 47.5 axis Brake 1
at 50.3 axis Brake 0
at 51 click XVBCarExitButton    # out, beside the car; 1.5 s later the copy goes and the traffic car is back
at 55 wait
)";

// The camera looks south, so Horizontal -1 for 5 s walks east along the row of zones and stops in
// the gorilla's. The press and release of Shoot a second apart give one shot, not a series. The
// gorilla's blow waits 8 s after its offer, and the robot is kept until 13 s, for the
// interstitials.
constexpr const char* kBodies = R"(at 0.5 axis Vertical 1  # south into the robot's offer zone: its offer opens
at 3 axis Vertical 0
at 4 click RobotRewardPannel.Accept  # the robot worn, and an interstitial
at 7 press Shoot               # its launcher, once for the press
at 8 release Shoot
at 13 click DisableSpwanRobot  # the hero again, once the interstitial is over
at 13.5 axis Horizontal -1     # east along the zones, past the buffalo's into the gorilla's
at 18.5 axis Horizontal 0
at 19.5 click GorillaRewardPannel.Accept  # the gorilla takes the hero's place
at 27.5 click GorillaAttackButton  # a blow, once the interstitial is over
at 30 click DisableSpwanGorilla  # the hero again, where the gorilla stood
at 32 wait
)";

// The way into the zone is 1.8 s, just far enough to open the offer and still short of the car.
// The buffalo is worn from 3.5 s but moves only at 12.5 s, since an interstitial comes first. It
// is taken off at 17 s, after the wreck has had its second to explode.
constexpr const char* kBuffalo = R"(at 0.5 axis Vertical 1  # south into the buffalo's offer zone: its offer opens
at 2.3 axis Vertical 0
at 3.5 click BuffaloRewardPannel.Accept  # the buffalo worn, and an interstitial
at 12.5 axis Vertical 1        # on south, once the interstitial is over, into the car standing there
at 14 axis Vertical 0          # rammed: its wreck thrown off, exploding a second later
at 17 click DisableSpwanBull   # the hero again
at 19 wait
)";

// The aim comes first because the rope takes what the crosshair is on. The 4.5 s between the pull
// and the throw cover both the drawing in and the swinging, so the wreck is already circling when
// it is let go.
constexpr const char* kRopePull = R"(at 0.5 aim RopeCar  # the crosshair on the car standing ahead
at 1 click RopePullButton      # the rope out: the car's wreck drawn in to the hero
at 5.5 click RopeThrowButton   # after a while swung round, let fly
at 8 wait
)";

// The fish lie on one straight line out from the shore, so 3 s of Vertical with no turn reach all
// three. The single click on the success panel ends the mission and the ride together, which is
// why no exit button follows.
constexpr const char* kFishMission = R"(at 0.5 click MobileButton  # the phone on the beach
at 1 click EnterCrocodileMode     # the crocodile in the sea, its fish mission accepted, and an interstitial
at 7 axis Vertical 1              # out to sea along the line of fish: three bites, the mission complete
at 10 axis Vertical 0
at 16 click HeroFishModeController.LeaveMission  # from the success panel: the mission and the ride left
at 18 wait
)";

// The engine is set by counting frames, 60 a second. Seven seconds and 0.01 is frame 420.6 and
// 7.595 s is frame 455.7, so 35 frames fall between them, and the release adds one step: 36 steps
// of 0.5 make 18. Going down, 13 steps of 0.6 give 10.2, and 6 more give 6.6. The times lie
// between frames so that rounding can't add or drop a step; keep them there when changing them.
constexpr const char* kVehicleMission = R"(at 0.5 click MobileButton  # the phone on the road
at 1 click EnterHeliCopterMode    # the helicopter on the lane ahead, its mission started, and an interstitial
at 7.01 press "Mouse X"           # the engine up to 18 (35 frames and the release): off the lane at once,
at 7.595 release "Mouse X"        # clear of the cars coming
at 7.71 press "Mouse Y"           # and down to 10.2 (12 frames and the release): it levels out about 4 m up
at 7.905 release "Mouse Y"
at 8.5 axis Vertical 0.15         # the nose a little down, slowly on along the lane over the cars that come
at 10.5 press Shoot               # its guns down at them: three destroyed
at 20 release Shoot
at 20 axis Vertical 0
at 20.51 press "Mouse Y"          # the engine down to 6.6 (5 frames and the release): down onto the lane
at 20.59 release "Mouse Y"
at 24 click HelicopterExitButton  # out beside it, the mission ended
at 25 wait
)";

// The order of the ways out matters. NextMission stands on the success panel, so it needs the
// three sharks rammed first; ExitMission then ends the hunt that this click has started and leaves
// the hero aboard; BoatExitButton comes last, as it ends the ride itself.
constexpr const char* kSharkHunt = R"(at 0.5 click MobileButton  # the phone on the beach
at 1 click EnterBoatMode          # the boat at its marker, the shark hunt and its sharks, and an interstitial
at 7 axis Throttle 1              # out to sea along the line of sharks: three rammed, the hunt complete
at 12.5 axis Throttle 0
at 12.5 axis Brake 1
at 15 axis Brake 0
at 18 click HeroBoatModeController.NextMission  # from the success panel: the hunt again, the way out back
at 19 click HeroBoatModeController.ExitMission  # from its HUD: the hunt ended, the hero still on the boat
at 20 click BoatExitButton        # the boat back at its marker, the hero ashore
at 21 wait
)";

// The camera looks east, so Vertical 1 walks east, Vertical -1 west and Horizontal -1 north. The
// ramp is called after 5 s of full throttle, so the car has the speed to fly off it. The phone is
// used at 19 s, when the mission's car, back 1.5 s after the way out at 16, is already gone from
// beside the hero.
constexpr const char* kDriveMission = R"(at 0.3 axis Vertical 1  # a step east to the drive mission car's door: its enter button
at 0.8 axis Vertical 0
at 1.2 click TraficCarEnterButton  # in: the car's view, the distance task counting from here
at 3 axis Throttle 1              # north along the run
at 8 click RampButton             # a stunt ramp laid ahead, and over it: airborne, with one spin
at 12 axis Throttle 0
at 12 axis Brake 1
at 15 axis Brake 0
at 16 click XVBCarExitButton      # out beside the car; 1.5 s later the mission's car is back at its start
at 19 click MobileButton          # the phone: its first car, placed ahead of the hero
at 19.5 click MobileVehiclePannel
at 20 click SelectMobileCars_0
at 21.5 axis Vertical -1          # west, then north (the camera looks east) to the car's door on its left:
at 22 axis Vertical 0             # its enter button
at 22 axis Horizontal -1
at 23.2 axis Horizontal 0
at 23.7 click XVBCarEnterButton   # into the phone's car, and out beside it again
at 25 click XVBCarExitButton
at 27 click MobileButton          # then the phone's bike, at its first spot: ahead of the hero
at 27.5 click MobileBikePannel
at 28 click SelectMobileBikes_0
at 29.5 wait
)";

// Some of the remarks in this script run on from one line to the next, so read them as one text
// and keep the lines together. The course is straight, and 14 s of throttle need no steering. The
// stunt has to be left before the helicopter is: its exit button is of use only once the
// helicopter is back.
constexpr const char* kJungleStunt = R"(at 0.5 click MobileButton  # the phone: a helicopter beside the hero, the hero aboard, and an
at 1 click MobileHelicopterPannel      # interstitial
at 1.5 click SelectMobileHelicopter_0
at 9 click MobileButton           # the phone again, from the helicopter
at 9.5 click EnterJungleStuntMode  # the stunt: the helicopter and the hero out of sight, the course and its car,
at 25 axis Throttle 1     # and an interstitial; then the car is handed over: north up each ramp and over its
at 39 axis Throttle 0     # container, and on through the finish: the next level stored
at 39 axis Brake 1
at 42 axis Brake 0
at 45 click LeaveJungleStunt  # from the success panel: the course and the car gone, the helicopter back, and an
at 52 click HelicopterExitButton  # interstitial; then out of the helicopter
at 55 wait
)";

// The hero rides for 12 s and gets off wherever the tram is by then. Nothing in this segment
// depends on that place, and the next one has its own checkpoint.
constexpr const char* kTram = R"(at 0.3 axis Vertical 1  # south into the tram stop's zone: its enter button
at 1.3 axis Vertical 0
at 2 click TramEnter     # aboard: the hero's seated double and the tram's camera; the tram goes on
at 14 click TramExit     # off, beside the tram wherever it has got to
at 16 wait
)";

// The order here is the order of the tour, so the traffic car comes last although its script
// stands further up. Each row is name, description, script. The name is also the key for the
// checkpoint and for lookups and must be unique, since a search stops at the first match. The
// description must stay on one line: it is written after a # in the joined script, and a line
// break would let the rest be read as script.
constexpr TourSegment kSegments[] = {
    {"menu", "the splash and the menu: the second character and its skin 3 chosen, then the loading panel",
     kIntoTheWorld},
    {"on foot", "a walk up the ramp, a sprint, a jump and a landing roll off the ledge", kOnFoot},
    {"soft flying", "take-off, boost, air brake, landing, a steep climb and a drop into a landing roll", kSoftFlying},
    {"traffic", "onto the northern road and along its lane among the cars", kTraffic},
    {"lock-on", "lock, cycle through the dummies, and punch the locked one until it falls", kLockOn},
    {"motorcycle", "on the parked bike, a ride through the gears, a jump, off and on again", kMotorcycle},
    {"wall run",
     "from beside the bike, a run along a wall, a jump across to the other and a drop off it, a double and a "
     "triple jump, a landing roll, and a flight with the gun drawn back to the bike",
     kWallRun},
    {"grappling", "the hook onto the tower and the rope onto a roof, then each again from a flight", kGrappling},
    {"car",
     "in by the parked car's driver's door, a drive, a turn and a stop, out by the door, then in again and thrown "
     "out by a crash into a wall",
     kCar},
    {"vehicle weapons",
     "from the crash into the car again, a drive round to the target car, a rocket that wrecks it and the roof gun; "
     "then on the motorbike, its gun at the locked turret, off, and a walk into the turret's sight, which fires",
     kVehicleWeapons},
    {"enemies",
     "north into the enemy yard: a guard that sees the hero, comes for it and is beaten, and the depot's ladder",
     kEnemyYard},
    {"swimming",
     "up the ramp to the pool and down its beach into the water, a swim with a sprint and a dash, a dive and a wait "
     "under water until the oxygen runs low, a deep breath at the surface, an oxygen pick-up, a jump out onto the "
     "jetty and a diving jump from its end",
     kSwimming},
    {"offers",
     "standing on foot through two ticks of the hub's offer timer: a phone panel, closed, then the mega-ramp "
     "offer that closes itself; then a pause and back",
     kOffers},
    {"powers",
     "at the enemy yard's south edge: a punch-follow at the yard's guard, the laser eyes on a traffic car "
     "passing on the road, which explodes and leaves the road, and a sprint by the on-screen stick",
     kPowers},
    {"grants",
     "into an offer zone, its offer accepted; a locked gun's offer accepted and the gun in hand; a teleport to the "
     "beach and one home, into the home zone, and out of it",
     kGrants},
    {"spawner",
     "in the spawner district: its countdown and first wave, its two common enemies beaten, each leaving its "
     "loot, and a flight away beyond its radius, where the brute left behind hides",
     kSpawner},
    {"fun-fair",
     "the nut hunt, on and off the roller coaster with a switch of its camera, and the tram held by the hero "
     "standing beside its line",
     kFunFair},
    {"airplane",
     "into the airplane, a taxi along the deck and off its end, through two checkpoints, a banked turn, the "
     "cockpit view, and out again",
     kAirplane},
    {"air and sea",
     "on the beach: the phone's helicopter, a climb, a flight forward, a landing and out; the phone's dolphin, a "
     "swim and a jump; the phone's boat, a run out to sea and back at its marker",
     kAirAndSea},
    {"mega ramp",
     "into the mega ramp's offer zone, its offer accepted: the level's car driven from its start over the course "
     "and through the finish, then out of the level and back on foot",
     kMegaRamp},
    {"car parking",
     "into the car parking's offer zone, its offer accepted: the parking car driven from its start onto its spot "
     "between two parked cars, then out of the level and back on foot",
     kCarParking},
    {"bottle shooting",
     "into the bottle range's offer zone, its mission accepted: at the range with a pistol, the five bottles of the "
     "first level shot, the second level from the success panel, and home",
     kBottleShooting},
    {"duck shooting",
     "into the duck pond's offer zone, its mission accepted: at the pond with a sniper, four of the first level's "
     "ducks shot, standing, swimming and walking, the success panel, and home",
     kDuckShooting},
    {"driving",
     "in the driving district at the bike's pick-up spot: its offer accepted, a ride on the hub's bike, off, and "
     "the parked bike it leaves gone 10 s later",
     kDriving},
    {"throws",
     "beside the northern road: a vehicle lifted overhead and thrown, exploding a second later, then area rage "
     "among the traffic",
     kThrows},
    {"bodies",
     "along the body offers' zones: the robot worn and its launcher fired, the gorilla played and its blow struck, "
     "each left again for the hero",
     kBodies},
    {"buffalo",
     "at the buffalo's offer zone: the buffalo worn, rammed into a car standing beyond, which is wrecked and "
     "explodes, then left for the hero",
     kBuffalo},
    {"rope pull",
     "in the bodies' district: the rope thrown at a standing car, its wreck drawn in, swung round the hero and "
     "let fly",
     kRopePull},
    {"fish mission",
     "on the beach: the phone's crocodile with its fish mission, three fish bitten out at sea, the success "
     "panel, and the mission and the ride left from it",
     kFishMission},
    {"vehicle mission",
     "on the northern road: the phone's helicopter with its vehicle-destroying mission, off the lane and held "
     "about 7 m over it on its engine, its guns down at the cars coming along it until three are destroyed, the "
     "success panel, down onto the lane, and out",
     kVehicleMission},
    {"shark hunt",
     "on the beach: the phone's boat with its shark hunt, three sharks rammed out at sea, the success panel, the "
     "hunt again from it, the hunt ended from its HUD, and the boat left by its way out",
     kSharkHunt},
    {"drive mission",
     "in the driving district: the drive mission's car taken at its door, the distance task counting along the "
     "run north, a stunt ramp laid ahead and jumped with the car's one spin, out again, the phone's car placed "
     "ahead of the hero, got into and left again, and the phone's bike ahead of the hero",
     kDriveMission},
    {"jungle stunt",
     "the phone's helicopter, then from the phone the jungle stunt: its car driven over the course's two "
     "containers and through the finish, the success panel's leave back into the helicopter, and out of it",
     kJungleStunt},
    {"tram", "into the tram stop's zone, aboard the tram for a stretch of its line, and off beside it", kTram},
    {"traffic car",
     "on the road south of the enemy yard: a traffic car stopped for the hero taken at its door, driven west past "
     "the yard into its guard and on beyond the district until the distance task's 500 m are done, and left; the "
     "traffic car back 1.5 s later",
     kTrafficCar},
};

// Appends the segment's lines with their times moved by `start`; returns the segment's last time.
double AppendShifted(std::string& tour, std::string_view script, double start) {
    // Holds the largest time seen so far, not the last one read, so the length is right even if
    // the lines are out of order. A script without timed lines gives 0 and takes no time in the
    // tour.
    double last = 0;
    while (!script.empty()) {
        const auto end = script.find('\n');
        // A copy, because strtod needs text that ends in a zero byte and a string_view doesn't
        // promise one. It must live as long as rest, which points into it.
        const std::string line(script.substr(0, end));
        // Steps past the line break. Without a final break, end is npos: the whole remainder was
        // taken as the line above, and the empty view ends the loop.
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        char* rest = nullptr;
        // Only a line that begins with "at " is parsed; for others rest stays null. In "at 2.5 key
        // down LeftShift" strtod gives 2.5 and leaves rest at " key down LeftShift", with its
        // space.
        const double time = line.rfind("at ", 0) == 0 ? std::strtod(line.c_str() + 3, &rest) : 0;
        // Catches comments and blank lines through the null, and an "at" without a number through
        // rest not having moved. Such lines go into the tour unchanged and don't count toward the
        // length.
        if (!rest || rest == line.c_str() + 3) {
            tour += line + '\n';
            continue;
        }
        // Compared before the shift, so the result is in the segment's own time and can be added
        // to a start.
        last = time > last ? time : last;
        // For a start of 43, "at 2.5 key down LeftShift" becomes "at 45.500 key down LeftShift".
        // No space stands between the two fields because rest brings its own. Three decimals are
        // needed, as some scripts use thousandths, such as 15.258.
        tour += fmt::format("at {:.3f}{}\n", start + time, rest);
    }
    return last;
}

// The joined script and the start times belong together: both come from one walk over kSegments,
// so a start read here matches the times written in the text.
struct JoinedTour {
    // Begins with a remark line, so the text is never empty; the segments are appended after it.
    std::string script = "# The built-in tour, a segment per feature.\n";
    // Seconds on the joined tour's clock, by the same index as kSegments. The size is taken from
    // the table, so a new row needs no change here.
    double starts[std::size(kSegments)] = {};
};

// Puts the segments end to end with no pause between them. The menu takes 43 s, so "on foot"
// starts at 43; that takes 15, so "soft flying" starts at 58 and "traffic", 19 s later, at 77.
JoinedTour JoinSegments() {
    JoinedTour tour;
    double start = 0;
    for (std::size_t i = 0; i < std::size(kSegments); ++i) {
        const TourSegment& segment = kSegments[i];
        // Stored before start is moved on below, so it is the segment's beginning and not its end.
        tour.starts[i] = start;
        // A remark for whoever reads the joined script; it has no time and marks where the
        // segment's lines begin.
        tour.script += fmt::format("# {}: {}\n", segment.name, segment.what);
        // Written ahead of the segment's own lines and at its very start, so the hero is in place
        // before the first input, which comes 0.3 s later at the earliest. The name is in quotes
        // because names such as "on foot" contain a space. A segment without a checkpoint just
        // goes on from where the last one ended.
        if (HasCheckpoint(segment.name)) tour.script += fmt::format("at {:.3f} checkpoint \"{}\"\n", start, segment.name);
        // The old start shifts the lines, then the returned length is added to it. A final wait at
        // 15 s therefore sets the next start, and in the joined text it has the same time as the
        // next checkpoint, with the wait written first.
        start += AppendShifted(tour.script, segment.script, start);
    }
    return tour;
}

// Gives access to the one joined tour, so that the script and the start times handed out come from
// the same build.
const JoinedTour& Joined() {
    // Built on the first call and kept until the program ends; C++ makes sure that this happens
    // once even when threads call together. Pointers into its script stay valid because nothing
    // changes it afterwards.
    static const JoinedTour tour = JoinSegments();
    return tour;
}

// Gives the place of the first segment with exactly this name, case included. For an unknown or
// empty name it gives the number of segments, one past the last index, so callers must compare it
// with the size before they use it.
std::size_t IndexOf(std::string_view name) {
    return static_cast<std::size_t>(std::find_if(std::begin(kSegments), std::end(kSegments),
                                                 [&](const TourSegment& segment) { return name == segment.name; }) -
                                    std::begin(kSegments));
}

}  // namespace

// A view of the static table, in tour order. It copies nothing and stays valid for the whole run.
std::span<const TourSegment> TourSegments() { return kSegments; }

// Returns a pointer into the static table, which the caller must not free, or null for an unknown
// name. The script it leads to has the segment's own times, unshifted and without its checkpoint
// line, and the joined tour isn't built for it.
const TourSegment* FindTourSegment(std::string_view name) {
    const std::size_t index = IndexOf(name);
    return index < std::size(kSegments) ? &kSegments[index] : nullptr;
}

// The text belongs to the cached tour, so the pointer stays good until the program ends and is the
// same on each call. The first call does the work of joining.
const char* BuiltInTour() { return Joined().script.c_str(); }

// Returns the segment's start in seconds on the joined tour's clock, for example 77 for "traffic".
double TourSegmentStart(std::string_view name) {
    const std::size_t index = IndexOf(name);
    // An unknown name gives -1, because 0 is a real answer, the start of "menu". The check comes
    // first, so a wrong name neither reads past the array nor builds the tour.
    return index < std::size(kSegments) ? Joined().starts[index] : -1;
}

}  // namespace scenes
