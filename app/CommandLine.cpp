/*
 * Turns the command's arguments into a CommandLine, or into one error text for the user.
 * ParseCommandLine walks the arguments as pairs of option and value, and ReadOption checks each
 * value and stores it. The first pair that does not fit ends the reading, so the caller must not
 * use the command after a false return. Rules that span several options are tested after the loop.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <string_view>

namespace herocity {

// The bounds are plain text here, so a change to the checks in ReadOption or to kMaxRunSeconds has
// to be repeated by hand.
const char* const kUsage = R"(usage: herocity [options]
  --seconds N        seconds to run, at most 86400 (24 h); the clock counts frames, so a paused game
                     still ends (default: to the end of the script, plus one second)
  --script FILE      timed input, one action a line (see the README); default: the built-in tour
  --data-dir DIR     preferences, service settings and event log (default: ~/.local/share/herocity);
                     an empty DIR stores nothing
  --seed N           seed of the game's random numbers (default 1)
  --log LEVEL        console log level: debug, info, warning, error or off (default info)
  --summary FILE     write a JSON summary of the run at its end
  --trace FILE       write a JSON line every few frames: the frame, the time and the hero's state
  --trace-every N    frames between two trace lines, 1 or more (default 10)
  --help             this text
)";

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    // The number must fill the whole text: "12x" parses up to the x and is refused, yet `out` may
    // already hold 12, so ignore it on false. Empty text, leading spaces and a plus sign are
    // refused too.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Reads the value of one option; false, with what it needs, when the value does not fit.
bool ReadOption(std::string_view option, std::string_view value, CommandLine& command, std::string& error) {
    RunOptions& options = command.options;
    if (option == "--seconds") {
        double seconds = 0;
        // Written as negated comparisons so that "nan", which from_chars accepts for a double,
        // fails as well.
        if (!ParseNumber(value, seconds) || !(seconds > 0) || !(seconds <= kMaxRunSeconds)) {
            error = fmt::format("--seconds needs a number above 0 and at most {} (24 h)", kMaxRunSeconds);
            return false;
        }
        options.seconds = seconds;
    } else if (option == "--script") {
        command.scriptPath = value;
    } else if (option == "--data-dir") {
        options.dataDirectory = std::filesystem::path(value);
        if (value.empty())
            command.warnings.push_back(
                "the data directory is empty, so nothing will be stored: preferences, service settings and "
                "events stay in memory for this run");
    } else if (option == "--seed") {
        if (!ParseNumber(value, options.seed)) error = "--seed needs a whole number from 0 to 4294967295";
    } else if (option == "--log") {
        if (!engine::ParseLogLevel(value, options.logLevel)) error = "--log needs debug, info, warning, error or off";
    } else if (option == "--summary") {
        options.summaryFile = std::filesystem::path(value);
    } else if (option == "--trace") {
        options.traceFile = std::filesystem::path(value);
    } else if (option == "--trace-every") {
        if (!ParseNumber(value, options.traceEvery) || options.traceEvery < 1)
            error = "--trace-every needs a whole number of frames, 1 or more";
    } else {
        error = fmt::format("unknown option {}", option);
    }
    // The error text doubles as the result, so it has to be empty on entry.
    return error.empty();
}

}  // namespace

bool ParseCommandLine(std::span<const char* const> args, const std::filesystem::path& defaultDataDirectory,
                      CommandLine& command, std::string& error) {
    command = CommandLine{};
    command.options.dataDirectory = defaultDataDirectory;
    bool traceEveryGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view option = args[i];
        // Ends the reading at once: later arguments go unchecked, while a bad one before it has
        // already failed.
        if (option == "--help") {
            command.help = true;
            return true;
        }
        // Tested before the name is looked at, so an unknown option in last place is reported as
        // lacking a value.
        if (i + 1 >= args.size()) {
            error = fmt::format("missing value after {}", option);
            return false;
        }
        // The value is taken whatever it looks like: in "--script --help" the script path becomes
        // "--help". A repeated option overwrites the earlier value.
        if (!ReadOption(option, args[++i], command, error)) return false;
        traceEveryGiven = traceEveryGiven || option == "--trace-every";
    }
    // Waits for the end of the loop so that the two options may come in either order.
    if (traceEveryGiven && !command.options.traceFile) {
        error = "--trace-every needs --trace FILE";
        return false;
    }
    return true;
}

}  // namespace herocity
