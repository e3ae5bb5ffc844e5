// The phone menu's picker panels: how each closes.
#include "engine/core/SceneObject.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"

void HeroPlayerSkinsHandler::ClosePhonePanel(const ObjectRef& panel) {
    hub::SetShown(panel, false);
    hub::SetShown(MobileCanvas, true);
    if (!ScrollBool) return;
    StopScrolling();
    ScrollBool = false;
    AdWaiting();
    ShowAdd();
}

void HeroPlayerSkinsHandler::DisableMobileVehiclePannel() { ClosePhonePanel(MobileCarsPannel); }
void HeroPlayerSkinsHandler::DisableMobileBikeePannel() { ClosePhonePanel(MobileBikesPannel); }
void HeroPlayerSkinsHandler::DisableMobileRidesPannel() { ClosePhonePanel(MobileRidesPannel); }
void HeroPlayerSkinsHandler::DisableMobileGunPannel() { ClosePhonePanel(MobileGunsPannel); }
void HeroPlayerSkinsHandler::DisableMobileHelicopterPannel() { ClosePhonePanel(MobileHelicoptersPannel); }
void HeroPlayerSkinsHandler::DisableMobileAbilitiesPannel() { ClosePhonePanel(MobileAbilitesPannel); }

void HeroPlayerSkinsHandler::StopScrolling() { StopRoutine(scrollingCoroutine); }

void HeroPlayerSkinsHandler::DeActiveMobilePannel() {
    hub::SetShown(MobileCanvas, false);
    ScrollBool = false;
}
