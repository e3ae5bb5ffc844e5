// The services' settings file, the event log and what a damaged file or an unwritable data directory
// leave of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/log/LogSystem.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Engine.h"
#include "engine/testing/TestEngine.h"
#include "scenes/shell/AdsManagerBuilder.h"
#include "services/Services.h"
#include "shell/ads/Ads_Manager.h"

namespace {

using engine::LogLevel;

// Binary mode keeps the bytes as they are on disk, which the exact comparisons need. A file that
// can't be opened reads as an empty string, so a caller that must tell the two apart checks for
// that.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content. The stream is a temporary that closes at the end of the statement,
// so the text is in the file before the game opens it. The string's full length is written, NUL
// bytes included.
void WriteText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// Counts entries, not occurrences: a message that holds the text twice counts once, and messages
// of other levels are passed over.
int Warnings(const engine::MemoryLogSink& log, std::string_view containing) {
    int count = 0;
    for (const auto& entry : log.entries())
        if (entry.level == LogLevel::Warning && entry.message.find(containing) != std::string::npos) ++count;
    return count;
}

// Runs the splash's ad manager for a few seconds.
void PlayAds(engine::testing::TestEngine& run) {
    // The ad manager has to be in the world before time runs, as the stepping below is what drives
    // it.
    run.Build([](engine::World& world) { scenes::shell::BuildAdsManager(world); });
    run.StepSeconds(12);
}

// Covers a first start with no settings file, then parses what was written.
TEST(ServiceSettingsFile, IsWrittenWithTheDefaultsWhenAbsentAndReadBackTheSame) {
    engine::testing::TestEngine run({.persistentData = true});
    // The call to Current() must precede the read, since it is what creates the file.
    const services::ServiceSettings& made = services::Services::Current().settings();
    const std::string text = ReadText(run.dataDirectory() / "services.json");
    ASSERT_FALSE(text.empty());
    const services::ServiceSettings read = services::ParseServiceSettings(text, "services.json");
    // Parsing and serializing again must give the same text to the byte, so a setting that is
    // written but not read, or is formatted differently the second time, shows up here.
    EXPECT_EQ(services::SerializeServiceSettings(read), text);
    EXPECT_EQ(read.mediation.sdkKey, made.mediation.sdkKey);
    EXPECT_EQ(read.Unit("LovinInterstitial").size(), 16u);
    EXPECT_EQ(run.Count(LogLevel::Warning), 0);
}

// Each row is one kind of damage, taken through a whole run: start, warnings, settings in use, a
// spell of play, then the files on disk.
TEST(ServiceSettingsFile, ADamagedFileWarnsByKeyKeepsItsDefaultsAndTouchesNoPreferenceNorTheFile) {
    // Well-formed JSON, so size is the one reason to refuse it: 2 << 20 is 2,097,152 characters of
    // padding.
    std::string huge = R"({"consent": true, "padding": ")" + std::string(2 << 20, 'x') + "\"}";
    struct Row {
        const char* name;
        // A std::string and not a C string, because one row has a NUL byte in the middle and would
        // be cut there.
        std::string text;
        std::vector<std::string> warnings;  // each names the file and the key
    };
    // Damage to the file as a whole gives one warning and drops even its readable values, such as
    // the memoryMB of 20. Wrong types are judged key by key: the second row has eight bad values
    // and eight warnings, while its one good value, analytics.available, is kept.
    const Row rows[] = {
        {"truncated", R"({"internet": "none", "memoryMB": 20)", {"is not a JSON object"}},
        {"wrong types",
         R"({"internet": 5, "memoryMB": "lots", "consent": "yes", "analytics": {"available": false},
             "ads-mediation": {"interstitial": {"loadSeconds": -3}, "units": {"LovinBanner": {"id": "secret-xyz"}}},
             "remote-config": {"values": {"morvale_needBanner": [1]}},
             "links": {"privacyPolicy": "file:///etc/passwd", "rateUs": 7}})",
         {"\"internet\" must be one of", "\"memoryMB\" must be a whole number", "\"consent\" must be true or false",
          "\"ads-mediation.interstitial.loadSeconds\" must be a number",
          "\"ads-mediation.units.LovinBanner.id\" must be", "\"remote-config.values.morvale_needBanner\" must be",
          "\"links.privacyPolicy\" must be an http or https address", "\"links.rateUs\" must be a text"}},
        {"huge", huge, {"is larger than"}},
        {"a NUL byte", std::string(R"({"internet": "none", "memoryMB": 20})") + '\0' + R"({"consent": true})",
         {"holds a NUL byte, so it is not read; using the default settings."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new engine for each row, so that the warnings counted below belong to that row alone.
        engine::testing::TestEngine run({.persistentData = true});
        const auto file = run.dataDirectory() / "services.json";
        WriteText(file, row.text);
        // A healthy preferences file beside the damaged settings. It is opened again below because
        // it was written after the engine was made; its counter of 1 has to survive to the end of
        // the row.
        WriteText(run.dataDirectory() / "preferences.json", R"({"ints": {"CharacterCounter": 1}})");
        run.engine().preferences().Open(run.dataDirectory());

        // The first use of the services in this run, so the damaged file has to be in place by
        // now.
        const services::ServiceSettings& settings = services::Services::Current().settings();
        // The three checks work together: the total matches, each expected text occurs in exactly
        // one warning, and each warning gives the file's path. An extra, repeated or anonymous
        // warning breaks one of them.
        EXPECT_EQ(run.Count(LogLevel::Warning), static_cast<int>(row.warnings.size()));
        for (const std::string& warning : row.warnings) EXPECT_EQ(Warnings(run.log(), warning), 1) << warning;
        EXPECT_EQ(Warnings(run.log(), file.string()), static_cast<int>(row.warnings.size()));
        // The warning about a unit's id may name the key but must not quote the value found there.
        EXPECT_EQ(Warnings(run.log(), "secret-xyz"), 0);
        // From here on the same defaults are expected for all rows, whether the file was refused
        // whole or just in the keys concerned.
        EXPECT_EQ(settings.internet, engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        EXPECT_EQ(settings.memoryMB, 4096);
        EXPECT_EQ(settings.mediation.formats[static_cast<int>(services::AdFormat::Interstitial)].loadSeconds, 2);
        EXPECT_EQ(settings.Unit("LovinBanner").size(), 16u);
        EXPECT_EQ(settings.remoteConfig.values.at("morvale_needBanner"), "true");
        EXPECT_EQ(settings.links.privacyPolicy, "https://herocity.example/privacy");
        EXPECT_EQ(settings.links.rateUs, "https://herocity.example/rate");
        // Works out the expected value from the row itself: just the wrong-types text holds this
        // exact piece, so false is expected there and the default of true elsewhere.
        EXPECT_EQ(settings.analytics.available, row.text.find("\"available\": false") == std::string::npos);

        // Play and a changed preference give the game occasion to write. The settings file must
        // still be as damaged as before, with no warning added to those of the start.
        PlayAds(run);
        run.engine().preferences().SetInt("SkinCounter", 3);
        run.Step();
        EXPECT_TRUE(Ads_Manager::Instance);
        EXPECT_EQ(ReadText(file), row.text);  // never overwritten
        EXPECT_EQ(run.Count(LogLevel::Warning), static_cast<int>(row.warnings.size()));
        // A second store reads from disk, so this shows what was saved and not what the running
        // engine holds in memory. The step after SetInt comes first for that reason.
        engine::PreferencesStore reread;
        reread.Open(run.dataDirectory());
        EXPECT_EQ(reread.GetInt("CharacterCounter"), 1);
        EXPECT_EQ(reread.GetInt("SkinCounter"), 3);
    }
}

// Puts an ordinary file where the data directory should be, so nothing can be created beneath it,
// whatever the user's permissions.
TEST(ServiceSettingsFile, ADataDirectoryThatCannotBeWrittenWarnsOncePerFileAndThePreferencesStayInMemory) {
    // The process id keeps test processes that run at the same time from sharing the path.
    const auto blocked = std::filesystem::temp_directory_path() / ("herocity-blocked-" + std::to_string(::getpid()));
    WriteText(blocked, "a file where the data directory should be");
    // Declared outside the block because its entries are counted after the engine is gone.
    engine::MemoryLogSink log;
    {
        engine::EngineSettings settings;
        settings.dataDirectory = blocked;
        engine::Engine engine(settings);
        // Attached before the first use of the services and preferences, so that their complaints
        // at start are caught.
        engine.log().AddSink(log);
        engine.log().SetConsoleStream(nullptr);
        engine.preferences().SetInt("CharacterCounter", 1);
        engine.world().BeginBatch();
        scenes::shell::BuildAdsManager(engine.world());
        engine.world().EndBatch();
        // Many frames with a changed preference pending: a write that complained again on each try
        // would push the counts below far above what is expected.
        engine.Frames(600);
        EXPECT_TRUE(Ads_Manager::Instance);
        EXPECT_EQ(engine.preferences().GetInt("CharacterCounter"), 1);
        // Detached while both still exist. What the engine logs as it shuts down is therefore not
        // in the counts.
        engine.log().RemoveSink(log);
    }
    std::filesystem::remove(blocked);
    // Each in the words of its own file.
    EXPECT_EQ(Warnings(log, "Services: "), 2);
    // This and the next check account for the two warnings one by one: the settings file and the
    // event log each say what the run does without them.
    EXPECT_EQ(Warnings(log, "; the services run on their default settings, which are not stored."), 1);
    EXPECT_EQ(Warnings(log, "Services: cannot create " + (blocked / "events.jsonl").string() +
                                ": Not a directory; this run keeps no event log."),
              1);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);  // the preferences: the directory, then the first failed write
}

