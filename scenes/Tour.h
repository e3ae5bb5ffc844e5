#pragma once
// The built-in tour: the timed input the app plays when it is given no script, in the app's script
// format. It goes from the splash through the menu into the world and shows each feature built so far.
namespace scenes {

const char* BuiltInTour();

}  // namespace scenes
