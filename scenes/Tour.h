#pragma once
// The built-in tour: the timed input the app plays when it is given no script, in the app's script
// format. It goes from the splash through the menu into the world and shows each feature built so far.
#include <string_view>

namespace scenes {

// Seconds of the run at which the tour's first segment, the splash and the menu, hands over to the
// world; the world's segments count from there.
constexpr double kTourWorldEntry = 43;

const char* BuiltInTour();

// Seconds of the run at which the tour's segment of that feature starts ("on foot", "soft flying",
// "traffic", "lock-on", "motorcycle", "wall run"...): a test follows a segment by its own times from there. A
// feature the tour does not have gives -1.
double TourSegmentStart(std::string_view feature);

}  // namespace scenes