// A link planted in place of a file of the data directory never has what it points at written: the
// event log refuses it with a warning and the run goes on without a log; the settings, created when
// absent, and the preferences take the link's place with a file of their own.
TEST(DataDirectory, NoFileTheGameWritesFollowsALink) {
    // Each row plants a link under one file name and gives the number of warnings the whole run
    // may log.
    struct Row {
        const char* file;
        // False leaves the link dangling. The settings row needs that, as settings are created
        // when no file is found; the check is then that the link's target doesn't come into being.
        bool victimExists;
        int warnings;
    };
    for (const Row& row : {Row{"events.jsonl", true, 1}, Row{"services.json", false, 0},
                           Row{"preferences.json", true, 1}}) {
        SCOPED_TRACE(row.file);
        engine::testing::TestEngine run({.persistentData = true});
        const auto victim = run.dataDirectory() / "victim.txt";
        if (row.victimExists) WriteText(victim, "keep me");
        // Has to come before the services start: create_symlink throws if the name is already
        // taken, and the services would have made their files by then.
        std::filesystem::create_symlink(victim, run.dataDirectory() / row.file);
        run.engine().preferences().Open(run.dataDirectory());

        PlayAds(run);
        run.engine().preferences().SetInt("StartGame", 1);
        run.Step();
        // Events are still counted in memory when the log file has been refused, so this holds for
        // all three rows.
        EXPECT_GT(services::Services::Current().events().count(services::Service::Mediation), 0);
        EXPECT_EQ(run.Count(LogLevel::Warning), row.warnings);
        if (row.victimExists) {
            EXPECT_EQ(ReadText(victim), "keep me");
        } else {
            EXPECT_FALSE(std::filesystem::exists(victim));
        }
    }
    // A separate run for the exact wording. Nothing creates victim.txt here, so the link dangles,
    // and it is refused for being a link all the same.
    engine::testing::TestEngine run({.persistentData = true});
    const auto log = run.dataDirectory() / "events.jsonl";
    std::filesystem::create_symlink(run.dataDirectory() / "victim.txt", log);
    // Called for its effect alone: it starts the services, which then try to open the event log.
    services::Services::Current();
    EXPECT_TRUE(run.Logged(LogLevel::Warning, "Services: cannot create " + log.string() +
                                                  ": it is a symbolic link, which the game never writes through; "
                                                  "this run keeps no event log."));
}

