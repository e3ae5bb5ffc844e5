// The mega ramp and car parking, two short driving levels of the open world. The offer timer opens
// their offers in turn; an offer declined or left for 5 s closes with an interstitial.
#include <string_view>

#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"

namespace {

void CloseOffer(HeroPlayerSkinsHandler& hub, const HeroPlayerSkinsHandler::ObjectRef& panel,
                std::string_view timeout) {
    hub::SetShown(panel, false);
    hub.ShowAdd();
    hub.CancelInvoke(timeout);
}

}  // namespace

void HeroPlayerSkinsHandler::DisableMegaRampLevel() { CloseOffer(*this, MegaRampPannel, "DisableMegaRampLevel"); }

void HeroPlayerSkinsHandler::DisableCarParkingLevel() {
    CloseOffer(*this, CarParkingPannel, "DisableCarParkingLevel");
}
