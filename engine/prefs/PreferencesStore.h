#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/PreferencesFile.h"

namespace engine {

// The stored preferences: ints, floats and strings by key, one value per key (setting a key to another
// type replaces it). Changes are kept in memory at once; the engine calls `WriteIfChanged` at the end of
// every frame and on quit, so a change reaches the file at the end of its frame.
//
// The file is `<data dir>/preferences.json`, replaced atomically on each write. A file that cannot be read,
// is larger than kMaxFileBytes, holds a NUL byte or has the wrong shape is moved aside with a warning and
// play goes on from defaults. A failed write logs
// an error and keeps the changes in memory, to be written at the next try; the tries that fail after it
// are not reported again until one succeeds. Until `Open`, the store lives in
// memory only.
class PreferencesStore {
public:
    static constexpr const char* kFileName = "preferences.json";
    // A file larger than this is taken as damaged: preferences are a few keys, never megabytes.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    PreferencesStore() = default;
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // The instance `Preferences` uses, or null. A store destroyed while current clears it.
    static PreferencesStore* Current();
    void MakeCurrent();

    // Loads the file in `dataDirectory` (created when missing) in place of what is in memory, and writes
    // there from now on. Temporary files that earlier writes left there, cut short, are removed.
    void Open(const std::filesystem::path& dataDirectory);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    // A value that is not finite has no place in the file: it is refused with a warning.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now. True when the file holds the current values.
    bool Save();
    // Writes only when something changed since the last write.
    bool WriteIfChanged();
    bool hasUnsavedChanges() const { return dirty_; }
    // Every stored value, by key (for the end-of-run summary).
    const PreferenceMap& values() const { return values_; }
    // Empty until `Open`.
    const std::filesystem::path& filePath() const { return file_; }

private:
    template <typename T>
    const T* Find(std::string_view key) const;
    void Store(std::string_view key, PreferenceValue value);
    void Load();
    void SetAside(std::string_view reason);

    PreferenceMap values_;
    std::filesystem::path file_;
    bool dirty_ = false;
    bool failing_ = false;  // the last write failed and was reported
};

}  // namespace engine
