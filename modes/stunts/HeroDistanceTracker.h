#pragma once
// The distance task of every drive: from the moment the hero takes a car it measures the straight-line
// distance from where the task started; each time the goal is reached the task starts again from
// there, 100 m further. The goal carries over from car to car for the life of the scene (500 m at
// first) and is not stored. The vehicle HUD starts and stops it; the hub holds it.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class SceneObject;
class Slider;
class Text;
class Transform;
}  // namespace engine

class HeroDistanceTracker : public engine::Behaviour {
    ENGINE_COMPONENT(HeroDistanceTracker)
public:
    engine::Ref<engine::Transform> carTransform;  // the car being driven
    engine::Vector3 startPosition;
    float distanceCovered = 0;  // m in a straight line from startPosition
    float totalDistance = 500;  // m: the current goal
    bool isTracking = false;
    engine::Ref<engine::SceneObject> uiGroup;
    engine::Ref<engine::Slider> progressBar;  // 0 to 1
    engine::Ref<engine::Text> distanceCoveredText;
    engine::Ref<engine::Text> totalDistanceText;
    engine::Ref<engine::SceneObject> popupMessage;
    engine::Ref<engine::Text> popupText;
    float nextDistanceIncrease = 100;  // m added to the goal at each completion
    engine::AudioClip taskCompleteSound;
    engine::Ref<engine::AudioSource> audioSource;
    float popupDelay = 1;
    float popupDuration = 3;  // s a pop-up stays
    bool taskComplete = false;

    void Start() override;
    void Update() override;

    void StartDistanceCount();
    void StopDistanceCount();
    void SetTargetCarTransform(engine::Transform* target);
    void ShowMissionStartMessage();
    void HidePopupMessage();

protected:
    static void BindMethods(engine::MethodBinder& bind);

private:
    void CompleteTask(const engine::Vector3& carAt);
    void ShowPopup(const char* line);
};
