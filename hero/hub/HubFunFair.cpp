// The hub's side of the rides that take the hero's place: the fun-fair's rides and the airplane.
#include "engine/core/SceneObject.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"

void HeroPlayerSkinsHandler::ShowPlayerAndCamera(bool shown) {
    hub::SetShown(SelectedPlayer, shown);
    ShowHeroCamera(shown);
    hub::SetShown(PlayerCanvas, shown);
}

void HeroPlayerSkinsHandler::ShowHeroCamera(bool shown) const {
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.get()) camera->gameObject().SetActive(shown);
}
