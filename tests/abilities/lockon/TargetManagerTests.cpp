// The target manager's search, its choice of the current target and the lock, with dummies placed by
// angle and distance in front of a camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "LockOnFixture.h"
#include "kits/third_person/health/vHealthController.h"

namespace lockontest {
namespace {

using Direction = zkTargetManager::TargetDirection;

// Compares addresses, so two targets with the same name stay distinct. An empty list gives false.
bool Holds(const zkTargetManager::TargetList& list, const zkTarget& target) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<zkTarget>& entry) { return entry.get() == &target; });
}

TEST_F(TargetRangeTest, TheSelectionMovesOnlyWhenTheBestCandidateLeadsByTheThreshold) {
    BuildRange();
    // Leaves the angle to decide; both dummies stand at 10 m anyway.
    manager().useSortByDistance = false;
    zkTarget& a = Dummy("A", 20, 10);
    zkTarget& b = Dummy("B", 170, 10);
    struct Case {
        float lead;  // degrees nearer the view direction than A
        const char* current;
    };
    // The threshold lies between 4.9 and 5.1 degrees. With a lead of 5.1, B stands at 14.9 degrees
    // against A's 20 and takes over; with 4.9 it stands at 15.1 and A stays.
    for (const Case& c : {Case{2, "A"}, Case{4.9f, "A"}, Case{5.1f, "B"}, Case{15, "B"}}) {
        SCOPED_TRACE(c.lead);
        // Also undoes the previous case: once B has been chosen, the next case has to start from A
        // again.
        Place(b, 170, 10);  // behind: A alone is a candidate
        Search();
        ASSERT_EQ(Current(), "A");
        Place(b, 20 - c.lead, 10);
        Search();
        EXPECT_EQ(Current(), c.current);
        // Being selected does not lock a target.
        EXPECT_FALSE(a.isLocked);
    }
}

TEST_F(TargetRangeTest, WithTheDistanceSortTheNearestCandidateWinsOverTheSmallestAngle) {
    BuildRange();
    // Near wins by distance, 10 m to 30 m, and Ahead by angle, 2 degrees to 20, so the two sorts
    // give different winners.
    Dummy("Near", 20, 10);
    Dummy("Ahead", 2, 30);
    for (const bool sort : {true, false}) {
        SCOPED_TRACE(sort);
        manager().useSortByDistance = sort;
        // Clears the previous pass's choice, so the threshold for changing the selection plays no
        // part.
        manager().currentTarget.Reset();
        Search();
        EXPECT_EQ(Current(), sort ? "Near" : "Ahead");
        EXPECT_EQ(manager().targetList.front()->targetName, Current());
    }
}

TEST_F(TargetRangeTest, AnOffScreenEnemyIsMarkedByItsSideAndIsNoCandidate) {
    BuildRange();
    zkTarget& target = Dummy("T", 0, 10);
    struct Case {
        float angle;
        Direction direction;
        bool onScreen;
    };
    // Beyond about 45 degrees a target leaves the 16:9 view; from 90 on it is behind the camera.
    for (const Case& c :
         {Case{0, Direction::Front, true}, Case{60, Direction::Left, false}, Case{-60, Direction::Right, false},
          Case{100, Direction::Back, false}, Case{-150, Direction::Back, false}, Case{180, Direction::Back, false}}) {
        SCOPED_TRACE(c.angle);
        Place(target, c.angle, 10);
        Search();
        EXPECT_EQ(target.isOnScreen, c.onScreen);
        EXPECT_EQ(target.targetDirection, c.direction);
        // Off screen the target keeps its place in the indicator list and loses the one among the
        // candidates.
        EXPECT_TRUE(Holds(manager().targetIndicatorList, target));
        EXPECT_EQ(Holds(manager().targetList, target), c.onScreen);
        EXPECT_EQ(Current(), c.onScreen ? "T" : "none");
    }
}

TEST_F(TargetRangeTest, MaxDistanceZeroOrLessIsUnlimitedAndATargetExactlyAtItCounts) {
    BuildRange();
    zkTarget& target = Dummy("T", 0, 10);
    struct Case {
        float maxDistance;
        float distance;
        bool candidate;
    };
    // The limit itself is included: 50 m counts at a limit of 50, and 50.5 m does not. Beyond it a
    // target leaves both lists, unlike an off-screen one, which is still marked.
    for (const Case& c : {Case{0, 500, true}, Case{-1, 500, true}, Case{50, 50, true}, Case{50, 50.5f, false}}) {
        SCOPED_TRACE(c.distance);
        manager().maxDistance = c.maxDistance;
        Place(target, 0, c.distance);
        Search();
        // The player's offset and the aim point are both at eye height, so the measured distance
        // equals the distance on the ground.
        EXPECT_FLOAT_EQ(target.distance, c.distance);
        EXPECT_EQ(Holds(manager().targetList, target), c.candidate);
        EXPECT_EQ(Holds(manager().targetIndicatorList, target), c.candidate);
    }
}

TEST_F(TargetRangeTest, AManualLockIsLostOffScreenButAnAutomaticOneIsKept) {
    BuildRange();
    zkTarget& target = Dummy("T", 10, 10);
    Dummy("Other", 0, 30);
    // The manual pass has to come first, because the automatic lock is not switched off again.
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        Place(target, 10, 10);
        if (automatic) {
            manager().SetAutoLockOn(true);  // searches at once and locks the best
            // In automatic mode the press returns null and leaves the lock where it is.
            EXPECT_EQ(manager().ChangeLockOnTarget(), nullptr);
        } else {
            Search();
            EXPECT_EQ(manager().ChangeLockOnTarget(), nullptr);  // the first press locks the selection
        }
        ASSERT_TRUE(target.isLocked);
        Place(target, 70, 10);
        // Run without a search, which shows that updating the indicators is what drops the manual
        // lock.
        manager().UpdateIndicators();
        EXPECT_EQ(target.isLocked, automatic);
        // A locked current target stays current although it is no candidate any more.
        Search();
        EXPECT_EQ(Current(), automatic ? "T" : "Other");
    }
}

