/*
 * Helpers that let a hub step pass over what the scene lacks: a null object, HUD, camera or image
 * is skipped silently, while a bad index or a WarnNoPart call logs a warning and control returns
 * to the caller.
 */
#include "hero/hub/HubShow.h"

#include "engine/core/Behaviour.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarCamera.h"

namespace hub {

void SetInteractable(const engine::Ref<engine::SceneObject>& object, bool interactable) {
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr) button->SetInteractable(interactable);
}

void ShowCarCamera(const HeroUIManager* hud, bool shown) {
    if (XVB_CarCamera* camera = hud ? hud->XVB_Camera.get() : nullptr) camera->gameObject().SetActive(shown);
}

// A null vehicle leaves the camera's present target in place.
void AimCarCameraAt(const HeroUIManager* hud, engine::SceneObject* vehicle) {
    XVB_CarCamera* camera = hud ? hud->XVB_Camera.get() : nullptr;
    if (camera && vehicle) camera->SetTarget(&vehicle->transform());
}

bool CheckedIndex(int index, std::size_t count, const char* what) {
    // With 6 entries, 5 passes while 6 and -1 fail; an empty list refuses every index.
    if (index >= 0 && static_cast<std::size_t>(index) < count) return true;
    engine::Log::Warning("HeroPlayerSkinsHandler: {} {} is not one of the {} there are; that step is skipped.", what,
                         index, count);
    return false;
}

void ShowSprite(const engine::Ref<engine::Image>& image, const std::vector<engine::Sprite>& sprites, int index,
                const char* what) {
    engine::Image* found = image.get();
    // The image is tested first, so a missing one gives no warning even when the index is bad.
    if (found && CheckedIndex(index, sprites.size(), what)) found->SetSprite(sprites[static_cast<std::size_t>(index)]);
}

// Defined here so that the OnPart template needs no Log.h in the header.
void WarnNoPart(const char* what) {
    engine::Log::Warning("HeroPlayerSkinsHandler: the scene has no {}; that step is skipped.", what);
}

}  // namespace hub
