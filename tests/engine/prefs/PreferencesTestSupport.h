#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

    std::filesystem::path directory_;
    LogSystem log_;
    MemoryLogSink sink_;
};

}  // namespace engine
