/*
 * Measures a drive frame by frame while isTracking is set and a car is known, and feeds the bar,
 * the text and the goal check from that one distance. The car must be set before
 * StartDistanceCount, which takes the start position from it; without a car the old start position
 * stays.
 */
#include "modes/stunts/HeroDistanceTracker.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void HeroDistanceTracker::BindMethods(engine::MethodBinder& bind) {
    bind("HidePopupMessage", &HeroDistanceTracker::HidePopupMessage);
}

void HeroDistanceTracker::Start() {
    if (popupMessage) popupMessage->SetActive(false);
}

void HeroDistanceTracker::Update() {
    const engine::Transform* car = carTransform.get();
    if (!isTracking || !car) return;
    const engine::Vector3 carAt = car->position();
    distanceCovered = engine::Vector3::Distance(startPosition, carAt);
    // The share is capped at the goal, so 250 of 500 m gives 0.5 and 510 m gives 1; a goal of zero
    // or less fills the bar instead of dividing by it.
    if (engine::Slider* bar = progressBar.get())
        bar->SetValue(totalDistance > 0 ? std::min(distanceCovered, totalDistance) / totalDistance : 1.0f);
    if (engine::Text* text = distanceCoveredText.get()) {
        char line[64];
        const auto written = fmt::format_to_n(line, sizeof line, " {:.1f} / {} m", distanceCovered, totalDistance);
        // format_to_n reports the length the whole text would need, which can exceed the buffer,
        // and adds no terminator; hence the cap and the explicit length.
        text->SetText({line, std::min(written.size, sizeof line)});
    }
    if (!taskComplete && distanceCovered >= totalDistance) CompleteTask(carAt);
}

void HeroDistanceTracker::CompleteTask(const engine::Vector3& carAt) {
    taskComplete = true;
    ShowPopup("Task Complete!");
    if (audioSource && taskCompleteSound) audioSource->PlayOneShot(taskCompleteSound);
    // At a 500 m goal the next leg starts here and asks for 600 m.
    startPosition = carAt;
    taskComplete = false;
    totalDistance += nextDistanceIncrease;
}

void HeroDistanceTracker::StartDistanceCount() {
    isTracking = true;
    if (const engine::Transform* car = carTransform.get()) startPosition = car->position();
    if (uiGroup) uiGroup->SetActive(true);
}

void HeroDistanceTracker::StopDistanceCount() {
    isTracking = false;
    if (uiGroup) uiGroup->SetActive(false);
    HidePopupMessage();
}

void HeroDistanceTracker::SetTargetCarTransform(engine::Transform* target) { carTransform = target; }

void HeroDistanceTracker::ShowMissionStartMessage() {
    ShowPopup(fmt::format("Mission Start: Cover {} meters!", totalDistance).c_str());
}

// The pop-up with its line, hidden again after popupDuration.
void HeroDistanceTracker::ShowPopup(const char* line) {
    if (!popupMessage || !popupText) return;
    popupText->SetText(line);
    popupMessage->SetActive(true);
    // Without this, a message shown 2 s after another would be hidden by the first one's timer
    // after 1 s instead of 3.
    CancelInvoke("HidePopupMessage");
    Invoke("HidePopupMessage", popupDuration);
}

void HeroDistanceTracker::HidePopupMessage() {
    if (popupMessage) popupMessage->SetActive(false);
}
