#pragma once
// An on-screen counter of grappling uses: the uses left and the most the hero can hold, joined by a
// slash ("3/10"), on a background that is shown only while uses are counted.
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class GrapplingCounterUI : public vBehaviour {
public:
    engine::Ref<engine::SceneObject> background;  // the counter's object
    engine::Ref<engine::Text> amountText;
    bool isActivated = false;  // whether the background is shown

    // Takes whether the background is shown.
    void OnCreate() override;
    // Shows or hides the background; nothing when it already is so.
    void SetActive(bool active);
    void UpdateAmount(int currentAmount, int maxAmount);
};

class zkGrapplingHookUI : public GrapplingCounterUI {
    ENGINE_COMPONENT(zkGrapplingHookUI)
};

class zkGrapplingRopeUI : public GrapplingCounterUI {
    ENGINE_COMPONENT(zkGrapplingRopeUI)
};
