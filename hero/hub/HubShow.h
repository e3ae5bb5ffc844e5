#pragma once
// Showing and hiding what the hub holds, and checking the indexes into its lists, for the hub's own
// .cpp files (and the zones that open its offers).
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Behaviour;
class Image;
}  // namespace engine
class HeroUIManager;

namespace hub {

// The scenes the hub loads, by build index.
inline constexpr int kMainMenuScene = 1;
inline constexpr int kGameScene = 2;

// An object the scene does not give is skipped.
inline void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The button on the object made interactable or not (an object without one is skipped).
void SetInteractable(const engine::Ref<engine::SceneObject>& object, bool interactable);

// The vehicle HUD's car camera switched on or off, or made to follow `vehicle` (a HUD or camera the
// scene does not give, or no vehicle, is skipped).
void ShowCarCamera(const HeroUIManager* hud, bool shown);
void AimCarCameraAt(const HeroUIManager* hud, engine::SceneObject* vehicle);

// Whether `index` is one of the `count` there are; otherwise a warning names `what` and the step that
// needs it is skipped.
bool CheckedIndex(int index, std::size_t count, const char* what);

// The picture at `index` of `sprites` on `image` (an image the scene does not give is skipped; an index
// outside the pictures is warned of, naming `what`).
void ShowSprite(const engine::Ref<engine::Image>& image, const std::vector<engine::Sprite>& sprites, int index,
                const char* what);

// Runs `operation` on `part` when the scene gives one; otherwise a warning names `what` and the step is
// skipped.
void WarnNoPart(const char* what);
template <class Part>
void OnPart(Part* part, void (Part::*operation)(), const char* what) {
    if (part)
        (part->*operation)();
    else
        WarnNoPart(what);
}

}  // namespace hub
