#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A stored preference holds one value of one type.
using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// The file's text: {"ints": {...}, "floats": {...}, "strings": {...}}. Bytes that are not valid UTF-8
// in keys or strings are written as U+FFFD.
std::string SerializePreferences(const PreferenceMap& values);

// Reads the file's text into `values`. Returns false, with `reason` and `values` untouched, when the text
// holds a NUL byte, is not JSON or not of that shape (a section that is not an object, a value of the
// wrong type or out of range, a key in two sections). Missing sections are empty.
bool ParsePreferences(std::string_view text, PreferenceMap& values, std::string& reason);

}  // namespace engine