TEST_F(TargetRangeTest, TheLockCyclesThroughTheCandidatesAndFromTheLastBackToTheFirst) {
    BuildRange();
    // Distances of 10, 20 and 30 m set the order of the cycle: A, B, C.
    zkTarget& a = Dummy("A", 0, 10);
    zkTarget& b = Dummy("B", 10, 20);
    zkTarget& c = Dummy("C", -10, 30);
    Search();
    ASSERT_EQ(Current(), "A");
    // Null means that the press locked the current target in place; a press that moves the lock
    // returns the new target.
    EXPECT_EQ(manager().ChangeLockOnTarget(), nullptr);
    EXPECT_EQ(Current(), "A");
    EXPECT_TRUE(a.isLocked);
    for (zkTarget* next : {&b, &c, &a}) {
        EXPECT_EQ(manager().ChangeLockOnTarget(), next);
        // A search must not pull the lock back to A, the nearest candidate.
        Search();
        EXPECT_EQ(manager().CurrentTarget(), next);
        // The flags add up as 0 or 1, so a sum of 1 means that the old lock was released.
        EXPECT_EQ(a.isLocked + b.isLocked + c.isLocked, 1);
        EXPECT_TRUE(next->isLocked);
    }
}

TEST_F(TargetRangeTest, ADeadEnemyLeavesWithItsIndicatorAndTheNextOneIsChosen) {
    BuildRange();
    zkTarget& near = Dummy("Near", 0, 5);
    Dummy("Far", 5, 15);
    Search();
    ASSERT_EQ(Current(), "Near");
    // Taken before the kill, because near must not be used once its object is gone. A Ref tests
    // false after its object is destroyed.
    const Ref<SceneObject> aimPoint = &near.gameObject();
    const Ref<zkIndicator> indicator = near.indicator;
    ASSERT_TRUE(indicator);
    EXPECT_EQ(aimPoint->name(), "Near_ZRKTarget");
    // 100 damage uses up the dummy's default health of 100. All that follows is checked without a
    // Step, so the removal happens within this call.
    near.healthController->TakeDamage(vDamage(100));
    EXPECT_EQ(manager().EnemyCount(), 1);
    EXPECT_FALSE(aimPoint);
    EXPECT_FALSE(indicator);
    EXPECT_EQ(Current(), "Far");  // the deregistration searched again
    // A target traces its steps at the debug level, below what the console shows by default.
    EXPECT_TRUE(Logged(LogLevel::Debug, "[ZRK-Target] Near_ZRKTarget RemoveTarget"));
    EXPECT_EQ(Count(LogLevel::Warning), 0);
}

TEST_F(TargetRangeTest, WithoutAPlayerTheSearchAndTheLockDoNothing) {
    BuildRange(false);
    // Straight ahead at 10 m, where a registered player would get it as the current target.
    Dummy("T", 0, 10);
    Search();
    EXPECT_EQ(Current(), "none");
    EXPECT_EQ(manager().ChangeLockOnTarget(), nullptr);
}

TEST_F(TargetRangeTest, TheFirstManagerIsTheInstanceAndAnotherTakesOverOnceItGoes) {
    EXPECT_EQ(zkTargetManager::Instance(), nullptr);
    BuildRange();
    zkTargetManager* second = nullptr;
    Build([&](World& world) { second = &world.CreateObject("Second").AddComponent<zkTargetManager>(); });
    // A later manager does not replace the one already in place.
    EXPECT_EQ(zkTargetManager::Instance(), &manager());
    Destroy(manager().gameObject());
    EXPECT_EQ(zkTargetManager::Instance(), second);
}

// Needs no world, as the function works on a number and a buffer alone.
TEST(TargetDistanceText, WholeMetresRoundedHalvesAwayFromZeroAndGroupedByThrees) {
    struct Case {
        float metres;
        const char* text;
    };
    // Rounding comes before grouping, so 999.5 becomes 1000 and gains its comma. -0.4 rounds to
    // zero and shows no minus sign. NaN and infinity give an empty text of length 0.
    for (const Case& c :
         {Case{12.4f, "12m"}, Case{12.5f, "13m"}, Case{0.5f, "1m"}, Case{0, "0m"}, Case{-0.4f, "0m"},
          Case{999.4f, "999m"}, Case{999.5f, "1,000m"}, Case{1234567.0f, "1,234,567m"}, Case{-2.5f, "-3m"},
          Case{1e10f, "10,000,000,000m"},
          Case{std::numeric_limits<float>::max(), "340,282,346,638,528,859,811,704,183,484,516,925,440m"},
          Case{std::numeric_limits<float>::quiet_NaN(), ""}, Case{std::numeric_limits<float>::infinity(), ""}}) {
        // The longest case takes 39 digits, 12 commas, the m and the terminator, 53 characters in
        // all.
        char text[64];
        const int length = FormatTargetDistance(c.metres, text);
        EXPECT_STREQ(text, c.text) << c.metres;
        // The returned length leaves out the terminator: 3 for 12m.
        EXPECT_EQ(length, static_cast<int>(std::string(c.text).size()));
    }
}

}  // namespace
}  // namespace lockontest
