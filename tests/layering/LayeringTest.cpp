// The layers are a build fact: every #include of the product points down the layer order, and the
// engine's folders include each other without a cycle.
//
//   engine < kits, services < abilities < vehicles < shell < hero < modes < scenes < app
//
// kits and services include the engine only. Within the game folders (abilities ... modes) an
// upward include is allowed only where the game's design has one subsystem call into a later one; each
// such include is listed below with its reason. Every source of a game folder sits in one of its rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One edge of the include graph. Both ends are compared as plain text, so headers have to be
// written relative to the source root to be recognised as part of a layer.
struct Include {
    std::string from;  // the including file, relative to the source root
    std::string to;    // the included header, as written
};

// Excuses exactly one including file and one header. Another file of the same folder, or another
// header of the same target folder, needs an entry of its own.
struct AllowedUpward {
    const char* from;
    const char* to;
    const char* why;
};

// Where a subsystem calls into a later one by design. Each include sits in a .cpp, its header
// forward-declaring; a type that a lower layer needs moves down to it instead (the motor's
// `VehicleType` is in abilities/core).
const AllowedUpward kAllowedUpward[] = {
    {"abilities/core/zkThirdPersonMotor.cpp", "vehicles/motorcycle/zkMotorcycleRider.h",
     "the motor looks up the motorcycle rider among the hero's abilities"},
    {"abilities/core/zkThirdPersonMotor.cpp", "vehicles/riding/zkVehicleRider.h",
     "the motor looks up the vehicle rider among the hero's abilities"},
    {"abilities/core/zkThirdPersonMotor.cpp", "vehicles/riding/zkVehicleAssistant.h",
     "the motor reads the ridden vehicle's kind"},
    {"abilities/core/ChainedActions.cpp", "vehicles/motorcycle/zkMotorcycleRider.h",
     "an ability that starts during a ride may end it (a dismount)"},
    {"abilities/core/ChainedActions.cpp", "vehicles/riding/zkVehicleRider.h",
     "an ability that starts during a ride may end it"},
    {"abilities/grappling/zkGrapplingRopeAim.cpp", "hero/hub/HeroPlayerSkinsHandler.h",
     "the rope aims through the gameplay hub's crosshair and shows the hub's rope marker and button"},
    {"abilities/grappling/zkGrapplingRopeAim.cpp", "hero/controller/SuperHero_CharacterController.h",
     "a hero busy with a power, or with something in hand, takes no new rope aim"},
    {"vehicles/motorcycle/zkMotorcycle.cpp", "hero/hub/HeroPlayerSkinsHandler.h",
     "the motorcycle reports every dismount to the gameplay hub"},
    {"vehicles/motorcycle/zkMotorcycleRider.cpp", "hero/hub/HeroPlayerSkinsHandler.h",
     "the rider mounts only the motorbike the gameplay hub holds"},
    {"vehicles/riding/zkCarAssistantXVB.cpp", "hero/hud/HeroUIManager.h",
     "the boarded car and its camera are handed to the game's car HUD"},
    {"vehicles/riding/zkCarAssistantXVB.cpp", "hero/hub/HeroPlayerSkinsHandler.h",
     "an armed car shows the hub's fire button while it is driven"},
    {"vehicles/riding/zkCarAssistantXVB.cpp", "modes/stunts/CarHandler.h",
     "boarding reads the game's switches of the car (the tank, its weapon)"},
    {"vehicles/riding/zkVehicleRiderHub.cpp", "hero/hud/HeroUIManager.h",
     "the door search falls back on the door the car HUD saw touched; a forced exit resets the HUD"},
    {"hero/hub/HeroPlayerSkinsHandler.cpp", "modes/population/PedestrianManager.h",
     "the hub points the pedestrian pool at the active body"},
    {"hero/hub/HeroPlayerSkinsHandler.cpp", "modes/population/VehicleSpawner.h",
     "the hub points the reward-vehicle spawner at the active body"},
    {"vehicles/riding/zkVehicleRiderHub.cpp", "hero/hub/HeroPlayerSkinsHandler.h",
     "a forced exit gives the hub's on-foot controls back"},
    {"hero/hub/HubOffers.cpp", "modes/missions/HeroFishModeController.h",
     "the offer timer shows an interstitial rather than an offer while the fish mission runs"},
    {"hero/hub/HubOffers.cpp", "modes/missions/HeroHelicopterModeController.h",
     "the offer timer shows an interstitial rather than an offer while the vehicle-destroying mission runs"},
    {"hero/hub/HubOffers.cpp", "modes/missions/HeroBoatModeController.h",
     "the offer timer shows an interstitial rather than an offer while the shark hunt runs"},
    {"hero/hud/HeroUIManager.cpp", "modes/missions/HeroHelicopterModeController.h",
     "leaving the car ends the vehicle-destroying mission"},
    {"hero/hud/HeroUIManager.cpp", "modes/missions/TrafficCarSpawner.h",
     "only a traffic car is taken out of the traffic when the hero takes it"},
    {"hero/hud/HeroUIManager.cpp", "modes/stunts/CarHandler.h",
     "an offered special car, the tank's rams, the boat's wake and the car's fire button"},
    {"hero/hud/HeroUIManager.cpp", "modes/stunts/HeroDistanceTracker.h",
     "the distance task runs while the hero drives"},
    {"hero/hud/OfferZoneRules.cpp", "modes/missions/TrafficCarSpawner.h",
     "a traffic car's door names its drivable counterpart and its picture"},
    {"hero/hud/OfferZoneRules.cpp", "modes/stunts/CarHandler.h",
     "the door of an offered special car opens the car offer"},
    {"hero/hub/HubGrants.cpp", "modes/missions/HeroHelicopterModeController.h",
     "the car mission's grant starts the vehicle-destroying mission"},
    {"hero/controller/HeroTargeting.cpp", "modes/missions/TrafficCarSpawner.h",
     "the laser wrecks a traffic car by the wreck rule its hooks carry"},
    {"hero/controller/FootCollider.cpp", "modes/missions/TrafficCarSpawner.h",
     "a struck traffic car leaves the road by the wreck rule its hooks carry"},
    {"hero/hub/HubRides.cpp", "modes/missions/HeroFishModeController.h",
     "leaving the crocodile or the shark ends the fish mission that runs"},
    {"hero/hub/HubRides.cpp", "modes/missions/HeroHelicopterModeController.h",
     "leaving the helicopter ends the vehicle-destroying mission that runs"},
    {"hero/hub/HubRides.cpp", "modes/missions/HeroBoatModeController.h",
     "the boat ride brings the shark hunt's boats and ends the hunt that runs"},
    {"hero/hub/HubGrants.cpp", "modes/missions/HeroFishModeController.h",
     "the creature's grant with the fish mission starts the mission that does not run yet"},
    {"hero/hub/HubGrants.cpp", "modes/missions/HeroHelicopterModeController.h",
     "the helicopter's grant with the vehicle-destroying mission starts the mission"},
    {"hero/hub/HubGrants.cpp", "modes/missions/HeroBoatModeController.h",
     "the boat's grant with the shark hunt starts the hunt that does not run yet"},
    {"hero/hub/HubPhone.cpp", "modes/population/VehicleSpawner.h",
     "the phone's car and bike picks are handed to the reward-vehicle spawner"},
    {"hero/hub/HubLevelRides.cpp", "modes/missions/HeroHelicopterModeController.h",
     "a driving level ends the vehicle-destroying mission"},
    {"hero/hub/HubLevelRides.cpp", "modes/stunts/CarHandler.h",
     "the car driven before a driving level comes back with its fire button when it carries a gun"},
    {"hero/hub/HubRampAndParking.cpp", "modes/stunts/FinishPointHandler.h",
     "ending a driving level switches off the finish camera of the level's car or parking level"},
    {"hero/hub/HubModes.cpp", "modes/shooting/HeroBottleShootingGameManager.h",
     "the bottle range's mission button accepts the mode's level"},
    {"hero/hub/HubModes.cpp", "modes/shooting/HeroDuckShootingGameManager.h",
     "the duck pond's mission button accepts the mode's level"},
    {"hero/hub/HubModes.cpp", "modes/stunts/HeroJungleStuntGameManager.h",
     "the jungle stunt's mission button accepts the mode's level"},
    {"hero/hub/HubModes.cpp", "modes/stunts/CarHandler.h",
     "a weapon car brought back after the jungle stunt gets its fire button back"},
    {"hero/hub/HubModes.cpp", "modes/missions/HeroFishModeController.h",
     "the creature mission buttons start the fish mission when it is not running"},
    {"hero/hub/HubModes.cpp", "modes/missions/HeroHelicopterModeController.h",
     "a mode's start and end leave the vehicle-destroying mission when it runs"},
    {"hero/hub/HubModes.cpp", "modes/missions/HeroBoatModeController.h",
     "the boat's mission button starts the shark hunt when it is not running"},
    {"hero/controller/HeroContact.cpp", "modes/missions/TrafficCarSpawner.h",
     "a traffic car knocked on contact leaves the road for its wreck by the wreck rule"},
    {"hero/controller/HeroPickVehicle.cpp", "modes/missions/TrafficCarSpawner.h",
     "a traffic car picked or summoned is swapped for its wreck by the wreck rule"},
    {"hero/controller/HeroAreaPowers.cpp", "modes/missions/TrafficCarSpawner.h",
     "a traffic car in an area blast becomes its wreck by the wreck rule"},
    {"hero/controller/StonePhysics.cpp", "modes/missions/TrafficCarSpawner.h",
     "a traffic car a thrown object hits explodes and leaves the road by the wreck rule"},
    {"hero/forms/BuffaloController.cpp", "modes/missions/TrafficCarSpawner.h",
     "a traffic car the buffalo rams becomes its wreck by the wreck rule"},
    {"hero/controller/HeroRopePull.cpp", "modes/missions/TrafficCarSpawner.h",
     "a traffic car the rope is thrown at is swapped for its wreck by the wreck rule"},
};

