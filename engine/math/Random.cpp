/*
 * Turns a seeded stream of 32-bit draws into numbers, points and rotations. The floats and shapes
 * draw through value(), and that and the integer Range draw through NextUInt, which advances the
 * four-word state. Adding, dropping or reordering a draw therefore changes what later calls return
 * for the same seed. The Random statics all use one shared generator.
 */
#include "engine/math/Random.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace {

constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr float kTwoPi = 2.0f * Mathf::PI;

}  // namespace

void RandomGenerator::InitState(std::uint32_t seed) {
    // SplitMix64 advances mix by reference, so the two calls give different halves, and
    // neighbouring seeds start from very different states.
    std::uint64_t mix = seed;
    const std::uint64_t low = SplitMix64(mix);
    const std::uint64_t high = SplitMix64(mix);
    state_[0] = static_cast<std::uint32_t>(low);
    state_[1] = static_cast<std::uint32_t>(low >> 32);
    state_[2] = static_cast<std::uint32_t>(high);
    state_[3] = static_cast<std::uint32_t>(high >> 32);
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0u) state_[0] = 1u;  // the one state that never moves
}

std::uint32_t RandomGenerator::NextUInt() {
    // The result and t both need state_[1] as it was before the update. The lines after them must
    // keep their order, since each reads words that earlier ones changed.
    const std::uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

int RandomGenerator::Range(int min, int max) {
    // An empty or reversed range returns without a draw, leaving the sequence where it was.
    if (max <= min) return min;
    // The subtraction is done in 64 bits because max - min can exceed an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // The high half of the product scales the draw to 0..span - 1: with span 10, a draw of
    // 0x80000000 gives 5.
    const std::uint64_t offset = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(offset));
}

// The top 24 bits fit a float exactly, and the largest, 16777215, gives exactly 1.
float RandomGenerator::value() { return static_cast<float>(NextUInt() >> 8) / 16777215.0f; }

float RandomGenerator::Range(float min, float max) {
    const float t = value();
    // min + (max - min) may round away from max, so the top draw returns it directly; the clamp
    // also accepts reversed bounds.
    if (t == 1.0f) return max;
    return Mathf::Clamp(min + (max - min) * t, Mathf::Min(min, max), Mathf::Max(min, max));
}

Vector3 RandomGenerator::onUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even z gives evenly spread points.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, kTwoPi);
    const float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector3 RandomGenerator::insideUnitSphere() {
    const Vector3 direction = onUnitSphere();
    // Volume grows with the cube of the radius, so the cube root keeps the density even: 0.125
    // gives radius 0.5.
    return direction * std::cbrt(value());
}

Vector2 RandomGenerator::insideUnitCircle() {
    const float angle = Range(0.0f, kTwoPi);
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Quaternion RandomGenerator::rotation() {
    const float u1 = value();
    const float u2 = Range(0.0f, kTwoPi);
    const float u3 = Range(0.0f, kTwoPi);
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}.normalized();
}

RandomGenerator& Random::global() {
    // Built on the first call, so other static initialisers can already draw from it.
    static RandomGenerator generator;
    return generator;
}

void Random::InitState(std::uint32_t seed) { global().InitState(seed); }
int Random::Range(int min, int max) { return global().Range(min, max); }
float Random::Range(float min, float max) { return global().Range(min, max); }
std::size_t Random::Index(std::size_t count) { return static_cast<std::size_t>(Range(0, static_cast<int>(count))); }
float Random::value() { return global().value(); }
Vector3 Random::insideUnitSphere() { return global().insideUnitSphere(); }
Vector3 Random::onUnitSphere() { return global().onUnitSphere(); }
Vector2 Random::insideUnitCircle() { return global().insideUnitCircle(); }
Quaternion Random::rotation() { return global().rotation(); }

}  // namespace engine
