#include "app/Script.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace herocity {

namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool ReadNumber(std::string_view word, double& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

bool ReadFloat(std::string_view word, float& out) {
    double value = 0;
    if (!ReadNumber(word, value)) return false;
    out = static_cast<float>(value);
    return true;
}

using Kind = ScriptAction::Kind;

// Fills `action` from the words after "at T"; returns what was expected when they do not fit.
std::string ReadAction(const std::vector<std::string_view>& w, ScriptAction& action) {
    const std::string_view verb = w[2];
    auto need = [&](std::size_t count) { return w.size() == count; };
    if (verb == "press" || verb == "release" || verb == "tap") {
        if (!need(4)) return fmt::format("\"{} NAME\"", verb);
        action.kind = verb == "press" ? Kind::Press : verb == "release" ? Kind::Release : Kind::Tap;
        action.name = w[3];
    } else if (verb == "axis") {
        if (!need(5) || !ReadFloat(w[4], action.value)) return "\"axis NAME VALUE\" with a number for VALUE";
        action.kind = Kind::Axis;
        action.name = w[3];
    } else if (verb == "key") {
        if (!need(5) || (w[3] != "down" && w[3] != "up")) return "\"key down KEY\" or \"key up KEY\"";
        action.kind = w[3] == "down" ? Kind::KeyDown : Kind::KeyUp;
        action.name = w[4];
    } else if (verb == "click") {
        if (!need(4)) return "\"click OBJECT\"";
        action.kind = Kind::Click;
        action.name = w[3];
    } else if (verb == "pointer") {
        if (!need(6) || !ReadFloat(w[4], action.x) || !ReadFloat(w[5], action.y) ||
            (w[3] != "down" && w[3] != "drag" && w[3] != "up"))
            return "\"pointer down|drag|up X Y\" with pixel numbers";
        action.kind = w[3] == "down" ? Kind::PointerDown : w[3] == "drag" ? Kind::PointerDrag : Kind::PointerUp;
    } else if (verb == "focus") {
        if (!need(4) || (w[3] != "lost" && w[3] != "gained")) return "\"focus lost\" or \"focus gained\"";
        action.kind = w[3] == "lost" ? Kind::FocusLost : Kind::FocusGained;
    } else if (verb == "quit" || verb == "wait") {
        if (!need(3)) return fmt::format("nothing after \"{}\"", verb);
        action.kind = verb == "quit" ? Kind::Quit : Kind::Wait;
    } else {
        return "an action: press, release, tap, axis, key, click, pointer, focus, quit or wait";
    }
    return {};
}

}  // namespace

std::string ScriptError::Describe() const { return fmt::format("{}:{}: expected {}", file, line, expected); }

std::optional<Script> ParseScript(std::string_view text, const std::string& file, ScriptError& error) {
    Script script;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto words = Words(line);
        if (words.empty()) continue;
        auto fail = [&](std::string expected) {
            error = {file, lineNumber, std::move(expected)};
            return std::nullopt;
        };
        ScriptAction action;
        action.line = lineNumber;
        if (words[0] != "at" || words.size() < 3 || !ReadNumber(words[1], action.time) || action.time < 0)
            return fail("\"at T ACTION\" with T a number of seconds, 0 or more");
        if (!script.actions.empty() && action.time < script.actions.back().time)
            return fail(fmt::format("a time of {} s or later (lines are in time order)", script.actions.back().time));
        if (auto expected = ReadAction(words, action); !expected.empty()) return fail(expected);
        script.actions.push_back(std::move(action));
    }
    return script;
}

std::optional<Script> LoadScript(const std::string& path, ScriptError& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = {path, 0, "a readable script file"};
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return ParseScript(buffer.str(), path, error);
}

}  // namespace herocity