// The rooms of each game folder, by what lives there.
const std::map<std::string, std::set<std::string>> kRooms = {
    {"abilities", {"core", "casts", "grappling", "lockon", "flying", "swimming", "wallrun"}},
    {"vehicles", {"motorcycle", "riding", "weapons"}},
    {"shell", {"menu", "ads", "analytics", "ui"}},
    {"hero", {"controller", "hub", "forms", "hud", "aircraft"}},
    {"modes", {"shooting", "missions", "stunts", "rides", "population", "spawner"}},
};

// Rank of a top-level layer; folders of one rank may not include each other (kits and services).
int RankOf(const std::string& top) {
    // A lower number is a lower layer, and includes must go to a strictly lower number. A new
    // layer has to be added here and to the folder list in ScanSources; with a rank alone its
    // files would not be scanned.
    static const std::map<std::string, int> ranks = {
        {"engine", 0}, {"kits", 1}, {"services", 1}, {"abilities", 2}, {"vehicles", 3},
        {"shell", 4},  {"hero", 5}, {"modes", 6},    {"scenes", 7},    {"app", 8},
    };
    auto found = ranks.find(top);
    // -1 stands for a name that is not a layer, such as the bare "Foo.h" of an include written
    // without its folder. Callers must test for it, because it compares lower than every real
    // rank.
    return found == ranks.end() ? -1 : found->second;
}

