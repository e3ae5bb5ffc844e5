#pragma once
// On a panel that shows the medium-rectangle banner: while the panel is shown the two small banners are
// hidden, and they are shown again (as far as the ad manager's own conditions allow) when it closes. A
// scene without an ad manager leaves the banners alone, saying so once.
#include "engine/core/Behaviour.h"

class EnableMEdiumBanner : public engine::Behaviour {
    ENGINE_COMPONENT(EnableMEdiumBanner)
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasAdManager();

    bool warned_ = false;
};
