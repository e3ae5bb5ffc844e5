#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/LogSystem.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/prefs/PreferencesStore.h"

namespace engine {

// A fresh data directory under the system's temporary directory, removed afterwards, and a log sink.
class PreferencesTest : public ::testing::Test {
protected:
    PreferencesTest();
    ~PreferencesTest() override;

    std::filesystem::path File() const { return directory_ / PreferencesStore::kFileName; }
    static std::string ReadText(const std::filesystem::path& path);
    static void WriteText(const std::filesystem::path& path, const std::string& text);
    // The names in the data directory, sorted.
    std::vector<std::string> Entries() const;

    std::filesystem::path directory_;
    LogSystem log_;
    MemoryLogSink sink_;
};

}  // namespace engine
