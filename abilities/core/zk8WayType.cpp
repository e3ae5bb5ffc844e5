/*
 * Sorts a movement input into one of eight directions or none, and reduces inputs to their signs.
 * The Get8WayType overloads filter out a near-zero input and pass the rest to Translate8WayType,
 * which compares each axis with fixed thresholds and not with an angle.
 */
#include "abilities/core/zk8WayType.h"

namespace {

constexpr float kZeroSquared = 1e-10f;
constexpr float kOn = 0.5f;       // an axis at least this far out points that way
constexpr float kCentre = 0.25f;  // an axis nearer zero than this points neither way

float SignOf(float value) { return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f; }
bool Centred(float value) { return -kCentre < value && value < kCentre; }

}  // namespace

zk8WayType EightWayTypeExtension::Get8WayType(const engine::Vector2& input) {
    return input.sqrMagnitude() < kZeroSquared ? zk8WayType::None : Translate8WayType(input);
}

zk8WayType EightWayTypeExtension::Get8WayType(const engine::Vector3& input) {
    // The zero test includes y but the direction does not, so a purely vertical input gets past
    // the test and still ends as None.
    return input.sqrMagnitude() < kZeroSquared ? zk8WayType::None : Translate8WayType({input.x, input.z});
}

// The bands leave gaps: (0.7, 0.1) is East and (0.7, 0.6) NorthEast, but (0.7, 0.3) is None, since
// 0.3 is neither centred nor far enough out.
zk8WayType EightWayTypeExtension::Translate8WayType(const engine::Vector2& input) {
    const float x = input.x, y = input.y;
    if (x >= kOn && y >= kOn) return zk8WayType::NorthEast;
    if (x >= kOn && Centred(y)) return zk8WayType::East;
    if (x >= kOn && y <= -kOn) return zk8WayType::SouthEast;
    if (y <= -kOn && Centred(x)) return zk8WayType::South;
    if (x <= -kOn && y <= -kOn) return zk8WayType::SouthWest;
    if (x <= -kOn && Centred(y)) return zk8WayType::West;
    if (x <= -kOn && y >= kOn) return zk8WayType::NorthWest;
    if (y >= kOn && Centred(x)) return zk8WayType::North;
    return zk8WayType::None;
}

// There is no dead zone here: (0.01, -3) becomes (1, -1).
engine::Vector2 EightWayTypeExtension::ClampInput(const engine::Vector2& input) {
    return {SignOf(input.x), SignOf(input.y)};
}

engine::Vector2 EightWayTypeExtension::ClampInput(const engine::Vector3& input) {
    return {SignOf(input.x), SignOf(input.z)};
}
