#pragma once
// Loads another scene after a number of seconds: stands in for a scene whose own flow is not built yet.
#include "engine/core/Behaviour.h"

namespace scenes {

class SceneTimer : public engine::Behaviour {
    ENGINE_COMPONENT(SceneTimer)
public:
    int nextScene = 0;
    float seconds = 1;

    void Start() override;

private:
    static void BindMethods(engine::MethodBinder& bind) { bind("LoadNext", &SceneTimer::LoadNext); }
    void LoadNext();
};

}  // namespace scenes
