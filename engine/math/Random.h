#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

struct Vector2;
struct Vector3;
struct Quaternion;

// A float range given with an int bound (Range(0, 1.5f)) is a float range.
template <class A, class B>
concept MixedFloatRange = std::is_arithmetic_v<A> && std::is_arithmetic_v<B> &&
    (std::is_floating_point_v<A> || std::is_floating_point_v<B>);

// A seeded pseudo-random sequence (xoshiro128**): the same seed gives the same numbers on every machine.
// Integer ranges exclude the upper bound; float ranges include both bounds.
class RandomGenerator {
public:
    static constexpr std::uint32_t kDefaultSeed = 0x5EED1234u;

    RandomGenerator() : RandomGenerator(kDefaultSeed) {}
    explicit RandomGenerator(std::uint32_t seed) { InitState(seed); }
    void InitState(std::uint32_t seed);

    std::uint32_t NextUInt();
    // min <= n < max; min when max <= min. One draw per call.
    int Range(int min, int max);
    // Between min and max, both included.
    float Range(float min, float max);
    template <class A, class B>
    requires MixedFloatRange<A, B>
    float Range(A min, B max) { return Range(static_cast<float>(min), static_cast<float>(max)); }
    // 0..1, both included.
    float value();
    // The language-library style: 0 <= n < max, and min <= n < max.
    int Next(int max) { return Range(0, max); }
    int Next(int min, int max) { return Range(min, max); }

    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Vector2 insideUnitCircle();
    // A rotation drawn uniformly from all rotations.
    Quaternion rotation();

private:
    std::uint32_t state_[4] = {};
};

// The game-wide sequence, through statics. Seeded with RandomGenerator::kDefaultSeed until InitState.
class Random {
public:
    static void InitState(std::uint32_t seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    template <class A, class B>
    requires MixedFloatRange<A, B>
    static float Range(A min, B max) { return Range(static_cast<float>(min), static_cast<float>(max)); }
    // A position in a list of `count` elements, drawn as Range(0, count) draws it (one draw); 0 for an
    // empty list, which the caller checks before indexing.
    static std::size_t Index(std::size_t count);
    static float value();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    static Quaternion rotation();
    // The generator behind the statics, for code and tests that hand it on.
    static RandomGenerator& global();
};

}  // namespace engine
