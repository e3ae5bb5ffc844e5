#pragma once
// An offer or mission panel of the gameplay hub, with its accept and close buttons. It carries the grant
// code it offers: the scene gives the panel's own, and whoever opens it through the hub's `OpenOffer`
// binds the code of that opening (a panel two offers share). Accepting grants that code, whatever
// offer was opened since, then requests one interstitial; closing only hides the panel.
#include "engine/core/Behaviour.h"

class OfferPanel : public engine::Behaviour {
    ENGINE_COMPONENT(OfferPanel)
public:
    int RewardCount = -1;  // the grant code this panel offers; -1: the hub's stored one

    // The accept button: the hub's `MobileVideoReward` with this panel's code.
    void Accept();
    // The close button.
    void Close();
};
