#pragma once
// Target matching: while a state of the base layer plays from one normalised time to another, the
// root is moved step by step so that a body part arrives at a given position and rotation at the end.
#include "engine/animation/AnimatorTypes.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class TargetMatcher {
public:
    void Start(const Vector3& position, const Quaternion& rotation, AvatarTarget target,
               const MatchTargetWeightMask& mask, float startTime, float targetTime, int stateHash);
    // With `complete`, the next step moves the rest of the way at once; otherwise matching just ends.
    void Interrupt(bool complete);
    bool active() const { return active_; }
    AvatarTarget target() const { return target_; }

    // The move of the root for this step: the base layer plays `stateHash` at `time`; `bodyOffset` is
    // where the matched body part sits from the root. False when this step does not move it.
    bool Step(int stateHash, float time, const Vector3& rootPosition, const Quaternion& rootRotation,
              const Vector3& bodyOffset, Vector3& deltaPosition, Quaternion& deltaRotation);

private:
    Vector3 position_;
    Quaternion rotation_;
    AvatarTarget target_ = AvatarTarget::Root;
    MatchTargetWeightMask mask_;
    float startTime_ = 0;
    float targetTime_ = 1;
    float reachedTime_ = 0;
    int stateHash_ = 0;
    bool active_ = false;
    bool completeNow_ = false;
};

}  // namespace engine
