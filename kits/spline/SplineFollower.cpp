/*
 * Advances a distance along the path each frame and sets the object's position and facing from it.
 */
#include "kits/spline/SplineFollower.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "kits/spline/SplinePath.h"

void SplineFollower::Start() {
    if (autoFollow) following_ = true;
    Place();
}

void SplineFollower::Update() {
    if (!following_ || !spline) return;
    distance_ = std::min(distance_ + followSpeed * engine::Time::deltaTime(), spline->length());
    // The distance was capped at the length, so the end is met exactly; Place still runs to put
    // the object there.
    if (distance_ >= spline->length()) following_ = false;
    Place();
}

void SplineFollower::Follow() {
    // Without this the next Update would stop it again at once.
    if (spline && distance_ >= spline->length()) distance_ = 0;
    following_ = true;
}

void SplineFollower::Restart() {
    following_ = false;
    distance_ = 0;
    Place();
}

void SplineFollower::Place() {
    if (!spline) return;
    transform().SetPositionAndRotation(spline->PositionAt(distance_),
                                       engine::Quaternion::LookRotation(spline->DirectionAt(distance_)));
}
