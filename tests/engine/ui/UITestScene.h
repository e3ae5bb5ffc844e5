#pragma once
// Small interface scenes for the interface tests: screen canvases and elements placed in pixels.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"

namespace uitest {

class UITest : public engine::testing::EngineTest {
protected:
    engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder, engine::Transform* parent = nullptr) {
        auto& canvas = Create(name, parent).AddComponent<engine::Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }

    // An element with an image covering `area` (screen pixels from the bottom-left) under a canvas that
    // covers the screen, or under another element placed the same way.
    engine::SceneObject& MakeElement(const std::string& name, engine::Transform& parent, const engine::Rect& area) {
        engine::SceneObject& object = Create(name, &parent);
        auto& rect = engine::RectTransform::Of(object);
        rect.SetAnchorMin(engine::Vector2::zero);
        rect.SetAnchorMax(engine::Vector2::zero);
        rect.SetPivot(engine::Vector2::zero);
        rect.SetSizeDelta(area.size());
        rect.SetAnchoredPosition(area.position() - Corner(parent));
        object.AddComponent<engine::Image>();
        return object;
    }

    // A button whose clicks are written to `clicks` under its name.
    engine::Button& MakeButton(const std::string& name, engine::Transform& parent, const engine::Rect& area) {
        auto& button = MakeElement(name, parent, area).AddComponent<engine::Button>();
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    engine::UIEventSystem& events() { return *engine::UIEventSystem::Current(); }

    void TapAt(const engine::Vector2& point) {
        events().PointerDown(point);
        events().PointerUp(point);
    }

    std::vector<std::string> clicks;

private:
    // The bottom-left corner of a parent element on the screen (zero for a canvas).
    static engine::Vector2 Corner(engine::Transform& parent) {
        auto* rect = parent.gameObject().GetComponent<engine::RectTransform>();
        if (!rect || parent.gameObject().GetComponent<engine::Canvas>()) return engine::Vector2::zero;
        const auto corners = rect->GetWorldCorners();
        return {corners[0].x, corners[0].y};
    }
};

}  // namespace uitest
