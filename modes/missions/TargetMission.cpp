/*
 * Holds the steps the target missions share as free functions that keep no state of their own; the
 * target lives in the preferences and the rest comes in as arguments. The two routines run on the
 * caller's behalf and look at their objects again after each wait, since a scene object can go
 * while they sleep.
 */
#include "modes/missions/TargetMission.h"

#include <fmt/format.h>

#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace missions {

namespace {

constexpr float kPopupClosing = 2;  // s the pop-up's closing state plays before it hides

// A pop-up without an animator is still shown and hidden, only without the opening and closing
// states.
void PlayState(engine::SceneObject& popup, std::string_view state) {
    if (auto* animator = popup.GetComponent<engine::Animator>()) animator->Play(state);
}

}  // namespace

int StoredTarget(std::string_view key, int initial) { return engine::Preferences::GetInt(key, initial); }

int RaiseTarget(std::string_view key, int target, int step) {
    const int raised = target + step;
    engine::Preferences::SetInt(key, raised);
    engine::Preferences::Save();
    return raised;
}

void ShowCounter(engine::Text* text, engine::Slider* bar, std::string_view format, int count, int target) {
    if (text) {
        std::array<char, 96> line{};
        const auto written = fmt::format_to_n(line.data(), line.size(), fmt::runtime(format), count, target);
        // format_to_n reports the full length even when it cut the line, so the view is limited to
        // the 96 characters really written.
        text->SetText(std::string_view(line.data(), written.size < line.size() ? written.size : line.size()));
    }
    if (bar) {
        // The maximum goes first, so that the count is set against the new range.
        bar->SetMaxValue(static_cast<float>(target));
        bar->SetValue(static_cast<float>(count));
    }
}

void PlayEffectAt(const engine::ParticleSystem& effect, const engine::Vector3& at) {
    engine::SceneObject& copy = engine::Instantiate(effect.gameObject(), at, engine::Quaternion::identity);
    copy.SetActive(true);
    if (auto* particles = copy.GetComponent<engine::ParticleSystem>()) particles->Play();
    // The copy goes after the fixed lifetime even if its particles would loop.
    engine::Destroy(copy, kEffectLifetime);
}

engine::Routine HideUntilBack(engine::Ref<engine::SceneObject> target, float delay, const bool* running) {
    SetShown(target, false);
    co_await engine::WaitSeconds(delay);
    // The flag is read through the pointer after the wait, so it must outlive the routine.
    if (!running || *running) SetShown(target, true);
}

engine::Routine DisplayPopup(engine::Ref<engine::SceneObject> popup, float delay, float duration) {
    SetShown(popup, false);
    co_await engine::WaitSeconds(delay);
    if (!popup) co_return;
    popup->SetActive(true);
    PlayState(*popup, "PopUpOpen");
    co_await engine::WaitSeconds(duration);
    if (!popup) co_return;
    PlayState(*popup, "PopUpClose");
    co_await engine::WaitSeconds(kPopupClosing);
    SetShown(popup, false);
}

}  // namespace missions
