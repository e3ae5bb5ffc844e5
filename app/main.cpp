// herocity: runs the game headless from the splash, driven by a script or by the built-in tour.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "app/Script.h"
#include "scenes/tour/Tour.h"

namespace {

// An environment variable that is set but empty counts as unset, and the next choice is tried.
// With HOME=/srv/play and no XDG_DATA_HOME the result is /srv/play/.local/share/herocity. The path
// is only built here, not created.
std::filesystem::path DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "herocity";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "herocity";
    return std::filesystem::current_path() / "herocity-data";
}

}  // namespace

int main(int argc, char** argv) {
    herocity::CommandLine command;
    std::string problem;
    if (!herocity::ParseCommandLine({argv + 1, static_cast<std::size_t>(argc - 1)}, DefaultDataDirectory(), command,
                                    problem)) {
        std::fprintf(stderr, "herocity: %s\n%s", problem.c_str(), herocity::kUsage);
        return herocity::kExitBadOption;
    }
    // Requested help goes to stdout with exit code 0, while the usage after a bad option goes to
    // stderr.
    if (command.help) {
        std::fputs(herocity::kUsage, stdout);
        return herocity::kExitDone;
    }
    for (const std::string& warning : command.warnings)
        std::fprintf(stderr, "herocity: warning: %s\n", warning.c_str());

    herocity::ScriptError error;
    // The tour passes through the same parser as a file, with "built-in tour" in place of the file
    // name in errors.
    auto script = command.scriptPath.empty() ? herocity::ParseScript(scenes::BuiltInTour(), "built-in tour", error)
                                             : herocity::LoadScript(command.scriptPath, error);
    if (!script) {
        std::fprintf(stderr, "herocity: %s\n", error.Describe().c_str());
        return herocity::kExitBadScript;
    }
    return herocity::Run(*script, command.options);
}
