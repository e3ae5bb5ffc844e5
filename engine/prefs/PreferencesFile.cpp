/*
 * Converts a preference map to JSON text and back, with one section per value type, so the section
 * a key sits in decides the type it is read as. Parsing collects into a local map that replaces
 * the caller's only after every check has passed, so one bad entry rejects the whole text and
 * leaves the caller's values alone.
 */
#include "engine/prefs/PreferencesFile.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {

namespace {

using nlohmann::json;

// Writer and reader share these names. Renaming one would make existing files lose that section
// silently, because a missing section is accepted.
constexpr const char* kIntsSection = "ints";
constexpr const char* kFloatsSection = "floats";
constexpr const char* kStringsSection = "strings";

std::optional<PreferenceValue> ReadInt(const json& value) {
    // Must come before the signed test, which also accepts unsigned numbers: 18446744073709551615
    // read as a signed 64-bit value would turn into -1 and pass the range check. Here 3000000000
    // is refused for exceeding 2147483647.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(number);
    }
    // Numbers written with a fraction end here too, so 5.0 is not accepted as an int.
    return std::nullopt;
}

std::optional<PreferenceValue> ReadFloat(const json& value) {
    // Whole numbers are accepted as well, so 3 reads as 3.0f.
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    // The range is checked while still a double, because narrowing something like 1e39 to float is
    // undefined.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
}

std::optional<PreferenceValue> ReadString(const json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

// Adds the entries of one section; false with a reason when the section breaks the shape.
template <typename Reader>
bool ReadSection(const json& file, const char* section, Reader read, PreferenceMap& values, std::string& reason) {
    const auto found = file.find(section);
    if (found == file.end()) return true;
    if (!found->is_object()) {
        reason = std::string("has a \"") + section + "\" section that is not an object";
        return false;
    }
    for (const auto& [key, value] : found->items()) {
        std::optional<PreferenceValue> parsed = read(value);
        if (!parsed) {
            reason = "has a value of the wrong type for \"" + key + "\" in \"" + section + "\"";
            return false;
        }
        // The map is shared by all three sections, so a failed insert means an earlier section
        // already holds the key.
        if (!values.emplace(key, std::move(*parsed)).second) {
            reason = "has \"" + key + "\" in more than one section";
            return false;
        }
    }
    return true;
}

}  // namespace

std::string SerializePreferences(const PreferenceMap& values) {
    // Creates the sections up front, so an empty map still writes all three as empty objects.
    json file = {{kIntsSection, json::object()}, {kFloatsSection, json::object()}, {kStringsSection, json::object()}};
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            file[kIntsSection][key] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            file[kFloatsSection][key] = static_cast<double>(*real);  // exact, so it reads back as the same float
        } else {
            file[kStringsSection][key] = std::get<std::string>(value);
        }
    }
    // The replace handler substitutes invalid UTF-8 in strings where the default would throw; such
    // a string reads back changed.
    return file.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool ParsePreferences(std::string_view text, PreferenceMap& values, std::string& reason) {
    // The parser would take a NUL byte for the end of the text and drop the rest unseen.
    if (text.find('\0') != std::string_view::npos) {
        reason = "holds a NUL byte";
        return false;
    }
    // The last argument turns off exceptions, so a syntax error comes back as a discarded value.
    const json file = json::parse(text, nullptr, false);
    if (file.is_discarded()) {
        reason = "cannot be parsed";
        return false;
    }
    // Looking up a section in an array or a number finds nothing, so without this check "[]" would
    // pass as empty preferences.
    if (!file.is_object()) {
        reason = "is not a JSON object";
        return false;
    }
    PreferenceMap parsed;
    // Stops at the first section that fails, so the reason describes that one. Sections with other
    // names are ignored.
    if (!ReadSection(file, kIntsSection, ReadInt, parsed, reason) ||
        !ReadSection(file, kFloatsSection, ReadFloat, parsed, reason) ||
        !ReadSection(file, kStringsSection, ReadString, parsed, reason)) {
        return false;
    }
    values = std::move(parsed);
    return true;
}

}  // namespace engine
