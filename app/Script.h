#pragma once
// The timed input of a run: one action a line, in seconds from the start of the run. The script's clock
// counts unscaled time (frames), so a paused game still receives its script.
//
//   at T press NAME | release NAME | tap NAME      a virtual button
//   at T axis NAME VALUE                            a virtual axis
//   at T key down KEY | key up KEY                  a device key or mouse button by input name
//   at T click OBJECT                               the button on the first active object so named
//   at T pointer down|drag|up X Y                   the pointer at screen pixels
//   at T focus lost|gained
//   at T checkpoint NAME                            the game world as the tour's segment NAME starts
//   at T aim OBJECT                                 the hero's camera (and gun) turned at the named object
//   at T quit
//   at T wait                                       nothing; the run lasts at least until T
//
// `#` starts a comment; blank lines are skipped; times never go back and never pass kMaxRunSeconds.
// A name with a space is written in double quotes: `at 1 axis "Mouse X" 0.5`.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace herocity {

// The longest run, in seconds: script times and --seconds stop here.
inline constexpr double kMaxRunSeconds = 24.0 * 60 * 60;

struct ScriptAction {
    enum class Kind {
        Press,
        Release,
        Tap,
        Axis,
        KeyDown,
        KeyUp,
        Click,
        PointerDown,
        PointerDrag,
        PointerUp,
        FocusLost,
        FocusGained,
        Checkpoint,
        Aim,
        Quit,
        Wait
    };
    double time = 0;
    Kind kind = Kind::Wait;
    std::string name;
    float value = 0;
    float x = 0;
    float y = 0;
    int line = 0;
};

struct ScriptError {
    std::string file;
    int line = 0;  // 0 when the file itself cannot be read
    std::string reason;
    // "file:line: reason", or "file: reason" for the file as a whole.
    std::string Describe() const;
};

struct Script {
    std::vector<ScriptAction> actions;
    double endTime() const { return actions.empty() ? 0 : actions.back().time; }
};

// Reads a whole script; on the first line that cannot be read, returns no script and says why.
std::optional<Script> ParseScript(std::string_view text, const std::string& file, ScriptError& error);
// A path that is missing, unreadable or not a regular file is refused with the system's reason.
std::optional<Script> LoadScript(const std::string& path, ScriptError& error);

}  // namespace herocity
