#pragma once
// What the three target missions share (the fish, the vehicles and the sharks): a target stored between
// runs and raised at each completion, a counter with its text and bar, an effect copied where a target
// is hit, targets that hide when hit and come back after a while, the start pop-up, and the success
// panel shown a while after a completion. Each mission keeps its own fields and calls these.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "hero/hub/HubShow.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace missions {

inline constexpr float kEffectLifetime = 2;  // s a hit's effect copy stays
inline constexpr float kSuccessDelay = 5;    // s from a completion to the success panel

// The target stored under `key`, or `initial` when none is stored.
int StoredTarget(std::string_view key, int initial);
// `target` raised by `step`, stored under `key` and saved at once; returns the new target.
int RaiseTarget(std::string_view key, int target, int step);

// The counter's line (`format` takes the counter, then the target) and its bar (maximum the target,
// value the counter); either may be missing.
void ShowCounter(engine::Text* text, engine::Slider* bar, std::string_view format, int count, int target);

// A playing copy of `effect` at `at`, with no rotation, removed after `kEffectLifetime`.
void PlayEffectAt(const engine::ParticleSystem& effect, const engine::Vector3& at);

// Shows or hides an object the scene may not give.
using hub::SetShown;

// A hit target: hidden at once; after `delay`, when the target still exists and `running` (the mission's
// own flag, read when it wakes; null: always) holds, shown again.
engine::Routine HideUntilBack(engine::Ref<engine::SceneObject> target, float delay, const bool* running);

// The start pop-up's timeline: hidden; after `delay` shown with its state "PopUpOpen"; after `duration`
// the state "PopUpClose"; 2 s later hidden.
engine::Routine DisplayPopup(engine::Ref<engine::SceneObject> popup, float delay, float duration);

}  // namespace missions
