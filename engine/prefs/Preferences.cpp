/*
 * Forwards static preference calls to the current PreferencesStore, which is looked up anew on
 * each call, so no pointer is kept here that could outlive a change of store. Reads test for a
 * missing store themselves because they need a value to return, while changes and saves share
 * WriteCurrent.
 */
#include "engine/prefs/Preferences.h"

#include "engine/prefs/PreferencesStore.h"

namespace engine {

namespace {

// The callback runs before this returns or not at all, so the lambdas below can safely capture
// their arguments by reference.
template <typename Write>
void WriteCurrent(Write write) {
    if (PreferencesStore* store = PreferencesStore::Current()) write(*store);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const PreferencesStore* store = PreferencesStore::Current();
    return store != nullptr ? store->GetInt(key, defaultValue) : defaultValue;
}

void Preferences::SetInt(std::string_view key, int value) {
    WriteCurrent([&](PreferencesStore& store) { store.SetInt(key, value); });
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const PreferencesStore* store = PreferencesStore::Current();
    return store != nullptr ? store->GetFloat(key, defaultValue) : defaultValue;
}

void Preferences::SetFloat(std::string_view key, float value) {
    WriteCurrent([&](PreferencesStore& store) { store.SetFloat(key, value); });
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const PreferencesStore* store = PreferencesStore::Current();
    // The default is copied into a new string, so the result does not depend on the caller's view
    // staying alive.
    return store != nullptr ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    WriteCurrent([&](PreferencesStore& store) { store.SetString(key, value); });
}

bool Preferences::HasKey(std::string_view key) {
    const PreferencesStore* store = PreferencesStore::Current();
    // Without a store every key counts as absent, which matches the reads giving their defaults.
    return store != nullptr && store->HasKey(key);
}

void Preferences::DeleteKey(std::string_view key) {
    WriteCurrent([&](PreferencesStore& store) { store.DeleteKey(key); });
}

void Preferences::DeleteAll() {
    WriteCurrent([](PreferencesStore& store) { store.DeleteAll(); });
}

void Preferences::Save() {
    WriteCurrent([](PreferencesStore& store) { store.Save(); });
}

}  // namespace engine
