#pragma once
// One entry of the tween pool: a tween of a value, a shake, a delayed call or a sequence, with its
// timeline, its place in a sequence, what it writes and its callbacks. Internal to the kit.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "kits/tween/Tween.h"

namespace engine {
class Object;
}

namespace tween::detail {

inline constexpr std::uint32_t kNone = 0xFFFFFFFFu;

enum class Kind : std::uint8_t {
    Sequence,
    Call,
    Number,
    AnchorPos,
    AnchorPosX,
    AnchorPosY,
    Scale,
    ScaleX,
    ScaleY,
    Move,
    MoveY,
    LocalMove,
    LocalMoveX,
    LocalMoveY,
    Rotate,
    LocalRotate,
    Alpha,
    SliderValue,
    FillAmount,
    ShakePosition,
    ShakeRotation,
};

// A shake's random points are worked out from its seed when needed; the segment last used is kept, so
// that a shake played forwards draws each point once.
struct ShakeState {
    engine::Vector3 strength;
    float randomness = 90.0f;  // degrees
    int segments = 2;          // equal parts of the duration; the points between them are random
    bool snapping = false;
    bool fadeOut = true;
    std::uint32_t seed = 0;

    int cachedSegment = -1;  // the segment whose ends are below; -1: none yet
    engine::Vector3 segmentStart;
    engine::Vector3 segmentEnd;
    engine::Vector3 direction;  // of the last point drawn, unit length over the shaken axes
    int drawn = 0;              // points drawn from the seed so far
    engine::RandomGenerator random;
};

struct Node {
    // pool
    std::uint32_t generation = 1;  // bumped when the tween ends, so that its handles read inactive
    bool live = false;             // taken from the pool
    bool killed = false;
    Kind kind = Kind::Call;

    // timeline (seconds)
    float duration = 0.0f;  // one cycle
    float delay = 0.0f;
    float delayElapsed = 0.0f;
    float cycleTime = 0.0f;  // time into the current cycle
    float position = -1.0f;  // the cycle's local time last written; -1: never written
    int loops = 1;           // negative: endless
    int completedLoops = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool ignoreTimeScale = false;
    bool delayDone = false;
    bool started = false;  // start values read

    // sequence (children linked in the order they were added)
    std::uint32_t parent = kNone;
    std::uint32_t firstChild = kNone;
    std::uint32_t lastChild = kNone;
    std::uint32_t previous = kNone;
    std::uint32_t next = kNone;
    float startInParent = 0.0f;
    float lastAppendAt = 0.0f;  // where Join places a tween

    // what it watches and writes
    engine::Ref<engine::Object> target;  // the component whose value it writes
    engine::Ref<engine::Object> key;     // what killing by target compares with
    engine::Ref<engine::Object> link;
    bool hasTarget = false;
    bool hasKey = false;
    bool hasLink = false;
    bool marked = false;  // chosen by a kill by target that is under way
    engine::Vector3 from;
    engine::Vector3 to;
    engine::Quaternion fromRotation;
    engine::Quaternion toRotation;
    RotateMode rotateMode = RotateMode::ShortestWay;
    ShakeState shake;
    FloatGetter getter;
    FloatSetter setter;

    // callbacks
    TweenCallback onComplete;  // a delayed call's call too
    TweenCallback onStepComplete;
    TweenCallback onUpdate;

    bool IsSequence() const { return kind == Kind::Sequence; }
    bool IsShake() const { return kind == Kind::ShakePosition || kind == Kind::ShakeRotation; }
    bool InSequence() const { return parent != kNone; }
    // Every object it watches (target, key, link), when it has one, still exists.
    bool Watching() const { return (!hasTarget || target) && (!hasKey || key) && (!hasLink || link); }
};

}  // namespace tween::detail
