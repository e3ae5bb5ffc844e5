/*
 * Runs a timed bar as a routine: enabling the object resets the state and starts `Fill`, which
 * calls `Advance` once a frame until `loadingDuration` has passed and then reports completion.
 * `elapsedTime` drives the bar, the messages and the pictures alike. Messages are drawn at random,
 * pictures go round in order.
 */
#include "shell/menu/LoadingBarController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void LoadingBarController::OnEnable() { ResetLoading(); }

void LoadingBarController::ResetLoading() {
    elapsedTime = 0;
    currentProgress = 0;
    currentImageIndex = 0;
    if (loadingBar) loadingBar->SetValue(0);
    if (!messages.empty()) ShowMessage(0);
    if (!imageSprites.empty()) ShowPicture(0);
    // The earlier fill must end first; two running at once would both add to `elapsedTime` and
    // fill the bar too fast.
    StopRoutine(fill_);
    fill_ = StartRoutine(Fill());
}

engine::Routine LoadingBarController::Fill() {
    // A duration of zero or less skips the loop, so `Advance` never divides by zero.
    while (elapsedTime < loadingDuration) {
        Advance();
        co_await engine::NextFrame();
    }
    OnLoadingComplete();
}

// The messages and pictures change on the frame in which a whole second (two, for the pictures) has
// just passed, measured against the frame's game time: in a paused game they stay as they are.
void LoadingBarController::Advance() {
    elapsedTime += engine::Time::unscaledDeltaTime();
    currentProgress = engine::Mathf::Clamp01(elapsedTime / loadingDuration);
    if (loadingBar) loadingBar->SetValue(currentProgress);
    const float frame = engine::Time::deltaTime();
    // The remainder is smaller than the frame just after a full second: at 3.01 s with a 0.016 s
    // frame, 0.01 is below 0.016 and a new message shows.
    if (frame > std::fmod(elapsedTime, 1.0f) && !messages.empty())
        ShowMessage(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(messages.size()))));
    if (frame > std::fmod(elapsedTime, 2.0f) && !imageSprites.empty()) {
        // Wraps at the end: three pictures run 0, 1, 2, 0.
        currentImageIndex = (currentImageIndex + 1) % static_cast<int>(imageSprites.size());
        ShowPicture(static_cast<std::size_t>(currentImageIndex));
    }
}

void LoadingBarController::OnLoadingComplete() {
    if (loadingMessage) loadingMessage->SetText("Loading Complete!");
    engine::Log::Info("Game Loaded!");
}

void LoadingBarController::ShowMessage(std::size_t index) {
    if (loadingMessage) loadingMessage->SetText(messages[index]);
}

void LoadingBarController::ShowPicture(std::size_t index) {
    if (loadingImage) loadingImage->SetSprite(imageSprites[index]);
}
