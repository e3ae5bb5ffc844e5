/*
 * Spreads the move of a root towards a goal over a window of normalised time. Start stores the
 * goal, the window and the state it belongs to; each Step then hands back a delta that covers a
 * share of the way still left, measured from the root it is given. Reaching the end of the window,
 * leaving the state or a plain Interrupt makes it inactive.
 */
#include "engine/animation/TargetMatcher.h"

#include <algorithm>

namespace engine {

void TargetMatcher::Start(const Vector3& position, const Quaternion& rotation, AvatarTarget target,
                          const MatchTargetWeightMask& mask, float startTime, float targetTime, int stateHash) {
    position_ = position;
    rotation_ = rotation;
    target_ = target;
    mask_ = mask;
    startTime_ = startTime;
    // A target time before the start gives an empty window: the first step at or after the start
    // then takes the whole way.
    targetTime_ = std::max(startTime, targetTime);
    reachedTime_ = startTime;
    stateHash_ = stateHash;
    active_ = true;
    completeNow_ = false;
}

void TargetMatcher::Interrupt(bool complete) {
    if (!active_) return;
    if (complete)
        completeNow_ = true;
    else
        active_ = false;
}

bool TargetMatcher::Step(int stateHash, float time, const Vector3& rootPosition, const Quaternion& rootRotation,
                         const Vector3& bodyOffset, Vector3& deltaPosition, Quaternion& deltaRotation) {
    if (!active_) return false;
    float share = 1;  // of the remaining way, covered in this step
    if (!completeNow_) {
        if (stateHash != stateHash_) {
            active_ = false;  // the state it was matching for has been left
            return false;
        }
        if (time < startTime_) return false;
        const float from = std::max(startTime_, reachedTime_);
        // The share is of what remains, not of the whole. With a window of 0.2 to 0.6, a step at
        // 0.3 covers 0.1 / 0.4 = a quarter; one at 0.4 covers 0.1 / 0.3 = a third of the other
        // three quarters, again a quarter of the whole.
        if (time < targetTime_) share = (time - from) / (targetTime_ - from);
        reachedTime_ = time;
    }
    // The goal is for the root, not the body part: a part due at x = 5 that sits 1 from the root
    // needs the root at x = 4.
    const Vector3 goal = position_ - bodyOffset;
    const Vector3 way = goal - rootPosition;
    deltaPosition = {way.x * mask_.positionXYZWeight.x * share, way.y * mask_.positionXYZWeight.y * share,
                     way.z * mask_.positionXYZWeight.z * share};
    const Quaternion turn = rotation_ * Quaternion::Inverse(rootRotation);
    deltaRotation = Quaternion::Slerp(Quaternion::identity, turn, share * std::clamp(mask_.rotationWeight, 0.0f, 1.0f));
    if (share >= 1) active_ = false;
    return true;
}

}  // namespace engine
