// herocity: runs the game headless from the splash, driven by a script or by the built-in tour.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/Runner.h"
#include "app/Script.h"
#include "scenes/SceneRegistry.h"

namespace {

const char* kUsage = R"(usage: herocity [options]
  --seconds N      game seconds to run (default: to the end of the script, plus one second)
  --script FILE    timed input, one action a line (see the README); default: the built-in tour
  --data-dir DIR   preferences, service settings and event log (default: ~/.local/share/herocity)
  --seed N         seed of the game's random numbers (default 1)
  --log LEVEL      console log level: info, warning, error or off (default info)
  --summary FILE   write a JSON summary of the run at its end
  --help           this text
)";

std::filesystem::path DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "herocity";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "herocity";
    return std::filesystem::current_path() / "herocity-data";
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "herocity: %s\n%s", message.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    herocity::RunOptions options;
    options.dataDirectory = DefaultDataDirectory();
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (i + 1 >= argc) return Fail(std::string("missing value after ") + argv[i]);
        std::string_view value = argv[++i];
        if (arg == "--seconds") {
            double seconds = 0;
            if (!ParseNumber(value, seconds) || !(seconds > 0)) return Fail("--seconds needs a number above 0");
            options.seconds = seconds;
        } else if (arg == "--script") {
            scriptPath = value;
        } else if (arg == "--data-dir") {
            options.dataDirectory = std::filesystem::path(value);
        } else if (arg == "--seed") {
            if (!ParseNumber(value, options.seed)) return Fail("--seed needs a whole number from 0 to 4294967295");
        } else if (arg == "--log") {
            if (!engine::ParseLogLevel(value, options.logLevel)) return Fail("--log needs info, warning, error or off");
        } else if (arg == "--summary") {
            options.summaryFile = std::filesystem::path(value);
        } else {
            return Fail(std::string("unknown option ") + std::string(arg));
        }
    }

    herocity::ScriptError error;
    auto script = scriptPath.empty() ? herocity::ParseScript(scenes::BuiltInTour(), "built-in tour", error)
                                     : herocity::LoadScript(scriptPath, error);
    if (!script) {
        std::fprintf(stderr, "herocity: %s\n", error.Describe().c_str());
        return 1;
    }
    return herocity::Run(*script, options);
}
