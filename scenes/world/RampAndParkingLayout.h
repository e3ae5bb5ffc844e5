#pragma once
// The mega ramp and car parking, north of the present district (x 100 to 380, z 200 to 390). The five
// mega-ramp courses share one start and one stretch of ground, only one shown at a time: a ramp up to
// a deck, the deck, a ramp down and the finish beyond; falling off a deck's side ends in a fail zone.
// The six parking levels stand in two rows east of them, each a start, a marked spot between two parked
// cars (touching one fails) and the spot's finish zone. Read by their builder.
#include <array>

#include "engine/math/Vector3.h"

namespace scenes::world {

// The mega ramp's start: the car faces north along x 150.
inline constexpr engine::Vector3 kMegaRampStart{150, 0, 210};
inline constexpr float kCourseWidth = 10;     // m
inline constexpr float kCourseSlope = 8;      // degrees of its ramps
inline constexpr float kCourseRampFrom = 240;  // z where the ramp up begins
inline constexpr float kCourseFinishGap = 20;  // m from the foot of the ramp down to the finish
inline constexpr engine::Vector3 kFinishSize{14, 4, 4};
// A finish's camera, from the zone's middle (beside and ahead of it, looking back at it), and how far
// apart its two confetti stand across it.
inline constexpr engine::Vector3 kFinishCameraOffset{8, 4, 10};
inline constexpr float kConfettiApart = 12;  // m

struct CourseRow {
    float deckHeight;  // m
    float deckLength;  // m
};
inline constexpr std::array<CourseRow, 5> kCourses{{{2, 20}, {3, 25}, {4, 30}, {3, 40}, {5, 30}}};

// The parking levels: level i's centre, its start 20 m south of it facing north, and its spot 15 m
// north of it, `spotOffset` to the side, between two parked cars.
inline constexpr std::array<engine::Vector3, 6> kParkingLevels{{{250, 0, 240},
                                                                {300, 0, 240},
                                                                {350, 0, 240},
                                                                {250, 0, 320},
                                                                {300, 0, 320},
                                                                {350, 0, 320}}};
inline constexpr float kParkingStartBack = 20;  // m south of the centre
inline constexpr float kParkingSpotAhead = 15;  // m north of the centre
inline constexpr std::array<float, 6> kParkingSpotOffsets{0, -4, 4, 4, -4, 0};  // m east
inline constexpr engine::Vector3 kParkingSpotSize{2.6f, 2, 5};
inline constexpr engine::Vector3 kParkedCarSize{1.8f, 1.4f, 4.3f};
inline constexpr float kParkedCarSpacing = 3.2f;  // m from the spot's middle to each parked car's

}  // namespace scenes::world