// "hero/hub/HubRides.cpp" gives "hero". Without a slash, find returns npos and the whole string
// comes back.
std::string TopOf(const std::string& path) { return path.substr(0, path.find('/')); }

// "engine/physics/RigidBody.h" -> "engine/physics"
std::string FolderOf(const std::string& path) {
    // Deeper folders are cut to two levels, so "engine/a/b/X.h" gives "engine/a", while
    // "engine/X.h" gives "engine". Without a slash, first + 1 wraps round to 0, the second search
    // finds nothing either, and the whole string is returned.
    const auto first = path.find('/');
    const auto second = path.find('/', first + 1);
    return second == std::string::npos ? path.substr(0, first) : path.substr(0, second);
}

bool IsGameLayer(const std::string& top) {
    const int rank = RankOf(top);
    // Ranks 2 to 6 are abilities to modes. The range depends on the numbers in RankOf, so
    // renumbering the layers means changing it too.
    return rank >= 2 && rank <= 6;
}

// HEROCITY_SOURCE_DIR has to be defined at compile time as the path of the folder that holds the
// layers.
const fs::path kRoot = HEROCITY_SOURCE_DIR;

// Every .h and .cpp of the product, relative to the source root.
std::vector<std::string> ScanSources() {
    std::vector<std::string> found;
    for (const char* layer :
         {"engine", "kits", "services", "abilities", "vehicles", "shell", "hero", "modes", "scenes", "app"}) {
        // Iterating over a missing folder would throw. Skipping it means that a wrong root yields
        // an empty list, which the include count in the first test turns into a clear failure.
        if (!fs::exists(kRoot / layer)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / layer)) {
            const auto ext = entry.path().extension();
            // The path is stored with forward slashes on every platform, which TopOf, FolderOf and
            // the exception table rely on.
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                found.push_back(fs::relative(entry.path(), kRoot).generic_string());
        }
    }
    return found;
}

