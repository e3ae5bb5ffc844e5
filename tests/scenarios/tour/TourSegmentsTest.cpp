// Each segment of the built-in tour, played alone from its checkpoint, as the game runs it and with
// every contact read a little farther apart or nearer than it is: the outcomes do not hang on contact
// noise at that level (about what a contact of our own and Bullet's differ by).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <ostream>
#include <string>
#include <tuple>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "scenes/tour/Tour.h"

namespace {

using scenarios::SegmentRun;

struct SegmentCase {
    const char* segment;
    void (*check)(SegmentRun&);
};

void PrintTo(const SegmentCase& segment, std::ostream* out) { *out << '"' << segment.segment << '"'; }

const SegmentCase kSegments[] = {
    {"on foot", scenarios::CheckOnFoot},
    {"soft flying", scenarios::CheckSoftFlying},
    {"traffic", scenarios::CheckTraffic},
    {"lock-on", scenarios::CheckLockOn},
    {"motorcycle", scenarios::CheckMotorcycle},
    {"wall run", scenarios::CheckWallRun},
    {"grappling", scenarios::CheckGrappling},
    {"car", scenarios::CheckCar},
    {"vehicle weapons", scenarios::CheckVehicleWeapons},
    {"enemies", scenarios::CheckEnemies},
    {"swimming", scenarios::CheckSwimming},
    {"offers", scenarios::CheckOffers},
    {"powers", scenarios::CheckPowers},
    {"grants", scenarios::CheckGrants},
    {"spawner", scenarios::CheckSpawner},
    {"fun-fair", scenarios::CheckFunFair},
    {"airplane", scenarios::CheckAirplane},
    {"air and sea", scenarios::CheckAirAndSea},
    {"mega ramp", scenarios::CheckMegaRamp},
    {"car parking", scenarios::CheckCarParking},
    {"bottle shooting", scenarios::CheckBottleShooting},
    {"duck shooting", scenarios::CheckDuckShooting},
    {"driving", scenarios::CheckDriving},
    {"throws", scenarios::CheckThrows},
    {"bodies", scenarios::CheckBodies},
    {"buffalo", scenarios::CheckBuffalo},
    {"rope pull", scenarios::CheckRopePull},
    {"fish mission", scenarios::CheckFishMission},
    {"vehicle mission", scenarios::CheckVehicleMission},
    {"shark hunt", scenarios::CheckSharkHunt},
    {"drive mission", scenarios::CheckDriveMission},
    {"jungle stunt", scenarios::CheckJungleStunt},
    {"tram", scenarios::CheckTram},
    {"traffic car", scenarios::CheckTrafficCar},
};

// Metres every contact reads farther apart (negative: nearer) than it is.
const float kContactShifts[] = {0, 1e-6f, -1e-6f, 1e-4f, -1e-4f};

class TourSegment : public SegmentRun, public ::testing::WithParamInterface<std::tuple<SegmentCase, float>> {};

TEST_P(TourSegment, PlaysOutFromItsCheckpoint) {
    const auto& [segment, shift] = GetParam();
    Start(segment.segment, shift);
    if (HasFatalFailure()) return;
    segment.check(*this);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<SegmentCase, float>>& info) {
    const auto& [segment, shift] = info.param;
    std::string name;
    for (const char* c = segment.segment; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    if (shift == 0) return name;
    const int exponent = static_cast<int>(std::lround(std::log10(std::fabs(shift))));
    return name + (shift > 0 ? "_ContactsFartherBy1em" : "_ContactsNearerBy1em") + std::to_string(-exponent);
}

INSTANTIATE_TEST_SUITE_P(Tour, TourSegment,
                         ::testing::Combine(::testing::ValuesIn(kSegments), ::testing::ValuesIn(kContactShifts)),
                         CaseName);

// Every segment of the tour that plays in the world has a check here.
TEST(TourSegments, EveryWorldSegmentIsChecked) {
    for (const scenes::TourSegment& segment : scenes::TourSegments()) {
        if (std::string(segment.name) == "menu") continue;
        const bool checked = std::any_of(std::begin(kSegments), std::end(kSegments), [&](const SegmentCase& c) {
            return std::string(c.segment) == segment.name;
        });
        EXPECT_TRUE(checked) << segment.name;
    }
}

}  // namespace
