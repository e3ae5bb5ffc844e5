#pragma once
// A finish zone of the mega-ramp and car-parking levels: it films the car with its own camera, lets
// its confetti go and, a little later, shows the level's success panel with an interstitial.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class FinishPointHandler : public engine::Behaviour {
    ENGINE_COMPONENT(FinishPointHandler)
public:
    engine::Ref<engine::SceneObject> FinishPointCamera;
    std::vector<engine::Ref<engine::SceneObject>> FinishPointConfetti;

    void FinishPoint();             // the mega ramp's: its panel 2 s later
    void FinishPointCarParking();   // the car parking's: its panel 3 s later
    void EnableFInsihPointPannel();
    void EnableFInsihPointPannelCarParking();

protected:
    static void BindMethods(engine::MethodBinder& bind);

private:
    void StageFinish();
};