// A kill while the settings were being created leaves a temporary file, which the next start removes.
TEST(DataDirectory, TemporaryFilesThatAWriteCutShortLeftAreRemovedAtStart) {
    engine::testing::TestEngine run({.persistentData = true});
    const auto directory = run.dataDirectory();
    // Near misses that must stay: a suffix that isn't hexadecimal, a suffix of the right form on
    // the event log, and one in capitals. The two files written after them carry 16 lower-case
    // hexadecimal digits after the name of a settings or preferences file, and must go.
    const std::vector<std::string> kept = {"services.json.tmp-notours", "events.jsonl.tmp-0123456789abcdef",
                                           "services.json.tmp-0123456789ABCDEF"};
    for (const std::string& name : kept) WriteText(directory / name, "not the game's");
    WriteText(directory / "services.json.tmp-0123456789abcdef", R"({"internet": )");
    WriteText(directory / "preferences.json.tmp-fedcba9876543210", R"({"ints": )");
    // Both starts have to happen before the directory is listed, since the leftovers belong to the
    // preferences and to the services.
    run.engine().preferences().Open(directory);
    services::Services::Current();

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so both lists are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = kept;
    // The start itself creates these two. There is no preferences.json, as this run sets no
    // preference.
    expected.insert(expected.end(), {"events.jsonl", "services.json"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(run.Count(LogLevel::Warning), 0);
}

// Each address the game opens (the menu's page buttons) goes in the event log, where a script can see it.
TEST(ServiceEventLog, RecordsEachAddressOpened) {
    engine::testing::TestEngine run({.persistentData = true});
    services::Services::Current();
    // Moves the run on by one frame, which is why both addresses are expected under frame 1.
    run.Step();
    engine::Application::OpenURL("https://herocity.example/privacy");
    engine::Application::OpenURL("https://herocity.example/rate");
    std::vector<std::string> opened;
    // Read while the services are still running, so a line has to be in the file without waiting
    // for the shutdown.
    std::istringstream lines(ReadText(run.dataDirectory() / "events.jsonl"));
    // One JSON object to a line. A line cut short or left empty makes parse() throw and fails the
    // test. Lines of other services are skipped, so just the order of the opened addresses
    // matters.
    for (std::string text; std::getline(lines, text);) {
        const auto line = nlohmann::json::parse(text);
        if (line["service"] == "application")
            opened.push_back(line["call"].get<std::string>() + " " + line["name"].get<std::string>() + " frame " +
                             std::to_string(line["frame"].get<int>()));
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"OpenURL https://herocity.example/privacy frame 1",
                                                "OpenURL https://herocity.example/rate frame 1"}));
    // The summary keeps its own count by service, which must agree with the two lines found in the
    // file.
    nlohmann::json summary;
    services::Services::Current().Describe(summary);
    EXPECT_EQ(summary["serviceCalls"]["application"], 2);
}

