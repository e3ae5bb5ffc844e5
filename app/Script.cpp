/*
 * Turns script text into a list of actions in time order, or into a single error that names the
 * offending line. LoadScript fetches the text of a file and hands it to ParseScript, which takes
 * it line by line through SplitWords, ReadTimedAction and ReadAction. These three share one
 * convention: an empty string means success, and anything else becomes the reason in the
 * ScriptError. The words they pass on are views into the caller's text, so that text must stay
 * alive during the parse; names are copied into the actions, so the finished script doesn't depend
 * on it.
 */
#include "app/Script.h"

#include <fmt/core.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/input/KeyCode.h"
#include "scenes/tour/Checkpoint.h"

namespace herocity {

namespace {

// Counting '\r' as a space lets lines that end in "\r\n" parse like those that end in "\n".
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits a line into words. A word in double quotes may hold spaces and '#'; outside quotes '#' starts a
// comment. Returns what was expected when the quotes do not fit.
std::string SplitWords(std::string_view line, std::vector<std::string_view>& words) {
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        // The empty string returned here is success, even with no words found.
        if (i == line.size() || line[i] == '#') return {};
        if (line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return "expected a closing quote";
            // An empty pair of quotes still adds a word, an empty one, so ReadAction has to test
            // names for emptiness.
            words.push_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            if (i < line.size() && !IsSpace(line[i]) && line[i] != '#') return "expected a space after a closing quote";
            continue;
        }
        const std::size_t start = i;
        // A '#' ends a word even without a space before it: "tap Jump#now" gives the words tap and
        // Jump.
        while (i < line.size() && !IsSpace(line[i]) && line[i] != '#') {
            if (line[i] == '"') return "expected quotes around a whole name only, as in \"Mouse X\"";
            ++i;
        }
        words.push_back(line.substr(start, i - start));
    }
}

bool ReadNumber(std::string_view word, double& out) {
    // from_chars stops at the first character it can't use, so the end must be compared too, or
    // "1.5s" would pass as 1.5. It also accepts "inf" and "nan", which isfinite turns away.
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

// A finite number that a float holds without becoming infinite.
bool ReadFloat(std::string_view word, float& out) {
    double value = 0;
    // The range is tested before the cast, because converting a double beyond the float range is
    // undefined behaviour; 1e39 is refused here.
    if (!ReadNumber(word, value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

bool IsKeyName(std::string_view name) {
    engine::KeyCode key = engine::KeyCode::None;
    return engine::KeyCodeFromName(name, key) && key != engine::KeyCode::None;
}

using Kind = ScriptAction::Kind;

// Fills `action` from the words after "at T"; returns what was expected when they do not fit.
std::string ReadAction(const std::vector<std::string_view>& w, ScriptAction& action) {
    // ReadTimedAction has made sure of at least three words. The counts given to `need` include
    // "at" and the time, so need(4) asks for one word after the verb. Each branch tests the count
    // first, which keeps w[3] and later words from being read when they don't exist.
    const std::string_view verb = w[2];
    auto need = [&](std::size_t count) { return w.size() == count; };
    if (verb == "press" || verb == "release" || verb == "tap") {
        if (!need(4) || w[3].empty()) return fmt::format("expected \"{} NAME\"", verb);
        action.kind = verb == "press" ? Kind::Press : verb == "release" ? Kind::Release : Kind::Tap;
        action.name = w[3];
    } else if (verb == "axis") {
        if (!need(5) || w[3].empty() || !ReadFloat(w[4], action.value))
            return "expected \"axis NAME VALUE\" with a number for VALUE that a float holds (at most 3.4e38)";
        action.kind = Kind::Axis;
        action.name = w[3];
    } else if (verb == "key") {
        if (!need(5) || (w[3] != "down" && w[3] != "up")) return "expected \"key down KEY\" or \"key up KEY\"";
        if (!IsKeyName(w[4]))
            return fmt::format("expected a key name such as Space, LeftShift, E or Mouse0, not \"{}\"", w[4]);
        action.kind = w[3] == "down" ? Kind::KeyDown : Kind::KeyUp;
        action.name = w[4];
    } else if (verb == "click") {
        if (!need(4) || w[3].empty()) return "expected \"click OBJECT\"";
        action.kind = Kind::Click;
        action.name = w[3];
    } else if (verb == "pointer") {
        // x and y may already be set when the line is refused; that does no harm, since
        // ParseScript drops the action on an error.
        if (!need(6) || !ReadFloat(w[4], action.x) || !ReadFloat(w[5], action.y) ||
            (w[3] != "down" && w[3] != "drag" && w[3] != "up"))
            return "expected \"pointer down|drag|up X Y\" with pixel numbers";
        action.kind = w[3] == "down" ? Kind::PointerDown : w[3] == "drag" ? Kind::PointerDrag : Kind::PointerUp;
    } else if (verb == "focus") {
        if (!need(4) || (w[3] != "lost" && w[3] != "gained")) return "expected \"focus lost\" or \"focus gained\"";
        action.kind = w[3] == "lost" ? Kind::FocusLost : Kind::FocusGained;
    } else if (verb == "checkpoint") {
        // Checkpoint names are checked while parsing, so a misspelt one stops the script from
        // loading; click and aim names are only tested for being non-empty.
        if (!need(4) || !scenes::HasCheckpoint(w[3]))
            return "expected \"checkpoint NAME\" with the name of a segment of the built-in tour, such as "
                   "\"wall run\"";
        action.kind = Kind::Checkpoint;
        action.name = w[3];
    } else if (verb == "aim") {
        if (!need(4) || w[3].empty()) return "expected \"aim OBJECT\"";
        action.kind = Kind::Aim;
        action.name = w[3];
    } else if (verb == "quit" || verb == "wait") {
        if (!need(3)) return fmt::format("expected nothing after \"{}\"", verb);
        action.kind = verb == "quit" ? Kind::Quit : Kind::Wait;
    } else {
        return "expected an action: press, release, tap, axis, key, click, pointer, focus, checkpoint, aim, quit or "
               "wait";
    }
    return {};
}

// Reads "at T ACTION" into `action`; returns what was expected when the words do not fit.
std::string ReadTimedAction(const std::vector<std::string_view>& words, const Script& script, ScriptAction& action) {
    // words[0] exists because ParseScript skips lines without words, and the size is tested before
    // words[1] is read.
    if (words[0] != "at" || words.size() < 3 || !ReadNumber(words[1], action.time) || action.time < 0)
        return "expected \"at T ACTION\" with T a number of seconds, 0 or more";
    if (action.time > kMaxRunSeconds)
        return fmt::format("expected a time of at most {} s (24 h), the longest run", kMaxRunSeconds);
    // Equal times are allowed and keep their order in the text: after "at 2", another "at 2" is
    // accepted but "at 1.5" is not. Script::endTime relies on this order when it takes the last
    // action's time.
    if (!script.actions.empty() && action.time < script.actions.back().time)
        return fmt::format("expected a time of {} s or later (lines are in time order)", script.actions.back().time);
    return ReadAction(words, action);
}

}  // namespace

std::string ScriptError::Describe() const {
    return line > 0 ? fmt::format("{}:{}: {}", file, line, reason) : fmt::format("{}: {}", file, reason);
}

std::optional<Script> ParseScript(std::string_view text, const std::string& file, ScriptError& error) {
    Script script;
    int lineNumber = 0;
    std::size_t pos = 0;
    // pos ends up one past the size after the last line, which stops the loop. For "ab" without a
    // newline, end is 2 and pos becomes 3; empty text gives one blank line and so a script without
    // actions.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        std::vector<std::string_view> words;
        std::string expected = SplitWords(line, words);
        // Blank and comment lines are skipped only after being counted, so reported line numbers
        // match the text.
        if (expected.empty() && words.empty()) continue;
        ScriptAction action;
        action.line = lineNumber;
        if (expected.empty()) expected = ReadTimedAction(words, script, action);
        if (!expected.empty()) {
            error = {file, lineNumber, std::move(expected)};
            return std::nullopt;
        }
        script.actions.push_back(std::move(action));
    }
    return script;
}

std::optional<Script> LoadScript(const std::string& path, ScriptError& error) {
    std::error_code ec;
    // status follows symbolic links, so a link to a regular file is accepted. The type is checked
    // before opening because opening a named pipe could block, and a directory may open yet fail
    // on reading.
    const auto type = std::filesystem::status(path, ec).type();
    if (ec) {
        error = {path, 0, "cannot be read: " + ec.message()};
        return std::nullopt;
    }
    if (type != std::filesystem::file_type::regular) {
        error = {path, 0,
                 type == std::filesystem::file_type::directory ? "is a directory, not a script file"
                                                               : "is not a regular file"};
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = {path, 0, std::string("cannot be read: ") + std::strerror(errno)};
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        error = {path, 0, "cannot be read to its end"};
        return std::nullopt;
    }
    // The temporary string lives until ParseScript returns, long enough for the views into it.
    return ParseScript(buffer.str(), path, error);
}

}  // namespace herocity
