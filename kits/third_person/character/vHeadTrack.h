#pragma once
// Stand-in for the third-person controller package: head tracking. Headless there is no head to
// turn; what stands is how much of the body follows the look in each stance, which riders set aside
// while seated.
#include "kits/third_person/vBehaviour.h"

class vHeadTrack : public vBehaviour {
    ENGINE_COMPONENT(vHeadTrack)
public:
    float strafeBodyWeight = 0.8f;
    float aimingBodyWeight = 0.8f;
    float freeBodyWeight = 0.4f;
};
