/*
 * Checks that the random generator repeats its sequence for a given seed and keeps its results
 * within their ranges and shapes. Every generator here starts from a fixed seed, so a failure
 * repeats from run to run. The static functions share one global generator, which their test
 * reseeds before comparing it with a local one. Draws advance the state, so the order of calls is
 * part of the expected result.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
namespace {

// The generator is taken by reference, so a second call continues the sequence where the first one
// stopped.
std::vector<std::uint32_t> Draws(RandomGenerator& generator, int count) {
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < count; ++i) draws.push_back(generator.NextUInt());
    return draws;
}

TEST(Random, TheSameSeedGivesTheSameSequenceEverywhere) {
    // Pinned values: a change here changes every seeded run and every test built on exact draws.
    RandomGenerator one(1);
    EXPECT_EQ(Draws(one, 4), (std::vector<std::uint32_t>{1695105466u, 1423115009u, 634581793u, 1068227753u}));
    RandomGenerator dated(20240601u);
    std::vector<int> picks;
    for (int i = 0; i < 8; ++i) picks.push_back(dated.Range(0, 100));
    EXPECT_EQ(picks, (std::vector<int>{90, 68, 54, 27, 71, 22, 75, 2}));

    RandomGenerator a(77);
    RandomGenerator b(77);
    RandomGenerator c(78);
    const auto fromA = Draws(a, 16);
    EXPECT_EQ(fromA, Draws(b, 16));
    EXPECT_NE(fromA, Draws(c, 16));
    // Reseeding has to drop the 16 draws already made and start the sequence again.
    a.InitState(77);
    EXPECT_EQ(Draws(a, 16), fromA);
}

TEST(Random, StaticsDrawFromTheGlobalGenerator) {
    Random::InitState(1234);
    RandomGenerator same(1234);
    // Both sides must make the same calls in the same order; one draw too many on either side
    // would put all later comparisons out of step.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Random::Range(0, 1000), same.Range(0, 1000));
        EXPECT_EQ(Random::value(), same.value());
        // A float and an int bound together must choose the float range, not the int one.
        EXPECT_EQ(Random::Range(-2.0f, 2), same.Range(-2.0f, 2.0f));
        EXPECT_EQ(Random::Index(7), static_cast<std::size_t>(same.Range(0, 7)));
    }
    EXPECT_EQ(Random::Index(0), 0u);
    EXPECT_EQ(&Random::global(), &Random::global());
}

TEST(Random, IntRangesExcludeTheUpperBound) {
    RandomGenerator generator(5);
    std::array<int, 5> seen{};
    for (int i = 0; i < 5000; ++i) {
        const int n = generator.Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        // Adding 2 maps -2 to 2 onto the slots 0 to 4; the assertions above keep the index inside
        // the array.
        ++seen[static_cast<std::size_t>(n + 2)];
    }
    for (int count : seen) EXPECT_GT(count, 800);  // every value turns up about a fifth of the time

    struct Empty {
        int min;
        int max;
    };
    // An empty or reversed int range gives its lower bound.
    for (const Empty& e : {Empty{3, 3}, Empty{5, 2}, Empty{0, -1}}) EXPECT_EQ(generator.Range(e.min, e.max), e.min);
    EXPECT_EQ(generator.Next(1), 0);

    // The width of this range is 4294967295, too large for an int, so a plain subtraction of the
    // bounds would overflow.
    const int lowest = std::numeric_limits<int>::min();
    const int highest = std::numeric_limits<int>::max();
    for (int i = 0; i < 100; ++i) {
        const int n = generator.Range(lowest, highest);
        ASSERT_LT(n, highest);
    }
}

TEST(Random, FloatRangesIncludeBothBounds) {
    RandomGenerator generator(9);
    EXPECT_EQ(generator.Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 2000; ++i) {
        const float v = generator.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = generator.Range(0.1f, 0.7f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.7f);
        // Float bounds may come in reverse order, and the result still lies between them.
        const float reversed = generator.Range(1.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 1.0f);
    }
}

TEST(Random, ShapesStayInsideTheirShapes) {
    RandomGenerator generator(11);
    Vector3 sum = Vector3::zero;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 inside = generator.insideUnitSphere();
        ASSERT_LE(inside.magnitude(), 1.0f + 1e-6f);
        sum += inside;
        ASSERT_NEAR(generator.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(generator.insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        const Quaternion q = generator.rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // For points spread evenly through the ball, the average of 2000 typically lies about 0.017
    // from the centre, so 0.05 leaves room.
    EXPECT_LT((sum / 2000.0f).magnitude(), 0.05f);  // no drift to one side
}

}  // namespace
}  // namespace engine