// Looks for the real key and ids in the event log and in the game's log, then for the setting
// names that stand in for them.
TEST(ServiceEventLog, NamesEveryAdUnitAndKeyByItsSettingAndKeepsThemOutOfTheGamesLog) {
    engine::testing::TestEngine run({.persistentData = true});
    const services::ServiceSettings settings = services::Services::Current().settings();
    PlayAds(run);
    // Needs the ad manager that PlayAds built, and comes after its 12 seconds so that an
    // interstitial has had time to load; the 400 steps after it let the showing run its course.
    Ads_Manager::Instance->ShowInterstitial();
    run.Step(400);
    const std::string events = ReadText(run.dataDirectory() / "events.jsonl");
    std::vector<std::string> secrets = {settings.mediation.sdkKey};
    // Iterates over pointers so that the unit lists of the mediation and the network aren't
    // copied.
    for (const auto* units : {&settings.mediation.units, &settings.network.units})
        for (const auto& unit : *units) secrets.push_back(unit.id);
    for (const std::string& secret : secrets) {
        EXPECT_EQ(events.find(secret), std::string::npos);
        for (const auto& entry : run.log().entries()) EXPECT_EQ(entry.message.find(secret), std::string::npos);
    }
    // Keeps the search above from passing on an empty log: the events must be there, under these
    // names. The last entry also fixes the compact form, with no space after the colon.
    for (const char* name : {"\"MaxSdkKey\"", "\"LovinBanner\"", "\"LovinInterstitial\"", "\"Max:LovinInterstitial\"",
                             "\"ADMOB_INTERTITIAL_AD_ID\"", "\"ad_unit_name\":\"LovinAppOpen\""})
        EXPECT_NE(events.find(name), std::string::npos) << name;
    // The text must match letter for letter, spelling included. Its ID field holds the setting's
    // name where the unit's id would otherwise appear.
    EXPECT_TRUE(run.Logged(LogLevel::Error, "Format:appOpen Netwok:house rev:0.004 ID:LovinAppOpen"));
}

}  // namespace
