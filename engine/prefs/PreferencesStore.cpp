/*
 * Keeps preferences in a map in memory and mirrors them to one JSON file. Open empties the map and
 * loads the file; text that cannot be read, is too large or does not parse leaves the map empty,
 * and the file is moved aside. Setters and deletions touch only the map and raise `dirty_` when
 * its content really changes, which WriteIfChanged checks before Save writes the whole map again.
 */
#include "engine/prefs/PreferencesStore.h"

#include <cmath>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace engine {

namespace {

PreferencesStore* currentStore = nullptr;

enum class ReadResult { Missing, Read, Unreadable, TooLarge };

// Missing is kept apart from the failures, because Load passes over it silently while the others
// move the file aside.
ReadResult ReadWholeFile(const std::filesystem::path& path, std::string& text) {
    std::error_code ec;
    // `ec` needs no check here: a failed status gives a type that is neither not_found nor
    // regular, so it ends as Unreadable, as a directory does.
    const auto type = std::filesystem::status(path, ec).type();
    if (type == std::filesystem::file_type::not_found) return ReadResult::Missing;
    if (type != std::filesystem::file_type::regular) return ReadResult::Unreadable;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return ReadResult::Unreadable;
    if (size > PreferencesStore::kMaxFileBytes) return ReadResult::TooLarge;
    std::ifstream in(path, std::ios::binary);
    if (!in) return ReadResult::Unreadable;
    // One byte more than the bound tells a file that grew since its size was read.
    text.resize(static_cast<std::size_t>(size) + 1);
    // A normal read asks for one byte too many and so ends with the eof and fail bits set; only
    // bad() means an error, and gcount() gives the true length. A 10-byte file gets an 11-byte
    // buffer and is cut back to 10. One that had exactly 1048576 bytes and then grew fills 1048577
    // and is refused below.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return ReadResult::Unreadable;
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > PreferencesStore::kMaxFileBytes) return ReadResult::TooLarge;
    return ReadResult::Read;
}

}  // namespace

PreferencesStore::~PreferencesStore() {
    // Another store may have become current since, and its registration must survive.
    if (currentStore == this) currentStore = nullptr;
}

PreferencesStore* PreferencesStore::Current() { return currentStore; }

void PreferencesStore::MakeCurrent() { currentStore = this; }

void PreferencesStore::Open(const std::filesystem::path& dataDirectory) {
    file_ = dataDirectory / kFileName;
    // Load leaves the map alone when the file is missing or refused, so old values would stay
    // without this.
    values_.clear();
    dirty_ = false;
    std::error_code ec;
    if (!dataDirectory.empty()) std::filesystem::create_directories(dataDirectory, ec);
    if (ec) Log::Error("Preferences: cannot create {}: {}", dataDirectory.string(), ec.message());
    RemoveStaleTemporaries(file_);
    Load();
}

template <typename T>
const T* PreferencesStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return std::string(value != nullptr ? std::string_view(*value) : defaultValue);
}

void PreferencesStore::SetInt(std::string_view key, int value) { Store(key, value); }

void PreferencesStore::SetFloat(std::string_view key, float value) {
    // JSON has no notation for NaN or infinity. A NaN would also differ from itself in Store and
    // count as a change on every call. The value already stored stays.
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: refused a value that is not finite for \"{}\".", key);
        return;
    }
    Store(key, value);
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

bool PreferencesStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferencesStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    dirty_ = true;
}

void PreferencesStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

// Writes even when nothing changed. A failure leaves `dirty_` as it was, so pending changes are
// tried again by the next WriteIfChanged.
bool PreferencesStore::Save() {
    if (file_.empty()) return false;
    std::string error;
    if (!WriteFileAtomically(file_, SerializePreferences(values_), error)) {
        if (!failing_) Log::Error("Preferences: {}; the changes are kept for the next write.", error);
        failing_ = true;
        return false;
    }
    dirty_ = false;
    failing_ = false;
    return true;
}

bool PreferencesStore::WriteIfChanged() { return dirty_ ? Save() : true; }

// Variants that hold different types compare unequal, so int 1 over float 1.0f is a change, while
// 1 over 1 returns without causing a write.
void PreferencesStore::Store(std::string_view key, PreferenceValue value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    dirty_ = true;
}

void PreferencesStore::Load() {
    std::string text;
    switch (ReadWholeFile(file_, text)) {
        case ReadResult::Missing:
            return;
        case ReadResult::Unreadable:
            SetAside("cannot be read");
            return;
        case ReadResult::TooLarge:
            SetAside("is larger than 1 MB");
            return;
        case ReadResult::Read:
            break;
    }
    std::string reason;
    if (!ParsePreferences(text, values_, reason)) SetAside(reason);
}

// Moving the file keeps its content from being replaced by the next save. When the move fails, it
// stays at its path and the next successful write replaces it.
void PreferencesStore::SetAside(std::string_view reason) {
    const std::filesystem::path aside = MoveAside(file_);
    if (aside.empty()) {
        Log::Error("Preferences: {} {} and cannot be moved aside; starting from defaults.", file_.string(), reason);
    } else {
        Log::Warning("Preferences: {} {}; moved it to {} and starting from defaults.", file_.string(), reason,
                     aside.string());
    }
}

}  // namespace engine
