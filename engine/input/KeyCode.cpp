/*
 * Translates between key names and `KeyCode` values. Code to name is an array index; name to code
 * is a binary search over the keys sorted by name without regard to case. The name table and the
 * enum expand from the same key list, so a key's number is also its index in the table.
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::array<std::string_view, kKeyCodeCount> kKeyNames{
#define ENGINE_KEY_NAME(name) #name,
    ENGINE_KEY_CODES(ENGINE_KEY_NAME)
#undef ENGINE_KEY_NAME
};

constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Case-insensitive "a < b" over ASCII.
constexpr bool LessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

// Keys ordered by name, for a binary search on every named read.
const std::array<KeyCode, kKeyCodeCount>& KeysByName() {
    static const std::array<KeyCode, kKeyCodeCount> sorted = [] {
        std::array<KeyCode, kKeyCodeCount> keys{};
        for (std::size_t i = 0; i < kKeyCodeCount; ++i) keys[i] = static_cast<KeyCode>(i);
        std::sort(keys.begin(), keys.end(),
                  [](KeyCode a, KeyCode b) { return LessIgnoringCase(KeyCodeName(a), KeyCodeName(b)); });
        return keys;
    }();
    return sorted;
}

}  // namespace

bool KeyCodeFromName(std::string_view name, KeyCode& key) {
    const auto& keys = KeysByName();
    const auto found = std::lower_bound(keys.begin(), keys.end(), name, [](KeyCode candidate, std::string_view wanted) {
        return LessIgnoringCase(KeyCodeName(candidate), wanted);
    });
    // The search gives the first key not below the wanted name, which may be a mere neighbour:
    // "Spa" lands on Space and is refused here. `key` is left untouched on failure.
    if (found == keys.end() || LessIgnoringCase(name, KeyCodeName(*found))) return false;
    key = *found;
    return true;
}

std::string_view KeyCodeName(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    return index < kKeyCodeCount ? kKeyNames[index] : kKeyNames[0];
}

KeyCode MouseButtonKey(int button) {
    // The addition relies on Mouse0 to Mouse6 being consecutive in the key list: 2 gives Mouse2,
    // while -1 and 7 give None.
    if (button < 0 || button >= kMouseButtonCount) return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace engine
