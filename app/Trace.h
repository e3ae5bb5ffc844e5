#pragma once
// Follows a run frame by frame: one JSON line every few frames, in a file.
//
//   {"frame":600,"time":10,"unscaledTime":10,"scene":0,"hero":null}
//   {"frame":1200,"time":20,"unscaledTime":20,"scene":2,"hero":{"position":[0,0,1.5],"velocity":[0,0,3],
//    "health":100,"grounded":true,"action":null},"hub":{"body":"Male","ride":null,"form":null,"mode":null,
//    "charges":[3,3,3,3,3,3],"gun":null,"panel":null,"RewardCount":0}}
//
// "time" is the game's scaled time and "unscaledTime" the run's clock, in seconds; "action" is the ride or
// the ability in action (see scenes::HeroProbe); "hub" is there while the scene has the gameplay hub (see
// scenes::HubState). A number that is not finite is written as null.
#include <filesystem>
#include <string>

#include "engine/prefs/OutputFile.h"
#include "scenes/HeroProbe.h"

namespace engine {
struct TimeState;
}

namespace herocity {

class RunTrace {
public:
    // A line every `every` frames (1 or more).
    explicit RunTrace(int every);

    // Creates or empties the file, never through a symbolic link. False, with why in `reason`, when it
    // cannot.
    bool Open(const std::filesystem::path& file, std::string& reason);
    // Called after each frame: writes a line when the frame count is a multiple of `every`. Steady
    // frames allocate nothing.
    void AfterFrame(const engine::TimeState& time);
    // Flushes and closes the file. False, with why in `reason`, when a line could not be written.
    bool Close(std::string& reason);

private:
    void FormatLine(const engine::TimeState& time);

    engine::OutputFile file_;
    int every_;
    scenes::HeroProbe probe_;
    std::string line_;  // reused: its capacity stays
};

}  // namespace herocity