const std::vector<std::string>& ProductSources() {
    // The tree is walked on the first call and the list is kept for the rest of the run, so the
    // tests all judge the same set of files.
    static const std::vector<std::string> sources = ScanSources();
    return sources;
}

std::vector<Include> ScanProduct() {
    // Matches quoted includes only, with optional spaces around the hash sign; headers in angle
    // brackets are left out. The anchor at the start of the line skips an include behind a line
    // comment. The scan reads text and does not evaluate conditions, so an include inside an #if
    // block counts on every platform.
    const std::regex local(R"(^\s*#\s*include\s+"([^"]+)\")");
    std::vector<Include> found;
    for (const std::string& from : ProductSources()) {
        std::ifstream in(kRoot / from);
        std::string line;
        // Holds positions inside `line`, so the header's name is copied into the result before the
        // next line is read.
        std::smatch match;
        while (std::getline(in, line))
            if (std::regex_search(line, match, local)) found.push_back({from, match[1]});
    }
    return found;
}

const std::vector<Include>& ProductIncludes() {
    // Filled once from the cached source list; later callers get the same vector, so the files are
    // read a single time.
    static const std::vector<Include> includes = ScanProduct();
    return includes;
}

bool Allowed(const Include& include) {
    // Both ends must match in full. The comparison is by content, since the left side is a
    // std::string.
    return std::any_of(std::begin(kAllowedUpward), std::end(kAllowedUpward),
                       [&](const AllowedUpward& a) { return include.from == a.from && include.to == a.to; });
}

// One indented line each, for a failure message.
std::string Listed(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += "  " + line + "\n";
    return all;
}

// Whether `from` may include `to` by the layer order alone.
bool PointsDown(const Include& include) {
    const std::string fromTop = TopOf(include.from), toTop = TopOf(include.to);
    // Includes within one layer pass here before any ranks are compared, since equal ranks would
    // fail the last test. Cycles inside the engine are looked for separately, in the last test.
    if (fromTop == toTop) return true;
    const int fromRank = RankOf(fromTop), toRank = RankOf(toTop);
    // Has to come before the comparison of ranks: an unknown target has rank -1 and would
    // otherwise count as lying below everything.
    if (toRank < 0) return false;
    // By rank alone the app could include every other layer; this narrows it to two besides
    // itself.
    if (fromTop == "app") return toTop == "scenes" || toTop == "engine";  // the app knows the scenes only
    // Strictly lower, so kits and services, both of rank 1, can't include each other. From hero
    // (5) to shell (4) passes, and from hero to modes (6) does not.
    return toRank < fromRank;
}

TEST(Layering, EveryIncludePointsDownTheLayers) {
    const auto& includes = ProductIncludes();
    // With no includes found, the loop below would have nothing to object to and the test would
    // pass. The threshold makes a wrong root or an empty scan stop the test instead.
    ASSERT_GT(includes.size(), 100u) << "the source tree was not found at " << HEROCITY_SOURCE_DIR;
    std::vector<std::string> upward;
    for (const Include& include : includes) {
        if (PointsDown(include)) continue;
        // The exception table counts only between game folders, so an entry for an engine or kits
        // file would not excuse its include.
        const bool gameToGame = IsGameLayer(TopOf(include.from)) && IsGameLayer(TopOf(include.to));
        // For example, zkMotorcycle.cpp in vehicles (3) includes a header of hero (5). That
        // doesn't point down, but both are game layers and the pair is listed, so it passes.
        if (gameToGame && Allowed(include)) continue;
        // Offenders are collected rather than failed one by one, so a single run names them all.
        upward.push_back(include.from + " -> " + include.to);
    }
    EXPECT_TRUE(upward.empty()) << "upward includes:\n" << Listed(upward);
}

TEST(Layering, EveryAllowedUpwardIncludeIsStillThere) {
    // A stale exception would let a later upward include through unnoticed.
    const auto& includes = ProductIncludes();
    // Goes through the table in the other direction from the test above, looking for each
    // exception among the includes that were really found.
    for (const AllowedUpward& allowed : kAllowedUpward) {
        const bool present = std::any_of(includes.begin(), includes.end(), [&](const Include& i) {
            return i.from == allowed.from && i.to == allowed.to;
        });
        EXPECT_TRUE(present) << allowed.from << " no longer includes " << allowed.to << ": drop the exception";
        // Keeps the upward dependency inside one source file. In a header it would spread to every
        // file that includes that header, and the lower layer as a whole would come to depend on
        // the upper one.
        EXPECT_TRUE(std::string_view(allowed.from).ends_with(".cpp"))
            << allowed.from << " is a header: forward-declare, or move the type it needs down";
    }
}

TEST(Layering, EveryGameSourceSitsInARoomOfItsFolder) {
    std::vector<std::string> outside;
    for (const std::string& source : ProductSources()) {
        const auto rooms = kRooms.find(TopOf(source));
        // Layers without an entry in kRooms, such as engine or scenes, have no fixed rooms and are
        // passed over.
        if (rooms == kRooms.end()) continue;
        const std::string folder = FolderOf(source);  // "hero/hub", or "hero" for a file at the top
        // A file directly in the game folder fails by the first condition. Otherwise the part
        // after the slash is looked up, so "hero/hub" asks for "hub". FolderOf stops at two
        // levels, so a file in a subfolder of a room counts as being in that room.
        if (folder == rooms->first || !rooms->second.contains(folder.substr(folder.find('/') + 1)))
            outside.push_back(source);
    }
    EXPECT_TRUE(outside.empty()) << "sources outside their folder's rooms:\n" << Listed(outside);
}

TEST(Layering, TheEnginesFoldersIncludeEachOtherWithoutACycle) {
    // Maps each engine folder to the folders it includes. Sorted containers make the search order,
    // and so the reported cycle, the same on every run.
    std::map<std::string, std::set<std::string>> edges;
    for (const Include& include : ProductIncludes()) {
        if (TopOf(include.from) != "engine" || TopOf(include.to) != "engine") continue;
        const std::string from = FolderOf(include.from), to = FolderOf(include.to);
        // Includes within one folder are left out, as each would look like a cycle of length one.
        if (from != to) edges[from].insert(to);
    }
    // Depth-first search; a folder met again on the current path closes a cycle.
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    // The folders from the start of the search down to the current one, in order; it is kept to
    // spell out the cycle, which the states alone could not do.
    std::vector<std::string> path;
    std::string cycle;
    // A std::function rather than a plain lambda, because the body calls itself by name.
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        // Looking up a folder that includes nothing adds an empty entry to the map while the outer
        // loop below is walking it. That is allowed because inserting into a std::map leaves
        // iterators and references valid; an unordered map could rehash here.
        for (const std::string& next : edges[folder]) {
            // Once a cycle is recorded, the remaining neighbours are skipped on every level of the
            // recursion, so only the first cycle is reported.
            if (!cycle.empty()) return;
            if (state[next] == 1) {
                // Copies the path from the first visit of `next` to its end, then closes the ring
                // with `next`. With core, ui and scenes on the path and scenes including ui, the
                // text reads ui -> scenes -> ui; core led there but is not part of the cycle.
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) cycle += *it + " -> ";
                cycle += next;
            } else if (state[next] == 0) {
                // A folder in state 2 is not entered again, since everything reachable from it has
                // already been searched; each folder is therefore expanded at most once.
                visit(next);
            }
        }
        path.pop_back();
        // Done only after all neighbours, so that a folder reached by two separate routes is not
        // mistaken for one that is still on the path.
        state[folder] = 2;
    };
    // Tries each folder as a start, because one search reaches only what its first folder includes
    // directly or indirectly.
    for (const auto& [folder, targets] : edges)
        if (state[folder] == 0 && cycle.empty()) visit(folder);
    EXPECT_TRUE(cycle.empty()) << "folder cycle: " << cycle;
}

}  // namespace
