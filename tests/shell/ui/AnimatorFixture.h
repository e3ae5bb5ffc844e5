#pragma once
// Interface elements on a screen canvas for the animators' tests, and time in whole frames.
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace shell::testing {

class AnimatorTest : public engine::testing::EngineTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    engine::SceneObject& Canvas() {
        if (!canvas_) {
            canvas_ = &Create("Canvas");
            engine::RectTransform::Of(*canvas_);
            canvas_->AddComponent<engine::Canvas>();
        }
        return *canvas_;
    }
    // An element on the canvas, anchored at `at`; hidden when asked, so that it can be set up before its
    // first enabling.
    engine::SceneObject& Element(const char* name, engine::Vector2 at = {}, bool shown = true,
                                 engine::Transform* parent = nullptr) {
        engine::SceneObject& element = Create(name, parent ? parent : &Canvas().transform());
        engine::RectTransform::Of(element).SetAnchoredPosition(at);
        element.SetActive(shown);
        return element;
    }
    void Play(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

private:
    engine::SceneObject* canvas_ = nullptr;
};

}  // namespace shell::testing
