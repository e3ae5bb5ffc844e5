#pragma once
// A loading bar on a loading panel: whenever its object is enabled the bar fills over
// `loadingDuration` seconds of real time (on through a paused game), with rotating messages and
// pictures, then says "Loading Complete!". It is a timed animation only: nothing loads behind it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

class LoadingBarController : public engine::Behaviour {
    ENGINE_COMPONENT(LoadingBarController)
public:
    engine::Ref<engine::Slider> loadingBar;
    engine::Ref<engine::Text> loadingMessage;
    engine::Ref<engine::Image> loadingImage;
    float loadingDuration = 5;  // s of real time
    std::vector<engine::Sprite> imageSprites;
    std::vector<std::string> messages;
    float currentProgress = 0;  // 0..1
    int currentImageIndex = 0;
    float elapsedTime = 0;  // s of real time since the bar started

    void OnEnable() override;

    // Starts the bar again from empty.
    void ResetLoading();
    void OnLoadingComplete();

private:
    engine::Routine Fill();
    void Advance();
    void ShowMessage(std::size_t index);
    void ShowPicture(std::size_t index);

    engine::RoutineHandle fill_;
};
