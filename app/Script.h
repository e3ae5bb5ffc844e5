#pragma once
// The timed input of a run: one action a line, in game seconds from the start.
//
//   at T press NAME | release NAME | tap NAME      a virtual button
//   at T axis NAME VALUE                            a virtual axis
//   at T key down KEY | key up KEY                  a device key or mouse button by input name
//   at T click OBJECT                               the button on the first active object so named
//   at T pointer down|drag|up X Y                   the pointer at screen pixels
//   at T focus lost|gained
//   at T quit
//   at T wait                                       nothing; the run lasts at least until T
//
// `#` starts a comment; blank lines are skipped; times never go back.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace herocity {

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
    int line = 0;
    std::string expected;
    std::string Describe() const;
};

struct Script {
    std::vector<ScriptAction> actions;
    double endTime() const { return actions.empty() ? 0 : actions.back().time; }
};

// Reads a whole script; on the first line that cannot be read, returns no script and says why.
std::optional<Script> ParseScript(std::string_view text, const std::string& file, ScriptError& error);
std::optional<Script> LoadScript(const std::string& path, ScriptError& error);

}  // namespace herocity
