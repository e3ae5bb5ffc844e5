#pragma once
// The built-in tour: the timed input the app plays when it is given no script, in the app's script
// format. It goes from the splash through the menu into the world and shows each feature built so far,
// a segment per feature. Every segment after the first starts from its checkpoint (Checkpoint.h), so
// that a test can play one alone in the game world and the joined tour plays each as it would alone.
#include <span>
#include <string_view>

namespace scenes {

// Seconds of the run at which the tour's first segment, the splash and the menu, hands over to the
// world; the world's segments count from there.
constexpr double kTourWorldEntry = 43;

struct TourSegment {
    const char* name;    // the feature it shows ("on foot", "wall run"...), and its checkpoint's name
    const char* what;    // what it shows, as a comment in the joined tour
    const char* script;  // in the script format, times from the segment's start
};

// In the order the tour plays them; the first ("menu") starts at the splash and has no checkpoint.
std::span<const TourSegment> TourSegments();
const TourSegment* FindTourSegment(std::string_view name);

// The segments joined into one script, each world segment opened by `at T checkpoint NAME`.
const char* BuiltInTour();

// Seconds of the joined tour at which that segment starts; -1 for a segment the tour does not have.
double TourSegmentStart(std::string_view name);

}  // namespace scenes
