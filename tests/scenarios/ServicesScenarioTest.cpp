// The app played for a minute: the event log holds every call the game made to a service, and the
// summary counts them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "app/Runner.h"
#include "app/Script.h"

namespace {

// Plays a script through the app's own runner for 60 s, then checks the two files the run leaves
// behind. Each line of the event log is checked for its shape and order and tallied by service;
// the expected calls are looked up among the lines, and the summary's counts are compared with the
// tally.
TEST(ServicesScenario, AMinuteOfTheGameLogsEveryServiceCallAndTheSummaryCountsThem) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const auto directory = std::filesystem::temp_directory_path() / ("herocity-services-" + std::to_string(::getpid()));
    // Preferences or logs left by an earlier process with the same id would otherwise change this
    // run.
    std::filesystem::remove_all(directory);
    herocity::ScriptError error;
    // The menu is open from about 15 s. The final choice at 33 s loads the world some 14 s later,
    // at about 47 s, which leaves time in the world before the run ends at 60 s.
    const auto script = herocity::ParseScript(
        "at 30 focus lost   # the player looks at another app\n"
        "at 31 focus gained\n"
        "at 32 click PlayButton\n"
        "at 33 click SelectFinalCharacter  # into the world through the loading panel and its interstitial\n",
        "test", error);
    ASSERT_TRUE(script) << error.Describe();
    herocity::RunOptions options;
    options.seconds = 60;
    options.dataDirectory = directory;
    options.summaryFile = directory / "summary.json";
    options.logLevel = engine::LogLevel::Off;
    ASSERT_EQ(herocity::Run(*script, options), 0);

    std::map<std::string, int> calls;
    std::set<std::string> seen;  // "service call name"
    long long lastFrame = 0;
    std::ifstream events(directory / "events.jsonl");
    for (std::string text; std::getline(events, text);) {
        // The ordered type keeps the keys as they stand in the line; the plain one would sort them
        // and the check of their order would mean nothing.
        const auto line = nlohmann::ordered_json::parse(text);
        std::vector<std::string> keys;
        for (const auto& item : line.items()) keys.push_back(item.key());
        ASSERT_EQ(keys, (std::vector<std::string>{"t", "frame", "service", "call", "name", "params"})) << text;
        ASSERT_TRUE(line["params"].is_object()) << text;
        // Several calls may fall in one frame, so the number may repeat but not go back.
        ASSERT_GE(line["frame"].get<long long>(), lastFrame) << text;
        lastFrame = line["frame"];
        ++calls[line["service"]];
        seen.insert(line["service"].get<std::string>() + " " + line["call"].get<std::string>() + " " +
                    line["name"].get<std::string>());
    }
    // A call without a name leaves its entry ending in a blank, as in "InitializeSdk " here.
    for (const char* expected :
         {"ads-mediation SetHasUserConsent ", "ads-mediation InitializeSdk ", "ads-mediation CreateBanner LovinBanner",
          "ads-mediation ShowAppOpenAd LovinAppOpen", "ads-network LoadInterstitial ADMOB_INTERTITIAL_AD_ID",
          "analytics LogEvent banner_shown_left", "analytics LogEvent ad_impression",
          "remote-config GetValue morvale_revenue_multiplier", "attribution TrackAdRevenue mediation_sdk",
          "analytics LogEvent FB_GamePlay"})
        EXPECT_TRUE(seen.count(expected)) << expected;

    std::ifstream summaryFile(directory / "summary.json");
    const auto summary = nlohmann::json::parse(summaryFile);
    EXPECT_EQ(summary["scene"]["index"], 2);
    for (const char* service : {"analytics", "ads-mediation", "ads-network", "remote-config", "attribution"})
        EXPECT_EQ(summary["serviceCalls"][service], calls[service]) << service;
    EXPECT_EQ(summary["adsShown"]["appOpen"], 2);  // the first one, then the return from the other app
    EXPECT_GE(summary["adsShown"]["banner"], 4);   // both, and again at their refresh every 30 s
    std::filesystem::remove_all(directory);
}

}  // namespace
