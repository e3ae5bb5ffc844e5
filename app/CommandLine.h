#pragma once
// The options of the `herocity` command.
#include <span>
#include <string>
#include <vector>

#include "app/Runner.h"

namespace herocity {

extern const char* const kUsage;

struct CommandLine {
    RunOptions options;
    std::string scriptPath;  // empty: the built-in tour
    bool help = false;
    std::vector<std::string> warnings;  // for the user, before the run
};

// Reads the arguments after the program's name. False, with what is wrong, on an option it cannot take.
// `defaultDataDirectory` stands unless --data-dir is given.
bool ParseCommandLine(std::span<const char* const> args, const std::filesystem::path& defaultDataDirectory,
                      CommandLine& command, std::string& error);

}  // namespace herocity
