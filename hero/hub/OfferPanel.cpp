/*
 * Passes the panel's accept button on to the hub's reward calls; closing hides the panel and
 * grants nothing.
 */
#include "hero/hub/OfferPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"

void OfferPanel::Accept() {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    if (!hub) {
        engine::Log::Warning("OfferPanel {}: there is no gameplay hub to grant the offer; the panel stays.",
                             gameObject().name());
        return;
    }
    // Any negative code falls back to the stored one; 0 is a real code, the motorbike's.
    if (RewardCount < 0)
        hub->WatchVideoReward();
    else
        hub->MobileVideoReward(RewardCount);
}

void OfferPanel::Close() { gameObject().SetActive(false); }
