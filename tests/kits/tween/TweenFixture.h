#pragma once
// A fresh engine for the value-animation kit's tests: elements to animate and time in whole frames.
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "kits/tween/Tweens.h"

namespace tween::testing {

class TweenTest : public engine::testing::EngineTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    engine::SceneObject& Element(const char* name = "element") { return Create(name); }
    engine::RectTransform& Rect(const char* name = "element") { return engine::RectTransform::Of(Create(name)); }
    // Runs the frames that make up `seconds` (a whole number of frames).
    void Play(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }
};

}  // namespace tween::testing
