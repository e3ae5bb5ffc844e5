#pragma once
// The built-in tour: the timed input the app plays when it is given no script, in the app's script
// format. It goes from the splash through the menu into the world and shows each feature built so far.
namespace scenes {

// Seconds of the run at which the tour's first segment, the splash and the menu, hands over to the
// world; the world's segments count from there.
constexpr double kTourWorldEntry = 43;

const char* BuiltInTour();

}  // namespace scenes
